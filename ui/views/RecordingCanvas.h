// A canvas that draws nothing and records every call, so that tests check the geometry, colours
// and pens of the views exactly, without a screen.
#pragma once

#include "ui/views/Canvas.h"

#include <QString>

#include <vector>

namespace kordel {

class RecordingCanvas final : public Canvas {
public:
    /// A line as drawn: from the pen position to the lineTo point, with the pen in force.
    struct Line {
        int x0, y0, x1, y1;
        Rgb color;
        int width;
        PenStyle style;
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Pixel {
        int x, y;
        Rgb color;
        friend bool operator==(const Pixel&, const Pixel&) = default;
    };
    struct Text {
        int x, y;
        QString text;
        Rgb color;
    };
    enum class Op { MoveTo, LineTo, SetPixel, TextOut, PenColor, PenStyle, PenWidth, Clip };

    /// `surface` is what clipRect() answers until setClipRect.
    explicit RecordingCanvas(PixelRect surface = {0, 0, 1 << 20, 1 << 20}) : clip_(surface) {}

    void moveTo(int x, int y) override {
        ops.push_back(Op::MoveTo);
        x_ = x;
        y_ = y;
    }
    void lineTo(int x, int y) override {
        ops.push_back(Op::LineTo);
        lines.push_back({x_, y_, x, y, color_, width_, style_});
        x_ = x;
        y_ = y;
    }
    void setPixel(int x, int y, Rgb color) override {
        ops.push_back(Op::SetPixel);
        pixels.push_back({x, y, color});
    }
    void textOut(int x, int y, const QString& text) override {
        ops.push_back(Op::TextOut);
        texts.push_back({x, y, text, color_});
    }
    void setPenColor(Rgb color) override {
        ops.push_back(Op::PenColor);
        color_ = color;
    }
    void setPenStyle(PenStyle style) override {
        ops.push_back(Op::PenStyle);
        style_ = style;
    }
    void setPenWidth(int width) override {
        ops.push_back(Op::PenWidth);
        width_ = width;
    }
    PixelRect clipRect() const override { return clip_; }
    void setClipRect(const PixelRect& rect) override {
        ops.push_back(Op::Clip);
        clip_ = rect;
    }

    /// A line through points as drawn by polyline, with the pen in force.
    struct Polyline {
        std::vector<PointF> points;
        Rgb color;
        PenStyle style;
    };
    /// Set to record the diagrams as lines (as the printed pictures draw them).
    bool asLines = false;
    bool diagramsAsLines() const override { return asLines; }
    void polyline(const std::vector<PointF>& points) override {
        polylines.push_back({points, color_, style_});
    }
    std::vector<Polyline> polylines;

    /// The pen as it stands now.
    Rgb penColor() const { return color_; }
    int penWidth() const { return width_; }
    PenStyle penStyle() const { return style_; }

    void clear() {
        ops.clear();
        lines.clear();
        pixels.clear();
        texts.clear();
        polylines.clear();
    }

    std::vector<Op> ops;
    std::vector<Line> lines;
    std::vector<Pixel> pixels;
    std::vector<Text> texts;

private:
    PixelRect clip_;
    int x_ = 0;
    int y_ = 0;
    Rgb color_ = colors::kBlack;
    int width_ = 1;
    PenStyle style_ = PenStyle::Solid;
};

}  // namespace kordel
