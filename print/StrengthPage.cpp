// The strength page, from the rows the strength window shows, rearranged so that every table
// fits the page's width: the long texts (what is in a section, where its factors come from) in
// tables of their own.
#include "print/StrengthPage.h"

#include "model/Numbers.h"

#include <QCoreApplication>

namespace kordel {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StrengthPage)
};

// Characters of what is in a section on one line of its table: the page's width at the tables'
// font, less the z column.
constexpr qsizetype kWhatLine = 80;

}  // namespace

SummaryPage strengthPage(const StrengthShown& shown, char sep) {
    const NumberText num = [sep](long double v) {
        return QString::fromStdString(formatGeneral(v, 4, sep));
    };
    SummaryPage page;
    page.heading = Texts::tr("Проверка прочности");
    if (!shown.strength) {
        page.lines << (shown.why.isEmpty()
                           ? Texts::tr("Проверки прочности нет: расчет не проведен.")
                           : shown.why);
        return page;
    }
    const ShaftStrength& s = *shown.strength;
    if (shown.stale) {
        page.lines << Texts::tr("Вал изменен после расчета: здесь проверка вала до изменения.");
    }
    page.lines << Texts::tr(
        "Напряжения номинальные (σэкв пик — с концентрацией), Н/мм²; запасы "
        "статической прочности sT и сопротивления усталости s.");
    page.lines << dataLines(shown.grade, shown.data, shown.settings, num);
    for (const VerdictLine& v : verdictLines(s, shown.settings, num)) page.lines << v.text;

    // The sections: z first, what is there in a table of its own.
    const QStringList titles = sectionTitles();
    ReportTable sections;
    sections.title = Texts::tr("Опасные сечения");
    ReportTable what;
    what.title = Texts::tr("Что в сечениях");
    what.columns = QStringList{titles[1], titles[0]};
    for (qsizetype c = 0; c < titles.size(); ++c) {
        if (c != 1) sections.columns << titles[c];
    }
    for (const SectionRow& row : sectionRows(s, num)) {
        QStringList cells = row.cells;
        cells.removeAt(1);
        sections.rows << cells;
        sections.marked << !row.ok;  // a safety factor too low: in bold, beside its word
    }
    // What is in a section, its items a line's length at a time (the table does not wrap).
    for (const DangerousSection& d : s.sections) {
        QString line;
        bool first = true;
        const auto flush = [&] {
            what.rows << QStringList{first ? line : QStringLiteral("   ") + line,
                                     first ? num(d.z) : QString()};
            first = false;
            line.clear();
        };
        for (const Message& m : d.what) {
            const QString item = QString::fromStdString(m.text());
            if (!line.isEmpty() && line.size() + 2 + item.size() > kWhatLine) {
                line += QLatin1Char(',');
                flush();
            }
            if (!line.isEmpty()) line += QStringLiteral(", ");
            line += item;
        }
        flush();
    }
    page.tables << sections << what;

    // The factors without their sources; the sources, each with the sections it serves, in parts
    // a line long.
    ReportTable factors;
    factors.title = Texts::tr("Коэффициенты сечений");
    factors.columns = factorTitles();
    factors.columns.removeLast();
    QStringList sources;
    QList<QStringList> sourceSections;
    for (QStringList row : factorRows(s, shown.settings, num)) {
        const QString source = row.takeLast();
        factors.rows << row;
        const qsizetype at = sources.indexOf(source);
        if (at < 0) {
            sources << source;
            sourceSections << QStringList{row[0]};
        } else if (!sourceSections[at].contains(row[0])) {
            sourceSections[at] << row[0];
        }
    }
    ReportTable origins;
    origins.title = Texts::tr("Источники коэффициентов");
    origins.columns = QStringList{Texts::tr("Источник"), Texts::tr("Сечения z, мм")};
    for (qsizetype k = 0; k < sources.size(); ++k) {
        const QStringList parts = sources[k].split(QStringLiteral("; "));
        for (qsizetype p = 0; p < parts.size(); ++p) {
            origins.rows << QStringList{
                p == 0 ? parts[p] : QStringLiteral("   ") + parts[p],
                p == 0 ? sourceSections[k].join(QStringLiteral(", ")) : QString()};
        }
    }
    page.tables << factors << origins;
    return page;
}

}  // namespace kordel
