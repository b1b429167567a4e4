// The N-point Gauss-Legendre rule on [0, 1], in extended precision: the quadrature of the exact
// solution's integrals over cones and bores, and of the shaft's mass by slices.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace kordel {

template <int N>
struct GaussRule {
    std::array<long double, N> x{};  // nodes on [0, 1]
    std::array<long double, N> w{};  // weights summing to 1
};

/// Nodes and weights of the N-point rule, by Newton's method on the Legendre polynomial P_N.
template <int N>
GaussRule<N> makeGaussRule() {
    GaussRule<N> r;
    for (int i = 0; i < N; ++i) {
        long double x = std::cos(std::numbers::pi_v<long double> * (i + 0.75L) / (N + 0.5L));
        long double dp = 0;
        for (int iter = 0; iter < 100; ++iter) {
            long double p0 = 1, p1 = x;
            for (int k = 2; k <= N; ++k) {
                const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            dp = N * (x * p1 - p0) / (x * x - 1);
            const long double dx = p1 / dp;
            x -= dx;
            if (std::fabs(dx) < 1e-21L) break;
        }
        r.x[static_cast<std::size_t>(i)] = (1 - x) / 2;
        r.w[static_cast<std::size_t>(i)] = 1 / ((1 - x * x) * dp * dp);
    }
    return r;
}

}  // namespace kordel
