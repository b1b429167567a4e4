// "Сводка результатов" reached from the menu "Расчет" of the main window, following the
// calculations, and its stiffness check with the allowable values edited in place.
#include "model/Objects.h"
#include "tests/support/FindChild.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/WindowTestFolder.h"
#include "ui/main/Main.h"
#include "ui/main/SummaryWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace kordel;
using kordel::test::findByName;

class TestSummaryWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RecordingDialogs> dialogs_;
    std::unique_ptr<TForm3> form_;

    template <class T>
    T* w(QWidget* in, const char* name) {
        return findByName<T>(in, QString::fromLatin1(name));
    }
    SummaryWindow* open() {
        w<QAction>(form_.get(), "SummaryItem")->trigger();
        auto* s = form_->summaryWindow;
        return s && s->isVisible() ? s : nullptr;
    }
    void calculateSample3() {
        w<QAction>(form_.get(), "N310")->trigger();
        QTest::mouseClick(w<QToolButton>(form_.get(), "ToolButton6"), Qt::LeftButton);
        QVERIFY(Shem);
    }
    // The texts of one column of a table.
    static QStringList column(QTableWidget* t, int c) {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r) out << t->item(r, c)->text();
        return out;
    }

private slots:
    void init() {
        dialogs_ = std::make_unique<test::RecordingDialogs>();
        form_ = std::make_unique<TForm3>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() {
        form_.reset();
        QCoreApplication::processEvents();
        dialogs_.reset();
        ClearAll();
    }

    void theItemFollowsTheWrittenOneWithItsShortcut() {
        auto* menu = w<QMenu>(form_.get(), "CalcMenu");
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->objectName(), QStringLiteral("N11"));
        QCOMPARE(items[1]->text().remove(QLatin1Char('&')), QStringLiteral("Сводка результатов"));
        QCOMPARE(items[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        SummaryWindow* s = open();
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("Сводка результатов"));
        QVERIFY(!s->isModal());
        // Sample 1 is loaded but not calculated: nothing to summarise, and it says so.
        QCOMPARE(w<QLabel>(s, "StateLabel")->text(),
                 QStringLiteral("Результатов нет: проведите расчет."));
        QCOMPARE(w<QTableWidget>(s, "SummaryTable")->rowCount(), 0);
    }

    void itFollowsEachCalculationAndTheirDiscarding() {
        SummaryWindow* s = open();
        calculateSample3();
        // Sample 3 at 1 mm (validation page): deflection 1,33 %, slope 1,95 %, moments exact.
        QCOMPARE(w<QLabel>(s, "StepErrorX")->text(),
                 QStringLiteral("Вертикальная плоскость. Погрешность шага: прогиб 1,33 %, угол "
                                "1,95 %, момент 0 %"));
        QCOMPARE(w<QLabel>(s, "StepErrorY")->text(),
                 QStringLiteral("Горизонтальная плоскость. Погрешность шага: прогиб 1,17 %, угол "
                                "1,51 %, момент 0 %"));
        auto* table = w<QTableWidget>(s, "SummaryTable");
        const QStringList names = column(table, 0);
        // Per plane: deflection, moment, two slopes, two rows per force (6); the total no moment.
        QCOMPARE(table->rowCount(), 2 * (4 + 12) + 3 + 12);
        QCOMPARE(names[2], QStringLiteral("Угол в опоре A X, рад"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("75"));
        QVERIFY(names.contains(QStringLiteral("Наибольший прогиб (результирующий), мкм")));

        // A finer step: the error falls with it.
        form_->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(4);  // 0,01 мм
        QTest::mouseClick(w<QToolButton>(form_.get(), "ToolButton6"), Qt::LeftButton);
        // (The moments' error is now the six-byte rounding of the lumped loads' levers alone.)
        QVERIFY(w<QLabel>(s, "StepErrorX")
                    ->text()
                    .startsWith(QStringLiteral("Вертикальная плоскость. Погрешность шага: прогиб "
                                               "0,0143 %, угол 0,018 %, момент ")));

        ClearAll();  // results discarded: the window says so instead of keeping stale numbers
        QVERIFY(w<QLabel>(s, "StateLabel")->text().startsWith(QStringLiteral("Результатов нет")));
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(w<QTableWidget>(s, "StiffnessTable")->rowCount(), 0);
    }

    void allowableValuesEditedThereRejudgeTheChecks() {
        SummaryWindow* s = open();
        calculateSample3();
        auto* checks = w<QTableWidget>(s, "StiffnessTable");
        QCOMPARE(checks->rowCount(), 1 + 6 + 2);
        QCOMPARE(column(checks, 6), QStringList(9, QStringLiteral("в норме")));
        QCOMPARE(checks->item(0, 4)->text(), QStringLiteral("0,02"));  // 0,0002 of the 100 mm span

        auto* force = w<QLineEdit>(s, "UnderForce");
        force->setText(QStringLiteral("0,001"));
        emit force->editingFinished();
        // Force 0 at 30 mm deflects about 2 µm: now too much; force 2 sits on support A.
        QCOMPARE(checks->item(1, 6)->text(), QStringLiteral("превышено"));
        QCOMPARE(checks->item(3, 6)->text(), QStringLiteral("в норме"));

        auto* bearing = w<QComboBox>(s, "BearingB");
        auto* free = w<QLineEdit>(s, "FreeSlopeB");
        QVERIFY(!free->isEnabled());
        bearing->setCurrentIndex(static_cast<int>(BearingKind::Free));
        QVERIFY(free->isEnabled());
        free->setText(QStringLiteral("1E-6"));
        emit free->editingFinished();
        QCOMPARE(checks->item(8, 4)->text(), QStringLiteral("1E-6"));
        QCOMPARE(checks->item(8, 6)->text(), QStringLiteral("превышено"));
        bearing->setCurrentIndex(static_cast<int>(BearingKind::SelfAligning));
        QCOMPARE(checks->item(8, 4)->text(), QStringLiteral("0,05"));
        QCOMPARE(checks->item(8, 6)->text(), QStringLiteral("в норме"));
    }
};

int main(int argc, char** argv) {
    return kordel::test::execInWindowTestFolder<TestSummaryWindow>(argc, argv);
}

#include "tst_summary_window.moc"
