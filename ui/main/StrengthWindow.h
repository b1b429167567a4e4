// "Проверка прочности": the strength check of the last calculation's shaft, its dangerous sections
// with their stresses, safety factors and verdicts, the factors of each section with their
// sources, the settings of the check and the strength data of the chosen grade, both editable
// here. Non-modal; it follows every calculation (worked out beside it), says why there is nothing
// when there is nothing, and asks for the values a grade lacks (for the run, or into the materials
// table). A change of the settings or of the data checks the calculated shaft again in a thread of
// its own.
#pragma once

#include "files/MaterialStrength.h"
#include "ui/main/StrengthBeside.h"
#include "ui/main/StrengthRows.h"
#include "ui/views/WindowModel.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kordel {

class StrengthWindow : public QWidget {
    Q_OBJECT

public:
    /// Where the chosen grade's strength data come from and go to: the window's materials table.
    struct GradeSource {
        std::function<QString()> grade;           // the grade chosen in the material box
        std::function<GradeStrengthRead()> read;  // its data as the table holds them
        /// Writes these values of the grade into the table (its safe write, the fields a table
        /// lacks added). Throws what the table throws.
        std::function<void(const GradeStrength&, const std::vector<GradeValue>&)> write;
    };

    /// The check of the results of `model` (the window's, which outlives it).
    explicit StrengthWindow(const WindowModel& model, QWidget* parent = nullptr);
    ~StrengthWindow() override;

    void setGradeSource(GradeSource source);

    /// What the next check takes: the chosen grade's data (with the values entered for the run in
    /// place of the missing ones), the settings in force. A table that cannot be read leaves
    /// every value lacking; nothing is thrown.
    StrengthInputs inputs() const;
    const StrengthSettings& settings() const { return settings_; }

    /// A calculation started: "Расчет идет…" until it ends.
    void calculationStarted();
    /// A calculation that left no results: refused, stopped or failed, `why` says which.
    void calculationEnded(const QString& why);
    /// After a successful calculation: the check worked out beside it (or why there is none). The
    /// values along the shaft are the main window's.
    void calculated(const StrengthBeside& result);
    /// After anything that may have discarded the results or changed the shaft (a repaint of the
    /// views): says there are none, or marks the check as that of the shaft before a change.
    void follow();
    /// The material box chose another grade (or the table changed): its data are shown.
    void gradeChanged();

    /// A check done again after the settings or the data changed: the values along the shaft of
    /// the new check, for the main window's diagrams.
    std::function<void(std::shared_ptr<const AlongShaft>)> onRechecked;

    /// What the window shows, for the report.
    using Shown = StrengthShown;
    Shown shown() const;

    /// Waits until a check started after a change of the settings has ended and is shown (the
    /// tests; the window itself never waits beyond a short while).
    void waitForRecheck();

signals:
    /// Esc pressed in this window while a calculation runs.
    void stopRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One field of the settings: its text taken by `take`, which throws EStrengthError for a
    // value the check refuses.
    struct SettingField {
        QLineEdit* edit;
        double StrengthSettings::*value;
        std::function<void(double)> check;
    };
    struct Recheck;

    void buildSettings(QWidget* group);
    void buildGrade(QWidget* group);
    void showNothing(const QString& why);
    static QString refusalText(const std::vector<Message>& refusals);
    void showCheck();
    void showState();
    void showGrade();
    bool takeSetting(const SettingField& field, bool keepText);
    void settingsChanged();
    void takeGradeValues(bool intoTable);
    void recheck();
    void finishRecheck(const std::shared_ptr<Recheck>& job);
    void dropRecheck();

    const WindowModel& model_;
    GradeSource source_;
    StrengthSettings settings_;
    // Values entered for the run of the program, per grade, in place of the ones its table lacks.
    QHash<QString, std::array<std::optional<double>, kGradeValueCount>> entered_;

    QLabel* state_;                  // "StrengthState": what is shown, or why nothing is
    QLabel* verdicts_[2];            // "StaticVerdict", "FatigueVerdict"
    QTableWidget* sections_;         // "SectionsTable"
    QTableWidget* factors_;          // "FactorsTable"
    QLineEdit* overload_;            // "Overload": Kп
    QLineEdit* allowableStatic_;     // "AllowableStatic": [sT]
    QLineEdit* allowableFatigue_;    // "AllowableFatigue": [s]
    QComboBox* equivalent_;          // "EquivalentBox": Mises, Tresca
    QComboBox* torsion_;             // "TorsionBox": pulsating, fully reversed
    QRadioButton* byRoughness_;      // "ByRoughness"
    QRadioButton* bySurfaceFactor_;  // "BySurfaceFactor"
    QLineEdit* roughness_;           // "Roughness": Rz, µm
    QLineEdit* surfaceFactor_;       // "SurfaceFactor": KF
    QLineEdit* hardening_;           // "Hardening": KV
    QLabel* settingsMessage_;        // "SettingsMessage": why a typed value was refused
    std::vector<SettingField> settingFields_;
    double surfaceFactorValue_ = 1;  // the KF shown while the roughness is chosen

    QLabel* gradeLabel_;                                      // "GradeLabel"
    std::array<QLineEdit*, kGradeValueCount> gradeValues_{};  // "GradeSigmaV", … (the six)
    QLabel* gradeMessage_;    // "GradeMessage": what the grade lacks, or why a value is refused
    QPushButton* useForRun_;  // "UseForRun": "Принять для расчета"
    QPushButton* writeToTable_;  // "WriteToTable": "Записать в таблицу материалов"

    // What is shown.
    std::optional<ShaftStrength> strength_;
    StrengthInputs used_;  // the inputs of the check shown
    QString stateText_;
    bool running_ = false;
    bool stale_ = false;
    bool haveResults_ = false;  // the results of a calculation are shown (with or without a check)
    Shaft calculated_;          // the shaft the check belongs to

    // The check done again in the background; a newer calculation makes its result void.
    std::shared_ptr<Recheck> job_;
    std::thread worker_;
    bool pending_ = false;  // settings changed while a check ran: check again after it
    int serial_ = 0;        // counts the calculations
};

}  // namespace kordel
