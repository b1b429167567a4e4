// The summary's rows, from the solver's summary and stiffness check.
#include "ui/main/SummaryRows.h"

#include "model/Numbers.h"
#include "model/Objects.h"
#include "solver/Calculation.h"

#include <QCoreApplication>

#include <cmath>

namespace kordel {

namespace {

// The rows' texts, translated in a context of their own (the report's summary page shares them).
struct SummaryRowTexts {
    // Gives the struct a static tr() that looks texts up under the context string named here. The
    // string is part of the key, so changing it cuts the rows off from their existing
    // translations.
    Q_DECLARE_TR_FUNCTIONS(SummaryRows)
};

// Goes through fromStdString, which reads the bytes as UTF-8, so Message has to deliver its
// Cyrillic texts in that encoding.
QString core(const Message& m) { return QString::fromStdString(m.text()); }

// A critical speed in whole revolutions per minute: four significant digits would write most of
// them in powers of ten.
QString rpmText(long double rpm) {
    // llround takes halves away from zero, so 1499.5 is written as 1500. The cast picks the
    // integer overload of QString::number, which writes plain digits without an exponent.
    return QString::number(static_cast<qlonglong>(std::llround(rpm))) + QLatin1Char(' ') +
           core(Message(Msg::UnitRpm));
}

}  // namespace

// Goes by the presence of a record in the plane, not by its size: a force of zero still counts as
// a load. The window keeps the answer from the time of the calculation and passes it to
// stepErrorText and summaryRows.
bool planeLoaded(const Shaft& shaft, bool horizontal) {
    for (const TforceRec& f : shaft.Forces) {
        // Comparing the two flags serves both planes with one test: a vertical force matches when
        // `horizontal` is false, a horizontal one when it is true.
        if (isHorizontal(f.Plane) == horizontal) return true;
    }
    for (const TmiRec& m : shaft.Mi) {
        if (isHorizontal(m.Plane) == horizontal) return true;
    }
    for (const DistributedLoadRec& q : shaft.distributedLoads) {
        if (isHorizontal(q.plane) == horizontal) return true;
    }
    // The weights load the vertical plane.
    return !horizontal && (shaft.selfWeight || !shaft.masses.empty());
}

// The caller decides `loaded`, normally with planeLoaded. It is tested before the shares are
// written, so the errors in `e` are not read for a plane without loads.
QString stepErrorText(bool horizontal, const StepError& e, bool loaded, const NumberText& percent) {
    const QString plane = horizontal ? SummaryRowTexts::tr("Горизонтальная плоскость")
                                     : SummaryRowTexts::tr("Вертикальная плоскость");
    if (!loaded) return SummaryRowTexts::tr("%1: нагрузки в этой плоскости нет.").arg(plane);
    // Turns a fraction into per cent before formatting: 0.0133 becomes 1.33 and then "1.33 %",
    // with the separator `percent` uses. An empty value reads "нет", which keeps it apart from a
    // true zero, written as "0 %".
    const auto share = [&percent](const std::optional<long double>& v) {
        return v ? percent(*v * 100) + QStringLiteral(" %") : SummaryRowTexts::tr("нет");
    };
    // The four texts go into one arg call, which fills the places in a single pass. The per cent
    // signs inside the shares are thus not searched again for place markers.
    return SummaryRowTexts::tr("%1. Погрешность шага: прогиб %2, угол %3, момент %4")
        .arg(plane, share(e.Fi), share(e.Teta), share(e.M));
}

// The second element breaks off at "или" and the third ends the sentence, so they have to stay
// neighbours and be changed together. The window joins the list with spaces into one label text.
QStringList exactPointsLines() {
    return {
        core(Message(Msg::NoStepError)) + QLatin1Char('.'),
        QCoreApplication::translate(
            "kordel::SummaryRows",
            "Вал с промежуточными или упругими опорами, распределенными нагрузками, массами или"),
        QCoreApplication::translate("kordel::SummaryRows",
                                    "собственным весом рассчитывается точно, а не по шагам.")};
}

// Gives one line when there is no speed and four when there is, so a caller must not count on a
// fixed length.
QStringList criticalSpeedLines(const std::optional<CriticalSpeed>& speed,
                               const std::vector<Message>& refusals, long double density,
                               const NumberText& number) {
    if (!speed) {
        // Takes the first refusal alone. The test for an empty list guards front(), which is
        // undefined there; the line then ends after the colon.
        return {QCoreApplication::translate("kordel::SummaryRows",
                                            "Критическая частота вращения не найдена: ") +
                (refusals.empty() ? QString() : core(refusals.front()))};
    }
    // Low and high are assigned by method, not by comparing the values: Dunkerley's estimate
    // bounds the first critical speed from below, Rayleigh's from above.
    const long double low = speed->dunkerleyRpm, high = speed->rayleighRpm;
    // The difference relative to the upper bound: 1450 and 1500 rpm give 50 / 1500 * 100 = 3.33 %.
    // An upper bound of zero or less gives 0 instead of a division by zero.
    const long double spread = high > 0 ? (high - low) / high * 100 : 0;
    // The speeds are rounded here for display, while `spread` comes from the unrounded ones, so a
    // reader's own sum from the shown figures may differ slightly.
    return {core(Message(Msg::CriticalSpeedRayleigh)) + QStringLiteral(": ") + rpmText(high),
            core(Message(Msg::CriticalSpeedDunkerley)) + QStringLiteral(": ") + rpmText(low),
            QCoreApplication::translate(
                "kordel::SummaryRows",
                "Первая критическая частота вращения лежит между ними: %1 … %2 (разница %3 %).")
                .arg(rpmText(low), rpmText(high), number(spread)),
            QCoreApplication::translate(
                "kordel::SummaryRows",
                "По Донкерли — оценка снизу, по Рэлею — сверху. Масса вала взята по плотности %1 "
                "кг/м³.")
                .arg(QString::number(static_cast<qlonglong>(std::llround(density))))};
}

// The number in each line is the support's place in the list, counted from 0; an empty list gives
// an empty result, which fillSummary uses to hide its label.
QStringList extraReactionLines(const std::vector<ExtraReaction>& reactions, char sep) {
    QStringList out;
    // The texts are matched with `reactions` by index below, so extraReactionTexts has to return
    // them in the same order and no more of them than there are reactions.
    const std::vector<std::pair<std::string, std::string>> texts =
        extraReactionTexts(reactions, /*resultants=*/false, sep);
    for (std::size_t j = 0; j < texts.size(); ++j) {
        out << core(Message(Msg::KindExtraSupport)) + QLatin1Char(' ') + QString::number(j) +
                   QStringLiteral(" (z = ") +
                   QString::fromStdString(formatGeneral(reactions[j].Z, 3, sep)) +
                   QCoreApplication::translate("kordel::SummaryRows", " мм): ") +
                   QString::fromStdString(texts[j].first) + QStringLiteral(", ") +
                   QString::fromStdString(texts[j].second);
    }
    return out;
}

// The titles must follow the order of the cells built by the `row` lambda in summaryRows: four
// common columns, then the two for shear.
QStringList summaryTitles(bool withShear) {
    if (!withShear) {
        return {SummaryRowTexts::tr("Величина"), SummaryRowTexts::tr("z, мм"),
                SummaryRowTexts::tr("Точно"), SummaryRowTexts::tr("По шагу")};
    }
    return {SummaryRowTexts::tr("Величина"),     SummaryRowTexts::tr("z, мм"),
            SummaryRowTexts::tr("Точно, изгиб"), SummaryRowTexts::tr("По шагу"),
            SummaryRowTexts::tr("Со сдвигом"),   SummaryRowTexts::tr("Доля сдвига, %")};
}

// Whether there is shear is settled once from `poisson`, so the rows of one call have the same
// length: four cells without it, six with it.
QList<QStringList> summaryRows(const ResultsSummary& s, bool loadedX, bool loadedY,
                               const NumberText& number) {
    QList<QStringList> out;
    const bool withShear = s.poisson.has_value();
    // `scale` changes the unit of the values and leaves z alone: a deflection of 0.0125 mm with
    // scale 1000 is written as 12.5. The shear share is a ratio and is only turned into per cent.
    const auto row = [&](const QString& name, const SummaryEntry& e, long double scale) {
        QStringList cells{name, number(e.z), number(e.exact * scale), number(e.value * scale)};
        if (withShear) {
            const std::optional<long double> share = shearShare(e);
            // The value with shear and its share are tested separately, and a missing one leaves a
            // dash, so the row keeps six cells and its columns stay in line.
            cells << (e.withShear ? number(*e.withShear * scale) : QStringLiteral("-"))
                  << (share ? number(*share * 100) : QStringLiteral("-"));
        }
        out.append(cells);
    };
    // The entries point into `s` and live no longer than this call. The resultant is marked as
    // loaded, so its rows appear even when neither plane has a load.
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
        // The resultant is recognised by the address of its summary, not by the empty letter.
        const bool total = p == &s.total;
        // " X", " Y" or " (результирующий)" after the quantity's name.
        const QString suffix =
            total ? SummaryRowTexts::tr(" (результирующий)") : QStringLiteral(" ") + letter;
        row(SummaryRowTexts::tr("Наибольший прогиб%1, мкм").arg(suffix), p->maxDeflection, 1000);
        // The resultant has no moment row. The bare letter is used because this text has its own
        // space before the place marker, while `suffix` brings one along.
        if (!total)
            row(SummaryRowTexts::tr("Наибольший момент %1, Н·мм").arg(letter), p->maxMoment, 1);
        row(SummaryRowTexts::tr("Угол в опоре A%1, рад").arg(suffix), p->slopeA, 1);
        row(SummaryRowTexts::tr("Угол в опоре B%1, рад").arg(suffix), p->slopeB, 1);
        for (const ForceEntry& f : p->atForces) {
            const QString n = QString::number(f.force);
            // Number and suffix are filled in together: force 2 in plane X gives "Прогиб под силой
            // 2 X, мкм". The number is the one stored in the entry, not the loop's position.
            row(SummaryRowTexts::tr("Прогиб под силой %1%2, мкм").arg(n, suffix), f.deflection,
                1000);
            row(SummaryRowTexts::tr("Угол под силой %1%2, рад").arg(n, suffix), f.slope, 1);
        }
    }
    return out;
}

