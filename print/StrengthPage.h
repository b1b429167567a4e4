// The report's strength page, printed when "Проверку прочности" is checked: the strength check
// the strength window shows, as tables a page wide.
#pragma once

#include "print/ReportContent.h"
#include "ui/main/StrengthRows.h"

namespace kordel {

/// The page of `shown`: the grade's data and the settings, the two verdicts of the shaft, then the
/// dangerous sections' stresses and safety factors, what is in each of them, their factors and the
/// sources of the factors; numbers with 4 significant digits as the window has them. Without a
/// check, the window's line saying why.
SummaryPage strengthPage(const StrengthShown& shown, char decimalSeparator);

}  // namespace kordel
