// The rows of the results summary and of the stiffness check as the window and the report's
// summary page show them: one table each, the same columns in the same order (name, z, exact,
// stepwise), deflections in micrometres; only the number format is the caller's.
#pragma once

#include "model/Objects.h"
#include "model/Texts.h"
#include "solver/CriticalSpeed.h"
#include "solver/Summary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace kordel {

using NumberText = std::function<QString(long double)>;

/// Whether a load of `shaft` acts in the plane (the horizontal one when `horizontal`): a force, a
/// moment, a distributed load, and in the vertical plane a mass or the own weight.
bool planeLoaded(const Shaft& shaft, bool horizontal);

/// "Вертикальная плоскость. Погрешность шага: прогиб 1,33 %, угол 1,95 %, момент 0 %", or, for a
/// plane without loads, "Вертикальная плоскость: нагрузки в этой плоскости нет."; `percent`
/// writes a share (0.0133) as the number of per cent.
QString stepErrorText(bool horizontal, const StepError& error, bool loaded,
                      const NumberText& percent);

/// The lines that take the place of the step's error where the scheme's points are the exact
/// solution (a shaft beyond two rigid supports and point loads): that there is none, and why; short
/// enough for a line of the report each, one sentence over the last two.
QStringList exactPointsLines();

/// The first critical speed, one line each: Rayleigh's estimate and Dunkerley's in whole rpm, the
/// bracket between them with their difference in per cent of Rayleigh's (in the format of
/// `number`), and which bound each is with the density the shaft's own mass was taken with
/// (`density`, whole kg/m³); or, without one, the line saying why ("Критическая частота вращения
/// не найдена: …").
QStringList criticalSpeedLines(const std::optional<CriticalSpeed>& speed,
                               const std::vector<Message>& refusals, long double density,
                               const NumberText& number);

/// One line per further support, in their list's order: "Промежуточная опора 0 (z = 120 мм):
/// Rx= 625 H, Ry= 0 H", the numbers with 3 significant digits and the separator `sep`.
QStringList extraReactionLines(const std::vector<ExtraReaction>& reactions, char sep);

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
