// "Проверка прочности" reached from the menu "Расчет": the check of the calculated shaft worked
// out beside the calculation, following it and the edits after it, its settings typed with either
// decimal separator (a refused value said in the window), and a grade the materials table has no
// strength data for: the values asked for, taken for the run or written into the table.
#include "files/MaterialStrength.h"
#include "files/MaterialTable.h"
#include "model/Objects.h"
#include "tests/support/FindChild.h"
#include "tests/support/GearboxShaft.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/StrengthGrade.h"
#include "tests/support/WindowTestFolder.h"
#include "ui/main/Main.h"
#include "ui/main/ShaftCommands.h"
#include "ui/main/StrengthBeside.h"
#include "ui/main/StrengthRows.h"
#include "ui/main/StrengthWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace kordel;
using kordel::test::findByName;

class TestStrengthWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RecordingDialogs> dialogs_;
    std::unique_ptr<TForm3> form_;
    QString shippedTable_;  // a copy of the working folder's table, put back after each test

    template <class T>
    T* w(QWidget* in, const char* name) {
        return findByName<T>(in, QString::fromLatin1(name));
    }
    StrengthWindow* open() {
        w<QAction>(form_.get(), "StrengthItem")->trigger();
        auto* s = form_->strengthWindow;
        return s && s->isVisible() ? s : nullptr;
    }
    void chooseGrade(const QString& grade) {
        auto* box = w<QComboBox>(form_.get(), "ComboBox1");
        const int at = box->findText(grade);
        QVERIFY(at >= 0);
        box->setCurrentIndex(at);
    }
    void calculateGearbox() {
        form_->model.shaft = test::gearboxShaft();
        QTest::mouseClick(w<QToolButton>(form_.get(), "ToolButton6"), Qt::LeftButton);
        QVERIFY(form_->model.results);
    }
    static QStringList column(QTableWidget* t, int c) {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r) out << t->item(r, c)->text();
        return out;
    }
    static QString number(long double v) {
        return QString::fromStdString(formatGeneral(v, 4, ','));
    }
    // The check of the window's results as the solver gives it for these inputs.
    ShaftStrength direct(const StrengthInputs& inputs) {
        const Results& r = *form_->model.results;
        StrengthBeside b =
            strengthBeside(form_->model.shaft, CalcSettings{r.Shem.step, r.ModulUpr, false, ','},
                           r.Shem.count(), inputs);
        return b.outcome.strength.value();
    }

