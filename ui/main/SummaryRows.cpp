// The summary's rows, from the solver's summary and stiffness check.
#include "ui/main/SummaryRows.h"

#include "model/Objects.h"

#include <QCoreApplication>

namespace kordel {

namespace {

// The rows' texts, translated in a context of their own (the report's summary page shares them).
struct SummaryRowTexts {
    Q_DECLARE_TR_FUNCTIONS(SummaryRows)
};

}  // namespace

bool planeLoaded(const Shaft& shaft, bool horizontal) {
    for (const TforceRec& f : shaft.Forces) {
        if (isHorizontal(f.Plane) == horizontal) return true;
    }
    for (const TmiRec& m : shaft.Mi) {
        if (isHorizontal(m.Plane) == horizontal) return true;
    }
    return false;
}

QString stepErrorText(bool horizontal, const StepError& e, bool loaded, const NumberText& percent) {
    const QString plane = horizontal ? SummaryRowTexts::tr("Горизонтальная плоскость")
                                     : SummaryRowTexts::tr("Вертикальная плоскость");
    if (!loaded) return SummaryRowTexts::tr("%1: нагрузки в этой плоскости нет.").arg(plane);
    const auto share = [&percent](const std::optional<long double>& v) {
        return v ? percent(*v * 100) + QStringLiteral(" %") : SummaryRowTexts::tr("нет");
    };
    return SummaryRowTexts::tr("%1. Погрешность шага: прогиб %2, угол %3, момент %4")
        .arg(plane, share(e.Fi), share(e.Teta), share(e.M));
}

QStringList summaryTitles() {
    return {SummaryRowTexts::tr("Величина"), SummaryRowTexts::tr("z, мм"),
            SummaryRowTexts::tr("Точно"), SummaryRowTexts::tr("По шагу")};
}

QList<QStringList> summaryRows(const ResultsSummary& s, bool loadedX, bool loadedY,
                               const NumberText& number) {
    QList<QStringList> out;
    const auto row = [&](const QString& name, const SummaryEntry& e, long double scale) {
        out.append({name, number(e.z), number(e.exact * scale), number(e.value * scale)});
    };
    const struct {
        QString letter;
        const PlaneSummary* plane;
        bool loaded;
    } planes[] = {{QStringLiteral("X"), &s.x, loadedX},
                  {QStringLiteral("Y"), &s.y, loadedY},
                  {QString(), &s.total, true}};
    for (const auto& [letter, p, loaded] : planes) {
        // A plane without loads has nothing to show but zeros; its error line says so.
        if (!loaded) continue;
        const bool total = p == &s.total;
        // " X", " Y" or " (результирующий)" after the quantity's name.
        const QString suffix =
            total ? SummaryRowTexts::tr(" (результирующий)") : QStringLiteral(" ") + letter;
        row(SummaryRowTexts::tr("Наибольший прогиб%1, мкм").arg(suffix), p->maxDeflection, 1000);
        if (!total)
            row(SummaryRowTexts::tr("Наибольший момент %1, Н·мм").arg(letter), p->maxMoment, 1);
        row(SummaryRowTexts::tr("Угол в опоре A%1, рад").arg(suffix), p->slopeA, 1);
        row(SummaryRowTexts::tr("Угол в опоре B%1, рад").arg(suffix), p->slopeB, 1);
        for (const ForceEntry& f : p->atForces) {
            const QString n = QString::number(f.force);
            row(SummaryRowTexts::tr("Прогиб под силой %1%2, мкм").arg(n, suffix), f.deflection,
                1000);
            row(SummaryRowTexts::tr("Угол под силой %1%2, рад").arg(n, suffix), f.slope, 1);
        }
    }
    return out;
}

QStringList checkTitles() {
    return {SummaryRowTexts::tr("Проверка"),    SummaryRowTexts::tr("z, мм"),
            SummaryRowTexts::tr("Точно"),       SummaryRowTexts::tr("По шагу"),
            SummaryRowTexts::tr("Допускается"), SummaryRowTexts::tr("Запас"),
            SummaryRowTexts::tr("Итог")};
}

QList<CheckRow> checkRows(const ResultsSummary& summary, const StiffnessLimits& limits,
                          long double za, long double zb, const NumberText& number) {
    QList<CheckRow> out;
    for (const StiffnessCheck& c : checkStiffness(summary, limits, za, zb)) {
        // Deflections in micrometres, as in the summary table.
        const bool length = c.unit.id == Msg::UnitMillimetre;
        const long double scale = length ? 1000 : 1;
        const QString unit =
            length ? SummaryRowTexts::tr("мкм") : QString::fromStdString(c.unit.text());
        out.append(
            {{QString::fromStdString(c.name.text()) + QStringLiteral(", ") + unit, number(c.z),
              number(c.exact * scale), number(c.stepwise * scale), number(c.allowable * scale),
              c.margin ? number(*c.margin) : QStringLiteral("-"),
              QString::fromStdString(c.verdict().text())},
             c.ok});
    }
    return out;
}

}  // namespace kordel
