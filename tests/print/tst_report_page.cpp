// placeholder
#include <QtTest>
class ReportPageTest : public QObject { Q_OBJECT };
QTEST_MAIN(ReportPageTest)
#include "tst_report_page.moc"
