// The strength check's rows, from the solver's check of the shaft.
#include "ui/main/StrengthRows.h"

#include <QCoreApplication>

#include <cmath>

namespace kordel {

namespace {

// The rows' texts in the window's language.
struct Texts {
    // Gives the free functions below a tr() without a QObject. The name in brackets is the
    // translation context, so changing it would detach the existing translations.
    Q_DECLARE_TR_FUNCTIONS(StrengthRows)
};

QString fromMessage(const Message& m) { return QString::fromStdString(m.text()); }

// A safety factor: "-" where there is no stress of its kind (infinite).
QString factor(double v, const NumberText& number) {
    // Anything not finite becomes a dash, so NaN reads the same as infinity.
    return std::isfinite(v) ? number(v) : QStringLiteral("-");
}

// An empty list gives an empty cell, and a single message stands without a comma.
QString joined(const std::vector<Message>& what) {
    QStringList parts;
    for (const Message& m : what) parts << fromMessage(m);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

// These eleven titles have to match the cells of sectionRows in number and order; nothing checks
// it, so a column is added or moved in both places.
QStringList sectionTitles() {
    return {Texts::tr("z, мм"),    Texts::tr("Что в сечении"), Texts::tr("σи, Н/мм²"),
            Texts::tr("τ, Н/мм²"), Texts::tr("σэкв, Н/мм²"),   Texts::tr("σэкв пик, Н/мм²"),
            QStringLiteral("sT"),  QStringLiteral("sσ"),       QStringLiteral("sτ"),
            QStringLiteral("s"),   Texts::tr("Итог")};
}

// Rows keep the order of strength.sections, as factorRows does, so row i of both tables is the
// same section. A row is ok just when both the static and the fatigue check hold: a section with a
// sufficient sT but too small an s is marked as failed.
QList<SectionRow> sectionRows(const ShaftStrength& strength, const NumberText& number) {
    QList<SectionRow> out;
    for (const DangerousSection& d : strength.sections) {
        const SectionCheck& c = d.check;
        out.append({{number(d.z), joined(d.what), number(c.nominal.sigmaB), number(c.nominal.tau),
                     number(c.nominal.sigmaEq), number(c.peak.sigmaEq), factor(c.sT, number),
                     factor(c.fatigue.sSigma, number), factor(c.fatigue.sTau, number),
                     factor(c.fatigue.s, number), fromMessage(strengthVerdict(c))},
                    c.staticOk && c.fatigueOk});
    }
    return out;
}

// The thirteen titles pair by position with the cells of factorRows, in the same way as the
// section table.
QStringList factorTitles() {
    return {Texts::tr("z, мм"),       Texts::tr("Сторона"),  Texts::tr("d, мм"),
            QStringLiteral("ασ"),     QStringLiteral("ατ"),  QStringLiteral("Kσ/Kdσ"),
            QStringLiteral("Kτ/Kdτ"), QStringLiteral("KFσ"), QStringLiteral("KFτ"),
            QStringLiteral("KV"),     QStringLiteral("KσD"), QStringLiteral("KτD"),
            Texts::tr("Источник")};
}

QList<QStringList> factorRows(const ShaftStrength& strength, const StrengthSettings& settings,
                              const NumberText& number) {
    QList<QStringList> out;
    for (const DangerousSection& d : strength.sections) {
        const SectionCheck& c = d.check;
        // The side of z whose section and forces were checked (the one of the smaller margin).
        QString d0 = number(d.section.d);
        // The hole is shown just where there is one: a diameter of 40 with a hole of 10 reads "40
        // (отв. 10)", a solid section reads "40". The string d0 starts as the outer diameter,
        // unlike section.d0, which is the hole.
        if (d.section.d0 > 0) d0 += Texts::tr(" (отв. %1)").arg(number(d.section.d0));
        // KV comes from the settings and so repeats in each row, while the other factors belong to
        // the section. The settings passed in should therefore be the ones the check was made
        // with.
        out.append({number(d.z), d.leftSide ? Texts::tr("слева") : Texts::tr("справа"), d0,
                    number(c.factors.alphaSigma), number(c.factors.alphaTau),
                    number(c.factors.kSigmaOverKd), number(c.factors.kTauOverKd), number(c.kfSigma),
                    number(c.kfTau), number(settings.kv), number(c.endurance.kSigmaD),
                    number(c.endurance.kTauD), QString::fromStdString(text(c.factors.source))});
    }
    return out;
}

QList<VerdictLine> verdictLines(const ShaftStrength& s, const StrengthSettings& settings,
                                const NumberText& number) {
    // The weakest sections are held as indexes, and with no sections there is nothing for them to
    // point at, so this return has to come before the lookups.
    if (s.sections.empty()) return {};
    const DangerousSection& ws = s.sections[s.weakestStatic];
    const DangerousSection& wf = s.sections[s.weakestFatigue];
    // A check that holds gives the same text in both lines; a failed one gives the message of its
    // own kind.
    const auto verdict = [](bool ok, Msg failed) {
        return fromMessage(Message(ok ? Msg::VerdictOk : failed));
    };
    // The static line comes first, then the fatigue line. Each names its own weakest section, so
    // the two z values may differ.
    return {{Texts::tr("Статическая прочность: наименьший sT = %1 при z = %2 мм, [sT] = %3: %4")
                 .arg(factor(ws.check.sT, number), number(ws.z), number(settings.allowableStatic),
                      verdict(s.staticOk, Msg::StrengthVerdictStatic)),
             s.staticOk},
            {Texts::tr("Сопротивление усталости: наименьший s = %1 при z = %2 мм, [s] = %3: %4")
                 .arg(factor(wf.check.fatigue.s, number), number(wf.z),
                      number(settings.allowableFatigue),
                      verdict(s.fatigueOk, Msg::StrengthVerdictFatigue)),
             s.fatigueOk}};
}

QStringList dataLines(const QString& grade, const GradeStrength& g, const StrengthSettings& st,
                      const NumberText& number) {
    // Just one of the two is printed: a KF above zero stands for the surface, otherwise the
    // roughness does. With kf = 0 and rz = 6.3 the text is the Rz one.
    const QString surface = st.kf > 0 ? Texts::tr("KF = %1").arg(number(st.kf))
                                      : Texts::tr("Rz = %1 мкм").arg(number(st.rz));
    // The arguments go in through one arg() call, which replaces all the places in a single pass,
    // so a grade name that itself contains "%2" stays as written. Chained calls would fill that
    // place with the next value and shift the rest.
    return {Texts::tr("Марка %1: σв = %2, σт = %3, σ-1 = %4, τ-1 = %5 Н/мм², ψσ = %6, ψτ = %7")
                .arg(grade, number(g.sigmaV), number(g.sigmaT), number(g.sigmaM1), number(g.tauM1),
                     number(g.psiSigma), number(g.psiTau)),
            Texts::tr("Kп = %1, [sT] = %2, [s] = %3, σэкв %4, кручение %5, %6, KV = %7")
                .arg(number(st.kp), number(st.allowableStatic), number(st.allowableFatigue),
                     st.equivalent == EquivalentStress::Tresca ? Texts::tr("по Треска")
                                                               : Texts::tr("по Мизесу"),
                     st.torsion == TorsionCycle::Reversed ? Texts::tr("симметричное")
                                                          : Texts::tr("пульсирующее"),
                     surface, number(st.kv))};
}

}  // namespace kordel
