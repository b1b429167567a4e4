// The calculation command on the window's side: the pressed button, the progress bar, the
// refusals, the reaction texts and the repaint around the solver's calculation sequence.
#include "model/Objects.h"
#include "solver/Calculation.h"
#include "ui/common/Dialogs.h"
#include "ui/main/EntryPanels.h"
#include "ui/main/Main.h"
#include "ui/main/SummaryWindow.h"

#include <QProgressBar>
#include <QToolButton>

namespace kordel {

namespace {

// Holds ToolButton6 down and the progress bar moving for one calculation; releases the button
// and sets the bar to 0 however the calculation ends, a thrown failure included.
class CalculationRun {
public:
    CalculationRun(QToolButton* button, QProgressBar* progress)
        : button_(button), progress_(progress) {
        button_->setDown(true);
        button_->repaint();
    }
    ~CalculationRun() {
        button_->setDown(false);
        progress_->setValue(0);
    }
    CalculationRun(const CalculationRun&) = delete;
    CalculationRun& operator=(const CalculationRun&) = delete;

private:
    QToolButton* button_;
    QProgressBar* progress_;
};

}  // namespace

void TForm3::ToolButton6Click() {
    const CalculationRun run(ToolButton6, ProgressBar1);
    const CalcOutcome outcome =
        Calculate(settings.resultants, localeDecimalSeparator(), [this](int stage) {
            ProgressBar1->setValue(stage);
            ProgressBar1->repaint();
        });
    for (const std::string& refusal : outcome.refusals) {
        dialogs().error(QString::fromStdString(refusal));
    }
    if (!outcome.solved) return;
    for (const auto& [panel, text] : outcome.statusTexts) {
        StatusBar1->setPanelText(panel, QString::fromStdString(text));
    }
    Panel2->calculated();
    summaryWindow->calculated();
    repaintViews();
    ProgressBar1->setValue(4);
}

}  // namespace kordel
