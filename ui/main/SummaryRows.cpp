// The summary's rows, from the solver's summary and stiffness check.
#include "ui/main/SummaryRows.h"

#include "model/Objects.h"

#include <QCoreApplication>

namespace kordel {

namespace {

// The texts of the values with shear, in the window's language.
struct Texts {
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
    const QString plane = horizontal ? QStringLiteral("Горизонтальная плоскость")
                                     : QStringLiteral("Вертикальная плоскость");
    if (!loaded) return plane + QStringLiteral(": нагрузки в этой плоскости нет.");
    const auto share = [&percent](const std::optional<long double>& v) {
        return v ? percent(*v * 100) + QStringLiteral(" %") : QStringLiteral("нет");
    };
    return plane + QStringLiteral(". Погрешность шага: прогиб ") + share(e.Fi) +
           QStringLiteral(", угол ") + share(e.Teta) + QStringLiteral(", момент ") + share(e.M);
}

QStringList summaryTitles(bool withShear) {
    if (!withShear) {
        return {QStringLiteral("Величина"), QStringLiteral("z, мм"), QStringLiteral("Точно"),
                QStringLiteral("По шагу")};
    }
    return {QStringLiteral("Величина"), QStringLiteral("z, мм"), Texts::tr("Точно, изгиб"),
            QStringLiteral("По шагу"),  Texts::tr("Со сдвигом"), Texts::tr("Доля сдвига, %")};
}

QList<QStringList> summaryRows(const ResultsSummary& s, bool loadedX, bool loadedY,
                               const NumberText& number) {
    QList<QStringList> out;
    const bool withShear = s.poisson.has_value();
    const auto row = [&](const QString& name, const SummaryEntry& e, long double scale) {
        QStringList cells{name, number(e.z), number(e.exact * scale), number(e.value * scale)};
        if (withShear) {
            const std::optional<long double> share = shearShare(e);
            cells << (e.withShear ? number(*e.withShear * scale) : QStringLiteral("-"))
                  << (share ? number(*share * 100) : QStringLiteral("-"));
        }
        out.append(cells);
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
        const QString suffix =
            total ? QStringLiteral(" (результирующий)") : QStringLiteral(" ") + letter;
        row(QStringLiteral("Наибольший прогиб") + suffix + QStringLiteral(", мкм"),
            p->maxDeflection, 1000);
        if (!total)
            row(QStringLiteral("Наибольший момент ") + letter + QStringLiteral(", Н·мм"),
                p->maxMoment, 1);
        row(QStringLiteral("Угол в опоре A") + suffix + QStringLiteral(", рад"), p->slopeA, 1);
        row(QStringLiteral("Угол в опоре B") + suffix + QStringLiteral(", рад"), p->slopeB, 1);
        for (const ForceEntry& f : p->atForces) {
            const QString n = QString::number(f.force);
            row(QStringLiteral("Прогиб под силой ") + n + suffix + QStringLiteral(", мкм"),
                f.deflection, 1000);
            row(QStringLiteral("Угол под силой ") + n + suffix + QStringLiteral(", рад"), f.slope,
                1);
        }
    }
    return out;
}

QStringList checkTitles(bool withShear) {
    QStringList out{QStringLiteral("Проверка"), QStringLiteral("z, мм"),
                    withShear ? Texts::tr("Точно, изгиб") : QStringLiteral("Точно"),
                    QStringLiteral("По шагу")};
    if (withShear) out << Texts::tr("Со сдвигом");
    out << QStringLiteral("Допускается") << QStringLiteral("Запас") << QStringLiteral("Итог");
    return out;
}

QList<CheckRow> checkRows(const ResultsSummary& summary, const StiffnessLimits& limits,
                          long double za, long double zb, const NumberText& number) {
    QList<CheckRow> out;
    for (const StiffnessCheck& c : checkStiffness(summary, limits, za, zb)) {
        // Deflections in micrometres, as in the summary table.
        const bool length = c.unit.id == Msg::UnitMillimetre;
        const long double scale = length ? 1000 : 1;
        const QString unit = length ? QStringLiteral("мкм") : QString::fromStdString(c.unit.text());
        QStringList cells{QString::fromStdString(c.name.text()) + QStringLiteral(", ") + unit,
                          number(c.z), number(c.exact * scale), number(c.stepwise * scale)};
        if (summary.poisson) {
            cells << (c.withShear ? number(*c.withShear * scale) : QStringLiteral("-"));
        }
        cells << number(c.allowable * scale) << (c.margin ? number(*c.margin) : QStringLiteral("-"))
              << QString::fromStdString(c.verdict().text());
        out.append({cells, c.ok, c.judgedWithShear});
    }
    return out;
}

}  // namespace kordel
