// The report's second page: built only when "Сводку результатов" is chosen, from the summary and
// the stiffness check of the calculated shaft, and printed as tables with headings (the same
// columns as the summary window) and the first page's footer; a long one goes on to a third.
#include "model/Numbers.h"
#include "model/Objects.h"
#include "print/ReportContent.h"
#include "print/ReportPage.h"
#include "print/SummaryPage.h"
#include "print/Viewing.h"
#include "solver/Calculation.h"
#include "solver/ExactSolver.h"
#include "tests/print/PdfWords.h"
#include "ui/main/SummaryRows.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kordel;
using namespace kordel::test;

namespace {

// The pages of a PDF written by Qt: one "/Type /Page" object each (the tree is "/Type /Pages").
int pageCount(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                            pdf.count("/Type /Page/") + pdf.count("/Type /Page "));
}

QByteArray pdfOf(const ReportContent& content) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        if (!paintReportPage(writer, content)) return {};
    }
    return buffer.data();
}

const ReportTable* table(const SummaryPage& page, const QString& title) {
    for (const ReportTable& t : page.tables) {
        if (t.title == title) return &t;
    }
    return nullptr;
}

}  // namespace

class SummaryPageTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    WindowModel model_;

    // Calculates the model's shaft at its step and modulus and shows the results: true when it
    // was solved.
    bool calculated() {
        CalcOutcome outcome = calculate(model_.shaft, CalcSettings{model_.Shag, model_.ModulUpr});
        model_.results = std::move(outcome.results);
        return outcome.solved;
    }

