// The canvas over a QPainter, for the printed pictures: the views' own drawing laid out in the
// paint-box pixels of a view, painted through the painter's transform at whatever resolution its
// device has, and the diagrams drawn as lines through their points.
#pragma once

#include "ui/views/Canvas.h"

#include <QFont>
#include <QSize>

class QPainter;

namespace kordel {

class PainterCanvas final : public Canvas {
public:
    /// Draws with `painter` (active, its transform mapping paint-box pixels of a box of `size` to
    /// the device) in `font`; the pen and clip of the painter are this canvas's while it lives.
    PainterCanvas(QPainter& painter, QSize size, const QFont& font);

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void setPixel(int x, int y, Rgb color) override;
    void textOut(int x, int y, const QString& text) override;
    void setPenColor(Rgb color) override { pen_ = color; }
    void setPenStyle(PenStyle style) override { style_ = style; }
    void setPenWidth(int width) override { width_ = width < 1 ? 1 : width; }
    PixelRect clipRect() const override { return clip_; }
    void setClipRect(const PixelRect& rect) override;
    bool diagramsAsLines() const override { return true; }
    void polyline(const std::vector<PointF>& points) override;

private:
    void applyPen(int width);

    QPainter& painter_;
    QFont font_;
    PixelRect surface_;
    PixelRect clip_;
    int penX_ = 0;
    int penY_ = 0;
    Rgb pen_ = colors::kBlack;
    PenStyle style_ = PenStyle::Solid;
    int width_ = 1;
};

}  // namespace kordel
