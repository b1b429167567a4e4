// Drawing of the axes, the shaft and its loads, and the paint procedure of one view.
#include "ui/views/Glyphs.h"

#include "model/Numbers.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/views/Diagrams.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <exception>

namespace kordel {

namespace {

// Bounds the running x of the segments, the same 2^29 at which pixelOf clamps, so that x plus one
// more clamped length stays at or below 2^30 and cannot overflow an int.
constexpr long double kPixelLimit = kPixelCoordinateLimit;

// Turns a glyph's own colour into black for a black and white view. Glyphs that are black in both
// modes set colors::kBlack directly and don't pass through here.
Rgb glyphColor(Rgb color, const ViewState& state) {
    return state.BlackAndWhite ? colors::kBlack : color;
}

// The vertical view takes exactly kVertical, the other view whatever isHorizontal accepts, so a
// plane value that meets neither test is drawn in neither view.
bool inPlane(std::uint8_t plane, const ViewBox& box) {
    return box.vertical ? plane == kVertical : isHorizontal(plane);
}

// A closed trapezoid from (x, a ± r1) to (x + l, a ± r2), started and ended on the axis.
void trapezoid(Canvas& canvas, int x, int a, int l, int r1, int r2) {
    canvas.moveTo(x, a);
    canvas.lineTo(x, a + r1);
    // The right face is one stroke through the axis, while the left face is drawn in two halves
    // that meet at (x, a), which closes the outline. Screen y grows downwards, so a + r1 is the
    // lower edge.
    canvas.lineTo(x + l, a + r2);
    canvas.lineTo(x + l, a - r2);
    canvas.lineTo(x, a - r1);
    canvas.lineTo(x, a);
}

// The arrow of a force or a reaction at x, standing on the axis a.
void arrow(Canvas& canvas, int x, int a, bool positive) {
    canvas.moveTo(x, a);
    canvas.lineTo(x, a - 40);
    // For a positive value the pen already stands at the top of the shaft line, so the head
    // continues from there; the other case has to move back to the axis first. Either head takes
    // 10 of the 40 pixels.
    if (positive) {
        canvas.lineTo(x + 5, a - 30);
        canvas.lineTo(x - 5, a - 30);
        canvas.lineTo(x, a - 40);
    } else {
        canvas.moveTo(x, a);
        canvas.lineTo(x + 5, a - 10);
        canvas.lineTo(x - 5, a - 10);
        canvas.lineTo(x, a);
    }
}

// The largest finite scale a six-byte real holds, far beyond any use.
constexpr long double kScaleLimit = 1.0e30L;

}  // namespace

// The product is rounded and clamped before the margin is added, so the result can exceed the
// clamp by the 10 pixels of the margin but still fits an int.
int xOf(long double z, long double s) { return pixelOf(z * s) + kLeftMargin; }

// Reads state.extent, so MeasureShaft must have run for the present segments before this; a chosen
// scale returns early and needs no extent.
void ComputeViewScale(ViewState& state, int W, int H) {
    if (!state.ChosenScale.isZero()) {
        state.ViewScale = state.ChosenScale;
        return;
    }
    const long double length = state.extent.ShaftLength;
    const long double diameter = state.extent.MaxDiameter;
    // These flags also guard the divisions below: a length or diameter of 0 never becomes a
    // divisor.
    const bool byLength = length > 0;
    const bool byDiameter = diameter > 0;
    long double scale = 1.0L;
    // Example: a box of 820 × 420 with a shaft 400 long and 100 in diameter gives sx = 800 / 400 =
    // 2 and sy = (210 − 10) / 50 = 4. The smaller, 2, is taken, since at 4 the length would run
    // out of the box.
    const long double sx = byLength ? (W - 20) / length : 0.0L;
    const long double sy = byDiameter ? (H * 0.5L - 10) / (diameter * 0.5L) : 0.0L;
    if (byLength && byDiameter) {
        scale = sx > sy ? sy : sx;
    } else if (byLength) {
        scale = sx;
    } else if (byDiameter) {
        scale = sy;
    }
    // A diameter or length near the six-byte real's smallest value would give a scale beyond its
    // range; such a shaft is drawn at the limit instead of failing the paint.
    if (scale > kScaleLimit) scale = kScaleLimit;
    // The numerators turn negative in a box narrower or lower than 20 pixels, so the scale is
    // bounded on this side as well.
    if (scale < -kScaleLimit) scale = -kScaleLimit;
    state.ViewScale = scale;
}

void DrawAxes(Canvas& canvas, const ViewBox& box, int AxisY) {
    const int W = box.width;
    const int H = box.height;
    canvas.setPenColor(colors::kBlack);
    canvas.setPenStyle(PenStyle::DashDot);
    canvas.moveTo(0, AxisY);
    canvas.lineTo(W, AxisY);
    canvas.textOut(W - 15, AxisY - 15, QStringLiteral("Z"));
    // The glyphs drawn after the axes set a colour but no pen style, so without this they would
    // come out dash-dotted.
    canvas.setPenStyle(PenStyle::Solid);
    canvas.moveTo(10, 10);
    canvas.lineTo(10, H - 10);
    canvas.textOut(20, 10, box.vertical ? QStringLiteral("X") : QStringLiteral("Y"));
}

// Must come before the other glyphs of a paint: it sets the ViewScale that they all read to place
// themselves. This is why it takes the state by non-const reference and the other overloads don't.
void draw(Canvas& canvas, const Tcilinders& segments, ViewState& state, const ViewBox& box) {
    MeasureShaft(segments, state.extent);
    ComputeViewScale(state, box.width, box.height);
    const long double s = state.ViewScale;
    const int a = state.AxisY;
    int x = kLeftMargin;
    canvas.setPenWidth(2);
    for (const TcilinderRec& c : segments) {
        canvas.setPenColor(colors::kBlack);
        // Each length is rounded by itself and added to x, so neighbouring segments share an edge
        // without a gap. The sum can drift from xOf of the same position: three lengths of 10.4
        // pixels end at 10 + 30 = 40, while xOf gives 10 + 31 = 41.
        const int l = pixelOf(c.L * s);
        const int r1 = pixelOf(c.D1 * 0.5L * s);
        const int r2 = pixelOf(c.D2 * 0.5L * s);
        trapezoid(canvas, x, a, l, r1, r2);
        x += l;
        // Keeps the next x + l inside int however many clamped lengths follow each other.
        if (x > kPixelLimit) x = static_cast<int>(kPixelLimit);
        if (x < -kPixelLimit) x = static_cast<int>(-kPixelLimit);
    }
    // The other glyphs rely on a pen of width 1 and don't set it themselves.
    canvas.setPenWidth(1);
}

void draw(Canvas& canvas, const totver& bores, const ViewState& state, const ViewBox&) {
    const long double s = state.ViewScale;
    const int a = state.AxisY;
    for (const TotverRec& b : bores) {
        canvas.setPenColor(glyphColor(colors::kPurple, state));
        // The margin is added before rounding here, after it in xOf. Since 10 is even, halves
        // still go the same way: 2.5 pixels give Round(12.5) = 12, as does Round(2.5) + 10.
        const int x0 = pixelOf(b.Z * s + kLeftMargin);
        const int l = pixelOf(b.L * s);
        const int r1 = pixelOf(b.D1 * 0.5L * s);
        const int r2 = pixelOf(b.D2 * 0.5L * s);
        trapezoid(canvas, x0, a, l, r1, r2);
    }
}

void draw(Canvas& canvas, const Tforces& forces, const ViewState& state, const ViewBox& box) {
    const int a = state.AxisY;
    for (const TforceRec& f : forces) {
        if (!inPlane(f.Plane, box)) continue;
        canvas.setPenColor(glyphColor(colors::kRed, state));
        // A force of 0 is not skipped, unlike a reaction of 0; it fails the test and gets the head
        // at the axis.
        arrow(canvas, xOf(f.Z, state.ViewScale), a, f.Value > 0);
    }
}

void draw(Canvas& canvas, const Tmi& moments, const ViewState& state, const ViewBox& box) {
    const int a = state.AxisY;
    for (const TmiRec& m : moments) {
        if (!inPlane(m.Plane, box)) continue;
        canvas.setPenColor(glyphColor(colors::kRed, state));
        const int x = xOf(m.Z, state.ViewScale);
        // The upper flag takes the opposite sign. At x = 100 a positive moment has its lower flag
        // reaching to 130 and its upper one to 70; any other value swaps the sides.
        const int flag = m.Value > 0 ? 30 : -30;  // the lower flag's direction
        canvas.moveTo(x, a - 50);
        canvas.lineTo(x, a + 50);
        canvas.lineTo(x + flag, a + 50);
        canvas.moveTo(x, a - 50);
        canvas.lineTo(x - flag, a - 50);
    }
}

void draw(Canvas& canvas, const Topor& supports, const ViewState& state, const ViewBox&) {
    const int a = state.AxisY;
    for (const ToporRec& p : supports) {
        canvas.setPenColor(colors::kBlack);
        const int x = xOf(p.Z, state.ViewScale);
        canvas.moveTo(x, a);
        canvas.lineTo(x - 5, a + 10);
        canvas.lineTo(x + 5, a + 10);
        canvas.lineTo(x, a);
    }
}

void draw(Canvas& canvas, const treact& reactions, const ViewState& state, const ViewBox& box) {
    const TforceRec& first = box.vertical ? reactions.Rax : reactions.Ray;
    const TforceRec& second = box.vertical ? reactions.Rbx : reactions.Rby;
    for (const TforceRec* r : {&first, &second}) {
        // Without this test a reaction of 0 would still show an arrow, pointing down, because the
        // direction below only asks whether the value is above 0.
        if (r->Value.isZero()) continue;
        canvas.setPenColor(glyphColor(colors::kGreen, state));
        arrow(canvas, xOf(r->Z, state.ViewScale), state.AxisY, r->Value > 0);
    }
}

namespace {

// A distributed load's band is this high where its intensity is largest, and hatched this far
// apart; an end's arrow head needs this much of its height.
constexpr int kBandHeight = 20;
constexpr int kHatchStep = 5;
constexpr int kHeadRoom = 6;
constexpr int kMassRadius = 5;

// The head of a small arrow on the vertical line at x from the axis a up to a − h: at the top
// pointing up (positive), or at the axis pointing down.
void smallHead(Canvas& canvas, int x, int a, int h, bool positive) {
    // The head reaches 5 pixels from its tip back along the line. The caller draws it only from a
    // height of kHeadRoom = 6, so it doesn't overrun the other end of the line.
    const int tip = positive ? a - h : a;
    const int back = positive ? tip + 5 : tip - 5;
    canvas.moveTo(x, tip);
    canvas.lineTo(x + 3, back);
    canvas.lineTo(x - 3, back);
    canvas.lineTo(x, tip);
}

QString intensityText(const DistributedLoadRec& load) {
    const char sep = localeDecimalSeparator();
    const auto g3 = [sep](long double v) {
        return QString::fromStdString(formatGeneral(v, 3, sep));
    };
    const QString unit = QCoreApplication::translate("kordel::Glyphs", "Н/мм");
    // One number is written only when both ends are stored alike. Ends that differ beyond the
    // third significant digit are still written as a range, though both numbers may then read the
    // same.
    if (sameBits(load.q1, load.q2)) return g3(load.q1) + QLatin1Char(' ') + unit;
    return g3(load.q1) + QChar(0x2026) + g3(load.q2) + QLatin1Char(' ') + unit;
}

// An arrowhead at (x, y) pointing along the axis, to larger z when `right`.
void headAlong(Canvas& canvas, int x, int y, bool right) {
    const int back = right ? -6 : 6;
    canvas.moveTo(x + back, y - 4);
    canvas.lineTo(x, y);
    // A line leaves out its end pixel, so the end is set one further to make the lower stroke
    // reach y + 4, matching the upper one that starts at y − 4.
    canvas.lineTo(x + back, y + 4 + 1);
}

// The letter of a concentrator's kind, in the window's language: галтель (fillet), шпоночный паз
// (keyway, either mill), посадка (press fit), канавка (groove), резьба (thread), the user's Kσ.
QString concentratorLetter(std::uint8_t kind) {
    switch (static_cast<ConcentratorType>(kind)) {
        case ConcentratorType::Fillet:
            // The third argument is Qt's disambiguation: it tells translators what a single letter
            // stands for and keeps equal source texts apart.
            return QCoreApplication::translate("kordel::Glyphs", "Г", "concentrator: fillet");
        case ConcentratorType::KeywayEndMill:
        case ConcentratorType::KeywayDiscMill:
            return QCoreApplication::translate("kordel::Glyphs", "Ш", "concentrator: keyway");
        case ConcentratorType::PressFit:
            return QCoreApplication::translate("kordel::Glyphs", "П", "concentrator: press fit");
        case ConcentratorType::Groove:
            return QCoreApplication::translate("kordel::Glyphs", "К", "concentrator: groove");
        case ConcentratorType::Thread:
            return QCoreApplication::translate("kordel::Glyphs", "Р", "concentrator: thread");
        case ConcentratorType::UserFactors:
            return QStringLiteral("Kσ");
    }
    // Reached when the stored byte matches none of the enumerators above; the mark is then still
    // drawn, with a question mark.
    return QStringLiteral("?");
}

}  // namespace

// Starts at a + 10, the base of the support triangle, and draws in the current pen colour, so the
// caller sets that first. The ground line ends at x + 7 because the end pixel is left out, which
// makes it symmetrical from x − 6 to x + 6.
void drawSpring(Canvas& canvas, int x, int a) {
    canvas.moveTo(x, a + 10);
    canvas.lineTo(x, a + 12);
    canvas.lineTo(x - 4, a + 14);
    canvas.lineTo(x + 4, a + 17);
    canvas.lineTo(x - 4, a + 20);
    canvas.lineTo(x + 4, a + 23);
    canvas.lineTo(x, a + 25);
    canvas.lineTo(x, a + 27);
    canvas.moveTo(x - 6, a + 27);
    canvas.lineTo(x + 7, a + 27);
}

void draw(Canvas& canvas, const ExtraSupportList& supports, const ViewState& state,
          const ViewBox&) {
    const int a = state.AxisY;
    for (const ExtraSupportRec& p : supports) {
        canvas.setPenColor(colors::kBlack);
        const int x = xOf(p.z, state.ViewScale);
        canvas.moveTo(x, a);
        canvas.lineTo(x - 5, a + 10);
        canvas.lineTo(x + 5, a + 10);
        canvas.lineTo(x, a);
        if (p.elastic != 0) drawSpring(canvas, x, a);
    }
}

// The stiffnesses belong to A and B by position, not by order in the list. With supports stored at
// 300 and then 50, za becomes 50 and zb 300, so elasticA puts its spring at 50.
void drawSupportSprings(Canvas& canvas, const Shaft& shaft, const ViewState& state,
                        const ViewBox&) {
    const SupportStiffness& k = shaft.supportStiffness;
    if (!k.any() || shaft.Opor.empty()) return;
    long double za = shaft.Opor[0].Z;
    long double zb = za;
    if (shaft.Opor.count() > 1) {
        const long double z1 = shaft.Opor[1].Z;
        za = std::min(za, z1);
        // Reads the first support's position again, since za may already have been lowered to z1.
        zb = std::max(static_cast<long double>(shaft.Opor[0].Z), z1);
    }
    canvas.setPenColor(colors::kBlack);
    if (k.elasticA != 0) drawSpring(canvas, xOf(za, state.ViewScale), state.AxisY);
    // With a single support zb equals za, and a spring for B would be drawn on top of A's.
    if (k.elasticB != 0 && shaft.Opor.count() > 1) {
        drawSpring(canvas, xOf(zb, state.ViewScale), state.AxisY);
    }
}

void draw(Canvas& canvas, const DistributedLoadList& loads, const ViewState& state,
          const ViewBox& box) {
    const int a = state.AxisY;
    const long double s = state.ViewScale;
    for (const DistributedLoadRec& load : loads) {
        if (!inPlane(load.plane, box)) continue;
        canvas.setPenColor(glyphColor(colors::kRed, state));
        const long double q1 = load.q1, q2 = load.q2;
        const long double largest = std::max(std::fabs(q1), std::fabs(q2));
        const auto height = [&](long double q) {
            // Heights are relative to the larger magnitude: −1 and −2 give 10 and 20 pixels, both
            // above the axis, so only the arrow heads show the sign. If both are 0 the test avoids
            // 0 / 0 and the band collapses onto the axis, with its text still written.
            return largest > 0 ? pixelOf(kBandHeight * std::fabs(q) / largest) : 0;
        };
        const int x0 = xOf(load.z, s);
        const int x1 = xOf(load.z + load.length, s);
        const int h1 = height(q1), h2 = height(q2);
        canvas.moveTo(x0, a);
        canvas.lineTo(x0, a - h1);
        canvas.lineTo(x1, a - h2);
        canvas.lineTo(x1, a);
        canvas.lineTo(x0, a);
        // The hatch: the band's height at x, as its top edge runs from one end to the other.
        for (int x = x0 + kHatchStep; x < x1; x += kHatchStep) {
            // The loop runs only while x < x1, so the divisor is positive here. For a band from x
            // = 10 to 60 with heights 10 and 20, x = 35 gives t = 0.5 and h = 15.
            const long double t = static_cast<long double>(x - x0) / (x1 - x0);
            const int h = pixelOf(h1 + (h2 - h1) * t);
            canvas.moveTo(x, a);
            canvas.lineTo(x, a - h);
        }
        if (h1 >= kHeadRoom) smallHead(canvas, x0, a, h1, q1 > 0);
        // A load so short that both ends fall on one pixel column gets only the first head.
        if (h2 >= kHeadRoom && x1 != x0) smallHead(canvas, x1, a, h2, q2 > 0);
        // Placed from the full band height rather than this load's own end heights, so the text
        // clears the band wherever its higher end is.
        canvas.textOut(x0, a - kBandHeight - 16, intensityText(load));
    }
}

void draw(Canvas& canvas, const MassList& masses, const ViewState& state, const ViewBox&) {
    const int a = state.AxisY;
    const int r = kMassRadius;
    for (const MassRec& m : masses) {
        canvas.setPenColor(glyphColor(kMassColor, state));
        const int x = xOf(m.z, state.ViewScale);
        // Filled by one line per row; a line stops short of its end pixel.
        for (int dy = -r; dy <= r; ++dy) {
            // Half the width of the disc's row: for r = 5 it is 5 at dy = 0, 4 at dy = ±3 and 0 at
            // dy = ±5, where a single pixel remains.
            const int w = static_cast<int>(std::lround(std::sqrt(double(r * r - dy * dy))));
            canvas.moveTo(x - w, a + dy);
            canvas.lineTo(x + w + 1, a + dy);
        }
    }
}

void drawExtraReactions(Canvas& canvas, const std::vector<ExtraReaction>& reactions,
                        const ViewState& state, const ViewBox& box) {
    for (const ExtraReaction& r : reactions) {
        const Real48 value = box.vertical ? r.Rx : r.Ry;
        if (value.isZero()) continue;
        canvas.setPenColor(glyphColor(colors::kGreen, state));
        arrow(canvas, xOf(r.Z, state.ViewScale), state.AxisY, value > 0);
    }
}

// Placed from the box's right edge alone, independent of scale and axis. It tests neither the
// plane nor whether the shaft has its own weight; paintPlaneView does both before calling.
void drawWeightDirection(Canvas& canvas, const ViewState& state, const ViewBox& box) {
    const int x = box.width - 30;
    canvas.setPenColor(glyphColor(colors::kRed, state));
    canvas.moveTo(x, 12);
    canvas.lineTo(x, 40);
    canvas.lineTo(x - 4, 32);
    canvas.lineTo(x + 4, 32);
    canvas.lineTo(x, 40);
    canvas.textOut(x + 7, 14, QStringLiteral("g"));
}

void draw(Canvas& canvas, const TorqueList& torques, const ViewState& state, const ViewBox&) {
    const int y = state.AxisY - kTorqueOffset;
    for (const TorqueRec& t : torques) {
        if (t.value.isZero()) continue;
        canvas.setPenColor(glyphColor(colors::kFuchsia, state));
        const int x = xOf(t.z, state.ViewScale);
        const bool right = t.value > 0;  // the moment's vector by the right-hand rule
        // The arrow starts at the torque's point and leads away from it. At x = 100 a positive
        // torque has its tip at 130 and the second head at 125; a negative one has them at 70 and
        // 75.
        const int tip = right ? x + kTorqueLength : x - kTorqueLength;
        canvas.moveTo(x, y - 5);  // the point it acts at
        canvas.lineTo(x, y + 5 + 1);
        canvas.moveTo(x, y);
        canvas.lineTo(tip, y);
        headAlong(canvas, tip, y, right);
        headAlong(canvas, right ? tip - 5 : tip + 5, y, right);
    }
}

// Here the head stands at the point and the tail lies behind it, the reverse of a torque's arrow:
// at x = 100 a positive force runs from 70 to 100, a negative one from 130 to 100.
void draw(Canvas& canvas, const AxialForceList& forces, const ViewState& state, const ViewBox&) {
    const int y = state.AxisY + kAxialOffset;
    for (const AxialForceRec& f : forces) {
        if (f.value.isZero()) continue;
        canvas.setPenColor(glyphColor(colors::kRed, state));
        const int x = xOf(f.z, state.ViewScale);
        const bool right = f.value > 0;
        // The arrow ends at its point, pushing towards the way it acts.
        canvas.moveTo(right ? x - kAxialLength : x + kAxialLength, y);
        canvas.lineTo(x, y);
        headAlong(canvas, x, y, right);
    }
}

void draw(Canvas& canvas, const ConcentratorList& concentrators, const ViewState& state,
          const ViewBox&) {
    const int y = state.AxisY + kConcentratorOffset;
    for (const ConcentratorRec& c : concentrators) {
        canvas.setPenColor(colors::kBlack);
        const int x = xOf(c.z, state.ViewScale);
        // A small notch pointing at the axis, the kind's letter beside it (clear of a shoulder's
        // line at the notch).
        canvas.moveTo(x - 3, y + 5);
        canvas.lineTo(x, y);
        canvas.lineTo(x + 3, y + 5);
        canvas.lineTo(x - 3, y + 5);
        // The y given to textOut is the top of the text, so the letter begins 2 pixels above the
        // notch's tip.
        canvas.textOut(x + 4, y - 2, concentratorLetter(c.kind));
    }
}

DiagramOutcome paintPlaneView(Canvas& canvas, ViewState& state, const Settings& settings,
                              const ViewBox& box, const WindowModel& model) {
    try {
        // Set before anything is drawn, since the axes and the glyphs below take their vertical
        // position from it.
        state.AxisY = pixelOf(box.height * 0.5L);
        DrawAxes(canvas, box, state.AxisY);
        const Shaft& shaft = model.shaft;
        // Also works out the scale for the glyphs that follow. Without segments this is skipped
        // and ViewScale keeps the value it had before the paint.
        if (!shaft.Cilinders.empty()) draw(canvas, shaft.Cilinders, state, box);
        if (!shaft.Otver.empty()) draw(canvas, shaft.Otver, state, box);
        if (!shaft.Forces.empty()) draw(canvas, shaft.Forces, state, box);
        if (!shaft.Mi.empty()) draw(canvas, shaft.Mi, state, box);
        if (!shaft.distributedLoads.empty()) draw(canvas, shaft.distributedLoads, state, box);
        if (!shaft.masses.empty()) draw(canvas, shaft.masses, state, box);
        if (!shaft.Opor.empty()) draw(canvas, shaft.Opor, state, box);
        if (!shaft.extraSupports.empty()) draw(canvas, shaft.extraSupports, state, box);
        if (shaft.supportStiffness.any()) drawSupportSprings(canvas, shaft, state, box);
        if (!shaft.torques.empty()) draw(canvas, shaft.torques, state, box);
        if (!shaft.axialForces.empty()) draw(canvas, shaft.axialForces, state, box);
        if (!shaft.concentrators.empty()) draw(canvas, shaft.concentrators, state, box);
        if (model.results) draw(canvas, model.results->React, state, box);
        if (model.results && !model.results->extraReactions.empty()) {
            drawExtraReactions(canvas, model.results->extraReactions, state, box);
        }
        if (shaft.selfWeight && box.vertical) drawWeightDirection(canvas, state, box);
        // Comes last, so the curves lie over the glyphs, and its outcome becomes that of the whole
        // paint.
        return DrawDiagrams(canvas, state, settings, box, state.AxisY, model);
    } catch (const std::exception&) {
        // A model beyond the six-byte range (a shaft length that overflows when summed) cannot be
        // measured; the view keeps what it drew so far. Painting never reports.
        return DiagramOutcome::NotDrawn;
    }
}

}  // namespace kordel
