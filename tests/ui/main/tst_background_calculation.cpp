// The calculation off the window's thread, through the real window: a long one leaves the window
// responsive with the shaft's commands held, stops on Esc or a second click leaving no results,
// one that goes on in the background publishes exactly what a quick one does, and either shows
// the very results the calculation gives the same shaft on the window's thread.
#include "files/ShaftJson.h"
#include "model/Objects.h"
#include "solver/Calculation.h"
#include "tests/support/FindChild.h"
#include "tests/support/LongShaft.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShaftText.h"
#include "tests/support/WindowTestFolder.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/main/ActionTable.h"
#include "ui/main/CalculationRunner.h"
#include "ui/main/Main.h"
#include "ui/main/MaterialsPanel.h"
#include "ui/main/ShaftCommands.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

using namespace kordel;
using kordel::test::buildLongShaft;
using kordel::test::findByName;

namespace {

// Every command of the window, by name: each menu item and tool button of the table of commands,
// and the controls held beside them.
QStringList everyControl() {
    QStringList names;
    for (const CommandEntry& e : commandTable()) {
        if (e.kind != CommandEntry::Item) continue;
        names << QString::fromLatin1(e.name);
        if (e.button) names << QString::fromLatin1(e.button);
    }
    for (const QString& name : heldWhileCalculating()) {
        if (!names.contains(name)) names << name;
    }
    return names;
}

// Every kind of element the window holds and calculates: segments (a cone among them), bores
// straight and conical, forces and moments in both planes, a third support (the calculation takes
// the first two), and the torques and axial forces a JSON description brings, which do not bend
// the shaft.
Shaft shaftOfEveryKind() {
    Shaft shaft = sampleShaft(1);
    shaft.Cilinders.Add(0, 20, 30, 24, 0);
    shaft.Otver.Add(60, 10, 10, 40);
    shaft.Otver.Add(40, 20, 12, 195);
    shaft.Opor.Add(100);
    shaft.torques.append({Real48(120), Real48(8000)});
    shaft.axialForces.append({Real48(150), Real48(-400)});
    return shaft;
}

// What the window's calculation takes besides the shaft: the chosen grade's density among it.
CalcSettings settingsOf(const TForm3& form) {
    return CalcSettings{form.model.Shag, form.model.ModulUpr, form.settings.resultants,
                        localeDecimalSeparator(), form.Panel7->density()};
}

// The results the window shows against those calculate() gave: member by member, every stored
// byte of every point, and as a whole.
void compareResults(const Results& shown, const Results& expected) {
    QVERIFY(sameBits(shown.Shem.step, expected.Shem.step));
    QVERIFY(shown.React == expected.React);
    QVERIFY(shown.working == expected.working);
    QVERIFY(sameBits(shown.ModulUpr, expected.ModulUpr));
    const std::vector<TshemPoint>& points = shown.Shem.records();
    QCOMPARE(points.size(), expected.Shem.records().size());
    QVERIFY(std::memcmp(points.data(), expected.Shem.records().data(),
                        points.size() * sizeof(TshemPoint)) == 0);
    QVERIFY(shown == expected);
}

}  // namespace

