// The second page, built from the solver's summary and stiffness check through the rows the
// summary window shows.
#include "print/SummaryPage.h"

#include "model/Numbers.h"
#include "model/Objects.h"
#include "solver/ExactSolver.h"
#include "ui/main/SummaryRows.h"

#include <QCoreApplication>

namespace kordel {

namespace {

// The page's texts, in the report's context.
struct SummaryPageTexts {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

}  // namespace

SummaryPage summaryPage(const StiffnessLimits& limits, char sep, const WindowModel& model) {
    const NumberText num = [sep](long double v) {
        return QString::fromStdString(formatGeneral(v, 3, sep));
    };
    SummaryPage page;
    page.heading = SummaryPageTexts::tr("Сводка результатов");
    if (!model.results) {
        page.lines << SummaryPageTexts::tr("Результатов нет: расчет не проведен.");
        return page;
    }
    const Tshem& shem = model.results->Shem;
    const Shaft& shaft = model.shaft;
    ExactOutcome exact = solveExact(shaft, CalcSettings{shem.step, model.results->ModulUpr});
    if (!exact.solution) {
        page.lines << SummaryPageTexts::tr("Точное решение не найдено: %1")
                          .arg(QString::fromStdString(
                              exact.refusals.empty() ? "" : exact.refusals[0].text()));
        return page;
    }
    const ResultsSummary s = summarize(shaft, shem, *exact.solution);
    const bool loadedX = planeLoaded(shaft, /*horizontal=*/false);
    const bool loadedY = planeLoaded(shaft, /*horizontal=*/true);
    if (s.exactPoints) {
        page.lines << SummaryPageTexts::tr(
                          "Расчет с шагом %1 мм: вал рассчитан точно, значения по шагу — точное "
                          "решение в точке схемы. Прогибы в мкм.")
                          .arg(num(shem.step))
                   << exactPointsLines();
    } else {
        page.lines << SummaryPageTexts::tr(
                          "Расчет с шагом %1 мм: значения точные и по шагу (в точке схемы). "
                          "Прогибы в мкм.")
                          .arg(num(shem.step))
                   << stepErrorText(/*horizontal=*/false, s.errorX, loadedX, num)
                   << stepErrorText(/*horizontal=*/true, s.errorY, loadedY, num);
    }
    // The critical speed of the same shaft at the density the results were calculated with, and
    // the further supports' reactions, as the summary window shows them.
    CalcSettings speedSettings{shem.step, model.results->ModulUpr};
    if (model.results->density > 0.0L) speedSettings.density = model.results->density.value();
    const CriticalSpeedOutcome speed = criticalSpeedOf(shaft, speedSettings);
    page.lines << criticalSpeedLines(speed.speed, speed.refusals,
                                     speedSettings.density.value_or(kSteelDensity), num);
    const QStringList reactions = extraReactionLines(model.results->extraReactions, sep);
    if (!reactions.isEmpty()) {
        page.lines << SummaryPageTexts::tr("Реакции промежуточных опор:") << reactions;
    }

    ReportTable values;
    values.title = SummaryPageTexts::tr("Результаты");
    values.columns = summaryTitles();
    values.rows = summaryRows(s, loadedX, loadedY, num);
    page.tables << values;

    ReportTable checks;
    checks.title = SummaryPageTexts::tr("Проверка жесткости");
    checks.columns = checkTitles();
    for (const CheckRow& row :
         checkRows(s, limits, exact.solution->za(), exact.solution->zb(), num)) {
        checks.rows << row.cells;
        checks.marked << !row.ok;  // exceeded: in bold, beside its word
    }
    page.tables << checks;
    return page;
}

}  // namespace kordel