private slots:
    void initTestCase() {
        shippedTable_ = QDir::current().filePath(QStringLiteral("material.shipped"));
        QVERIFY(QFile::copy(QStringLiteral("material.dbf"), shippedTable_));
    }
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
        QFile::remove(QStringLiteral("material.dbf"));
        QVERIFY(QFile::copy(shippedTable_, QStringLiteral("material.dbf")));
    }

    void theItemFollowsTheSummaryWithItsShortcut() {
        const QList<QAction*> items = w<QMenu>(form_.get(), "CalcMenu")->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[1]->objectName(), QStringLiteral("SummaryItem"));
        QCOMPARE(items[2]->text().remove(QLatin1Char('&')), QStringLiteral("Проверка прочности"));
        QCOMPARE(items[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        StrengthWindow* s = open();
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("Проверка прочности"));
        QVERIFY(!s->isModal());
        QCOMPARE(w<QLabel>(s, "StrengthState")->text(),
                 QStringLiteral("Результатов нет: проведите расчет."));
        QCOMPARE(w<QTableWidget>(s, "SectionsTable")->rowCount(), 0);
    }

    // The gearbox shaft in steel 45: the sections are those the solver finds, with its numbers,
    // and the window lets go of them when the results go.
    void itShowsTheCheckOfEachCalculation() {
        StrengthWindow* s = open();
        chooseGrade(QStringLiteral("Ст 45"));
        calculateGearbox();
        const ShaftStrength expected = direct(s->inputs());
        auto* sections = w<QTableWidget>(s, "SectionsTable");
        QCOMPARE(sections->rowCount(), static_cast<int>(expected.sections.size()));
        QVERIFY(column(sections, 0).contains(QStringLiteral("90")));  // the gear's keyway
        QVERIFY(column(sections, 0).contains(QStringLiteral("20")));  // the coupling's keyway
        for (int r = 0; r < sections->rowCount(); ++r) {
            const SectionCheck& c = expected.sections[static_cast<std::size_t>(r)].check;
            QCOMPARE(sections->item(r, 0)->text(),
                     number(expected.sections[static_cast<std::size_t>(r)].z));
            QCOMPARE(sections->item(r, 4)->text(), number(c.nominal.sigmaEq));
            QCOMPARE(sections->item(r, 9)->text(), number(c.fatigue.s));
        }
        // The keyway's factors are the user's Kσ = 2, Kτ = 1,9 over the size factor, said so.
        auto* factors = w<QTableWidget>(s, "FactorsTable");
        const int at90 = static_cast<int>(column(factors, 0).indexOf(QStringLiteral("90")));
        QVERIFY(at90 >= 0);
        const ConcentrationFactors& k =
            expected.sections[static_cast<std::size_t>(at90)].check.factors;
        QCOMPARE(factors->item(at90, 5)->text(), number(k.kSigmaOverKd));
        QVERIFY(k.kSigmaOverKd > 2 && k.kTauOverKd > 1.9);
        QVERIFY(factors->item(at90, 12)->text().startsWith(
            QStringLiteral("Kσ, Kτ заданы пользователем")));
        QVERIFY(w<QLabel>(s, "StaticVerdict")->text().startsWith(QStringLiteral("Статическая")));
        QVERIFY(w<QLabel>(s, "FatigueVerdict")->text().endsWith(QStringLiteral("в норме")));

        // An edit keeps the check, marked as the shaft's before it.
        form_->shaftCommands().addForce(kVertical, Real48(-500), Real48(30));
        form_->repaintViews();  // as the force panel's "Добавить" does
        QVERIFY(form_->model.results);
        QVERIFY(w<QLabel>(s, "StrengthState")
                    ->text()
                    .startsWith(QStringLiteral("Вал изменен после расчета")));
        QCOMPARE(sections->rowCount(), static_cast<int>(expected.sections.size()));
        form_->shaftCommands().clear();
        QVERIFY(
            w<QLabel>(s, "StrengthState")->text().startsWith(QStringLiteral("Результатов нет")));
        QCOMPARE(sections->rowCount(), 0);
    }

    void settingsTakeEitherSeparatorAndSayWhatTheyRefuse_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("taken");     // the value in force after it
        QTest::addColumn<QString>("refusal");  // empty: accepted
        QTest::newRow("Kп with a comma") << "Overload"
                                         << "1,25" << 1.25 << "";
        QTest::newRow("Kп with a point") << "Overload"
                                         << "1.25" << 1.25 << "";
        QTest::newRow("Kп zero") << "Overload"
                                 << "0" << 1.0
                                 << "Значение «0» не принято: коэффициент перегрузки Kп = 0 "
                                    "должен быть больше нуля. Действует 1.";
        QTest::newRow("[s] not a number")
            << "AllowableFatigue"
            << "1,5x" << 1.5 << "Значение «1,5x» не принято: это не число. Действует 1,5.";
        QTest::newRow("KV below zero") << "Hardening"
                                       << "-1" << 1.0 << "*";
    }
    void settingsTakeEitherSeparatorAndSayWhatTheyRefuse() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, taken);
        QFETCH(QString, refusal);
        StrengthWindow* s = open();
        chooseGrade(QStringLiteral("Ст 45"));
        calculateGearbox();
        const double sTBefore = s->shown().strength->sections[0].check.sT;
        auto* edit = w<QLineEdit>(s, field.toLatin1().constData());
        edit->setText(typed);
        emit edit->returnPressed();
        s->waitForRecheck();
        auto* message = w<QLabel>(s, "SettingsMessage");
        const StrengthSettings& now = s->settings();
        const double inForce =
            field == QLatin1String("Overload")
                ? now.kp
                : (field == QLatin1String("Hardening") ? now.kv : now.allowableFatigue);
        QCOMPARE(inForce, taken);
        if (refusal.isEmpty()) {
            QVERIFY(message->isHidden());
            QCOMPARE(edit->text(), QStringLiteral("1,25"));
            // The calculated shaft checked again: sT falls as the peak load rises.
            const StrengthWindow::Shown shown = s->shown();
            QVERIFY(shown.strength);
            QCOMPARE(shown.settings.kp, 1.25);
            QVERIFY(qAbs(shown.strength->sections[0].check.sT * 1.25 - sTBefore) < 1e-9 * sTBefore);
        } else {
            QVERIFY(!message->isHidden());
            if (refusal != QLatin1String("*")) QCOMPARE(message->text(), refusal);
            QCOMPARE(edit->text(), typed);  // left to be mended
            QCOMPARE(s->shown().strength->sections[0].check.sT, sTBefore);
        }
    }

    // A table as the written program makes it: the grade has no strength data. The window says
    // which values are missing and takes them, for the run or into the table.
    void aGradeWithoutStrengthDataAsksForIt_data() {
        QTest::addColumn<bool>("intoTable");
        QTest::newRow("for the run") << false;
        QTest::newRow("into the table") << true;
    }
    void aGradeWithoutStrengthDataAsksForIt() {
        QFETCH(bool, intoTable);
        form_.reset();
        QFile::remove(QStringLiteral("material.dbf"));
        createMaterialTable("material.dbf", CodePage::Cp866);
        {
            MaterialTable t;
            t.open("material.dbf");
            const int row = t.appendBlank();
            t.setText(row, 0, "Ст 45");
            t.setNumber(row, 1, 200000);
        }
        form_ = std::make_unique<TForm3>();
        form_->show();
        StrengthWindow* s = open();
        calculateGearbox();
        QCOMPARE(w<QLabel>(s, "StrengthState")->text(),
                 QStringLiteral("Проверка прочности не проведена: для марки «Ст 45» нет данных "
                                "прочности: σв, σт, σ-1, τ-1, ψσ, ψτ."));
        QVERIFY(
            w<QLabel>(s, "GradeMessage")->text().startsWith(QStringLiteral("Для марки «Ст 45»")));
        QVERIFY(!w<QPushButton>(s, "UseForRun")->isHidden());

        // A value refused is said, and nothing taken.
        const GradeStrength g = test::steel45();
        const std::pair<const char*, double> values[] = {
            {"GradeSigmaV", g.sigmaV}, {"GradeSigmaT", g.sigmaT},     {"GradeSigmaM1", g.sigmaM1},
            {"GradeTauM1", g.tauM1},   {"GradePsiSigma", g.psiSigma}, {"GradePsiTau", g.psiTau}};
        for (const auto& [name, v] : values) {
            w<QLineEdit>(s, name)->setText(QString::number(v, 'g', 6).replace('.', ','));
        }
        w<QLineEdit>(s, "GradeTauM1")->setText(QStringLiteral("-1"));
        QTest::mouseClick(w<QPushButton>(s, intoTable ? "WriteToTable" : "UseForRun"),
                          Qt::LeftButton);
        QVERIFY(w<QLabel>(s, "GradeMessage")->text().startsWith(QStringLiteral("τ-1 не принято")));
        QVERIFY(!s->shown().strength);

        w<QLineEdit>(s, "GradeTauM1")->setText(QStringLiteral("176.4"));  // a point will do
        QTest::mouseClick(w<QPushButton>(s, intoTable ? "WriteToTable" : "UseForRun"),
                          Qt::LeftButton);
        s->waitForRecheck();
        const StrengthWindow::Shown shown = s->shown();
        QVERIFY(shown.strength);
        QCOMPARE(shown.data.tauM1, 176.4);
        QVERIFY(w<QTableWidget>(s, "SectionsTable")->rowCount() > 0);
        // The next calculation takes them as well.
        QTest::mouseClick(w<QToolButton>(form_.get(), "ToolButton6"), Qt::LeftButton);
        QVERIFY(s->shown().strength);

        form_.reset();  // the table closed
        MaterialTable t;
        t.open("material.dbf");
        const GradeStrengthRead read = readGradeStrength(t, 0);
        if (intoTable) {
            // The six the check takes; Poisson's ratio and the density stay unknown.
            QCOMPARE(read.missing,
                     (std::vector<GradeValue>{GradeValue::Poisson, GradeValue::Density}));
            QCOMPARE(read.data.sigmaM1, g.sigmaM1);
        } else {
            QCOMPARE(read.missing.size(), kGradeValueCount);  // the table untouched
        }
    }
};

int main(int argc, char** argv) {
    return kordel::test::execInWindowTestFolder<TestStrengthWindow>(argc, argv);
}

#include "tst_strength_window.moc"