private slots:
    void init() {
        model_ = WindowModel{};
        LoadSampleShaft(model_.shaft, 3);
        model_.Shag = 1.0L;
        model_.ModulUpr = 2.1e5L;
    }

    void onlyAChosenSummaryMakesASecondPage() {
        QVERIFY(calculated());
        PrintSelection selection;
        const ReportContent one = buildReportContent(selection, ',', nullptr, model_);
        QVERIFY(one.summaryPage.isEmpty());
        selection.summary = true;
        const ReportContent two = buildReportContent(selection, ',', nullptr, model_);
        QCOMPARE(two.summaryPage.heading, QStringLiteral("Сводка результатов"));
        QCOMPARE(two.QRRichText3, one.QRRichText3);  // the first page as written

        const QByteArray a = pdfOf(one), b = pdfOf(two);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        QCOMPARE(pageCount(a), 1);
        QCOMPARE(pageCount(b), 2);
    }

    void thePageIsTheSummaryAndTheChecksAsTables() {
        QVERIFY(calculated());
        StiffnessLimits limits;
        limits.underForce = 0.001L;  // 1 µm: the force at 30 mm deflects about 2 µm
        const SummaryPage page = summaryPage(limits, ',', model_);
        QVERIFY(page.lines.contains(QStringLiteral(
            "Вертикальная плоскость. Погрешность шага: прогиб 1,33 %, угол 1,95 %, момент 0 %")));
        const ReportTable* values = table(page, QStringLiteral("Результаты"));
        const ReportTable* checks = table(page, QStringLiteral("Проверка жесткости"));
        QVERIFY(values && checks);
        // The columns of the summary window, in its order.
        QCOMPARE(values->columns, summaryTitles());
        QCOMPARE(checks->columns, checkTitles());
        QCOMPARE(values->rows.size(), 2 * (4 + 12) + 3 + 12);
        QCOMPARE(checks->rows.size(), 1 + 6 + 2);
        for (const QStringList& row : values->rows) QCOMPARE(row.size(), values->columns.size());
        // The exceeded check in words and in bold; the others plain.
        QCOMPARE(checks->rows[1][0], QStringLiteral("Прогиб под силой 0, мкм"));
        QCOMPARE(checks->rows[1][4], QStringLiteral("1"));
        QCOMPARE(checks->rows[1].last(), QStringLiteral("превышено"));
        QVERIFY(checks->marked[1]);
        QCOMPARE(checks->rows[7].last(), QStringLiteral("в норме"));
        QVERIFY(!checks->marked[7]);
    }

    void printedTheTablesStandInColumnsUnderTheirTitlesWithTheFooter() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils (pdftotext) is not installed");
        QVERIFY(calculated());
        PrintSelection selection;
        selection.summary = true;
        selection.footer = {QStringLiteral("демовал 3"), QStringLiteral("Ст 45"),
                            QStringLiteral("2,1E5"), QStringLiteral("1"),
                            QStringLiteral("19.12.2026")};
        TQuickReport10 report;
        report.content = buildReportContent(selection, ',', nullptr, model_);
        const QString pdf = dir_.filePath(QStringLiteral("summary.pdf"));
        report.savePdf(pdf);
        const QList<Word> words = readWords(pdf);
        // The footer on both pages.
        int footers = 0;
        for (const Word& w : words)
            footers += w.text == QStringLiteral("демовал") ? 1 << w.page : 0;
        QCOMPARE(footers, 0b11);
        // The check table's titles on one line; the numbers of its "Допускается" column end
        // where the title ends (right-aligned), one row under the other.
        QList<Word> second;
        for (const Word& w : words) {
            if (w.page == 1) second << w;
        }
        const Word* allowed = find(second, QStringLiteral("Допускается"));
        const Word* verdict = find(second, QStringLiteral("Итог"));
        QVERIFY(allowed && verdict);
        QVERIFY(std::abs(allowed->y0 - verdict->y0) < 0.1);
        QList<const Word*> column;
        for (const Word& w : second) {
            if (w.y0 > allowed->y0 + 1 && w.y0 < allowed->y0 + 60 && w.x1 > allowed->x0 &&
                w.x0 < allowed->x1)
                column << &w;
        }
        QCOMPARE(column.size(), 9);  // 20 µm of the span, 30 µm under 6 forces, 2 slopes
        for (const Word* w : column) {
            QVERIFY2(std::abs(w->x1 - allowed->x1) < 0.1,
                     qPrintable(QString("%1 ends at %2, the title at %3")
                                    .arg(w->text)
                                    .arg(w->x1)
                                    .arg(allowed->x1)));
        }
        for (qsizetype i = 1; i < column.size(); ++i) QVERIFY(column[i]->y0 > column[i - 1]->y0);
    }

    void aLongSummaryGoesOnToFurtherPages() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils (pdftotext) is not installed");
        // Forty forces more: two rows each per plane and for the resultant, more than a page.
        for (int i = 0; i < 40; ++i) model_.shaft.Forces.Add(kVertical, -10.0L, Real48(101 + i));
        QVERIFY(calculated());
        PrintSelection selection;
        selection.summary = true;
        selection.footer.shaft = QStringLiteral("демовал 3");
        TQuickReport10 report;
        report.content = buildReportContent(selection, ',', nullptr, model_);
        const QString pdf = dir_.filePath(QStringLiteral("long.pdf"));
        report.savePdf(pdf);
        const QList<Word> words = readWords(pdf);
        const int pages = words.isEmpty() ? 0 : words.last().page + 1;
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // Every page ends with the footer; each page the table goes on to starts with its titles
        // at the column's top, and no row is lost: all 287 rows of values and 49 checks printed.
        QCOMPARE(count(words, QStringLiteral("демовал")), pages);
        for (int page = 2; page < pages; ++page) {
            const Word* top = nullptr;
            for (const Word& w : words) {
                if (w.page == page && (!top || w.y0 < top->y0)) top = &w;
            }
            QVERIFY(top);
            QVERIFY(std::abs(top->y0 - reportPage::kSummaryColumn.top) < 0.5);
        }
        int forceRows = 0;
        for (const Word& w : words) forceRows += w.text == QStringLiteral("силой");
        // Deflection and slope under each of 46 forces, per plane and for the resultant, and the
        // check under each force.
        QCOMPARE(forceRows, 46 * 2 * 3 + 46);
    }

    // A shaft solved exactly says why it has no step error; every shaft's page gives the critical
    // speed at the density of its results, and the further supports' reactions where it has them.
    void theCriticalSpeedAndAnExactShaftsLines() {
        QVERIFY(calculated());
        SummaryPage page = summaryPage(StiffnessLimits{}, ',', model_);
        QCOMPARE(page.lines.size(), 3 + 4);
        QVERIFY(
            page.lines[3].startsWith(QStringLiteral("Критическая частота вращения по Рэлею: ")));
        QVERIFY(page.lines[6].endsWith(QStringLiteral("по плотности 7850 кг/м³.")));

        model_.shaft.extraSupports.append({100.0L, 0.0L, 0});
        model_.shaft.distributedLoads.append({kVertical, 40.0L, 50.0L, -2.0L, -2.0L});
        CalcSettings settings{model_.Shag, model_.ModulUpr};
        settings.density = 7800.0L;
        CalcOutcome outcome = calculate(model_.shaft, settings);
        QVERIFY(outcome.solved);
        model_.results = std::move(outcome.results);
        page = summaryPage(StiffnessLimits{}, ',', model_);
        QVERIFY(
            page.lines[0].startsWith(QStringLiteral("Расчет с шагом 1 мм: вал рассчитан точно")));
        QCOMPARE(page.lines.mid(1, 3), exactPointsLines());
        for (const QString& line : page.lines) {
            QVERIFY2(!line.contains(QStringLiteral("Погрешность шага:")), qPrintable(line));
        }
        const CriticalSpeedOutcome speed = criticalSpeedOf(model_.shaft, settings);
        QVERIFY(speed.speed);
        QCOMPARE(page.lines.mid(4, 4),
                 criticalSpeedLines(speed.speed, {}, 7800.0L, [](long double v) {
                     return QString::fromStdString(formatGeneral(v, 3, ','));
                 }));
        QCOMPARE(page.lines.mid(8), (QStringList{QStringLiteral("Реакции промежуточных опор:")} +
                                     extraReactionLines(model_.results->extraReactions, ',')));
        QVERIFY(page.lines.last().startsWith(
            QStringLiteral("Промежуточная опора 0 (z = 100 мм): Rx= ")));
    }

    void withoutResultsThePageSaysSo() {
        const SummaryPage page = summaryPage(StiffnessLimits{}, ',', model_);
        QCOMPARE(page.heading, QStringLiteral("Сводка результатов"));
        QCOMPARE(page.lines, QStringList{QStringLiteral("Результатов нет: расчет не проведен.")});
        QVERIFY(page.tables.isEmpty());
    }
};

QTEST_MAIN(SummaryPageTest)
#include "tst_summary_page.moc"
