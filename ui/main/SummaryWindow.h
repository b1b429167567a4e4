// "Сводка результатов": the results summary of the last calculation beside the exact solution, the
// step's error of each plane, and the stiffness check with its allowable values editable here.
// Non-modal; it follows every calculation and says plainly when there are no results.
#pragma once

#include "solver/ExactSolver.h"
#include "solver/Summary.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace kordel {

class SummaryWindow : public QWidget {
    Q_OBJECT

public:
    explicit SummaryWindow(QWidget* parent = nullptr);

    /// After a successful calculation: shows its summary (worked out beside the calculation, on
    /// the same shaft). A shaft the exact solution refuses shows why instead.
    void calculated(const CalculationSummary& result);
    /// After anything that may have discarded the results (a repaint of the views): shows that
    /// there are none when Shem is gone.
    void follow();

    /// The allowable values as the fields now give them (unreadable fields keep the last).
    const StiffnessLimits& limits() const { return limits_; }

private:
    void showNoResults(const QString& why);
    void fillSummary();
    void fillChecks();
    void readLimits();

    QLabel* state_;          // "StateLabel": what is shown, or why nothing is
    QLabel* errorX_;         // "StepErrorX": "Погрешность шага: …"
    QLabel* errorY_;         // "StepErrorY"
    QTableWidget* table_;    // "SummaryTable"
    QLineEdit* span_;        // "SpanFraction"
    QLineEdit* force_;       // "UnderForce"
    QComboBox* bearing_[2];  // "BearingA", "BearingB"
    QLineEdit* free_[2];     // "FreeSlopeA", "FreeSlopeB"
    QTableWidget* checks_;   // "StiffnessTable"

    StiffnessLimits limits_;
    std::optional<ResultsSummary> summary_;
    long double za_ = 0, zb_ = 0;
    const void* shown_ = nullptr;  // the Shem the summary belongs to
};

}  // namespace kordel
