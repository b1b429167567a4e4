// Drawing of the axes, the shaft and its loads, and the paint procedure of one view.
#include "ui/views/Glyphs.h"

#include "ui/views/Diagrams.h"

#include <cmath>
#include <exception>

namespace kordel {

namespace {

constexpr long double kPixelLimit = kPixelCoordinateLimit;

Rgb glyphColor(Rgb color, const ViewState& state) {
    return state.BlackAndWhite ? colors::kBlack : color;
}

bool inPlane(std::uint8_t plane, const ViewBox& box) {
    return box.vertical ? plane == kVertical : isHorizontal(plane);
}

// A closed trapezoid from (x, a ± r1) to (x + l, a ± r2), started and ended on the axis.
void trapezoid(Canvas& canvas, int x, int a, int l, int r1, int r2) {
    canvas.moveTo(x, a);
    canvas.lineTo(x, a + r1);
    canvas.lineTo(x + l, a + r2);
    canvas.lineTo(x + l, a - r2);
    canvas.lineTo(x, a - r1);
    canvas.lineTo(x, a);
}

// The arrow of a force or a reaction at x, standing on the axis a.
void arrow(Canvas& canvas, int x, int a, bool positive) {
    canvas.moveTo(x, a);
    canvas.lineTo(x, a - 40);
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

int xOf(long double z, long double s) { return pixelOf(z * s) + kLeftMargin; }

void ComputeViewScale(ViewState& state, int W, int H) {
    if (!state.ChosenScale.isZero()) {
        state.ViewScale = state.ChosenScale;
        return;
    }
    const long double length = state.extent.ShaftLength;
    const long double diameter = state.extent.MaxDiameter;
    const bool byLength = length > 0;
    const bool byDiameter = diameter > 0;
    long double scale = 1.0L;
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
    canvas.setPenStyle(PenStyle::Solid);
    canvas.moveTo(10, 10);
    canvas.lineTo(10, H - 10);
    canvas.textOut(20, 10, box.vertical ? QStringLiteral("X") : QStringLiteral("Y"));
}

void draw(Canvas& canvas, const Tcilinders& segments, ViewState& state, const ViewBox& box) {
    MeasureShaft(segments, state.extent);
    ComputeViewScale(state, box.width, box.height);
    const long double s = state.ViewScale;
    const int a = state.AxisY;
    int x = kLeftMargin;
    canvas.setPenWidth(2);
    for (const TcilinderRec& c : segments) {
        canvas.setPenColor(colors::kBlack);
        const int l = pixelOf(c.L * s);
        const int r1 = pixelOf(c.D1 * 0.5L * s);
        const int r2 = pixelOf(c.D2 * 0.5L * s);
        trapezoid(canvas, x, a, l, r1, r2);
        x += l;
        if (x > kPixelLimit) x = static_cast<int>(kPixelLimit);
        if (x < -kPixelLimit) x = static_cast<int>(-kPixelLimit);
    }
    canvas.setPenWidth(1);
}

void draw(Canvas& canvas, const totver& bores, const ViewState& state, const ViewBox&) {
    const long double s = state.ViewScale;
    const int a = state.AxisY;
    for (const TotverRec& b : bores) {
        canvas.setPenColor(glyphColor(colors::kPurple, state));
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
        arrow(canvas, xOf(f.Z, state.ViewScale), a, f.Value > 0);
    }
}

void draw(Canvas& canvas, const Tmi& moments, const ViewState& state, const ViewBox& box) {
    const int a = state.AxisY;
    for (const TmiRec& m : moments) {
        if (!inPlane(m.Plane, box)) continue;
        canvas.setPenColor(glyphColor(colors::kRed, state));
        const int x = xOf(m.Z, state.ViewScale);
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
        if (r->Value.isZero()) continue;
        canvas.setPenColor(glyphColor(colors::kGreen, state));
        arrow(canvas, xOf(r->Z, state.ViewScale), state.AxisY, r->Value > 0);
    }
}

namespace {

// An arrowhead at (x, y) pointing along the axis, to larger z when `right`.
void headAlong(Canvas& canvas, int x, int y, bool right) {
    const int back = right ? -6 : 6;
    canvas.moveTo(x + back, y - 4);
    canvas.lineTo(x, y);
    canvas.lineTo(x + back, y + 4 + 1);
}

// The letter of a concentrator's kind: галтель, шпоночный паз (either mill), посадка, канавка,
// резьба, the user's Kσ.
QString concentratorLetter(std::uint8_t kind) {
    switch (static_cast<ConcentratorType>(kind)) {
        case ConcentratorType::Fillet:
            return QStringLiteral("Г");
        case ConcentratorType::KeywayEndMill:
        case ConcentratorType::KeywayDiscMill:
            return QStringLiteral("Ш");
        case ConcentratorType::PressFit:
            return QStringLiteral("П");
        case ConcentratorType::Groove:
            return QStringLiteral("К");
        case ConcentratorType::Thread:
            return QStringLiteral("Р");
        case ConcentratorType::UserFactors:
            return QStringLiteral("Kσ");
    }
    return QStringLiteral("?");
}

}  // namespace

void draw(Canvas& canvas, const TorqueList& torques, const ViewState& state, const ViewBox&) {
    const int y = state.AxisY - kTorqueOffset;
    for (const TorqueRec& t : torques) {
        if (t.value.isZero()) continue;
        canvas.setPenColor(glyphColor(colors::kFuchsia, state));
        const int x = xOf(t.z, state.ViewScale);
        const bool right = t.value > 0;  // the moment's vector by the right-hand rule
        const int tip = right ? x + kTorqueLength : x - kTorqueLength;
        canvas.moveTo(x, y - 5);  // the point it acts at
        canvas.lineTo(x, y + 5 + 1);
        canvas.moveTo(x, y);
        canvas.lineTo(tip, y);
        headAlong(canvas, tip, y, right);
        headAlong(canvas, right ? tip - 5 : tip + 5, y, right);
    }
}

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
        canvas.textOut(x + 4, y - 2, concentratorLetter(c.kind));
    }
}

DiagramOutcome paintPlaneView(Canvas& canvas, ViewState& state, const Settings& settings,
                              const ViewBox& box, const WindowModel& model) {
    try {
        state.AxisY = pixelOf(box.height * 0.5L);
        DrawAxes(canvas, box, state.AxisY);
        const Shaft& shaft = model.shaft;
        if (!shaft.Cilinders.empty()) draw(canvas, shaft.Cilinders, state, box);
        if (!shaft.Otver.empty()) draw(canvas, shaft.Otver, state, box);
        if (!shaft.Forces.empty()) draw(canvas, shaft.Forces, state, box);
        if (!shaft.Mi.empty()) draw(canvas, shaft.Mi, state, box);
        if (!shaft.Opor.empty()) draw(canvas, shaft.Opor, state, box);
        if (!shaft.torques.empty()) draw(canvas, shaft.torques, state, box);
        if (!shaft.axialForces.empty()) draw(canvas, shaft.axialForces, state, box);
        if (!shaft.concentrators.empty()) draw(canvas, shaft.concentrators, state, box);
        if (model.results) draw(canvas, model.results->React, state, box);
        return DrawDiagrams(canvas, state, settings, box, state.AxisY, model);
    } catch (const std::exception&) {
        // A model beyond the six-byte range (a shaft length that overflows when summed) cannot be
        // measured; the view keeps what it drew so far. Painting never reports.
        return DiagramOutcome::NotDrawn;
    }
}

}  // namespace kordel
