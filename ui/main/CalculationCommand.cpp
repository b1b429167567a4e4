// The calculation command on the window's side: the pressed button, the progress bar, the
// refusals, the reaction texts and the repaint around the solver's calculation sequence, which
// runs in a thread of its own (CalculationRunner). A calculation that ends within the runner's
// patience is finished before the click's handler returns, exactly as one run in place; a longer
// one goes on in the background with the commands that change the shaft or the results held
// disabled, shows how far it has got beside the stage bar, and Esc (also in the summary window)
// or a second click on the pressed button stops it.
#include "model/Objects.h"
#include "solver/Calculation.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/common/Dialogs.h"
#include "ui/main/ActionTable.h"
#include "ui/main/CalculationRunner.h"
#include "ui/main/Main.h"
#include "ui/main/RecentFiles.h"
#include "ui/main/StrengthWindow.h"
#include "ui/main/SummaryWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace kordel {

namespace {

// How long a stop request may take to be honoured before the window goes on waiting in the
// background: the calculation looks at it every few hundred points.
constexpr std::chrono::milliseconds kStopPatience{2000};
// How often a calculation in the background has its progress shown.
constexpr int kProgressEveryMs = 100;

// The stage bar's text beside it: the thousandths of the points the stage under way has done.
QString progressText(int pointsDone) { return TForm3::tr("%1 %, Esc — стоп").arg(pointsDone / 10); }

}  // namespace

CalculationRunner& TForm3::calculation() {
    if (calculation_ == nullptr) {
        calculation_ = new CalculationRunner(this);
        calculation_->setObjectName(QStringLiteral("CalculationRunner"));
        connect(calculation_, &CalculationRunner::stageReached, this,
                [this](int stage) { ProgressBar1->setValue(stage); });
        connect(calculation_, &CalculationRunner::ended, this,
                [this] { guarded([this] { finishCalculation(); }); });
        stopShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        stopShortcut_->setContext(Qt::WindowShortcut);
        stopShortcut_->setEnabled(false);
        connect(stopShortcut_, &QShortcut::activated, this,
                [this] { guarded([this] { stopCalculation(); }); });
        connect(summaryWindow, &SummaryWindow::stopRequested, this,
                [this] { guarded([this] { stopCalculation(); }); });
        // Shown only while a calculation runs in the background, after the tool bar's written
        // controls, so that none of them moves (the further kinds' buttons after them, which
        // are held meanwhile, make room for it).
        auto* progress = new QLabel(ToolBar1);
        progress->setObjectName(QStringLiteral("CalculationProgress"));
        progress->setToolTip(
            tr("Доля точек схемы, пройденных на этапе расчета, который идет сейчас. Esc или "
               "повторное нажатие «Расчет» останавливает расчет."));
        progress->setContentsMargins(8, 0, 4, 0);
        // Before the further kinds' and the strength panels' buttons, which stand after the written
        // controls: a calculation holds them anyway, and the progress keeps its place within the
        // width.
        progressShown_ = furtherButtonsSlot_ ? ToolBar1->insertWidget(furtherButtonsSlot_, progress)
                                             : ToolBar1->addWidget(progress);
        progressShown_->setVisible(false);
        progressLabel_ = progress;
        progressTimer_ = new QTimer(this);
        progressTimer_->setInterval(kProgressEveryMs);
        connect(progressTimer_, &QTimer::timeout, this, [this] { showProgress(); });
    }
    return *calculation_;
}

bool TForm3::calculationRunning() const { return !heldCommands_.empty(); }

void TForm3::showProgress() {
    if (!calculation_ || !calculation_->running()) return;
    const CalculationRunner::Progress p = calculation_->progress();
    progressLabel_->setText(progressText(p.pointsDone));
    progressLabel_->setAccessibleName(tr("Ход расчета: %1").arg(progressLabel_->text()));
    summaryWindow->progressed(p.stage, p.pointsDone);
}

