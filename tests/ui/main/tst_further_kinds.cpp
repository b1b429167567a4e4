// The further kinds in the main window: their panels reached from "Панели" and the tool bar after
// the written ones, each "Добавить" one undo step named from the kinds' table, the refusals of
// what an element cannot be, the supports' stiffness and the own weight, saving such a shaft
// (offered as its JSON description), and a shaft on three elastic supports calculated, read
// under the cursor and summarised with its critical speed.
#include "files/ShaftJson.h"
#include "model/ElementKinds.h"
#include "model/Numbers.h"
#include "model/Objects.h"
#include "solver/Calculation.h"
#include "solver/ExactSolver.h"
#include "tests/support/FindChild.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShaftText.h"
#include "tests/support/WindowTestFolder.h"
#include "ui/main/EntryPanels.h"
#include "ui/main/Main.h"
#include "ui/main/ShaftCommands.h"
#include "ui/main/ShaftHistory.h"
#include "ui/main/SummaryRows.h"
#include "ui/main/SummaryWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>
#include <functional>
#include <memory>

using namespace kordel;
using kordel::test::findByName;

namespace {

// A shaft on three elastic supports with a distributed load, two masses and its own weight, and a
// force in the horizontal plane: A and B of the written list with their stiffness, a further
// elastic support between them.
Shaft threeSupportShaft() {
    Shaft s;
    s.Cilinders.Add(0, 40, 30, 30, 0);
    s.Cilinders.Add(0, 160, 40, 40, 0);
    s.Cilinders.Add(0, 40, 30, 30, 0);
    s.Opor.Add(20);
    s.Opor.Add(220);
    s.supportStiffness = {1, 1, 200000, 200000};
    s.extraSupports.append({120, 100000, 1});
    s.distributedLoads.append({kVertical, 50, 40, -5, -10});
    s.masses.append({70, 10});
    s.masses.append({170, 6});
    s.Forces.Add(kHorizontal, -500, 170);
    s.selfWeight = true;
    return s;
}

// Each further panel with its item of "Панели", its tool button and its group box.
struct PanelNames {
    const char* item;
    const char* button;
    const char* box;
};
constexpr PanelNames kPanels[] = {
    {"ExtraSupportItem", "ExtraSupportButton", "ExtraSupportBox"},
    {"DistributedLoadItem", "DistributedLoadButton", "DistributedLoadBox"},
    {"MassItem", "MassButton", "MassBox"},
    {"SupportStiffnessItem", "SupportStiffnessButton", "SupportStiffnessBox"},
};

}  // namespace

