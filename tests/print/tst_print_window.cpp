// placeholder
#include <QtTest>
class PrintWindowTest : public QObject { Q_OBJECT };
QTEST_MAIN(PrintWindowTest)
#include "tst_print_window.moc"
