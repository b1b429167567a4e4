// The readout under the mouse: slopes, deflections and position at the scheme point under the
// pointer, as the five texts of the lower status bar.
#pragma once

#include "model/Real48.h"
#include "ui/common/Settings.h"
#include "ui/views/WindowModel.h"

#include <array>
#include <string>

namespace kordel {

/// The five panel texts of StatusBar2 (UTF-8), panel 0 first.
using ReadoutTexts = std::array<std::string, 5>;

/// Fills `texts` for the pointer at x (paint-box pixels) over a view whose points stand
/// `pointStep` pixels apart, and answers true; answers false and leaves `texts` alone when there
/// are no results, `pointStep` is 0, or the nearest point i = Round((x − 10) / pointStep) lies left
/// of the first or past the last point. Projections or resultants and the angle unit come from
/// `settings`; the position is Round(step × i) in whole mm, the step being that of the results.
/// Constant work whatever the size of the scheme. With `further`, the values there of the further
/// diagrams shown go into it, "; " between them (empty with none shown): the shear force of the
/// view's plane ("Q X", "Q Y", N), the torque ("T", N·mm) and the equivalent stress ("σэкв",
/// N/mm²), to 6 significant digits, in the help's words.
bool cursorReadout(int x, const Real48& pointStep, const Settings& settings, char decimalSeparator,
                   const WindowModel& model, ReadoutTexts& texts, bool vertical = true,
                   std::string* further = nullptr);

}  // namespace kordel
