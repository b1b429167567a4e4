// Drawing of one plane view: the scale, the axes, the shaft, its bores, supports, loads and
// reactions, and the paint procedure that puts them (and the diagrams) together in order.
#pragma once

#include "model/Objects.h"
#include "ui/common/Settings.h"
#include "ui/views/Canvas.h"
#include "ui/views/ViewState.h"
#include "ui/views/WindowModel.h"

#include <emmintrin.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kordel {

/// Left margin of a view: z = 0 is drawn at this x.
constexpr int kLeftMargin = 10;

/// Far beyond any screen, small enough that sums of a few coordinates stay inside int.
constexpr long double kPixelCoordinateLimit = 536870912.0L;  // 2^29

/// Round(v) for |v| below 2^31, halves to even, without the library's nearbyint, which saves and
/// restores the floating-point environment (three times per scheme point in the diagrams): the
/// x87 store to an integer rounds in the current mode, to nearest with halves to even, as Round.
inline int roundedInRange(long double v) {
    long long rounded = 0;
    __asm__("fistpll %0" : "=m"(rounded) : "t"(v) : "st");
    return static_cast<int>(rounded);
}

/// roundedInRange(v × factor) for a six-byte factor and values of up to `valueBits` significant
/// bits, products below 2^29 in magnitude: the product in extended precision rounded to the
/// nearest integer, halves to even. In doubles first, a third of the time: where the double
/// product is exact, its rounding is the answer; otherwise it lies within 2^29 × 2^-53 = 2^-24 of
/// the exact one, and unless it stands within twice that of a half between two integers, both
/// round to the same integer. Only those few are worked out again in extended precision.
class RoundedProducts {
public:
    RoundedProducts(long double factor, int valueBits)
        : factor_(factor),
          double_(static_cast<double>(factor)),
          exact_(significantBits(double_) + valueBits <= 53) {}

    int operator()(double v) const {
        const double product = v * double_;
        const int rounded = _mm_cvtsd_si32(_mm_set_sd(product));  // to nearest, halves to even
        if (exact_ || std::fabs(product - rounded) < kSureOfSide) return rounded;
        return roundedInRange(static_cast<long double>(v) * factor_);
    }

private:
    static constexpr double kSureOfSide = 0.5 - 0x1p-23;

    static int significantBits(double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v) & ((std::uint64_t{1} << 52) - 1);
        return bits == 0 ? 1 : 53 - std::countr_zero(bits);
    }

    long double factor_;
    double double_;
    bool exact_;
};

/// Round(v) as a pixel coordinate: halves to even, clamped to ±2^29 so that a shaft that does not
/// fit the screen by far still gives a coordinate (and never a failure) while painting.
inline int pixelOf(long double v) {
    if (!(v < kPixelCoordinateLimit)) return v > 0 ? static_cast<int>(kPixelCoordinateLimit) : 0;
    if (v < -kPixelCoordinateLimit) return static_cast<int>(-kPixelCoordinateLimit);
    return roundedInRange(v);
}

/// x of the position z (mm) at the scale s: Round(z × s) + 10.
int xOf(long double z, long double s);

/// Sets ViewScale for a paint box of W × H pixels: ChosenScale when it is not 0, otherwise the
/// larger scale at which the whole length (state.extent) fits between margins of 10 pixels and the
/// largest radius between the axis and 10 pixels from the edges. A length or diameter that is not
/// positive leaves its direction out; with neither the scale is 1 pixel/mm. Never fails.
void ComputeViewScale(ViewState& state, int W, int H);

/// The axes in black: the shaft axis dash-dot across the box at AxisY with "Z" at its right end,
/// then the transverse axis solid at x = 10 with "X" (vertical plane) or "Y". Leaves the pen solid.
void DrawAxes(Canvas& canvas, const ViewBox& box, int AxisY);

