// The canvas's own line routine: which pixels a line covers, independent of the toolkit, so that
// every glyph lands on the pixels its geometry gives.
#pragma once

#include "ui/views/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kordel {

namespace detail {
// Wide enough for 2 × k × dminor with both up to 2^32: any pair of int end points.
__extension__ typedef __int128 LineProduct;
}  // namespace detail

/// Dash-dot pattern of a one-pixel pen, in pixels along the line: 9 on, 6 off, 3 on, 6 off.
inline bool dashDotOn(std::int64_t step) {
    const std::int64_t p = step % 24;
    return p < 9 || (p >= 15 && p < 18);
}

/// Calls visit(x, y, step) for the pixels of the line from (x0, y0) to (x1, y1): n = the larger of
/// |dx| and |dy| pixels, step k = 0..n-1 standing at major coordinate start + k and minor
/// coordinate start + round(k × dminor / n) (a half rounds away from the start). The start pixel
/// is covered, the end pixel is not; a line of length 0 covers nothing. Only steps whose major
/// coordinate lies within [majorLow - margin, majorHigh + margin) are visited, so a line running
/// far outside the surface costs no more than the surface is wide or high.
template <class Visit>
void forEachLinePixel(int x0, int y0, int x1, int y1, const PixelRect& clip, int margin,
                      Visit&& visit) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const std::int64_t n = xMajor ? adx : ady;
    if (n == 0) return;
    const std::int64_t m0 = xMajor ? x0 : y0;
    const std::int64_t n0 = xMajor ? y0 : x0;
    const std::int64_t sm = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t dmin = xMajor ? dy : dx;
    const std::int64_t sn = dmin < 0 ? -1 : 1;
    const std::int64_t admin = dmin < 0 ? -dmin : dmin;
    const std::int64_t lo = std::int64_t{xMajor ? clip.left : clip.top} - margin;
    const std::int64_t hi = std::int64_t{xMajor ? clip.right : clip.bottom} + margin;

    std::int64_t kFirst = 0;
    std::int64_t kLast = n - 1;
    if (sm > 0) {
        kFirst = std::max(kFirst, lo - m0);
        kLast = std::min(kLast, hi - 1 - m0);
    } else {
        kFirst = std::max(kFirst, m0 - (hi - 1));
        kLast = std::min(kLast, m0 - lo);
    }
    for (std::int64_t k = kFirst; k <= kLast; ++k) {
        const std::int64_t major = m0 + sm * k;
        const auto offset = static_cast<std::int64_t>((detail::LineProduct{2} * k * admin + n) /
                                                      (detail::LineProduct{2} * n));
        const std::int64_t minor = n0 + sn * offset;
        const auto x = static_cast<int>(xMajor ? major : minor);
        const auto y = static_cast<int>(xMajor ? minor : major);
        visit(x, y, k);
    }
}

}  // namespace kordel
