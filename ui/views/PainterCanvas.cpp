// The canvas over a QPainter.
#include "ui/views/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace kordel {

PainterCanvas::PainterCanvas(QPainter& painter, QSize size, const QFont& font)
    : painter_(painter), font_(font), surface_{0, 0, size.width(), size.height()}, clip_(surface_) {
    // Smooth edges, so that a sloping line stays straight when the picture is reduced to black
    // and white.
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setClipRect(QRect(0, 0, size.width(), size.height()));
}

void PainterCanvas::setClipRect(const PixelRect& rect) {
    clip_.left = std::max(rect.left, surface_.left);
    clip_.top = std::max(rect.top, surface_.top);
    clip_.right = std::max(clip_.left, std::min(rect.right, surface_.right));
    clip_.bottom = std::max(clip_.top, std::min(rect.bottom, surface_.bottom));
    painter_.setClipRect(
        QRect(clip_.left, clip_.top, clip_.right - clip_.left, clip_.bottom - clip_.top));
}

void PainterCanvas::applyPen(int width) {
    QPen pen(QColor(pen_.r, pen_.g, pen_.b));
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // Patterns in pen widths. The dash-dot is the screen's 9 on, 6 off, 3 on, 6 off.
    switch (style_) {
        case PenStyle::Solid:
            break;
        case PenStyle::DashDot:
            pen.setDashPattern({9, 6, 3, 6});
            break;
        case PenStyle::Dash:
            pen.setDashPattern({8, 4});
            break;
        case PenStyle::Dot:
            pen.setCapStyle(Qt::RoundCap);
            pen.setDashPattern({0.01, 2.5});
            break;
        // The further diagrams' patterns, told apart from the three above in black and white.
        case PenStyle::DashDotDot:
            pen.setDashPattern({9, 4, 2, 4, 2, 4});
            break;
        case PenStyle::LongDash:
            pen.setDashPattern({16, 5});
            break;
        case PenStyle::LongDashDot:
            pen.setDashPattern({16, 4, 2, 4});
            break;
    }
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void PainterCanvas::lineTo(int x, int y) {
    // Through the pixels' centres, as the screen's line covers its pixels.
    applyPen(width_);
    painter_.drawLine(QPointF(penX_ + 0.5, penY_ + 0.5), QPointF(x + 0.5, y + 0.5));
    penX_ = x;
    penY_ = y;
}

void PainterCanvas::setPixel(int x, int y, Rgb color) {
    if (!clip_.contains(x, y)) return;
    painter_.fillRect(QRectF(x, y, 1, 1), QColor(color.r, color.g, color.b));
}

void PainterCanvas::textOut(int x, int y, const QString& text) {
    painter_.setFont(font_);
    painter_.setPen(QColor(pen_.r, pen_.g, pen_.b));
    const QFontMetricsF metrics(font_, painter_.device());
    painter_.drawText(QPointF(x, y + metrics.ascent()), text);
}

void PainterCanvas::polyline(const std::vector<PointF>& points) {
    if (points.size() < 2) return;
    applyPen(1);
    QPainterPath path(QPointF(points.front().x + 0.5, points.front().y + 0.5));
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i].x + 0.5, points[i].y + 0.5);
    }
    painter_.drawPath(path);
}

}  // namespace kordel