class TestBackgroundCalculation : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RecordingDialogs> dialogs_;
    std::unique_ptr<TForm3> form_;

    template <class T>
    T* w(const char* name) {
        return findByName<T>(form_.get(), QString::fromLatin1(name));
    }
    QToolButton* calculateButton() { return w<QToolButton>("ToolButton6"); }

    // The enabled state of every control, the window's own setting.
    QMap<QString, bool> enabledStates() {
        QMap<QString, bool> states;
        for (const QString& name : everyControl()) {
            QObject* o = findByName<QObject>(form_.get(), name);
            if (auto* a = qobject_cast<QAction*>(o)) {
                states[name] = a->isEnabled();
            } else {
                states[name] = !qobject_cast<QWidget*>(o)->testAttribute(Qt::WA_ForceDisabled);
            }
        }
        return states;
    }
    QStringList panels() {
        QStringList texts;
        for (int i = 0; i < 4; ++i) texts << form_->StatusBar1->panelText(i);
        return texts;
    }
    // Calculates the current shaft and waits for the end, however long it takes.
    void calculateToTheEnd() {
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form_->calculationRunning(), 20000);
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
        dialogs_.reset();
    }

    void aLongCalculationKeepsTheWindowResponsiveAndStops_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("Esc") << true;
        QTest::newRow("second click on the pressed button") << false;
    }
    void aLongCalculationKeepsTheWindowResponsiveAndStops() {
        QFETCH(bool, byEsc);
        QTest::mouseClick(calculateButton(), Qt::LeftButton);  // sample 1: results and texts
        QVERIFY(form_->model.results);
        const QStringList texts = panels();
        buildLongShaft(form_->model);
        const QMap<QString, bool> before = enabledStates();
        QSignalSpy running(form_.get(), &TForm3::calculationRunningChanged);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer.start(10);

        QTest::mouseClick(calculateButton(), Qt::LeftButton);
        // Back in the event loop while it runs.
        QVERIFY(form_->calculationRunning());
        QCOMPARE(running.size(), 1);
        QVERIFY(calculateButton()->isDown() && calculateButton()->isEnabled());
        QCOMPARE(form_->ProgressBar1->value(), 1);  // the bores' widths are being checked
        // What the table of commands marks as changing the shaft is held; everything else (the
        // save, print, exit, summary, settings and help, the pressed "Расчет") is as it was.
        const QStringList held = heldWhileCalculating();
        for (const QString& name : held) {
            QObject* o = findByName<QObject>(form_.get(), name);
            auto* a = qobject_cast<QAction*>(o);
            QVERIFY2(a ? !a->isEnabled() : !qobject_cast<QWidget*>(o)->isEnabled(),
                     qPrintable(name));
        }
        const QMap<QString, bool> during = enabledStates();
        for (auto it = during.cbegin(); it != during.cend(); ++it) {
            if (!held.contains(it.key()))
                QVERIFY2(it.value() == before[it.key()], qPrintable(it.key()));
        }
        for (const char* name : {"N11", "ComboBox2", "Panel1", "N7", "ToolButton15", "N17"})
            QVERIFY2(held.contains(QLatin1String(name)), name);
        for (const char* name : {"ToolButton6", "ToolButton11", "N6", "N28", "N8", "SummaryItem"})
            QVERIFY2(!held.contains(QLatin1String(name)), name);
        QTest::qWait(300);
        QVERIFY(ticks > 5);
        QVERIFY(form_->calculationRunning());
        // How far it is, beside the stage bar (which keeps its four stages): the points of the
        // bores' check done so far, and how to stop.
        auto* progress = w<QLabel>("CalculationProgress");
        QVERIFY(progress->isVisible());
        static const QRegularExpression shown(QStringLiteral("^(\\d+) %, Esc — стоп$"));
        QTRY_VERIFY_WITH_TIMEOUT(shown.match(progress->text()).hasMatch() &&
                                     shown.match(progress->text()).captured(1).toInt() > 0,
                                 5000);
        QCOMPARE(form_->ProgressBar1->maximum(), 4);

        if (byEsc) {
            QTest::keyClick(form_.get(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(calculateButton(), Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!form_->calculationRunning(), 3000);
        QVERIFY(!form_->model.results);
        QVERIFY(dialogs_->shown.isEmpty());
        QCOMPARE(panels(), texts);
        QVERIFY(!calculateButton()->isDown());
        QCOMPARE(form_->ProgressBar1->value(), 0);
        QCOMPARE(enabledStates(), before);
        QCOMPARE(running.size(), 2);
        QCOMPARE(running[1][0].toBool(), false);
        QTRY_VERIFY(!progress->isVisible());  // the tool bar lays itself out anew
        // Esc without a calculation is no command of the window's.
        QTest::keyClick(form_.get(), Qt::Key_Escape);
        QVERIFY(!form_->calculationRunning() && !form_->model.results);
    }

    void everyShaftCommandIsRefusedWhileACalculationRuns() {
        buildLongShaft(form_->model);
        const Shaft before = form_->model.shaft;
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
        QVERIFY(form_->calculationRunning());
        ShaftCommands& commands = form_->shaftCommands();
        const QString file = QDir::current().filePath(QStringLiteral("any.val"));
        const std::function<bool()> each[] = {
            [&] { return commands.addSegment(10, 10, 10, 0); },
            [&] { return commands.addBore(10, 5, 5, 0); },
            [&] { return commands.addForce(kVertical, 10, 40); },
            [&] { return commands.addMoment(kHorizontal, 10, 40); },
            [&] { return commands.addSupport(50); },
            [&] { return commands.insertSegment(0, 10, 10, 10); },
            [&] { return commands.insertBore(0, 10, 5, 5, 0); },
            [&] { return commands.insertForce(kVertical, 0, 10, 40); },
            [&] { return commands.insertMoment(kVertical, 0, 10, 40); },
            [&] { return commands.insertSupport(0, 50); },
            [&] { return commands.deleteSegment(0); },
            [&] { return commands.deleteBore(0); },
            [&] { return commands.deleteForce(0); },
            [&] { return commands.deleteSupport(0); },
            [&] { return commands.clear(); },
            [&] { return commands.openFile(file); },  // refused before the file is looked at
            [&] { return commands.loadSample(2); },
            [&] { return commands.undo(); },
            [&] { return commands.redo(); },
        };
        for (const auto& command : each) QVERIFY(!command());
        QCOMPARE(form_->model.shaft, before);
        QVERIFY(!form_->undoAction->isEnabled());
        QVERIFY(dialogs_->shown.isEmpty());
        QTest::keyClick(form_.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!form_->calculationRunning(), 3000);
        // Once it has ended, the same command goes through.
        QVERIFY(commands.addForce(kVertical, 10, 40));
        QCOMPARE(form_->undoAction->text(), QStringLiteral("&Отменить добавление силы"));
    }

    void closingTheWindowDuringACalculationStopsIt() {
        buildLongShaft(form_->model);
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
        QVERIFY(form_->calculationRunning());
        // Stops the calculation and waits for its thread, which would take minutes to end on its
        // own: as quickly as a stop by Esc is allowed to take.
        QElapsedTimer closing;
        closing.start();
        form_.reset();
        QVERIFY(closing.elapsed() < 3000);
    }

    // Closing the window in any phase of a calculation of 10^7 points, caught by the runner's own
    // progress rather than by waiting: the bores' checks, the integration, and the summary's walk
    // of the exact solution's points, at its start and halfway. Each time the window goes within
    // half a second.
    void closingTheWindowInAnyPhaseOfACalculationIsQuick_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("pointsDone");  // thousandths of the stage's points, at least
        QTest::addColumn<bool>("bores");
        QTest::newRow("checking the bores") << 1 << 1 << true;
        QTest::newRow("integrating") << 2 << 1 << false;
        QTest::newRow("the exact solution's points") << 3 << 1 << false;
        QTest::newRow("halfway through them") << 3 << 500 << false;
    }
    void closingTheWindowInAnyPhaseOfACalculationIsQuick() {
        QFETCH(int, stage);
        QFETCH(int, pointsDone);
        QFETCH(bool, bores);
        // A quick calculation first: the window makes its runner for the first one.
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
        QTRY_VERIFY(!form_->calculationRunning());
        CalculationRunner* runner = form_->findChild<CalculationRunner*>();
        QVERIFY(runner);
        buildLongShaft(form_->model);
        if (!bores) form_->model.shaft.Otver = {};
        // The calculation is held where the row says, however quickly it would pass there.
        std::atomic<bool> held{false};
        runner->holdAt = [&held, stage, pointsDone](CalculationRunner::Progress at) {
            if (at.stage != stage || at.pointsDone < pointsDone) return false;
            held = true;
            return true;
        };
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
        QVERIFY(form_->calculationRunning());
        QTRY_VERIFY_WITH_TIMEOUT(held.load(), 60000);
        QElapsedTimer closing;
        closing.start();
        form_.reset();
        QVERIFY2(closing.elapsed() < 500, qPrintable(QString::number(closing.elapsed())));
    }

    void aBackgroundCalculationEndsAsAQuickOne_data() {
        QTest::addColumn<int>("shaft");  // 0 sample 1, 1 no supports, 2 an overflowing force
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("solved") << 0 << QString() << QString();
        QTest::newRow("refused") << 1 << "error"
                                 << "У вала нет опор";
        QTest::newRow("failed") << 2 << "failure"
                                << "Сила 2: Floating point overflow";
    }
    void aBackgroundCalculationEndsAsAQuickOne() {
        QFETCH(int, shaft);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const auto change = [this, shaft] {
            if (shaft == 1) form_->model.shaft.Opor = {};
            if (shaft == 2) form_->model.shaft.Forces.Add(kVertical, 1.0e37L, 200);
        };
        QList<int> stages;
        connect(form_->ProgressBar1, &QProgressBar::valueChanged, this,
                [&stages](int v) { stages << v; });
        // The quick run, finished before the click returns, as written: no commands held.
        QSignalSpy running(form_.get(), &TForm3::calculationRunningChanged);
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
        QVERIFY(form_->model.results);
        QCOMPARE(stages, (QList<int>{1, 2, 3, 4, 0}));
        QCOMPARE(running.size(), 0);
        change();
        stages.clear();
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
        QCOMPARE(running.size(), 0);
        const QList<int> quickStages = stages;
        const QList<test::Shown> quickBoxes = dialogs_->shown;
        const QStringList quickPanels = panels();
        const std::vector<TshemPoint> quickPoints =
            form_->model.results ? form_->model.results->Shem.records() : std::vector<TshemPoint>{};
        QCOMPARE(form_->model.results.has_value(), shaft == 0);
        if (shaft != 0) {
            QCOMPARE(quickBoxes.size(), 1);
            QCOMPARE(quickBoxes[0].kind, kind);
            QCOMPARE(quickBoxes[0].text, text);
        }

        // The same in the background.
        form_->findChild<CalculationRunner*>()->patience = std::chrono::milliseconds(0);
        LoadSampleShaft(form_->model.shaft, 1);
        change();
        form_->StatusBar1->setPanelText(0, QStringLiteral("old"));
        const QStringList oldPanels = panels();
        dialogs_->clear();
        stages.clear();
        calculateToTheEnd();
        QCOMPARE(running.size(), 2);
        QCOMPARE(dialogs_->shown.size(), quickBoxes.size());
        for (int i = 0; i < quickBoxes.size(); ++i) {
            QCOMPARE(dialogs_->shown[i].kind, quickBoxes[i].kind);
            QCOMPARE(dialogs_->shown[i].text, quickBoxes[i].text);
        }
        QCOMPARE(panels(), shaft == 0 ? quickPanels : oldPanels);
        QCOMPARE(stages, quickStages);
        QVERIFY(!calculateButton()->isDown());
        QCOMPARE(form_->model.results.has_value(), shaft == 0);
        if (form_->model.results) {
            const std::vector<TshemPoint>& points = form_->model.results->Shem.records();
            QCOMPARE(points.size(), quickPoints.size());
            QVERIFY(std::memcmp(points.data(), quickPoints.data(),
                                quickPoints.size() * sizeof(TshemPoint)) == 0);
        }
    }

    // The shaft of every kind opened from its file, as the user opens one, and calculated by
    // "Расчет": the window shows exactly what the calculation gives the same shaft. Without its
    // bores the shaft gives another scheme, so a copy that lost them could not pass.
    void aShaftOfEveryKindShowsTheResultsOfItsCalculation() {
        const Shaft every = shaftOfEveryKind();
        const QString file = QDir::current().filePath(QStringLiteral("every.json"));
        writeShaftJson(QFile::encodeName(file).toStdString(), every);
        QVERIFY(form_->openShaftFile(file));
        QCOMPARE(form_->model.shaft, every);
        w<QComboBox>("ComboBox2")->setCurrentIndex(10);  // 0.25 mm
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
        QVERIFY(dialogs_->shown.isEmpty());
        QVERIFY(form_->model.results);

        const CalcOutcome direct = calculate(every, settingsOf(*form_));
        QVERIFY(direct.solved);
        compareResults(*form_->model.results, *direct.results);
        if (QTest::currentTestFailed()) return;
        for (const auto& [panel, text] : direct.statusTexts)
            QCOMPARE(form_->StatusBar1->panelText(panel), QString::fromStdString(text));

        Shaft withoutBores = every;
        withoutBores.Otver = {};
        const CalcOutcome plain = calculate(withoutBores, settingsOf(*form_));
        QVERIFY(plain.solved);
        QVERIFY(!(plain.results->Shem == form_->model.results->Shem));
    }

    // The kinds the window holds but its calculation does not take yet (further supports,
    // distributed loads, masses, the supports' stiffness, the own weight): opened with the rest,
    // the window refuses the shaft as calculate() refuses it, and shows no results.
    // The kinds beyond two rigid supports and point loads, through the window: its results are
    // those calculate() gives the same shaft, the further supports' reactions among them.
    void aShaftBeyondTwoRigidSupportsIsCalculatedAsCalculateDoes() {
        Shaft every = shaftOfEveryKind();
        every.extraSupports.append({Real48(120), Real48(5000), 1});
        every.distributedLoads.append({kVertical, Real48(90), Real48(40), Real48(-2), Real48(-1)});
        every.masses.append({Real48(200), Real48(3)});
        every.supportStiffness = {1, 0, Real48(20000), Real48()};
        every.selfWeight = true;
        const QString file = QDir::current().filePath(QStringLiteral("beyond.json"));
        writeShaftJson(QFile::encodeName(file).toStdString(), every);
        QVERIFY(form_->openShaftFile(file));
        QCOMPARE(form_->model.shaft, every);
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
        QVERIFY2(dialogs_->shown.isEmpty(),
                 qPrintable(dialogs_->texts("error").join(QLatin1Char('\n'))));

        const CalcOutcome direct = calculate(every, settingsOf(*form_));
        QVERIFY(direct.solved);
        QVERIFY(form_->model.results);
        compareResults(*form_->model.results, *direct.results);
        QCOMPARE(form_->model.results->extraReactions.size(), std::size_t{1});
    }

    // The same shaft at the finest step, left to the background from the start: the results the
    // worker worked out on its own copy of the shaft are those calculate() gives the window's
    // shaft on the window's thread.
    void aBackgroundCalculationShowsWhatOneHereGives() {
        QTest::mouseClick(calculateButton(), Qt::LeftButton);  // the runner comes with the first
        form_->model.shaft = shaftOfEveryKind();
        w<QComboBox>("ComboBox2")->setCurrentIndex(0);  // 0.001 mm: 260 000 points
        form_->findChild<CalculationRunner*>()->patience = std::chrono::milliseconds(0);
        QSignalSpy running(form_.get(), &TForm3::calculationRunningChanged);
        calculateToTheEnd();
        QCOMPARE(running.size(), 2);  // it went on in the background
        QVERIFY(dialogs_->shown.isEmpty());
        QVERIFY(form_->model.results);

        const CalcOutcome here = calculate(form_->model.shaft, settingsOf(*form_));
        QVERIFY(here.solved);
        compareResults(*form_->model.results, *here.results);
    }
};

int main(int argc, char** argv) {
    return kordel::test::execInWindowTestFolder<TestBackgroundCalculation>(argc, argv);
}

#include "tst_background_calculation.moc"
