// The report's strength page: built only when "Проверку прочности" is chosen, from what the
// strength window shows, and printed after the first page (and the summary's, when chosen) as
// tables with headings that stay within the page, with the first page's footer.
#include "model/Objects.h"
#include "print/ReportContent.h"
#include "print/ReportPage.h"
#include "print/StrengthPage.h"
#include "print/Viewing.h"
#include "solver/Calculation.h"
#include "tests/print/PdfWords.h"
#include "tests/support/GearboxShaft.h"
#include "tests/support/StrengthGrade.h"
#include "ui/main/StrengthBeside.h"

#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace kordel;
using namespace kordel::test;

namespace {

const ReportTable* table(const SummaryPage& page, const QString& title) {
    for (const ReportTable& t : page.tables) {
        if (t.title == title) return &t;
    }
    return nullptr;
}

}  // namespace

class StrengthPageTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    WindowModel model_;
    StrengthShown shown_;

private slots:
    // The gearbox shaft in steel 45, calculated, and the check the window would show of it.
    void init() {
        model_ = WindowModel{};
        model_.shaft = gearboxShaft();
        model_.Shag = 1.0L;
        model_.ModulUpr = 2.1e5L;
        const CalcSettings settings{model_.Shag, model_.ModulUpr};
        CalcOutcome outcome = calculate(model_.shaft, settings);
        QVERIFY(outcome.solved);
        model_.results = std::move(outcome.results);
        StrengthInputs inputs;
        inputs.grade = "Ст 45";
        inputs.data = steel45();
        const StrengthBeside b =
            strengthBeside(model_.shaft, settings, model_.results->Shem.count(), inputs);
        QVERIFY(b.outcome.strength);
        shown_ = StrengthShown{b.outcome.strength, QStringLiteral("Ст 45"),
                               inputs.data,        inputs.settings,
                               QString(),          false};
    }

    void onlyAChosenCheckMakesItsPage() {
        PrintSelection selection;
        selection.strengthShown = shown_;
        QVERIFY(buildReportContent(selection, ',', nullptr, model_).strengthPage.isEmpty());
        selection.strength = true;
        const SummaryPage page = buildReportContent(selection, ',', nullptr, model_).strengthPage;
        QCOMPARE(page.heading, QStringLiteral("Проверка прочности"));
        // Every section in each table, the rows as long as their titles; a section whose margin
        // is too low in bold.
        const std::size_t n = shown_.strength->sections.size();
        for (const char* title : {"Опасные сечения", "Коэффициенты сечений"}) {
            const ReportTable* t = table(page, QString::fromUtf8(title));
            QVERIFY2(t, title);
            QCOMPARE(std::size_t(t->rows.size()), n);
            for (const QStringList& row : t->rows) QCOMPARE(row.size(), t->columns.size());
        }
        // What is in each section: its z on its first line only.
        const ReportTable* what = table(page, QStringLiteral("Что в сечениях"));
        QVERIFY(what);
        QStringList zs;
        for (const QStringList& row : what->rows) {
            if (!row[1].isEmpty()) zs << row[1];
        }
        QCOMPARE(zs, (QStringList{"20", "40", "60", "90", "120", "130"}));
        const ReportTable* sections = table(page, QStringLiteral("Опасные сечения"));
        QCOMPARE(sections->columns.first(), QStringLiteral("z, мм"));
        QCOMPARE(sections->columns.last(), QStringLiteral("Итог"));
        for (qsizetype r = 0; r < sections->rows.size(); ++r) {
            QCOMPARE(sections->marked[r], sections->rows[r].last() != QStringLiteral("в норме"));
        }
        // Each source once, with the sections it serves: the user's keyways at 20 and 90.
        const ReportTable* sources = table(page, QStringLiteral("Источники коэффициентов"));
        QVERIFY(sources);
        bool user = false;
        for (const QStringList& row : sources->rows) {
            if (row[0] == QStringLiteral("Kσ, Kτ заданы пользователем")) {
                QCOMPARE(row[1], QStringLiteral("20, 90"));
                user = true;
            }
        }
        QVERIFY(user);

        // Without a check: why, as the window says it.
        selection.strengthShown = StrengthShown{};
        selection.strengthShown.why = QStringLiteral("Результатов нет: проведите расчет.");
        const SummaryPage none = buildReportContent(selection, ',', nullptr, model_).strengthPage;
        QCOMPARE(none.lines, QStringList{QStringLiteral("Результатов нет: проведите расчет.")});
        QVERIFY(none.tables.isEmpty());
    }

    void printedAfterTheSummaryWithinThePageWithTheFooter() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils (pdftotext) is not installed");
        PrintSelection selection;
        selection.summary = true;
        selection.strength = true;
        selection.strengthShown = shown_;
        selection.footer = {QStringLiteral("редуктор"), QStringLiteral("Ст 45"),
                            QStringLiteral("2,1E5"), QStringLiteral("1"),
                            QStringLiteral("19.12.2026")};
        TQuickReport10 report;
        report.content = buildReportContent(selection, ',', nullptr, model_);
        const QString pdf = dir_.filePath(QStringLiteral("strength.pdf"));
        report.savePdf(pdf);
        const QList<Word> words = readWords(pdf);
        QVERIFY(!words.isEmpty());
        std::set<int> footers;
        int headingPage = -1;
        for (const Word& w : words) {
            if (w.text == QStringLiteral("редуктор")) footers.insert(w.page);
            if (w.text == QStringLiteral("прочности") && headingPage < 0 && w.page > 0) {
                headingPage = w.page;
            }
        }
        const int last = words.last().page;
        QVERIFY(last >= 2);  // the first page, the summary's, then this one
        QCOMPARE(int(footers.size()), last + 1);
        QVERIFY(headingPage >= 2);
        // Nothing of the page passes its right edge (A4, 210 mm).
        for (const Word& w : words) {
            if (w.page >= headingPage) QVERIFY2(w.x1 < 210 - 5, qPrintable(w.text));
        }
    }
};

QTEST_MAIN(StrengthPageTest)

#include "tst_strength_page.moc"
