// The right-hand entry panels of the main window: segments or bores, forces or moments, supports,
// and the legend of the diagram colours; each "Добавить" appends one element to the shaft through
// the shaft commands. Above them, closed until the user opens them, the panels of the further
// kinds: further supports, distributed loads, masses, and the stiffness of the supports A and B
// with the shaft's own weight. Their numeric fields go through the key filter `eded`
// (ui/common/KeyFilter.h).
#pragma once

#include "ui/common/DecimalSeparator.h"
#include "ui/common/KeyFilter.h"
#include "ui/main/ShaftCommands.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace kordel {

struct Settings;

/// What the panels need of the main window. Every member may be left empty: the panels then
/// skip it, so they are built and tested without a window. The tool buttons and menu items are
/// the window's, and the window connects them to the switching handlers; the panels set their
/// checked state, which is the pressed button and the check mark.
struct EntryPanelsBinding {
    // Tool buttons: ToolButton1 "Цилиндр/Конус" and ToolButton10 "Отверстие" (GroupBox1 in
    // segment and bore mode), ToolButton2 "Сила" and ToolButton4 "Изгибающий момент" (GroupBox2
    // in force and moment mode), ToolButton8 "Опора" (GroupBox3).
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton10 = nullptr;
    QToolButton* ToolButton8 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton4 = nullptr;
    // Menu items of "Панели", each running its tool button's handler: N13 (ToolButton1), N39
    // (ToolButton10), N14 (ToolButton2), N15 (ToolButton4), N16 (ToolButton8); and N45
    // "Показать легенду" of "Настройки" (GroupBox6).
    QAction* N13 = nullptr;
    QAction* N39 = nullptr;
    QAction* N14 = nullptr;
    QAction* N15 = nullptr;
    QAction* N16 = nullptr;
    QAction* N45 = nullptr;
    // The panels of the further kinds: their tool buttons and their items of "Панели", each pair
    // opening and closing its group box.
    QToolButton* ExtraSupportButton = nullptr;
    QToolButton* DistributedLoadButton = nullptr;
    QToolButton* MassButton = nullptr;
    QToolButton* SupportStiffnessButton = nullptr;
    QAction* ExtraSupportItem = nullptr;
    QAction* DistributedLoadItem = nullptr;
    QAction* MassItem = nullptr;
    QAction* SupportStiffnessItem = nullptr;
    // The window's settings; their `legend` mirrors N45.
    Settings* settings = nullptr;
    // The window's shaft commands, through which "Добавить" adds; without them the panels add
    // through commands of their own, which record no undo steps.
    ShaftCommands* commands = nullptr;
    // Repaints both plane views.
    std::function<void()> repaintViews;
    // The window's resize handling, run after this panel shows or hides (and each time a group
    // box opens) so that the plane views take the freed or lost width.
    std::function<void()> relayout;
};

/// `Panel1`: 127 pixels wide, hidden while none of its group boxes is shown. The group boxes are
/// stacked from the bottom upward (GroupBox1, GroupBox2, GroupBox3, GroupBox6); a hidden one takes
/// no room. The caption of GroupBox1 and GroupBox2 is their mode. The group boxes of the further
/// kinds stand above them in a column of their own (FurtherPanels), which scrolls when the
/// window is too low for all that is open.
class EntryPanels : public QWidget {
    Q_OBJECT
public:
    explicit EntryPanels(QWidget* parent = nullptr);

    /// Stores the window's objects and makes the tool buttons and menu items checkable. Call once,
    /// when the window has built them.
    void bind(const EntryPanelsBinding& binding);

    // ---- Switching handlers: open a group box, switch its mode, or close it.
    void ToolButton1Click();   // GroupBox1, segment mode
    void ToolButton10Click();  // GroupBox1, bore mode
    void ToolButton2Click();   // GroupBox2, force mode
    void ToolButton4Click();   // GroupBox2, moment mode
    void ToolButton8Click();   // GroupBox3
    void N45Click();           // GroupBox6

    // ---- "Добавить": the fields read in their order, then the shaft command that appends the
    // element. Refused elements (non-positive sizes, negative positions, a zero load) are not added
    // and give no message; a field that is not a number throws EConvertError, which the button's
    // connection reports through the general error reporting.
    void Button1Click();  // a segment or, in bore mode, a bore
    void Button3Click();  // a force or, in moment mode, a moment; repaints even when nothing added
    void Button5Click();  // a support; a third one is refused with "Слишком много опор"

    // ---- The further kinds. Each tool button or item opens its group box, or closes it when it
    // is shown. "Добавить" reads the fields in their order and appends the element through the
    // shaft commands; a value the element cannot have (a negative position, a stiffness, length or
    // mass not above zero, a load of zero at both ends) is refused with a message saying so, and
    // nothing is added. A field that is not a number throws EConvertError, as above. Positions are
    // not checked against the shaft: the calculation names an element outside it.
    void extraSupportPanelClick();
    void distributedLoadPanelClick();
    void massPanelClick();
    void supportStiffnessPanelClick();
    void extraSupportAddClick();     // a further support, rigid or with the stiffness given
    void distributedLoadAddClick();  // q1 at Z to q2 at Z + L, in the plane chosen
    void massAddClick();
    /// "Задать": the stiffness of A and B (each only where its box is checked) and the own weight
    /// in one step; a stiffness not above zero is refused with the core's message naming the
    /// support.
    void supportStiffnessApplyClick();
    /// Shows the supports' stiffness and the own weight of the shaft in their panel whenever they
    /// differ from what it shows (an undo, a file opened): what the user typed otherwise stays.
    void followShaft();