// The window's fillChecks picks cells by position, so moving a column here means changing
// checkRows and those positions too.
QStringList checkTitles(bool withShear) {
    QStringList out{SummaryRowTexts::tr("Проверка"), SummaryRowTexts::tr("z, мм"),
                    withShear ? SummaryRowTexts::tr("Точно, изгиб") : SummaryRowTexts::tr("Точно"),
                    SummaryRowTexts::tr("По шагу")};
    if (withShear) out << SummaryRowTexts::tr("Со сдвигом");
    out << SummaryRowTexts::tr("Допускается") << SummaryRowTexts::tr("Запас")
        << SummaryRowTexts::tr("Итог");
    return out;
}

// Lays out what checkStiffness finds and judges nothing itself. The checks are computed anew on
// each call, so a changed limit shows after calling it again.
QList<CheckRow> checkRows(const ResultsSummary& summary, const StiffnessLimits& limits,
                          long double za, long double zb, const NumberText& number) {
    QList<CheckRow> out;
    for (const StiffnessCheck& c : checkStiffness(summary, limits, za, zb)) {
        // Deflections in micrometres, as in the summary table.
        const bool length = c.unit.id == Msg::UnitMillimetre;
        // Value and limit take the same factor and stay comparable: a limit of 0.02 mm is shown as
        // 20 мкм. Slopes keep their unit, and the margin is written unscaled.
        const long double scale = length ? 1000 : 1;
        const QString unit =
            length ? SummaryRowTexts::tr("мкм") : QString::fromStdString(c.unit.text());
        QStringList cells{QString::fromStdString(c.name.text()) + QStringLiteral(", ") + unit,
                          number(c.z), number(c.exact * scale), number(c.stepwise * scale)};
        if (summary.poisson) {
            cells << (c.withShear ? number(*c.withShear * scale) : QStringLiteral("-"));
        }
        // The verdict has to remain the last cell: the window finds it with back() to colour it.
        cells << number(c.allowable * scale) << (c.margin ? number(*c.margin) : QStringLiteral("-"))
              << QString::fromStdString(c.verdict().text());
        out.append({cells, c.ok, c.judgedWithShear});
    }
    return out;
}

}  // namespace kordel