class TestFurtherKinds : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RecordingDialogs> dialogs_;
    std::unique_ptr<TForm3> form_;

    template <class T>
    T* w(const char* name) {
        return findByName<T>(form_.get(), QString::fromLatin1(name));
    }
    void setText(const char* field, const QString& text) { w<QLineEdit>(field)->setText(text); }
    void click(const char* button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
    QString lastStep() const { return form_->history->stack()->undoText(); }
    // Puts `shaft` in the window through the shaft commands (an undo step, as a user's edit).
    void give(const Shaft& shaft) {
        form_->shaftCommands().clear();
        form_->model.shaft = shaft;
        form_->EnableCommands(!shaft.Cilinders.empty());
    }
    void calculateInWindow() {
        QTest::mouseClick(w<QToolButton>("ToolButton6"), Qt::LeftButton);
        QVERIFY(form_->model.results);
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

    // The written window is as written until the new panels are used: their items follow the
    // written ones of "Панели" after a separator, their buttons the written ones of the tool bar,
    // and all their boxes are closed.
    void panelsFollowTheWrittenItemsAndButtons() {
        QStringList items;
        for (QAction* a : w<QMenu>("PanelsMenu")->actions()) {
            items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        }
        QCOMPARE(items, (QStringList{"N13", "N39", "N14", "N15", "N16", "-", "ExtraSupportItem",
                                     "DistributedLoadItem", "MassItem", "SupportStiffnessItem", "-",
                                     "TorquesItem", "AxialForcesItem", "ConcentratorsItem"}));
        QStringList buttons;
        for (QAction* a : form_->ToolBar1->actions()) {
            if (auto* b = qobject_cast<QToolButton*>(form_->ToolBar1->widgetForAction(a))) {
                buttons << b->objectName();
            }
        }
        QCOMPARE(buttons.mid(buttons.indexOf(QStringLiteral("ToolButton11"))),
                 (QStringList{"ToolButton11", "ExtraSupportButton", "DistributedLoadButton",
                              "MassButton", "SupportStiffnessButton"}));
        QVERIFY(form_->Panel1->isHidden());
        for (const PanelNames& p : kPanels) QVERIFY2(w<QGroupBox>(p.box)->isHidden(), p.box);
    }

    // Item and button open and close the same box, marked and pressed while it shows; the
    // commands need a shaft, as the written panels' do.
    void eachPanelOpensAndClosesWithItsItemAndButton() {
        for (const PanelNames& p : kPanels) {
            auto* item = w<QAction>(p.item);
            auto* button = w<QToolButton>(p.button);
            auto* box = w<QGroupBox>(p.box);
            item->trigger();
            QVERIFY2(box->isVisible() && item->isChecked() && button->isChecked(), p.box);
            QVERIFY(form_->Panel1->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY2(box->isHidden() && !item->isChecked() && !button->isChecked(), p.box);
            QVERIFY2(form_->Panel1->isHidden(), p.box);
        }
        form_->shaftCommands().clear();
        for (const PanelNames& p : kPanels) {
            QVERIFY2(!w<QAction>(p.item)->isEnabled() && !w<QToolButton>(p.button)->isEnabled(),
                     p.item);
        }
    }

    // "Добавить" appends the element as its fields give it, one step named from the kinds' table,
    // which "Отменить" takes back.
    void eachAddIsOneStepNamedFromTheKindsTable() {
        struct Case {
            const char* item;
            std::function<void()> fill;
            const char* add;
            std::string_view step;
            std::function<bool(const Shaft&)> added;
        };
        const Case cases[] = {
            {"ExtraSupportItem", [this] { setText("ExtraSupportZ", "120"); }, "ExtraSupportAdd",
             kExtraSupportKind.addStep,
             [](const Shaft& s) {
                 return s.extraSupports.count() == 1 &&
                        s.extraSupports[0] == ExtraSupportRec{120, 0, 0};
             }},
            {"ExtraSupportItem",
             [this] {
                 w<QCheckBox>("ExtraSupportElastic")->setChecked(true);
                 setText("ExtraSupportStiffness", "2500,5");
             },
             "ExtraSupportAdd", kExtraSupportKind.addStep,
             [](const Shaft& s) {
                 return s.extraSupports.count() == 2 &&
                        s.extraSupports[1] == ExtraSupportRec{120, 2500.5L, 1};
             }},
            {"DistributedLoadItem",
             [this] {
                 setText("DistributedLoadZ", "30");
                 setText("DistributedLoadL", "12,5");
                 setText("DistributedLoadQ1", "-2");
                 setText("DistributedLoadQ2", "0");
                 w<QRadioButton>("DistributedLoadHorizontal")->setChecked(true);
             },
             "DistributedLoadAdd", kDistributedLoadKind.addStep,
             [](const Shaft& s) {
                 return s.distributedLoads.count() == 1 &&
                        s.distributedLoads[0] == DistributedLoadRec{kHorizontal, 30, 12.5L, -2, 0};
             }},
            {"MassItem",
             [this] {
                 setText("MassZ", "55");
                 setText("MassM", "3,25");
             },
             "MassAdd", kMassKind.addStep,
             [](const Shaft& s) {
                 return s.masses.count() == 1 && s.masses[0] == MassRec{55, 3.25L};
             }},
        };
        for (const Case& c : cases) {
            if (w<QAction>(c.item)->isChecked() == false) w<QAction>(c.item)->trigger();
            c.fill();
            const Shaft before = form_->model.shaft;
            click(c.add);
            QVERIFY2(c.added(form_->model.shaft), c.add);
            QCOMPARE(lastStep(), QString::fromUtf8(c.step.data(), qsizetype(c.step.size())));
            form_->undoAction->trigger();
            QCOMPARE(form_->model.shaft, before);
            form_->redoAction->trigger();
        }
        QVERIFY(dialogs_->shown.isEmpty());
    }

    // What an element cannot be is refused with a message saying why; nothing is added and no
    // step is taken.
    void refusalsSayWhyAndAddNothing() {
        struct Case {
            const char* item;
            const char* field;
            const char* text;
            const char* add;
            const char* message;
        };
        const Case cases[] = {
            {"ExtraSupportItem", "ExtraSupportZ", "-1", "ExtraSupportAdd",
             "Координата Z не может быть отрицательной"},
            {"ExtraSupportItem", "ExtraSupportStiffness", "0", "ExtraSupportAdd",
             "Жесткость опоры должна быть больше нуля"},
            {"DistributedLoadItem", "DistributedLoadL", "0", "DistributedLoadAdd",
             "Длина нагрузки должна быть больше нуля"},
            {"DistributedLoadItem", "DistributedLoadQ1", "0", "DistributedLoadAdd",
             "Нагрузка не задана: q1 и q2 равны нулю"},
            {"MassItem", "MassM", "-2", "MassAdd", "Масса должна быть больше нуля"},
            {"MassItem", "MassM", "0", "MassAdd", "Масса должна быть больше нуля"},
        };
        w<QCheckBox>("ExtraSupportElastic")->setChecked(true);
        setText("DistributedLoadQ2", "0");
        const Shaft before = form_->model.shaft;
        const int steps = form_->history->stack()->count();
        for (const Case& c : cases) {
            if (!w<QAction>(c.item)->isChecked()) w<QAction>(c.item)->trigger();
            const QString kept = w<QLineEdit>(c.field)->text();
            setText(c.field, QString::fromLatin1(c.text));
            dialogs_->clear();
            click(c.add);
            QCOMPARE(dialogs_->texts("message"), QStringList{QString::fromUtf8(c.message)});
            setText(c.field, kept);
        }
        QCOMPARE(form_->model.shaft, before);
        QCOMPARE(form_->history->stack()->count(), steps);
        // A field that is not a number is the general error reporting, as in the written panels.
        setText("MassM", "1-2");
        dialogs_->clear();
        click("MassAdd");
        QCOMPARE(dialogs_->texts("failure"),
                 QStringList{QStringLiteral("'1-2' is not a valid floating point value")});
        QCOMPARE(form_->model.shaft, before);
    }

    // The written support panel keeps its rule: a third support through it is refused, whatever
    // further supports the shaft has.
    void theWrittenSupportPanelStillTakesTwo() {
        w<QAction>("ExtraSupportItem")->trigger();
        click("ExtraSupportAdd");
        QCOMPARE(form_->model.shaft.extraSupports.count(), 1);
        QCOMPARE(form_->model.shaft.Opor.count(), 2);  // sample 1
        form_->ToolButton8->click();
        click("Button5");
        QCOMPARE(dialogs_->texts("message"), QStringList{QStringLiteral("Слишком много опор")});
        QCOMPARE(form_->model.shaft.Opor.count(), 2);
    }

    // "Задать" sets the stiffness of A and B and the own weight in one step; a stiffness that is
    // not above zero is refused naming the support; the panel shows the shaft's values again
    // after an undo.
    void supportsStiffnessAndWeightAreOneStep() {
        w<QAction>("SupportStiffnessItem")->trigger();
        auto* a = w<QCheckBox>("StiffnessAElastic");
        auto* weight = w<QCheckBox>("SelfWeight");
        QVERIFY(!a->isChecked() && !weight->isChecked());  // sample 1: rigid, no weight
        QVERIFY(!w<QLineEdit>("StiffnessA")->isEnabled());
        a->setChecked(true);
        setText("StiffnessA", "150000");
        weight->setChecked(true);
        click("SupportStiffnessApply");
        QCOMPARE(form_->model.shaft.supportStiffness, (SupportStiffness{1, 0, 150000, 0}));
        QVERIFY(form_->model.shaft.selfWeight);
        QCOMPARE(lastStep(), QStringLiteral("изменение жесткости опор и собственного веса"));
        // Nothing changed: no step.
        const int steps = form_->history->stack()->count();
        click("SupportStiffnessApply");
        QCOMPARE(form_->history->stack()->count(), steps);

        w<QCheckBox>("StiffnessBElastic")->setChecked(true);
        setText("StiffnessB", "-5");
        click("SupportStiffnessApply");
        QCOMPARE(dialogs_->texts("message"),
                 QStringList{QStringLiteral("Жесткость опоры B должна быть больше нуля")});
        QCOMPARE(form_->model.shaft.supportStiffness, (SupportStiffness{1, 0, 150000, 0}));

        form_->undoAction->trigger();
        QVERIFY(!a->isChecked() && !weight->isChecked());
        QCOMPARE(form_->model.shaft.supportStiffness, SupportStiffness{});
    }

    // A shaft a shaft file cannot hold is not written as .val: the window says what the file
    // cannot hold and offers the description beside it; Yes saves that, No keeps everything.
    void savingAsValOffersTheDescription_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes saves the description") << true;
        QTest::newRow("No writes nothing") << false;
    }
    void savingAsValOffersTheDescription() {
        QFETCH(bool, yes);
        QTemporaryDir folder;
        const QString val = folder.filePath(QStringLiteral("вал.val"));
        const QString json = folder.filePath(QStringLiteral("вал.json"));
        give(threeSupportShaft());
        const QString caption = form_->windowTitle();
        dialogs_->fileAnswers.push_back(val);
        dialogs_->confirmAnswers.push_back(yes);
        QTest::mouseClick(form_->ToolButton9, Qt::LeftButton);
        const QStringList asked = dialogs_->texts("confirm");
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].startsWith(QStringLiteral("Нельзя сохранить ") + val +
                                    QStringLiteral(": файл вала (.val) не хранит ")));
        QVERIFY(asked[0].contains(QStringLiteral("промежуточные опоры")));
        QVERIFY(asked[0].endsWith(QStringLiteral("Сохранить вал в описании JSON ") + json +
                                  QStringLiteral("?")));
        QVERIFY(!QFile::exists(val));
        if (yes) {
            QCOMPARE(readShaftJson(QFile::encodeName(json).toStdString()), threeSupportShaft());
            QVERIFY(!form_->history->modified());
            QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов — вал.json"));
        } else {
            QVERIFY(!QFile::exists(json));
            QVERIFY(form_->history->modified());
            QCOMPARE(form_->windowTitle(), caption);
        }
        QVERIFY(dialogs_->texts("failure").isEmpty());

        // Once more when the description exists: the question says it will be replaced.
        dialogs_->clear();
        QFile existing(json);
        QVERIFY(existing.open(QIODevice::WriteOnly | QIODevice::Append));
        existing.close();
        dialogs_->fileAnswers.push_back(val);
        dialogs_->confirmAnswers.push_back(false);
        QTest::mouseClick(form_->ToolButton9, Qt::LeftButton);
        QVERIFY(dialogs_->texts("confirm").value(0).endsWith(
            QStringLiteral("? Такой файл уже есть: он будет заменен.")));
    }

    // The shaft of the screenshots, calculated in the window: the status bar shows A and B as the
    // calculation writes them, the diagrams are drawn, the readout reads the exact points, and the
    // summary shows the critical speed at the chosen grade's density, the further support's
    // reactions, and why there is no step error.
    void aShaftOnThreeElasticSupportsIsCalculatedAndSummarised() {
        give(threeSupportShaft());
        SummaryWindow* summary = form_->summaryWindow;
        form_->summaryItem->trigger();
        calculateInWindow();
        const Results& results = *form_->model.results;
        QVERIFY(results.exact);
        QCOMPARE(results.extraReactions.size(), std::size_t{1});
        // The grade's density (the shipped table's first grade carries 7800 kg/m³), not steel's.
        QCOMPARE(static_cast<double>(results.density), 7800.0);

        CalcSettings settings{form_->model.Shag, form_->model.ModulUpr, false, ','};
        settings.density = 7800.0L;
        const CalcOutcome outcome = calculate(form_->model.shaft, settings);
        QVERIFY(outcome.solved);
        for (const auto& [panel, text] : outcome.statusTexts) {
            QCOMPARE(form_->StatusBar1->panelText(panel), QString::fromStdString(text));
        }

        // The diagrams of both planes are drawn (and give the readout its spacing).
        QImage shown = form_->Panel2->visibleImage(/*vertical=*/true);
        QVERIFY(!shown.isNull());
        form_->Panel2->visibleImage(/*vertical=*/false);
        const Real48 pointStep = form_->Panel2->PointStep[kVerticalView];
        QVERIFY(pointStep > 0);
        const int x = 10 + static_cast<int>(std::lround(120 * pointStep.value()));
        form_->Panel2->PaintBox1MouseMove(/*vertical=*/true, x);
        const auto i = static_cast<std::size_t>(Round((x - 10) / pointStep.value()));
        const QString fi =
            QString::fromStdString(formatGeneral(results.Shem[i].FiX * 1000.0L, 4, ','));
        QCOMPARE(form_->StatusBar2->panelText(1), QStringLiteral("Fi X: ") + fi + "мкм");

        const CriticalSpeedOutcome speed = criticalSpeedOf(form_->model.shaft, settings);
        QVERIFY(speed.speed);
        const QStringList lines = w<QLabel>("CriticalSpeed")->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("Критическая частота вращения по Рэлею: %1 об/мин")
                               .arg(std::llround(speed.speed->rayleighRpm)));
        QCOMPARE(lines[1], QStringLiteral("Критическая частота вращения по Донкерли: %1 об/мин")
                               .arg(std::llround(speed.speed->dunkerleyRpm)));
        QVERIFY(speed.speed->dunkerleyRpm < speed.speed->rayleighRpm);
        const long double spread =
            (speed.speed->rayleighRpm - speed.speed->dunkerleyRpm) / speed.speed->rayleighRpm * 100;
        QCOMPARE(lines[2],
                 QStringLiteral("Первая критическая частота вращения лежит между ними: %1 об/мин … "
                                "%2 об/мин (разница %3 %).")
                     .arg(std::llround(speed.speed->dunkerleyRpm))
                     .arg(std::llround(speed.speed->rayleighRpm))
                     .arg(QString::fromStdString(formatGeneral(spread, 4, ','))));
        QCOMPARE(lines[3], QStringLiteral("По Донкерли — оценка снизу, по Рэлею — сверху. Масса "
                                          "вала взята по плотности 7800 кг/м³."));

        QCOMPARE(w<QLabel>("StepErrorX")->text(),
                 QStringLiteral("Погрешности шага нет: точки схемы - точное решение. Вал с "
                                "промежуточными или упругими опорами, распределенными нагрузками, "
                                "массами или собственным весом рассчитывается точно, а не по "
                                "шагам."));
        QVERIFY(w<QLabel>("StepErrorY")->isHidden());
        const std::vector<std::pair<std::string, std::string>> extra =
            extraReactionTexts(results.extraReactions, false, ',');
        QCOMPARE(
            w<QLabel>("ExtraReactions")->text(),
            QStringLiteral("Реакции промежуточных опор:\nПромежуточная опора 0 (z = 120 мм): ") +
                QString::fromStdString(extra[0].first + ", " + extra[0].second));
        QVERIFY(summary->isVisible());
    }
};

int main(int argc, char** argv) {
    return kordel::test::execInWindowTestFolder<TestFurtherKinds>(argc, argv);
}

#include "tst_further_kinds.moc"
