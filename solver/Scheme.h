// The discretised shaft: the mapping of positions to points, the point ranges of the segments and
// the section properties that the integration samples at every point.
#pragma once

#include "model/Objects.h"

#include <cstdint>
#include <numbers>
#include <vector>

namespace kordel {

/// pi and 1/3 in extended precision, as the section properties and the integration weights use
/// them.
inline constexpr long double kPi = std::numbers::pi_v<long double>;
inline constexpr long double kOneThird = 1.0L / 3.0L;

/// Number of points of a shaft of `length` mm at the step `h` mm: Round(length / h).
std::int64_t pointCount(long double length, long double h);

/// The point of the axial position z: Round(z / h), halves to even.
std::int64_t pointOf(long double z, long double h);

/// Whether z falls on one of the points 0..n-1; never throws, also for positions far outside.
bool pointInScheme(long double z, long double h, std::int64_t n);

/// Axial second moment of area of a full circle of diameter d, mm^4: d squared twice, times pi,
/// times 1/64 last (the order the stored results depend on).
inline long double circleInertia(long double d) {
    const long double square = d * d;
    return square * square * kPi * 0.015625L;
}

/// The points of one segment: first .. end - 1, from its cumulative position along the shaft,
/// with the slope of its diameter (D2 - D1) / L as stored.
struct SegmentSpan {
    std::int64_t first = 0;
    std::int64_t end = 0;
    Real48 slope;
};

/// Point ranges of the segments in list order: segment k covers Round(S(k-1) / h) up to
/// Round(S(k) / h) - 1, with S(k) the stored sum of the first k lengths. The spans tile the scheme
/// 0 .. Round(ShaftLength / h) - 1 without gap or overlap; a segment shorter than a step can
/// cover no point.
std::vector<SegmentSpan> segmentSpans(const Tcilinders& segments, long double h);

/// Outer diameter of a segment at its point first + offset: D1 for a cylinder, else the cone
/// sampled at the left end of the point's step, D1 + offset * h * slope (extended precision).
inline long double segmentDiameter(const TcilinderRec& c, Real48 slope, std::int64_t offset,
                                   long double h) {
    if (c.D1 == c.D2) return c.D1;
    return c.D1 + static_cast<long double>(offset) * h * slope;
}

/// The points a bore covers: Round(Z / h) up to Round((Z + L) / h) - 1 (possibly none).
struct BoreSpan {
    std::int64_t first = 0;
    std::int64_t last = -1;
    Real48 slope;
};
BoreSpan boreSpanOf(const TotverRec& b, long double h);

/// Diameter of a bore at point i, measured from the bore's exact start Z:
/// D1 + (i - Z / h) * h * slope for a conical bore, D1 for a straight one.
inline long double boreDiameter(const TotverRec& b, Real48 slope, std::int64_t i, long double h) {
    if (b.D1 == b.D2) return b.D1;
    return b.D1 + (static_cast<long double>(i) - b.Z / h) * h * slope;
}

}  // namespace kordel
