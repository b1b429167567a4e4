// The rows of the strength check as the strength window and the report's strength page show them:
// the dangerous sections with their stresses, safety factors and verdicts, the factors of each
// section with their sources, the two verdicts of the whole shaft and the data it was checked
// with. One table each, the same columns in the same order; only the number format is the
// caller's.
#pragma once

#include "model/StrengthData.h"
#include "solver/ShaftStrength.h"
#include "solver/StrengthCheck.h"
#include "ui/main/SummaryRows.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kordel {

/// What the strength window shows: the check (none when there is none), the grade and the data and
/// settings it was made with, or why there is none; and whether the shaft has changed since.
struct StrengthShown {
    std::optional<ShaftStrength> strength;
    QString grade;
    GradeStrength data;
    StrengthSettings settings;
    QString why;  // the state line when there is no check
    bool stale = false;
};

/// "z, мм", "Что в сечении", "σи, Н/мм²", "τ, Н/мм²", "σэкв, Н/мм²", "σэкв пик, Н/мм²", "sT",
/// "sσ", "sτ", "s", "Итог". The stresses are the nominal ones; the peak one is with the
/// concentrator's elastic factors.
QStringList sectionTitles();

struct SectionRow {
    QStringList cells;
    bool ok = true;  // false: a safety factor below its allowable, the verdict shown in colour
};

/// One row per dangerous section, in the order of z. A safety factor without the stress it is of
/// (infinite) reads "-".
QList<SectionRow> sectionRows(const ShaftStrength& strength, const NumberText& number);

/// "z, мм", "Сторона", "d, мм", "ασ", "ατ", "Kσ/Kdσ", "Kτ/Kdτ", "KFσ", "KFτ", "KV", "KσD",
/// "KτD", "Источник".
QStringList factorTitles();
/// The factors of each section, in the order of sectionRows.
QList<QStringList> factorRows(const ShaftStrength& strength, const StrengthSettings& settings,
                              const NumberText& number);

/// The two verdicts of the shaft: "Статическая прочность: наименьший sT = 2,35 при z = 90 мм,
/// [sT] = 1,5: в норме" and the same of the fatigue check, each with whether it holds. None for
/// a shaft without sections.
struct VerdictLine {
    QString text;
    bool ok = true;
};
QList<VerdictLine> verdictLines(const ShaftStrength& strength, const StrengthSettings& settings,
                                const NumberText& number);

/// The data of the check in one line each: the grade's values and the settings.
/// "Марка Ст 45: σв = 600, σт = 355, σ-1 = 294, τ-1 = 176,4 Н/мм², ψσ = 0,14, ψτ = 0,07" and
/// "Kп = 1, [sT] = 1,5, [s] = 1,5, σэкв по Мизесу, кручение пульсирующее, Rz = 6,3 мкм, KV = 1".
QStringList dataLines(const QString& grade, const GradeStrength& data,
                      const StrengthSettings& settings, const NumberText& number);

}  // namespace kordel