    /// A group box of a further panel (the strength check's), stacked in FurtherPanels above the
    /// further kinds' boxes and hidden; Panel1 hides when it is closed with the others. `box`
    /// becomes a child of FurtherPanels' column.
    void addFurtherBox(QGroupBox* box);
    /// Opens a further box (and Panel1) or closes it; answers whether it is open now.
    bool toggleFurtherBox(QGroupBox* box);
    /// The numeric key filter and the look of the written boxes, for the further ones.
    static constexpr int kRowHeight = 16;
    static constexpr int kButtonHeight = 17;
    static constexpr int kEditWidth = 49;

    bool boreMode() const;    // GroupBox1 captioned "Отверстия"
    bool momentMode() const;  // GroupBox2 captioned "Изгибающие моменты"

    // ---- GroupBox1: segments or bores, 110 high.
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* Edit1;  // L, mm
    QLabel* Label2;
    QLineEdit* Edit2;  // D1, mm
    QLabel* Label3;
    QLineEdit* Edit3;  // D2, mm
    QLabel* Label13;
    QLineEdit* Edit13;  // Z, mm; shown in bore mode only
    QPushButton* Button1;

    // ---- GroupBox2: forces or moments, 117 high.
    QGroupBox* GroupBox2;
    QLabel* Label4;
    QLineEdit* Edit5;  // value, N or N·mm, signed
    QLabel* Label5;
    QLineEdit* Edit6;  // Z, mm
    QLabel* Label26;
    QLineEdit* Edit22;           // "Угол": part of the layout, read by nothing
    QRadioButton* RadioButton4;  // "Вер", vertical plane
    QRadioButton* RadioButton3;  // "Гор", horizontal plane
    QPushButton* Button3;

    // ---- GroupBox3: supports, 63 high.
    QGroupBox* GroupBox3;
    QLabel* Label8;
    QLineEdit* Edit4;  // Z, mm
    QPushButton* Button5;

    // ---- GroupBox6: the legend, 66 high.
    QGroupBox* GroupBox6;
    QLabel* Image1;  // the 9 × 37 colour bars
    QLabel* Label9;

    // ---- The column of the further kinds' group boxes above the written ones.
    QScrollArea* FurtherPanels;
    // Further supports: position, whether elastic, its stiffness.
    QGroupBox* ExtraSupportBox;
    QLineEdit* ExtraSupportZ;  // mm
    QCheckBox* ExtraSupportElastic;
    QLineEdit* ExtraSupportStiffness;  // N/mm, used while ExtraSupportElastic is checked
    QPushButton* ExtraSupportAdd;
    // Distributed loads: start, length, intensities at both ends, plane.
    QGroupBox* DistributedLoadBox;
    QLineEdit* DistributedLoadZ;            // mm
    QLineEdit* DistributedLoadL;            // mm
    QLineEdit* DistributedLoadQ1;           // N/mm at Z, signed as a force
    QLineEdit* DistributedLoadQ2;           // N/mm at Z + L
    QRadioButton* DistributedLoadVertical;  // checked at start
    QRadioButton* DistributedLoadHorizontal;
    QPushButton* DistributedLoadAdd;
    // Masses: position and mass.
    QGroupBox* MassBox;
    QLineEdit* MassZ;  // mm
    QLineEdit* MassM;  // kg
    QPushButton* MassAdd;
    // The stiffness of the supports A and B and the own weight: a setting of the shaft, set with
    // "Задать".
    QGroupBox* SupportStiffnessBox;
    QCheckBox* StiffnessAElastic;
    QLineEdit* StiffnessA;  // N/mm
    QCheckBox* StiffnessBElastic;
    QLineEdit* StiffnessB;  // N/mm
    QCheckBox* SelfWeight;
    QPushButton* SupportStiffnessApply;

    NumericKeyFilter* keyFilter;  // eded on every numeric field above (Edit1KeyPress)

protected:
    void changeEvent(QEvent* event) override;

private:
    // Controls at their places, as every group box here builds them.
    QLabel* makeLabel(QWidget* box, const char* name, const QString& text, int x, int y);
    QLineEdit* makeEdit(QWidget* box, const char* name, const QString& text, int x, int y,
                        int width = 49);
    QPushButton* makeButton(QWidget* box, const char* name, const QString& text,
                            const QString& hint, int x, int y, int width);
    QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& caption, int height);
    void buildFurtherPanels();  // FurtherPanels and its group boxes (FurtherPanels.cpp)
    void bindFurtherPanels();
    void toggleBox(QGroupBox* box, QAction* item, QToolButton* button);
    void showSupportsAndWeight(const SupportStiffness& stiffness, bool selfWeight);
    bool allBoxesHidden() const;
    void switchSegmentPanel(bool bores);
    void switchLoadPanel(bool moments);
    void openPanel();               // show Panel1 and run the resize handling
    void closeBox(QGroupBox* box);  // hide it; hide Panel1 too when no box is left
    void placeLabel(QLabel* label, int x, int y);
    void fitCaptions();  // the buttons' and the legend's font, smaller where they would be cut
    void repaintViews();
    ShaftCommands& commands();

    EntryPanelsBinding binding_;
    // What the panel of the supports' stiffness shows: the shaft's values when they were last
    // put there.
    SupportStiffness shownStiffness_;
    bool shownSelfWeight_ = false;
    // The strength check's group boxes, in FurtherPanels above the further kinds' ones.
    QList<QGroupBox*> furtherBoxes_;
    WindowModel ownModel_;
    ShaftCommands ownCommands_{ownModel_};
};

/// The legend picture: 9 × 37 white pixels with bars 7 long and 2 thick in the diagram colours,
/// red at rows 5 and 6 (slopes), blue at 18 and 19 (deflections), aqua at 30 and 31 (moments).
QPixmap legendPicture();

}  // namespace kordel
