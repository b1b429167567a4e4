// The rows of the results summary and of the stiffness check as the window and the report's
// summary page show them: one table each, the same columns in the same order (name, z, exact,
// stepwise), deflections in micrometres; only the number format is the caller's.
#pragma once

#include "model/Objects.h"
#include "solver/Summary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kordel {

using NumberText = std::function<QString(long double)>;

/// Whether a force or a moment of `shaft` acts in the plane (the horizontal one when
/// `horizontal`).
bool planeLoaded(const Shaft& shaft, bool horizontal);

/// "Вертикальная плоскость. Погрешность шага: прогиб 1,33 %, угол 1,95 %, момент 0 %", or, for a
/// plane without loads, "Вертикальная плоскость: нагрузки в этой плоскости нет."; `percent`
/// writes a share (0.0133) as the number of per cent.
QString stepErrorText(bool horizontal, const StepError& error, bool loaded,
                      const NumberText& percent);

/// Column titles of the summary table: "Величина", "z, мм", "Точно", "По шагу"; `withShear`:
/// "Точно, изгиб" (bending alone), and after them "Со сдвигом", "Доля сдвига, %".
QStringList summaryTitles(bool withShear = false);
/// One row per quantity: each loaded plane (X, Y), then the resultant of both; an unloaded
/// plane has no rows. A summary with shear (its poisson set) has the two further columns, "-"
/// where a value has none.
QList<QStringList> summaryRows(const ResultsSummary& summary, bool loadedX, bool loadedY,
                               const NumberText& number);

/// Column titles of the stiffness check: "Проверка", "z, мм", "Точно", "По шагу",
/// "Допускается", "Запас", "Итог"; `withShear`: "Точно, изгиб" and "Со сдвигом" after "По шагу".
QStringList checkTitles(bool withShear = false);
struct CheckRow {
    QStringList cells;
    bool ok = true;                // false: "превышено", shown in colour too
    bool judgedWithShear = false;  // the value with shear judged, not that of bending alone
};
QList<CheckRow> checkRows(const ResultsSummary& summary, const StiffnessLimits& limits,
                          long double za, long double zb, const NumberText& number);

}  // namespace kordel
