// The report's second page, printed when "Сводку результатов" is checked: the results summary
// beside the exact solution, the step's error of each plane and the stiffness check.
#pragma once

#include "solver/Summary.h"

#include <QStringList>

namespace kordel {

/// The page's lines from the current results (Shem) and the exact solution of the shaft, numbers
/// with 3 significant digits, deflections in micrometres. Without results: a line saying so.
QStringList summaryPageLines(const StiffnessLimits& limits, char decimalSeparator);

}  // namespace kordel
