// The second page's lines, built from the solver's summary and stiffness check.
#include "print/SummaryPage.h"

#include "model/Numbers.h"
#include "model/Objects.h"
#include "solver/ExactSolver.h"

namespace kordel {

QStringList summaryPageLines(const StiffnessLimits& limits, char sep) {
    const auto num = [sep](long double v) {
        return QString::fromStdString(formatGeneral(v, 3, sep));
    };
    const auto percent = [&num](const std::optional<long double>& v) {
        return v ? num(*v * 100) + QStringLiteral(" %") : QStringLiteral("нет");
    };
    QStringList out{QStringLiteral("Сводка результатов")};
    if (!Shem) {
        out << QStringLiteral("Результатов нет: расчет не проведен.");
        return out;
    }
    ExactOutcome exact = solveExact();
    if (!exact.solution) {
        out << QStringLiteral("Точное решение не найдено: ") +
                   QString::fromStdString(exact.refusals.empty() ? "" : exact.refusals[0]);
        return out;
    }
    const std::vector<ExactPoint> at = exact.solution->atPoints(Shem->step, Shem->count());
    const ResultsSummary s = summarize(*Shem, *exact.solution, at);
    out << QStringLiteral("Шаг расчета ") + num(Shem->step) +
               QStringLiteral(" мм. Значения точные, в скобках - по шагу (в точке схемы).");
    out << QStringLiteral("Погрешность шага, X: прогиб ") + percent(s.errorX.Fi) +
               QStringLiteral(", угол ") + percent(s.errorX.Teta) + QStringLiteral(", момент ") +
               percent(s.errorX.M);
    out << QStringLiteral("Погрешность шага, Y: прогиб ") + percent(s.errorY.Fi) +
               QStringLiteral(", угол ") + percent(s.errorY.Teta) + QStringLiteral(", момент ") +
               percent(s.errorY.M);
    const auto value = [&num](const SummaryEntry& e, long double scale, const char* unit) {
        return num(e.exact * scale) + QStringLiteral(" ") + QString::fromUtf8(unit) +
               QStringLiteral(" (") + num(e.value * scale) + QStringLiteral(")");
    };
    const auto at_ = [&num](const SummaryEntry& e) {
        return QStringLiteral(" при z = ") + num(e.z) + QStringLiteral(" мм");
    };
    const std::pair<QString, const PlaneSummary*> planes[] = {
        {QStringLiteral("Вертикальная плоскость (X):"), &s.x},
        {QStringLiteral("Горизонтальная плоскость (Y):"), &s.y},
        {QStringLiteral("Результирующие:"), &s.total}};
    for (const auto& [title, p] : planes) {
        out << QString() << title;
        out << QStringLiteral("  наибольший прогиб ") + value(p->maxDeflection, 1000, "мкм") +
                   at_(p->maxDeflection);
        if (p != &s.total) {
            out << QStringLiteral("  наибольший момент ") + value(p->maxMoment, 1, "Н·мм") +
                       at_(p->maxMoment);
        }
        out << QStringLiteral("  угол в опоре A ") + value(p->slopeA, 1, "рад") + at_(p->slopeA);
        out << QStringLiteral("  угол в опоре B ") + value(p->slopeB, 1, "рад") + at_(p->slopeB);
        for (const ForceEntry& f : p->atForces) {
            out << QStringLiteral("  сила ") + QString::number(f.force) + at_(f.deflection) +
                       QStringLiteral(": прогиб ") + value(f.deflection, 1000, "мкм") +
                       QStringLiteral(", угол ") + value(f.slope, 1, "рад");
        }
    }
    out << QString() << QStringLiteral("Проверка жесткости:");
    for (const StiffnessCheck& c :
         checkStiffness(s, limits, exact.solution->za(), exact.solution->zb())) {
        const QString unit = QString::fromStdString(c.unit);
        out << QStringLiteral("  ") + QString::fromStdString(c.name) + QStringLiteral(": ") +
                   num(c.exact) + QStringLiteral(" ") + unit + QStringLiteral(" (") +
                   num(c.stepwise) + QStringLiteral("), допускается ") + num(c.allowable) +
                   QStringLiteral(" ") + unit + QStringLiteral(", запас ") +
                   (c.margin ? num(*c.margin) : QStringLiteral("-")) + QStringLiteral(", ") +
                   QString::fromUtf8(c.verdict());
    }
    return out;
}

}  // namespace kordel
