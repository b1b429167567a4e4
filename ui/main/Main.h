// The main window TForm3: tool bar, main menu, the two status bars, the plane views, the entry and
// materials panels, the settings of the menu "Настройки", and the commands no other window owns.
// Controls are public members under their given names (each also its objectName) so the parts
// that join the window and the tests reach them by name.
#pragma once

#include "model/Texts.h"
#include "ui/common/Settings.h"
#include "ui/main/MaterialsPanel.h"
#include "ui/main/StatusBar.h"
#include "ui/views/PlaneViews.h"

#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCloseEvent;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QShortcut;
class QTimer;
class QToolBar;
class QToolButton;

namespace kordel {

class CalculationRunner;
class EntryPanels;
class RecentFiles;
class ShaftCommands;
class ShaftHistory;
class StrengthPanels;
class StrengthWindow;
class SummaryWindow;

class TForm3 : public QMainWindow {
    Q_OBJECT
public:
    /// Builds every control with the commands that need a shaft disabled (menus, tool buttons and
    /// shortcuts from the table of commands, ui/main/ActionTable.h), registers the model's hooks,
    /// then runs FormCreate (through the general error reporting).
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // ---- Tool bar, left to right.
    QToolBar* ToolBar1;
    // The strength check's panel buttons, in a row of their own below ToolBar1: the written
    // controls and the further kinds' buttons fill the written window's width.
    QToolBar* StrengthToolBar = nullptr;
    QToolButton* ToolButton9;    // "Сохранить", image 5
    QToolButton* ToolButton15;   // "Открыть", image 8
    QToolButton* ToolButton1;    // "Цилиндр/Конус", image 0; never disabled
    QToolButton* ToolButton10;   // "Отверстие", image 11
    QToolButton* torquesButton;  // the strength check's panels, after the written buttons
    QToolButton* axialForcesButton;
    QToolButton* concentratorsButton;
    QToolButton* ToolButton8;  // "Опора", image 4
    QToolButton* ToolButton2;  // "Сила", image 1
    QToolButton* ToolButton4;  // "Изгибающий момент", image 2
    QToolButton*
        ToolButton14;  // "Редактирование элементов", image 7; left down while the editor is open
    QToolButton* ToolButton6;    // "Расчет", image 3; down while a calculation runs
    QToolButton* ToolButton16;   // "Удалить все", image 9
    QComboBox* ComboBox1;        // "Материал": the grades of the materials table
    QComboBox* ComboBox2;        // "Шаг расчета": the 13 steps
    QProgressBar* ProgressBar1;  // stages of the calculation, 0 to 4
    QToolButton* ToolButton11;   // "Выход", image 6
    // After the written ones: the panels of the further kinds (pressed while their panel shows).
    QToolButton* ExtraSupportButton = nullptr;  // "Промежуточная опора", image 12
    QToolButton* DistributedLoadButton = nullptr;  // "Распределенная нагрузка", image 13
    QToolButton* MassButton = nullptr;             // "Масса", image 14
    QToolButton* SupportStiffnessButton = nullptr;  // "Жесткость опор и вес", image 15

    // ---- Main menu.
    QMenuBar* MainMenu1;
    // "Файл"
    QAction* N6;    // "Сохранить"
    QAction* N7;    // "Открыть"
    QAction* N28;   // "Печать"
    QAction* N110;  // "Загрузить демовал 1"
    QAction* N210;  // "Загрузить демовал 2"
    QAction* N310;  // "Загрузить демовал 3"
    QAction* N8;    // "Выход"
    // "Расчет"
    QAction* N11;           // "Провести расчет"
    QAction* summaryItem;   // "Сводка результатов", Ctrl+R: opens summaryWindow
    QAction* strengthItem;  // "Проверка прочности", Ctrl+T: opens strengthWindow
    // "Панели"
    QAction* N13;  // "Цилиндр/конус"
    QAction* N39;  // "Отверстие"
    QAction* N14;  // "Сила"
    QAction* N15;  // "Изгибающий момент"
    QAction* N16;  // "Опора"
    // After the written items: the panels of the further kinds.
    QAction* ExtraSupportItem = nullptr;      // "Промежуточная опора"
    QAction* DistributedLoadItem = nullptr;   // "Распределенная нагрузка"
    QAction* MassItem = nullptr;              // "Масса"
    QAction* SupportStiffnessItem = nullptr;  // "Жесткость опор и вес"
    // After them: the panels of the strength check.
    QAction* torquesItem;        // "Крутящий момент": the torques' panel
    QAction* axialForcesItem;    // "Осевая сила"
    QAction* concentratorsItem;  // "Концентратор напряжений"
    // "Редактирование"
    QAction* N22;  // "Материалы"
    QAction* N17;  // "Удаление и вставка элементов"
    QAction* N23;  // "Удалить все"
    // "Настройки"
    QMenu* N21;
    QMenu* N3;    // "Углы перекосов сечений": N4, N5, N2, one checked
    QAction* N4;  // "В радианах"
    QAction* N5;  // "В градусах, минутах, секундах"
    QAction* N2;  // "В градусах, минутах, десятых долях минуты"
    QMenu* N25;  // "Углы перекосов, прогибы и реакции": N27, N26, one checked
    QAction* N27;  // "Показывать проекции"
    QAction* N26;  // "Показывать результирующие и угол наклона"
    QAction* N20;  // "Показывать названия плоскостей"
    QAction* N37;  // "Показывать панель инструментов"
    QAction* N38;  // "Показывать информациооную строку"
    QAction* N41;  // "Показывать горизонтальную плоскость"
    QAction* N42;  // "Показывать вертикальную плоскость"
    QAction* N45;  // "Показать легенду"
    QAction* N46;  // "Показывать эпюры углов прекосов"
    QAction* N47;  // "Показывать эпюры прогибов"
    QAction* N48;  // "Показывать эпюры изгибающих моментов"
    QAction* shearDiagramsItem;  // "Показывать эпюры поперечных сил"
    QAction* torqueDiagramsItem;  // "Показывать эпюры крутящих моментов"
    QAction* stressDiagramsItem;  // "Показывать эпюры эквивалентных напряжений"
    // "Язык интерфейса", after the written items: one checked, the language in use at start.
    QAction* languageRussian = nullptr;  // "Русский"
    QAction* languageEnglish = nullptr;  // "English"
    // "Справка"
    QAction* N50;  // "Как с этим бороться..."
    QAction* N19;  // "О программе"

