// The items of the step box ComboBox2: the text each shows and the integration step it sets. One
// table, so that the box's rows and the steps can never drift apart.
#pragma once

#include <iterator>

namespace kordel {

struct StepItem {
    const char* text;   // as the box shows it (UTF-8)
    long double value;  // mm; stored as the nearest six-byte real
};

inline constexpr StepItem kStepItems[] = {
    {"0.001 мм", 0.001L}, {"0.002 мм", 0.002L}, {"0.0025 мм", 0.0025L}, {"0.005 мм", 0.005L},
    {"0.01 мм", 0.01L},   {"0.02 мм", 0.02L},   {"0.025 мм", 0.025L},   {"0.05мм", 0.05L},
    {"0.1 мм", 0.1L},     {"0.2 мм", 0.2L},     {"0.25 мм", 0.25L},     {"0.5 мм", 0.5L},
    {"1 мм", 1.0L},
};
inline constexpr int kStepItemCount = int(std::size(kStepItems));
/// The item selected at start: 1 mm.
inline constexpr int kStartStepItem = kStepItemCount - 1;

}  // namespace kordel
