// The canvas over a QImage: lines and diagram pixels are written straight into the image's memory
// by the canvas's own routines; only text goes through QPainter.
#pragma once

#include "ui/views/Canvas.h"

#include <QFont>
#include <QImage>

#include <cstdint>

namespace kordel {

class ImageCanvas final : public Canvas {
public:
    /// Draws into `image` (32-bit RGB, not shared while the canvas lives), whose pixel (0, 0)
    /// stands for the paint-box pixel `origin`, so that a canvas may cover only part of a large
    /// paint box. Texts use `font`.
    ImageCanvas(QImage& image, int originX, int originY, const QFont& font);

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void setPixel(int x, int y, Rgb color) override { plot(x, y, toArgb(color)); }
    void textOut(int x, int y, const QString& text) override;
    void setPenColor(Rgb color) override { pen_ = color; }
    void setPenStyle(PenStyle style) override { style_ = style; }
    void setPenWidth(int width) override { width_ = width < 1 ? 1 : width; }
    PixelRect clipRect() const override { return clip_; }
    void setClipRect(const PixelRect& rect) override;

private:
    static std::uint32_t toArgb(Rgb c) {
        return 0xFF000000U | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
    void plot(int x, int y, std::uint32_t argb) {
        if (!clip_.contains(x, y)) return;
        std::uint8_t* line = bits_ + static_cast<qsizetype>(y - originY_) * bytesPerLine_;
        reinterpret_cast<std::uint32_t*>(line)[x - originX_] = argb;
    }
    void refreshBits();

    QImage& image_;
    int originX_;
    int originY_;
    QFont font_;
    PixelRect surface_;
    PixelRect clip_;
    std::uint8_t* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    int penX_ = 0;
    int penY_ = 0;
    Rgb pen_ = colors::kBlack;
    PenStyle style_ = PenStyle::Solid;
    int width_ = 1;
};

}  // namespace kordel
