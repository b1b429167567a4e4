// The canvas over a QImage.
#include "ui/views/ImageCanvas.h"

#include "ui/views/LineRoutine.h"

#include <QPainter>

#include <algorithm>

namespace kordel {

// Canvas coordinates start at the origin given: with originX = 100 an image 50 wide covers x from
// 100 up to, not including, 150. The clip starts as the whole surface.
ImageCanvas::ImageCanvas(QImage& image, int originX, int originY, const QFont& font)
    : image_(image),
      originX_(originX),
      originY_(originY),
      font_(font),
      surface_{originX, originY, originX + image.width(), originY + image.height()},
      clip_(surface_) {
    refreshBits();
}

// QImage::bits() detaches shared pixel data, so the cached pointer must be fetched again after
// anything that may move the data.
void ImageCanvas::refreshBits() {
    bits_ = image_.bits();
    bytesPerLine_ = image_.bytesPerLine();
}

void ImageCanvas::setClipRect(const PixelRect& rect) {
    clip_.left = std::max(rect.left, surface_.left);
    clip_.top = std::max(rect.top, surface_.top);
    // Holding right at or beyond left makes a rectangle outside the surface an empty clip instead
    // of one of negative width.
    clip_.right = std::max(clip_.left, std::min(rect.right, surface_.right));
    clip_.bottom = std::max(clip_.top, std::min(rect.bottom, surface_.bottom));
}

void ImageCanvas::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void ImageCanvas::lineTo(int x, int y) {
    const std::uint32_t argb = toArgb(pen_);
    // A wide pen paints a square around each pixel: offsets -(w-1)/2 .. w/2.
    const int low = -(width_ - 1) / 2;
    // Integer division makes even widths lean right and down: width 2 gives offsets 0 to 1, width
    // 3 gives −1 to 1.
    const int high = width_ / 2;
    const bool dashed = style_ == PenStyle::DashDot;
    forEachLinePixel(penX_, penY_, x, y, clip_, width_, [&](int px, int py, std::int64_t step) {
        if (dashed && !dashDotOn(step)) return;
        for (int dy = low; dy <= high; ++dy) {
            for (int dx = low; dx <= high; ++dx) plot(px + dx, py + dy, argb);
        }
    });
    penX_ = x;
    penY_ = y;
}

void ImageCanvas::textOut(int x, int y, const QString& text) {
    {
        QPainter painter(&image_);
        painter.setClipRect(clip_.left - originX_, clip_.top - originY_, clip_.right - clip_.left,
                            clip_.bottom - clip_.top);
        painter.setFont(font_);
        painter.setPen(QColor(pen_.r, pen_.g, pen_.b));
        const QFontMetrics metrics(font_);
        // drawText expects the baseline, so the ascent is added to make y the top of the text.
        painter.drawText(x - originX_, y - originY_ + metrics.ascent(), text);
    }
    refreshBits();  // the painter may have detached the image
}

}  // namespace kordel