/// The segments, end to end from x = 10, each a closed trapezoid in black at pen width 2; runs
/// MeasureShaft (into state.extent) and ComputeViewScale for `box` first and leaves the pen
/// width 1.
void draw(Canvas& canvas, const Tcilinders& segments, ViewState& state, const ViewBox& box);
/// The bores, purple trapezoids placed by their own start positions.
void draw(Canvas& canvas, const totver& bores, const ViewState& state, const ViewBox& box);
/// The forces of the box's plane: red arrows standing on the axis, 40 pixels long, the head up at
/// the top for a positive value, otherwise at the axis pointing down.
void draw(Canvas& canvas, const Tforces& forces, const ViewState& state, const ViewBox& box);
/// The moments of the box's plane: red bars 100 pixels tall with two opposite 30-pixel flags.
void draw(Canvas& canvas, const Tmi& moments, const ViewState& state, const ViewBox& box);
/// The supports, black triangles under the axis in both views.
void draw(Canvas& canvas, const Topor& supports, const ViewState& state, const ViewBox& box);
/// Where the glyphs of the strength check's loads stand about the axis (pixels) and how long they
/// are: in both views, as they act about and along the axis, not in a plane.
constexpr int kTorqueOffset = 14;  // the torques above the axis
constexpr int kTorqueLength = 30;
constexpr int kAxialOffset = 14;  // the axial forces below it
constexpr int kAxialLength = 30;
constexpr int kConcentratorOffset = 18;  // the concentrators' marks further below
/// The torques: fuchsia double arrows along the axis (the moment's vector by the right-hand rule:
/// to larger z for a positive value), kTorqueLength long from a tick at their z, kTorqueOffset
/// above the axis. A torque of 0 is not drawn.
void draw(Canvas& canvas, const TorqueList& torques, const ViewState& state, const ViewBox& box);
/// The axial forces: red arrows along the axis ending at their z, kAxialLength long, pointing the
/// way the force acts (to larger z when positive), kAxialOffset below the axis. A force of 0 is
/// not drawn.
void draw(Canvas& canvas, const AxialForceList& forces, const ViewState& state, const ViewBox& box);
/// The concentrators: a small black notch pointing at the axis at their z, kConcentratorOffset
/// below it, and the kind's letter right of it (Г fillet, Ш keyway, П press fit, К groove, Р
/// thread, Kσ the user's factors).
void draw(Canvas& canvas, const ConcentratorList& concentrators, const ViewState& state,
          const ViewBox& box);
/// The reactions of the box's plane, A first, as green force arrows; a reaction of exactly 0 is
/// not drawn.
void draw(Canvas& canvas, const treact& reactions, const ViewState& state, const ViewBox& box);

// ---- The further kinds. Drawn only where the shaft has them, so a shaft of the written kinds is
// drawn exactly as written; black and white for the report as the written glyphs are.

/// The further supports: the written support's triangle, black, in both views; an elastic one
/// with a spring under it.
void draw(Canvas& canvas, const ExtraSupportList& supports, const ViewState& state,
          const ViewBox& box);
/// The springs of the supports A and B where the shaft gives them a stiffness: under their
/// triangles, black, in both views. A is the first two supports' smaller position.
void drawSupportSprings(Canvas& canvas, const Shaft& shaft, const ViewState& state,
                        const ViewBox& box);
/// A spring standing under the support triangle at x: a zigzag from its base (AxisY + 10) down to
/// a ground line at AxisY + 27.
void drawSpring(Canvas& canvas, int x, int AxisY);
/// The distributed loads of the box's plane, red: a band standing on the axis from Z to Z + L,
/// as high as the intensity (20 pixels for the larger of |q1|, |q2|), hatched by a vertical line
/// every 5 pixels, with the head of an arrow at each end that has room for it (up at the top for
/// a positive intensity, at the axis pointing down otherwise, as a force's), and its intensity
/// written above it ("-1 Н/мм", "-1…-2 Н/мм"), 3 significant digits.
void draw(Canvas& canvas, const DistributedLoadList& loads, const ViewState& state,
          const ViewBox& box);
/// The masses: filled discs of radius 5 on the axis, brown, in both views (a mass moves in both
/// planes; its weight loads the vertical one).
void draw(Canvas& canvas, const MassList& masses, const ViewState& state, const ViewBox& box);
/// The reactions of the further supports in the box's plane, as those of A and B: green force
/// arrows at their supports, none for a reaction of exactly 0.
void drawExtraReactions(Canvas& canvas, const std::vector<ExtraReaction>& reactions,
                        const ViewState& state, const ViewBox& box);
/// The direction of the own weight, in the vertical-plane view while the shaft has it: a red
/// arrow pointing down (against X) from y = 12 to y = 40 at x = W − 30, "g" beside it.
void drawWeightDirection(Canvas& canvas, const ViewState& state, const ViewBox& box);

/// The brown of the masses.
inline constexpr Rgb kMassColor{128, 64, 0};

/// What the diagrams of a paint came to.
enum class DiagramOutcome {
    NotDrawn,    // no scheme, no supports, no loads, or none of them in the view's plane:
                 // nothing to plot, and nothing wrong
    Drawn,       // plotted (as far as their toggles allow)
    EmptyRange,  // a quantity is 0 over the whole scheme: the internal error of the view
};

/// One whole paint of a view: AxisY, the axes, the segments, bores, forces, moments, supports,
/// torques, axial forces, concentrators and reactions that exist, then the diagrams. Reads the
/// window's shaft and results; never fails.
DiagramOutcome paintPlaneView(Canvas& canvas, ViewState& state, const Settings& settings,
                              const ViewBox& box, const WindowModel& model);

}  // namespace kordel
