// "Сводка результатов" reached from the menu "Расчет" of the main window, following the
// calculations (also those that run, stop, or are refused, and the edits after one), and its
// stiffness check with the allowable values edited in place.
#include "model/Objects.h"
#include "tests/support/FindChild.h"
#include "tests/support/LongShaft.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/WindowTestFolder.h"
#include "ui/main/EntryPanels.h"
#include "ui/main/Main.h"
#include "ui/main/ShaftCommands.h"
#include "ui/main/SummaryWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>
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
        QVERIFY(form_->model.results);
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
    }

    void theItemFollowsTheWrittenOneWithItsShortcut() {
        auto* menu = w<QMenu>(form_.get(), "CalcMenu");
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 3);  // and "Проверка прочности" after it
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

        form_->shaftCommands()
            .clear();  // results discarded: the window says so instead of keeping stale numbers
        QVERIFY(w<QLabel>(s, "StateLabel")->text().startsWith(QStringLiteral("Результатов нет")));
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(w<QTableWidget>(s, "StiffnessTable")->rowCount(), 0);
    }

    void allowableValuesEditedThereRejudgeTheChecks() {
        SummaryWindow* s = open();
        calculateSample3();
        auto* checks = w<QTableWidget>(s, "StiffnessTable");
        QCOMPARE(checks->rowCount(), 1 + 6 + 2);
        QCOMPARE(column(checks, 7), QStringList(9, QStringLiteral("в норме")));
        // 0,0002 of the 100 mm span, in micrometres as every deflection of the window.
        QCOMPARE(checks->item(0, 0)->text(), QStringLiteral("Наибольший прогиб в пролете, мкм"));
        QCOMPARE(checks->item(0, 5)->text(), QStringLiteral("20"));

        auto* force = w<QLineEdit>(s, "UnderForce");
        force->setText(QStringLiteral("0,001"));
        emit force->returnPressed();
        // Force 0 at 30 mm deflects about 2 µm: now too much, in words and in colour; force 2
        // sits on support A.
        QCOMPARE(checks->item(1, 5)->text(), QStringLiteral("1"));
        QCOMPARE(checks->item(1, 7)->text(), QStringLiteral("превышено"));
        QCOMPARE(checks->item(1, 7)->foreground().color(), QColor(176, 0, 0));
        QCOMPARE(checks->item(3, 7)->text(), QStringLiteral("в норме"));
        QCOMPARE(checks->item(3, 7)->foreground().style(), Qt::NoBrush);

        auto* bearing = w<QComboBox>(s, "BearingB");
        auto* free = w<QLineEdit>(s, "FreeSlopeB");
        QVERIFY(!free->isEnabled());
        bearing->setCurrentIndex(static_cast<int>(BearingKind::Free));
        QVERIFY(free->isEnabled());
        free->setText(QStringLiteral("1E-6"));
        emit free->returnPressed();
        QCOMPARE(checks->item(8, 5)->text(), QStringLiteral("1E-6"));
        QCOMPARE(checks->item(8, 7)->text(), QStringLiteral("превышено"));
        bearing->setCurrentIndex(static_cast<int>(BearingKind::SelfAligning));
        QCOMPARE(checks->item(8, 5)->text(), QStringLiteral("0,05"));
        QCOMPARE(checks->item(8, 7)->text(), QStringLiteral("в норме"));
    }

    void bothTablesShowTheExactValueFirstInTheSameUnits() {
        SummaryWindow* s = open();
        calculateSample3();
        const auto headers = [](QTableWidget* t) {
            QStringList out;
            for (int c = 0; c < t->columnCount(); ++c) out << t->horizontalHeaderItem(c)->text();
            return out;
        };
        auto* table = w<QTableWidget>(s, "SummaryTable");
        auto* checks = w<QTableWidget>(s, "StiffnessTable");
        QCOMPARE(headers(table).mid(1, 4), headers(checks).mid(1, 4));
        QCOMPARE(headers(table).mid(1),
                 (QStringList{QStringLiteral("z, мм"), QStringLiteral("Точно, изгиб"),
                              QStringLiteral("По шагу"), QStringLiteral("Со сдвигом"),
                              QStringLiteral("Доля сдвига, %")}));
        // The deflection under force 0 judged below is the resultant's above: the same figures.
        const int total = int(
            column(table, 0).indexOf(QStringLiteral("Прогиб под силой 0 (результирующий), мкм")));
        QVERIFY(total >= 0);
        QCOMPARE(checks->item(1, 0)->text(), QStringLiteral("Прогиб под силой 0, мкм"));
        for (int c = 1; c < 4; ++c)
            QCOMPARE(checks->item(1, c)->text(), table->item(total, c)->text());
    }

    // Beside each exact value of bending alone its value with shear and the shear's share of it;
    // the stiffness check judges bending alone until told to judge with shear, and says which.
    void theValuesWithShearStandBesideAndCanBeJudged() {
        SummaryWindow* s = open();
        calculateSample3();
        auto* table = w<QTableWidget>(s, "SummaryTable");
        const int deflection = int(
            column(table, 0).indexOf(QStringLiteral("Наибольший прогиб (результирующий), мкм")));
        QVERIFY(deflection >= 0);
        const auto value = [](QTableWidgetItem* item) {
            return item->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        const double bending = value(table->item(deflection, 2));
        const double shear = value(table->item(deflection, 4));
        const double share = value(table->item(deflection, 5));
        QVERIFY(shear > bending);  // shear adds to the deflection
        QVERIFY(std::abs(share - (shear - bending) / shear * 100) < 0.01 * share + 1e-3);
        // A moment is the same in both: no share.
        const int moment =
            int(column(table, 0).indexOf(QStringLiteral("Наибольший момент X, Н·мм")));
        QCOMPARE(table->item(moment, 4)->text(), table->item(moment, 2)->text());
        QCOMPARE(table->item(moment, 5)->text(), QStringLiteral("0"));

        auto* checks = w<QTableWidget>(s, "StiffnessTable");
        auto* judge = w<QCheckBox>(s, "JudgeWithShear");
        QVERIFY(!judge->isChecked());
        QVERIFY(checks->item(1, 2)->font().bold() && !checks->item(1, 4)->font().bold());
        // Under force 0, an allowable between the two values: only the one with shear exceeds it.
        const double under0 = value(checks->item(1, 2));
        const double under0Shear = value(checks->item(1, 4));
        QVERIFY(under0Shear > under0);
        auto* force = w<QLineEdit>(s, "UnderForce");
        force->setText(QString::number((under0 + under0Shear) / 2 / 1000, 'g', 8));
        emit force->returnPressed();
        QCOMPARE(checks->item(1, 7)->text(), QStringLiteral("в норме"));
        judge->setChecked(true);
        QVERIFY(!checks->item(1, 2)->font().bold() && checks->item(1, 4)->font().bold());
        QCOMPARE(checks->item(1, 7)->text(), QStringLiteral("превышено"));
    }

    void theCheckTableGrowsWithTheWindow() {
        SummaryWindow* s = open();
        calculateSample3();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        auto* checks = w<QTableWidget>(s, "StiffnessTable");
        // At the default size all nine checks are in sight, the header above them.
        const int rowsHeight = checks->verticalHeader()->length();
        QVERIFY2(checks->viewport()->height() >= rowsHeight,
                 qPrintable(
                     QStringLiteral("%1 < %2").arg(checks->viewport()->height()).arg(rowsHeight)));
        const int before = checks->height();
        s->resize(s->width(), s->height() + 300);
        QTRY_VERIFY(checks->height() > before + 100);
    }

    void aRunningCalculationIsSaidAndEscThereStopsIt() {
        SummaryWindow* s = open();
        calculateSample3();
        QVERIFY(w<QTableWidget>(s, "SummaryTable")->rowCount() > 0);
        test::buildLongShaft(form_->model);
        QTest::mouseClick(w<QToolButton>(form_.get(), "ToolButton6"), Qt::LeftButton);
        QVERIFY(form_->calculationRunning());
        // The old figures went with the old results; what runs is said, with how far it is.
        auto* state = w<QLabel>(s, "StateLabel");
        QCOMPARE(w<QTableWidget>(s, "SummaryTable")->rowCount(), 0);
        QCOMPARE(w<QTableWidget>(s, "StiffnessTable")->rowCount(), 0);
        QVERIFY(state->text().startsWith(QStringLiteral("Расчет идет")));
        QTRY_VERIFY(
            state->text().startsWith(QStringLiteral("Расчет идет: этап 2 из 4, пройдено ")));
        QVERIFY(state->text().endsWith(QStringLiteral("Esc — остановить расчет.")));
        // Esc in the summary window stops it, and no old summary is left.
        QApplication::setActiveWindow(s);
        QTest::keyClick(s, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!form_->calculationRunning(), 5000);
        QVERIFY(!form_->model.results);
        QCOMPARE(state->text(), QStringLiteral("Результатов нет: расчет остановлен."));
        QCOMPARE(w<QTableWidget>(s, "SummaryTable")->rowCount(), 0);
        QVERIFY(w<QLabel>(s, "StepErrorX")->text().isEmpty());
        QVERIFY(s->isVisible());
        // Without a calculation Esc closes the window.
        QTest::keyClick(s, Qt::Key_Escape);
        QVERIFY(!s->isVisible());
    }

    void aRefusedCalculationIsSaidForWhatItIs() {
        SummaryWindow* s = open();
        calculateSample3();
        form_->model.shaft.Opor = {};
        QTest::mouseClick(w<QToolButton>(form_.get(), "ToolButton6"), Qt::LeftButton);
        QCOMPARE(dialogs_->texts("error"), QStringList{QStringLiteral("У вала нет опор")});
        form_->repaintViews();
        QCOMPARE(w<QLabel>(s, "StateLabel")->text(),
                 QStringLiteral("Результатов нет: расчет не проведен: У вала нет опор."));
        QCOMPARE(w<QTableWidget>(s, "SummaryTable")->rowCount(), 0);
    }

    void resultsKeptAfterAnEditBelongToTheShaftBeforeIt() {
        SummaryWindow* s = open();
        calculateSample3();
        auto* state = w<QLabel>(s, "StateLabel");
        const QString fresh = state->text();
        const int rows = w<QTableWidget>(s, "SummaryTable")->rowCount();
        // A force added through its panel keeps the results (and the diagrams) as written.
        form_->ToolButton2->click();
        form_->Panel1->Button3->click();
        QVERIFY(form_->model.results);
        QVERIFY(
            state->text().startsWith(QStringLiteral("Вал изменен после расчета: здесь "
                                                    "результаты вала до изменения.")));
        QVERIFY(state->text().endsWith(fresh));
        QCOMPARE(w<QTableWidget>(s, "SummaryTable")->rowCount(), rows);
        // Back as it was (undo): the figures are the shaft's again.
        form_->undoAction->trigger();
        if (form_->model.results) {
            form_->repaintViews();
            QCOMPARE(state->text(), fresh);
        }
    }

    void anUnloadedPlaneSaysItCarriesNoLoad() {
        SummaryWindow* s = open();
        Shaft& shaft = form_->model.shaft;
        ClearAll(shaft);
        shaft.Cilinders.Add(0, 100.0L, 20.0L, 20.0L, 0.0L);
        shaft.Opor.Add(10.0L);
        shaft.Opor.Add(90.0L);
        shaft.Forces.Add(kVertical, -500.0L, 50.0L);
        QTest::mouseClick(w<QToolButton>(form_.get(), "ToolButton6"), Qt::LeftButton);
        QVERIFY(form_->model.results);
        QVERIFY(
            w<QLabel>(s, "StepErrorX")
                ->text()
                .startsWith(QStringLiteral("Вертикальная плоскость. Погрешность шага: прогиб ")));
        QCOMPARE(w<QLabel>(s, "StepErrorY")->text(),
                 QStringLiteral("Горизонтальная плоскость: нагрузки в этой плоскости нет."));
        QVERIFY(
            column(w<QTableWidget>(s, "SummaryTable"), 0).filter(QStringLiteral(" Y,")).isEmpty());
    }

    void allowableFieldsTakeEitherSeparatorAndRefuseVisibly() {
        SummaryWindow* s = open();
        calculateSample3();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        auto* force = w<QLineEdit>(s, "UnderForce");
        auto* message = w<QLabel>(s, "LimitsMessage");
        auto* checks = w<QTableWidget>(s, "StiffnessTable");
        auto* other = w<QLineEdit>(s, "SpanFraction");
        QApplication::setActiveWindow(s);
        // clang-format off
        const struct { const char* typed; bool taken; const char* inUse; } cases[] = {
            {"0.001", true,  "0,001"},  // the point under a comma locale
            {"0,002", true,  "0,002"},
            {"0",     false, "0,002"},
            {"-1",    false, "0,002"},
            {"abc",   false, "0,002"},
            {"",      false, "0,002"},
            {"5E-3",  true,  "0,005"},
        };
        // clang-format on
        for (const auto& c : cases) {
            force->setFocus();
            QTRY_VERIFY(force->hasFocus());
            force->setText(QString::fromLatin1(c.typed));
            QTest::keyClick(force, Qt::Key_Return);
            QCOMPARE(message->isVisible(), !c.taken);
            if (!c.taken) {
                // Refused where it is seen: the message names the text and the value in use, and
                // the field keeps the text to be mended until it is left.
                QCOMPARE(message->text(),
                         QStringLiteral("Значение «%1» не принято: допускаемое значение — "
                                        "положительное число. Действует %2.")
                             .arg(QString::fromLatin1(c.typed), QString::fromLatin1(c.inUse)));
                QCOMPARE(force->text(), QString::fromLatin1(c.typed));
                other->setFocus();
                QTRY_VERIFY(other->hasFocus());
            }
            QCOMPARE(force->text(), QString::fromLatin1(c.inUse));
            QCOMPARE(
                checks->item(1, 5)->text(),
                QString::number(QString::fromLatin1(c.inUse).replace(',', '.').toDouble() * 1000));
        }
        // Left with a new text, without Enter: taken as well.
        force->setFocus();
        QTRY_VERIFY(force->hasFocus());
        force->setText(QStringLiteral("0.03"));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(force->text(), QStringLiteral("0,03"));
        QCOMPARE(checks->item(1, 5)->text(), QStringLiteral("30"));
        QVERIFY(!message->isVisible());
    }
};

int main(int argc, char** argv) {
    return kordel::test::execInWindowTestFolder<TestSummaryWindow>(argc, argv);
}

#include "tst_summary_window.moc"
