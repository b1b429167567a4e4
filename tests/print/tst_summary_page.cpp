// The report's second page: built only when "Сводку результатов" is chosen, from the summary and
// the stiffness check of the calculated shaft, and painted as a page of its own.
#include "model/Objects.h"
#include "print/ReportContent.h"
#include "print/ReportPage.h"
#include "print/SummaryPage.h"
#include "solver/Calculation.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTest>

using namespace kordel;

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

}  // namespace

class SummaryPageTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        ClearAll();
        LoadSampleShaft(3);
        Shag = 1.0L;
        ModulUpr = 2.1e5L;
    }
    void cleanup() { ClearAll(); }

    void onlyAChosenSummaryMakesASecondPage() {
        QVERIFY(calculate(false, ',').solved);
        PrintSelection selection;
        const ReportContent one = buildReportContent(selection, ',', nullptr);
        QVERIFY(one.summaryPage.isEmpty());
        selection.summary = true;
        const ReportContent two = buildReportContent(selection, ',', nullptr);
        QCOMPARE(two.summaryPage.first(), QStringLiteral("Сводка результатов"));
        QCOMPARE(two.QRRichText3, one.QRRichText3);  // the first page as written

        const QByteArray a = pdfOf(one), b = pdfOf(two);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        QCOMPARE(pageCount(a), 1);
        QCOMPARE(pageCount(b), 2);
    }

    void theLinesCarryTheSummaryAndTheChecks() {
        QVERIFY(calculate(false, ',').solved);
        StiffnessLimits limits;
        limits.underForce = 0.001L;  // 1 µm: the force at 30 mm deflects about 2 µm
        const QStringList lines = summaryPageLines(limits, ',');
        QVERIFY(lines.contains(
            QStringLiteral("Погрешность шага, X: прогиб 1,33 %, угол 1,95 %, момент 0 %")));
        QVERIFY(lines.contains(QStringLiteral("Проверка жесткости:")));
        const QStringList forceChecks = lines.filter(QStringLiteral("Прогиб под силой 0:"));
        QCOMPARE(forceChecks.size(), 1);
        QVERIFY(forceChecks[0].endsWith(QStringLiteral("превышено")));
        QVERIFY(lines.filter(QStringLiteral("Угол поворота в опоре A:"))[0].endsWith(
            QStringLiteral("в норме")));
        // Everything fits the page's one column.
        QPdfWriter probe(QStringLiteral("/dev/null"));
        probe.setResolution(300);
        QCOMPARE(layOutColumn(lines, reportPage::kSummaryColumn, probe).size(), lines.size());
    }

    void withoutResultsThePageSaysSo() {
        const QStringList lines = summaryPageLines(StiffnessLimits{}, ',');
        QCOMPARE(lines, QStringList({QStringLiteral("Сводка результатов"),
                                     QStringLiteral("Результатов нет: расчет не проведен.")}));
    }
};

QTEST_MAIN(SummaryPageTest)
#include "tst_summary_page.moc"