    // ---- Body.
    EntryPanels* Panel1;     // entry panels at the right, 127 wide, hidden at start
    PlaneViews* Panel2;      // the white view area with the two plane views
    MaterialsPanel* Panel7;  // materials panel, 225 x 345, floating over the views, hidden at start
    StatusBar* StatusBar1;   // 0-3 reactions, 4 modulus, 5 step
    StatusBar* StatusBar2;   // 0-4 cursor readout

    /// The check states of "Настройки"; the menu items mirror it.
    Settings settings;

    /// The user's shaft, the results shown, the step and the modulus: the window's one model,
    /// changed only through shaftCommands() (the shaft), the calculation (the results), the step
    /// box and the material box.
    WindowModel model;

    /// Windows above this layer, set by the program's start-up after it has created them; an
    /// empty one makes its command do nothing.
    std::function<void()> showEditor;          // element editor TForm6, modeless
    std::function<void()> showPrintSelection;  // print selection TForm9, modeless
    std::function<void()> showAbout;           // about box, modeless
    /// Opens a document with the desktop's viewer, false where it has none (the help command then
    /// shows the document in the program's own viewer); the help command's seam for tests.
    std::function<bool(const QUrl&)> openDocument;

    /// Enables (true) or disables the commands that need a shaft; ToolButton1 is not among them.
    void EnableCommands(bool enable);

    // ---- Handlers: start-up and life of the window.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void FormResize();

    // ---- Commands.
    void ToolButton9Click();   // save (shaft file commands)
    void ToolButton15Click();  // open
    void N6Click();
    void N7Click();
    void N28Click();
    void N110Click();
    void N210Click();
    void N310Click();
    void N8Click();
    void ToolButton11Click();
    void ToolButton6Click();  // calculation
    void ToolButton1Click();  // entry panels
    void ToolButton10Click();
    void ToolButton8Click();
    void ToolButton2Click();
    void ToolButton4Click();
    void extraSupportPanelClick();  // the panels of the further kinds
    void distributedLoadPanelClick();
    void massPanelClick();
    void supportStiffnessPanelClick();
    void ToolButton14Click();  // element editor
    void ToolButton16Click();  // delete all
    void N50Click();
    void N19Click();
    void summaryItemClick();   // shows "Сводка результатов"
    void strengthItemClick();  // shows "Проверка прочности"
    void torquesClick();       // the strength check's panels, opened or closed
    void axialForcesClick();
    void concentratorsClick();
    /// The panels of torques, axial forces and concentrators beside the written ones.
    StrengthPanels* strengthPanels = nullptr;

    /// The results summary window, non-modal, following every calculation.
    SummaryWindow* summaryWindow = nullptr;
    /// The strength check's window, non-modal, following every calculation.
    StrengthWindow* strengthWindow = nullptr;

    // ---- Materials.
    void FillMaterials();
    void ComboBox1Change();
    void N22Click();
    void Button9Click();

    // ---- Settings.
    void N4Click();
    void N5Click();
    void N2Click();
    void N27Click();
    void N26Click();
    void N20Click();
    void N37Click();
    void N38Click();
    void N41Click();
    void N42Click();
    void N45Click();
    void N46Click();
    void N47Click();
    void N48Click();
    void shearDiagramsClick();
    void torqueDiagramsClick();
    void stressDiagramsClick();
    /// "Русский", "English": kept for the next start; the window says so in the language chosen.
    void languageRussianClick();
    void languageEnglishClick();
    void ComboBox2Change();
    /// Enter pressed in the step box or the box left: typed text that is no item gives way to the
    /// item of the step in use, so the box never shows a step that is not the one calculated with.
    void ComboBox2Exit();
    void ComboBox3Change();

