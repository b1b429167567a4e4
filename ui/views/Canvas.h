// The drawing surface of a plane view: the few operations the glyphs, axes and diagrams use, so
// that the same drawing code paints the screen, the printed pictures and the tests' recorder.
#pragma once

#include <QString>

#include <cmath>
#include <cstdint>
#include <vector>

namespace kordel {

/// A colour as red, green and blue components, 0..255.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colors {
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kAqua{0, 255, 255};
constexpr Rgb kPurple{128, 0, 128};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOlive{128, 128, 0};
constexpr Rgb kFuchsia{255, 0, 255};
constexpr Rgb kOrange{255, 128, 0};
}  // namespace colors

/// Pen patterns: solid, the axes' dash-dot, and the dashes and dots that tell the diagrams apart
/// in black and white where they are drawn as lines.
enum class PenStyle { Solid, DashDot, Dash, Dot, DashDotDot, LongDash, LongDashDot };

/// A point in fractional paint-box pixels.
struct PointF {
    double x = 0;
    double y = 0;
};

/// A rectangle of pixels in paint-box coordinates: left and top inside, right and bottom outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The canvas of one paint box. Coordinates are paint-box pixels, x to the right, y downward.
/// Lines follow the pen position: lineTo draws from the current position to (x, y) and moves
/// there; like the platform the views were designed on, a line covers its start pixel and stops
/// short of its end pixel, so a closed outline has each corner exactly once. A pen of width w
/// paints a w × w square at each pixel of the line. Nothing is drawn outside the clip rectangle.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    /// Sets one pixel to `color`, whatever the pen.
    virtual void setPixel(int x, int y, Rgb color) = 0;
    /// Writes `text` in the canvas font with its top-left corner at (x, y), in the pen colour.
    virtual void textOut(int x, int y, const QString& text) = 0;

    virtual void setPenColor(Rgb color) = 0;
    virtual void setPenStyle(PenStyle style) = 0;
    virtual void setPenWidth(int width) = 0;

    /// The rectangle drawing is limited to; initially the whole surface.
    virtual PixelRect clipRect() const = 0;
    /// Limits drawing to `rect` within the surface.
    virtual void setClipRect(const PixelRect& rect) = 0;

    /// True where the diagrams are drawn as lines through their points (the printed pictures);
    /// the screen plots one pixel per point.
    virtual bool diagramsAsLines() const { return false; }
    /// A line through `points` in the pen colour and style, one pixel wide. Canvases that work in
    /// whole pixels draw it through the nearest pixels.
    virtual void polyline(const std::vector<PointF>& points) {
        if (points.empty()) return;
        auto px = [](double v) { return static_cast<int>(std::lround(v)); };
        moveTo(px(points.front().x), px(points.front().y));
        for (const PointF& p : points) lineTo(px(p.x), px(p.y));
    }
};

}  // namespace kordel