void TForm3::ToolButton6Click() {
    if (calculationRunning()) {
        stopCalculation();
        return;
    }
    CalculationRunner& runner = calculation();
    ToolButton6->setDown(true);
    ToolButton6->repaint();
    // The previous results are discarded at the start; they never outlive a failed calculation.
    model.results.reset();
    model.along.reset();
    summaryWindow->calculationStarted();
    // The strength check beside it takes the grade's data and the settings as they are now.
    const StrengthInputs strength = strengthWindow->inputs();
    strengthWindow->calculationStarted();
    try {
        // The grade's density, where its strength data give one, for the own weight and the
        // critical speed, as the calculator takes it.
        runner.start(model.shaft,
                     CalcSettings{model.Shag, model.ModulUpr, settings.resultants,
                                  localeDecimalSeparator(), Panel7->density()},
                     strength);
    } catch (...) {
        ToolButton6->setDown(false);  // no thread to be had: reported as any failure
        throw;
    }
    const bool quick = runner.waitFor(runner.patience, [this](int stage) {
        ProgressBar1->setValue(stage);
        ProgressBar1->repaint();
    });
    if (quick) {
        finishCalculation();
    } else {
        holdCommandsWhileCalculating(true);
    }
}

void TForm3::stopCalculation() {
    if (!calculationRunning()) return;
    CalculationRunner& runner = calculation();
    runner.requestStop();
    // The stop is honoured within milliseconds; the end then comes at once, not from the loop.
    if (runner.waitFor(kStopPatience, [this](int stage) { ProgressBar1->setValue(stage); })) {
        finishCalculation();
    }
}

void TForm3::holdCommandsWhileCalculating(bool hold) {
    if (hold) {
        // Everything through which the shaft, the step, the modulus or the results could change,
        // as the table of commands marks it; ToolButton6 stays, to stop the calculation.
        QList<QObject*> held;
        for (const QString& name : heldWhileCalculating()) {
            if (QObject* o = findChild<QObject*>(name)) held.append(o);
        }
        if (recentFiles) {
            for (QAction* item : recentFiles->items()) held.append(item);
        }
        for (QObject* o : held) {
            if (auto* w = qobject_cast<QWidget*>(o)) {
                heldCommands_.emplace_back(w, !w->testAttribute(Qt::WA_ForceDisabled));
                w->setEnabled(false);
            } else if (auto* a = qobject_cast<QAction*>(o)) {
                heldCommands_.emplace_back(a, a->isEnabled());
                a->setEnabled(false);
            }
        }
        stopShortcut_->setEnabled(true);
        showProgress();
        progressShown_->setVisible(true);
        progressTimer_->start();
        emit calculationRunningChanged(true);
        return;
    }
    stopShortcut_->setEnabled(false);
    progressTimer_->stop();
    progressShown_->setVisible(false);
    for (const auto& [o, enabled] : heldCommands_) {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            w->setEnabled(enabled);
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            a->setEnabled(enabled);
        }
    }
    heldCommands_.clear();
    emit calculationRunningChanged(false);
}

void TForm3::finishCalculation() {
    CalculationRunner::End end = calculation().take();
    // Released however the calculation ended; a thrown failure is reported after this.
    const auto release = [this] {
        if (calculationRunning()) holdCommandsWhileCalculating(false);
        ToolButton6->setDown(false);
        ProgressBar1->setValue(0);
    };
    if (end.stopped) {
        const QString why = tr("расчет остановлен.");
        summaryWindow->calculationEnded(why);
        strengthWindow->calculationEnded(why);
        release();
        return;
    }
    if (end.failure) {
        QString why = tr("расчет прерван ошибкой.");
        try {
            std::rethrow_exception(end.failure);
        } catch (const std::exception& e) {
            why = tr("расчет прерван ошибкой: %1.").arg(QString::fromUtf8(e.what()));
        } catch (...) {
        }
        summaryWindow->calculationEnded(why);
        strengthWindow->calculationEnded(why);
        release();
        std::rethrow_exception(end.failure);
    }
    CalcOutcome& outcome = end.outcome;
    if (!outcome.solved) {
        QStringList refusals;
        for (const Message& refusal : outcome.refusals) {
            refusals << QString::fromStdString(refusal.text());
        }
        const QString why = tr("расчет не проведен: %1.").arg(refusals.join(QStringLiteral("; ")));
        summaryWindow->calculationEnded(why);
        strengthWindow->calculationEnded(why);
    }
    for (const Message& refusal : outcome.refusals) {
        dialogs().error(QString::fromStdString(refusal.text()));
    }
    if (outcome.solved) {
        model.results = std::move(outcome.results);
        for (const auto& [panel, text] : outcome.statusTexts) {
            StatusBar1->setPanelText(panel, QString::fromStdString(text));
        }
        model.along = std::move(end.strength.along);
        Panel2->calculated();
        summaryWindow->calculated(end.summary);
        strengthWindow->calculated(end.strength);
        repaintViews();
        ProgressBar1->setValue(4);
    }
    release();
}

}  // namespace kordel
