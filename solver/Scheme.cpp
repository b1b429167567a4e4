// Positions to points, segment and bore spans.
#include "solver/Scheme.h"

#include "model/ElementBlame.h"

#include <cmath>

namespace kordel {

namespace {
// Beyond this magnitude a quotient is far outside any scheme (and outside what Round accepts).
constexpr long double kFarOutside = 4.0e18L;

// Round(q) without the library's call, which saves and restores the floating-point environment:
// with 3 * 2^62 added, the last place of the 64-bit mantissa is the unit, so the sum is rounded to
// an integer, a half to the even one as Round does in the default rounding mode, and taking the
// 3 * 2^62 off again is exact. Far out (and NaN) Round itself, which fails as it always has.
std::int64_t roundQuotient(long double q) {
    constexpr long double kUnitsLast = 0x3p62L;
    if (!(std::fabs(q) < 0x1p62L)) return Round(q);
    return static_cast<std::int64_t>((q + kUnitsLast) - kUnitsLast);
}
}  // namespace

std::int64_t pointCount(long double length, long double h) { return roundQuotient(length / h); }

std::int64_t pointOf(long double z, long double h) { return roundQuotient(z / h); }

bool pointInScheme(long double z, long double h, std::int64_t n) {
    const long double q = z / h;
    if (!(std::fabs(q) < kFarOutside)) return false;
    const std::int64_t k = roundQuotient(q);
    return k >= 0 && k < n;
}

std::vector<SegmentSpan> segmentSpans(const Tcilinders& segments, long double h) {
    std::vector<SegmentSpan> spans;
    spans.reserve(static_cast<std::size_t>(segments.count()));
    Real48 sum;  // S(k), stored after each addition as MeasureShaft stores ShaftLength
    std::int64_t first = 0;
    int index = 0;
    for (const TcilinderRec& c : segments) {
        const ElementBlame blame(Msg::KindSegment, index++);
        sum = sum + c.L;
        const std::int64_t end = pointOf(sum, h);
        spans.push_back(SegmentSpan{first, end, Real48((c.D2 - c.D1) / c.L)});
        first = end;
    }
    return spans;
}

BoreSpan boreSpanOf(const TotverRec& b, long double h) {
    BoreSpan span;
    span.first = pointOf(b.Z, h);
    span.last = pointOf(b.Z + b.L, h) - 1;
    span.slope = Real48((b.D2 - b.D1) / b.L);
    return span;
}

}  // namespace kordel