    /// Repaints both plane views (the model's repaintViews hook).
    void repaintViews();
    /// Selects "Авто" in the scale box and applies it (the model's resetScale hook).
    void resetScale();
    /// Shows or hides the legend group of the entry panels.
    void showLegend(bool shown);

    /// Whether a calculation runs in the background (one that outlasts a short wait). Meanwhile
    /// the commands that change the shaft or the results are disabled; Esc or a second click on
    /// ToolButton6 stops it. Other windows that change the shaft follow calculationRunningChanged.
    bool calculationRunning() const;
    /// Stops the background calculation, if one runs: no results are left, as after a refusal.
    void stopCalculation();
    // ---- Keyboard, undo, unsaved work and recent files (Keyboard.cpp, ShaftHistory.cpp,
    // RecentFiles.cpp). Added after the written items of their menus.
    QAction* undoAction = nullptr;  // "Отменить …" of "Редактирование", Ctrl+Z
    QAction* redoAction = nullptr;  // "Повторить …", Ctrl+Shift+Z
    ShaftHistory* history = nullptr;
    RecentFiles* recentFiles = nullptr;

    /// The layer through which every change of the shaft goes (ui/main/ShaftCommands.h): the
    /// entry panels, the editor, the file commands, the samples and undo/redo call it.
    ShaftCommands& shaftCommands();
    void undoClick();  // "Отменить": the last step of the shaft taken back
    void redoClick();  // "Повторить"
    /// While the shaft has unsaved changes, asks "Сохранить изменения?": Да runs the save
    /// command, Нет goes on, Отмена keeps everything. True when the caller may go on.
    bool maySaveChanges();
    /// The save command: the save dialog, then the file. True when the shaft was saved. A shaft
    /// holding what a shaft file cannot (the further kinds, the supports' stiffness, the own
    /// weight) is not written as .val: the window says so and offers the JSON description beside
    /// the chosen name, with ".json" (saveDescriptionInstead).
    bool saveShaft();
    /// Asks whether to save the shaft as the description beside `name` (its folder and name with
    /// ".json"), saying what the shaft file cannot hold (`beyond`); Yes writes it, and it is then
    /// the saved shaft; No writes nothing. True when saved.
    bool saveDescriptionInstead(const QString& name, const std::string& beyond);
    /// Reads the shaft file `name` in place of the shaft, as "Открыть" does after its dialog;
    /// "Ошибка чтения" is shown for a broken file, other failures are thrown. True on success.
    bool openShaftFile(const QString& name);
    /// Opens `name` as a chosen recent file or a file named on the command line: asks about
    /// unsaved changes first; a file that no longer exists is reported (and left off the list).
    void openNamedFile(const QString& name);

    /// What the shaft is, for the report's footer: the file's name ("* " before it while changed),
    /// "демовал N" while a sample is unchanged, else "новый вал".
    QString shaftName() const;

    /// "help.htm" (in English "help_en.htm") as the help command finds it: the current folder's,
    /// else the installed one, else the shipped copy placed in the user's data folder; empty when
    /// none exists.
    static QString locateHelp();

signals:
    /// A background calculation started (true) or ended (false).
    void calculationRunningChanged(bool running);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shortcuts from every field, menu letters in either layout, Enter in the panels, the tab
    // order, accessible names.
    void joinKeyboard();
    void chooseLanguage(Language chosen);  // the language of the next start
    void joinHistory();                    // undo stack, shaft commands, caption, recent files
    void joinStrength();  // the strength window with the materials table and the diagrams
    void shaftSaved(const QString& name);  // the saved shaft is the unchanged one now
    void buildToolBar();
    void buildMenu();  // the menus from the table of commands
    // The tool button `name` of the table of commands, appended to the tool bar.
    QToolButton* commandButton(const char* name, QToolBar* bar = nullptr);  // on ToolBar1 if none
    void buildBody();
    void wire();
    void wireCommands();  // each item and tool button of the table to its handler
    void writeModulus();
    void writeStep();
    // Where the window meets the parts that join it (views, materials, entry panels).
    void joinViews();
    void selectAutoScale();
    void setBlackAndWhite(bool on);
    void layoutViews();
    void showPlane(bool vertical, bool shown);
    void showPlaneCaptions(bool shown);
    void relayout();

    QAction* scaleBoxSlot_ = nullptr;        // the tool bar gap before which the scale box stands
    QAction* furtherButtonsSlot_ = nullptr;  // the gap before the further kinds' tool buttons

    // The calculation in the background (CalculationCommand.cpp).
    CalculationRunner& calculation();
    void holdCommandsWhileCalculating(bool hold);
    void finishCalculation();
    void showProgress();  // the points done, beside the stage bar and in the summary
    CalculationRunner* calculation_ = nullptr;
    QShortcut* stopShortcut_ = nullptr;
    QLabel* progressLabel_ = nullptr;  // "CalculationProgress", after the tool bar's controls
    QAction* progressShown_ = nullptr;
    QTimer* progressTimer_ = nullptr;
    std::vector<std::pair<QObject*, bool>> heldCommands_;  // each with its own enabled state

    std::unique_ptr<ShaftCommands> shaftCommands_;
};

}  // namespace kordel
