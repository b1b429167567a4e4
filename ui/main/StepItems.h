// The items of the step box ComboBox2: the text each shows and the integration step it sets. One
// table, so that the box's rows and the steps can never drift apart.
#pragma once

#include <QtGlobal>

#include <iterator>

namespace kordel {

struct StepItem {
    const char* text;   // as the box shows it (UTF-8), translated in the window's context
    long double value;  // mm; stored as the nearest six-byte real
};

inline constexpr StepItem kStepItems[] = {
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.001 мм"), 0.001L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.002 мм"), 0.002L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.0025 мм"), 0.0025L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.005 мм"), 0.005L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.01 мм"), 0.01L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.02 мм"), 0.02L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.025 мм"), 0.025L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.05мм"), 0.05L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.1 мм"), 0.1L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.2 мм"), 0.2L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.25 мм"), 0.25L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "0.5 мм"), 0.5L},
    {QT_TRANSLATE_NOOP("kordel::TForm3", "1 мм"), 1.0L},
};
inline constexpr int kStepItemCount = int(std::size(kStepItems));
/// The item selected at start: 1 mm.
inline constexpr int kStartStepItem = kStepItemCount - 1;

}  // namespace kordel
