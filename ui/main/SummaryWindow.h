// "Сводка результатов": the results summary of the last calculation beside the exact solution, the
// step's error of each plane, and the stiffness check with its allowable values editable here.
// Non-modal; it follows every calculation (while one runs, how far it is; after one that gave no
// results, why) and says when its figures belong to the shaft as it was before a change.
#pragma once

#include "solver/ExactSolver.h"
#include "solver/Summary.h"
#include "ui/views/WindowModel.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace kordel {

class SummaryWindow : public QWidget {
    Q_OBJECT

public:
    /// The summary of the results of `model` (the window's, which outlives it).
    explicit SummaryWindow(const WindowModel& model, QWidget* parent = nullptr);

    /// A calculation started: the old results are gone, "Расчет идет…" until it ends.
    void calculationStarted();
    /// While it runs in the background: the stage reached (0 to 3) and the thousandths of the
    /// points the stage under way has gone through.
    void progressed(int stage, int pointsDone);
    /// After a successful calculation: shows its summary (worked out beside the calculation, on
    /// the same shaft). A shaft the exact solution refuses shows why instead.
    void calculated(const CalculationSummary& result);
    /// A calculation that left no results: refused, stopped or failed, `why` says which.
    void calculationEnded(const QString& why);
    /// After anything that may have discarded the results or changed the shaft (a repaint of the
    /// views): says there are none when the results are gone, and marks the figures as those of the
    /// shaft before the change while the shaft differs from the one calculated.
    void follow();

    /// The allowable values in use (a field whose text was refused keeps the last good value).
    const StiffnessLimits& limits() const { return limits_; }

    /// The texts of the state line, in the states the window can be in.
    static QString noResultsText();
    static QString runningText();

signals:
    /// Esc pressed in this window while a calculation runs.
    void stopRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNoResults(const QString& why);
    void fillSummary();
    void fillChecks();
    // Takes the text of an allowable field: true when it is a positive number (either decimal
    // separator). A refused text is said in limitsMessage_; `keepText` false (the field left)
    // puts the value in use back in the field.
    bool takeLimit(QLineEdit* field, long double& value, bool keepText);
    void limitsChanged();
    void showState();

    QLabel* state_;  // "StateLabel": what is shown, or why nothing is
    QLabel* errorX_;  // "StepErrorX": "Погрешность шага: …", or that the plane has no load
    QLabel* errorY_;          // "StepErrorY"
    QLabel* criticalSpeed_;   // "CriticalSpeed": Rayleigh, Dunkerley and the bracket, or why none
    QLabel* extraReactions_;  // "ExtraReactions": the further supports' reactions, if any
    QTableWidget* table_;     // "SummaryTable"
    QLineEdit* span_;         // "SpanFraction"
    QLineEdit* force_;        // "UnderForce"
    QComboBox* bearing_[2];   // "BearingA", "BearingB"
    QLineEdit* free_[2];      // "FreeSlopeA", "FreeSlopeB"
    QLabel* limitsMessage_;   // "LimitsMessage": why a typed allowable value was refused
    QCheckBox* judgeWithShear_;  // "JudgeWithShear": the values with shear judged
    QTableWidget* checks_;       // "StiffnessTable"

    StiffnessLimits limits_;
    std::optional<ResultsSummary> summary_;
    QStringList criticalSpeedText_;  // of the calculation the figures belong to
    std::vector<ExtraReaction> extraReactionsShown_;
    long double za_ = 0, zb_ = 0;
    bool loadedX_ = true, loadedY_ = true;  // the calculated shaft's planes carry loads
    bool running_ = false;
    bool stale_ = false;  // the shaft changed since the figures were calculated
    const WindowModel& model_;
    Shaft calculated_;  // the shaft the figures belong to, to notice a change
    QString stateText_;
};

}  // namespace kordel
