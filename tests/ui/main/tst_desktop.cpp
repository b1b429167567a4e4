// The window as a desktop user drives it: the shortcuts and mnemonics of the menus, Enter and
// Delete in the panels and the editor, undo and redo of every kind of change, the question
// before a changed shaft is discarded on each route, the caption, the recent files across two
// runs of the window, and the names a screen reader speaks.
#include "files/ShaftFile.h"
#include "model/Objects.h"
#include "tests/support/FindChild.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShaftText.h"
#include "tests/support/WindowTestFolder.h"
#include "ui/editor/Editor.h"
#include "ui/main/ActionTable.h"
#include "ui/main/EntryPanels.h"
#include "ui/main/Main.h"
#include "ui/main/RecentFiles.h"
#include "ui/main/ShaftCommands.h"
#include "ui/main/ShaftHistory.h"
#include "ui/main/StrengthWindow.h"
#include "ui/main/SummaryWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace kordel;
using kordel::test::findByName;
using Answer = kordel::Dialogs::Answer;

// Makes Answer usable as a column type of a test table, in addColumn<Answer> and QFETCH. The macro
// specialises a Qt template, so it has to stand at global scope, outside any namespace, and before
// the test class that uses the column.
Q_DECLARE_METATYPE(kordel::Dialogs::Answer)

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Installing the filter is all the set-up there is: from here on the events of the widget pass
    // through eventFilter first. The widget must exist at this point. Qt drops the filter by
    // itself when the counter is destroyed, so a counter may be a local variable of a test.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Only paints delivered are counted, not requests for them; several update() calls may end
        // in one paint. Returning false passes the event on, so the widget still draws itself.
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Asks the accessibility interface, as a screen reader does, and not the accessibleName property,
// so names Qt derives from a text, a label or a tool tip count too. An object without an
// interface, or a null one, gives an empty string, which fails the same isEmpty checks as a
// control without a name.
QString accessibleName(QObject* o) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(o);
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

// Each test function, and each row of its data function, runs between init() and cleanup(), so it
// starts with a fresh window, an empty folder and nothing recorded. The tests press real controls
// and then read the model, the recorded dialogs or the flags set by the window's hooks. Q_OBJECT
// inside a .cpp file is why tst_desktop.moc is included at the end.
class TestDesktop : public QObject {
    Q_OBJECT

private:
    // Holds what the window asked or said, listed by kind ("ask", "save", "open", "message",
    // "failure"), and the answers queued for it in askAnswers and fileAnswers. It is made before
    // the window and released after it, so no window of a test runs without it.
    std::unique_ptr<test::RecordingDialogs> dialogs_;
    std::unique_ptr<TForm3> form_;
    // Attached to form_ and working on the same shaft, so it is released before form_ wherever the
    // window is torn down.
    std::unique_ptr<TForm6> editor_;
    // Kept through a restart of the window inside a test, so the files saved by the first run are
    // still there for the second. init() replaces it, which deletes the folder of the test before.
    std::unique_ptr<QTemporaryDir> files_;
    // These three flags are set by the hooks of startWindow() and cleared in init() only; a
    // restart within a test leaves them as they are.
    bool printShown_ = false;
    bool editorShown_ = false;
    bool helpOpened_ = false;

    // The search starts at the main window. Controls of the editor are not under it by this route
    // and are reached through the members of editor_.
    template <class T>
    T* w(const char* name) {
        return findByName<T>(form_.get(), QString::fromLatin1(name));
    }
    // An unchecked cast: Panel1 has to be created as an EntryPanels for this to hold.
    EntryPanels* panels() { return static_cast<EntryPanels*>(form_->Panel1); }
    QString file(const char* name) { return files_->filePath(QString::fromLatin1(name)); }
    // The reference goes straight to the model of the current window. It ends with form_, so a
    // test that restarts the window, or wants to compare before and after, takes a copy.
    Shaft& shaft() { return form_->model.shaft; }

    // Builds the main window and its editor and connects them as the program would, but with hooks
    // that set flags in place of the print choice and the help viewer. recentFilesAcrossTwoRuns
    // calls it again to play a second run, having released the editor and the window first.
    void startWindow() {
        form_ = std::make_unique<TForm3>();
        editor_ = std::make_unique<TForm6>();
        editor_->attach(*form_);
        form_->showPrintSelection = [this] { printShown_ = true; };
        form_->showEditor = [this] {
            editorShown_ = true;
            editor_->show();
        };
        // One expression does two jobs: it notes the call and returns true, which tells the window
        // that the document was opened. With false the window falls back to its own viewer, as
        // escClosesTheEditorAndTheHelp uses.
        form_->openDocument = [this](const QUrl&) { return helpOpened_ = true; };
        form_->show();
        form_->activateWindow();
        // Key presses and focus depend on the window being active, so the tests must not start
        // before it is.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // One change through the force panel: a force of 10 N at 40 mm.
    void addForce() {
        // The tool button toggles, so clicking it with the panel open would close it; hence the
        // check. GroupBox2 and Button3 also serve the moments: with the moment panel open no click
        // would happen here and a moment would be added, so callers must not leave that panel
        // open.
        if (panels()->GroupBox2->isHidden()) form_->ToolButton2->click();
        panels()->Button3->click();
    }

    // "Удалить" on the editor's tab `tab` with its first row selected.
    void deleteFirst(int tab, QPushButton* remove) {
        // The page is chosen first, because grid(tab) and the button belong to it. Data rows start
        // at 1. On a page without elements the click has nothing to remove, which
        // aCommandThatChangesNothingPushesNoStep relies on.
        editor_->PageControl1->setCurrentIndex(tab);
        editor_->grid(tab)->setDataRow(1);
        remove->click();
    }

    void writeFile(const QString& path, int sample) {
        // Written directly and not through the window, so neither the undo steps nor the recent
        // files notice it. encodeName turns the Qt path into the bytes the file system expects.
        writeShaftFile(QFile::encodeName(path).toStdString(), sampleShaft(sample));
    }

private slots:
    void init() {
        // First of all, so that whatever the window asks from its creation on is already recorded
        // and answered.
        dialogs_ = std::make_unique<test::RecordingDialogs>();
        files_ = std::make_unique<QTemporaryDir>();
        printShown_ = editorShown_ = helpOpened_ = false;
        startWindow();
    }
    void cleanup() {
        // The reverse of the order of creation: the editor refers to the window, and the window
        // may still use the dialogs while it goes.
        editor_.reset();
        form_.reset();
        dialogs_.reset();
    }

    // ---------------------------------------------------------------- keyboard

    // Every shortcut shown in a menu runs its command wherever the focus is in the window, also
    // in a field that would take the key for its own editing (Ctrl+E: end of line, Ctrl+Z: undo
    // the typing).
    void everyShortcutIsShownAndRunsItsCommand_data() {
        QTest::addColumn<QString>("focus");
        // An empty name stands for the window itself; the other rows name the control that holds
        // the focus when the keys are pressed.
        QTest::newRow("the window") << QString();
        QTest::newRow("a field of the segment panel") << "Edit1";
        QTest::newRow("a field of the force panel") << "Edit5";
        QTest::newRow("the step box") << "ComboBox2";
    }
    void everyShortcutIsShownAndRunsItsCommand() {
        QFETCH(QString, focus);
        struct Case {
            const char* item;
            QKeySequence keys;
            std::function<bool()> ran;
        };
        // The order of the rows matters. Undo relies on the force added below and takes the forces
        // from 3 to 2, redo brings them back to 3, and the exit comes last because it hides the
        // window that the other rows need.
        const Case cases[] = {
            {"N6", QKeySequence("Ctrl+S"), [this] { return dialogs_->texts("save").size() == 1; }},
            {"N7", QKeySequence("Ctrl+O"), [this] { return dialogs_->texts("open").size() == 1; }},
            {"N28", QKeySequence("Ctrl+P"), [this] { return printShown_; }},
            {"N11", QKeySequence("F9"), [this] { return form_->model.results.has_value(); }},
            {"SummaryItem", QKeySequence("Ctrl+R"),
             [this] { return form_->summaryWindow->isVisible(); }},
            {"StrengthItem", QKeySequence("Ctrl+T"),
             [this] { return form_->strengthWindow->isVisible(); }},
            {"N50", QKeySequence("F1"), [this] { return helpOpened_; }},
            {"N17", QKeySequence("Ctrl+E"), [this] { return editorShown_; }},
            {"UndoAction", QKeySequence("Ctrl+Z"), [this] { return shaft().Forces.count() == 2; }},
            {"RedoAction", QKeySequence("Ctrl+Shift+Z"),
             [this] { return shaft().Forces.count() == 3; }},
            {"N8", QKeySequence("Ctrl+Q"), [this] { return !form_->isVisible(); }},
        };
        addForce();  // something to undo and redo; the force panel stays open
        // Opens the segment panel too, so that Edit1 is on screen and can take the focus in its
        // row. The 3 forces checked next are the 2 of the starting shaft and the added one.
        form_->ToolButton1->click();
        QCOMPARE(shaft().Forces.count(), 3);
        QFile help(QStringLiteral("help.htm"));  // in the working folder, where help looks first
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        // Collects the shortcuts from the command table itself. Each case strikes its own name
        // off, so a command given a shortcut without a case here fails the test, by the count
        // below or by the names left at the end.
        QStringList shown;
        for (const CommandEntry& e : commandTable()) {
            if (e.kind == CommandEntry::Item && e.hasKeys()) shown << QString::fromLatin1(e.name);
        }
        QCOMPARE(shown.size(), int(std::size(cases)));
        for (const Case& c : cases) {
            QAction* item = w<QAction>(c.item);
            QCOMPARE(item->shortcut(), c.keys);
            // Windows opened by an earlier case would keep the activation and swallow the next
            // keys. Hiding the summary and the strength window also makes sure that, when one is
            // visible after the keys, this case opened it.
            if (editor_->isVisible()) editor_->hide();
            form_->summaryWindow->hide();
            form_->strengthWindow->hide();
            form_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
            QWidget* target = focus.isEmpty() ? form_.get() : w<QWidget>(qPrintable(focus));
            target->setFocus();
            // A box may hand the focus to a field inside it, so a focused descendant of the target
            // is accepted as well as the target.
            QVERIFY(focus.isEmpty() || QApplication::focusWidget() == target ||
                    target->isAncestorOf(QApplication::focusWidget()));
            // The keys go to the focused control, the one that could take them for its own
            // editing; sent to the window they would prove nothing about that. With no focused
            // control the window gets them.
            QTest::keySequence(
                QApplication::focusWidget() ? QApplication::focusWidget() : form_.get(), c.keys);
            QVERIFY2(c.ran(), c.item);
            shown.removeOne(QString::fromLatin1(c.item));
        }
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(' ')));  // every shortcut tried
        // "Открыть" and the menu's exit, both with the force added, asked first.
        QCOMPARE(dialogs_->texts("ask"), QStringList(2, QStringLiteral("Сохранить изменения?")));
    }

    // A panel's tool button pressed by a screen reader ("Toggle", the action Qt offers for a
    // checkable button, or "Press") does what a click does: the panel opens, then closes.
    void aPanelButtonPressedByAScreenReaderOpensItsPanel_data() {
        // Two pairs of buttons share a group box: segments and bores use GroupBox1, forces and
        // moments GroupBox2. Visibility alone would not tell them apart, so each row also gives
        // the title the box must show and the menu item whose check mark must follow.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("segments") << "ToolButton1"  << "N13" << "GroupBox1" << "Цилиндры/Конусы";
        QTest::newRow("bores")    << "ToolButton10" << "N39" << "GroupBox1" << "Отверстия";
        QTest::newRow("forces")   << "ToolButton2"  << "N14" << "GroupBox2" << "Силы";
        QTest::newRow("moments")  << "ToolButton4"  << "N15" << "GroupBox2" << "Изгибающие моменты";
        QTest::newRow("supports") << "ToolButton8"  << "N16" << "GroupBox3" << "Опоры";
        // clang-format on
    }
    void aPanelButtonPressedByAScreenReaderOpensItsPanel() {
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, group);
        QFETCH(QString, caption);
        auto* b = w<QToolButton>(qPrintable(button));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
        QVERIFY(face && face->actionInterface());
        QAccessibleActionInterface* actions = face->actionInterface();
        // Qt reports a checkable button as a check box to a screen reader, which is how the reader
        // knows there is a state to speak. The button that opens the editor, at the end, has the
        // plain button role.
        QCOMPARE(face->role(), QAccessible::CheckBox);
        QCOMPARE(face->text(QAccessible::Name), b->toolTip());
        // Each action is done twice: the first opens the panel, the second closes it and so leaves
        // the state the next action starts from. The checks follow at once without waiting, so the
        // action has to take effect before doAction returns.
        for (const QString& action : {QAccessibleActionInterface::toggleAction(),
                                      QAccessibleActionInterface::pressAction()}) {
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            actions->doAction(action);
            auto* box = w<QGroupBox>(qPrintable(group));
            QVERIFY2(box->isVisible(), qPrintable(action));
            QCOMPARE(box->title(), caption);
            QVERIFY(b->isChecked() && w<QAction>(qPrintable(item))->isChecked());
            // The state a reader speaks must agree with the button and the menu item, not just the
            // panel.
            QVERIFY(face->state().checked);
            actions->doAction(action);
            QVERIFY2(box->isHidden() && panels()->isHidden(), qPrintable(action));
            QVERIFY(!b->isChecked() && !w<QAction>(qPrintable(item))->isChecked());
        }
        // A disabled button offers nothing and does nothing.
        form_->EnableCommands(false);
        // Switching the commands off need not disable each of the five buttons, so these checks
        // apply only to a button that is disabled now.
        if (!b->isEnabled()) {
            QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            actions->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY(panels()->isHidden());
        }
        // The other tool buttons are pressed as before.
        QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(form_->ToolButton14);
        QCOMPARE(editor->role(), QAccessible::Button);
        editor->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(editorShown_);
    }

    // Alt and a menu's underlined letter open it with the keyboard in the Latin layout too, by the
    // key the Russian letter sits on (Ф on A, Р on H …); in the open menu the Latin key picks the
    // item in the same way.
    void menuLettersWorkInTheLatinLayout_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("key");
        QTest::newRow("Файл: Ф on A") << "FileMenu" << int(Qt::Key_A);
        QTest::newRow("Расчет: Р on H") << "CalcMenu" << int(Qt::Key_H);
        QTest::newRow("Панели: П on G") << "PanelsMenu" << int(Qt::Key_G);
        QTest::newRow("Редактирование: е on T") << "EditMenu" << int(Qt::Key_T);
        QTest::newRow("Настройки: Н on Y") << "N21" << int(Qt::Key_Y);
        QTest::newRow("Справка: С on C") << "HelpMenu" << int(Qt::Key_C);
    }
    void menuLettersWorkInTheLatinLayout() {
        QFETCH(QString, menu);
        QFETCH(int, key);
        auto* m = w<QMenu>(qPrintable(menu));
        // Edit1 lies on the segment panel and can take the focus only once that panel is open.
        form_->ToolButton1->click();
        w<QLineEdit>("Edit1")->setFocus();  // from a field, which would type the letter
        // Kept to show that the key went to the menu: had the field typed the letter, the text
        // would differ afterwards.
        const QString text = w<QLineEdit>("Edit1")->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(m->isVisible());
        QCOMPARE(w<QLineEdit>("Edit1")->text(), text);
        QTest::keyClick(m, Qt::Key_Escape);
        // The menu must be closed again before the second half, or the next wait for it to be
        // visible would pass without the signal having done anything.
        QTRY_VERIFY(!m->isVisible());
        // In the Russian layout the menu bar's own Alt+letter and this key both match the key
        // pressed (Qt adds the key's Latin letter): the shortcut is then ambiguous, and still opens
        // the same menu.
        auto* latin = form_->findChild<QShortcut*>(QStringLiteral("LatinMnemonic") + menu);
        QVERIFY(latin);
        // The signal is emitted by hand, since it depends on the keyboard layout whether Qt finds
        // two matches. The shortcut is found by its object name, "LatinMnemonic" and the menu's
        // name, so that naming is part of what the test needs.
        emit latin->activatedAmbiguously();
        QTRY_VERIFY(m->isVisible());
        QTest::keyClick(m, Qt::Key_Escape);
    }
    void menuItemLettersWorkInTheLatinLayout() {
        // "Файл" (A), then "Открыть" (О on J): the open dialog.
        QTest::keyClick(form_.get(), Qt::Key_A, Qt::AltModifier);
        QMenu* file = w<QMenu>("FileMenu");
        QTRY_VERIFY(file->isVisible());
        // An open menu receives the keys itself, so the letter is sent to it and not to the
        // window.
        QTest::keyClick(file, Qt::Key_J);
        QTRY_VERIFY(!file->isVisible());
        // The shaft is unchanged here, so no question comes before the open dialog.
        QCOMPARE(dialogs_->texts("open").size(), 1);
        // "Настройки" (Y), its submenu "Углы перекосов сечений" (У on E), then "В градусах,
        // минутах, секундах" (с on C).
        QTest::keyClick(form_.get(), Qt::Key_Y, Qt::AltModifier);
        QMenu* settings = w<QMenu>("N21");
        QTRY_VERIFY(settings->isVisible());
        // The letter of a submenu opens it and leaves its parent open; the next key then goes to
        // the submenu.
        QTest::keyClick(settings, Qt::Key_E);
        QMenu* angles = w<QMenu>("N3");
        QTRY_VERIFY(angles->isVisible());
        QTest::keyClick(angles, Qt::Key_C);
        QTRY_VERIFY(!angles->isVisible());
        QVERIFY(form_->settings.angleUnit == AngleUnit::DegMinSec);
        // The setting and the check marks are separate things: the model of the choice must
        // change, and the mark must move from one item to the other.
        QVERIFY(form_->N5->isChecked() && !form_->N4->isChecked());
        // The Russian letters themselves, as before.
        QTest::sendKeyEvent(QTest::Click, form_.get(), Qt::Key(0x0421), QStringLiteral("с"),
                            Qt::AltModifier);
        QTRY_VERIFY(w<QMenu>("HelpMenu")->isVisible());
        QTest::keyClick(w<QMenu>("HelpMenu"), Qt::Key_Escape);
    }

    // Esc closes the element editor and the help viewer, as it closes a dialog.
    void escClosesTheEditorAndTheHelp() {
        form_->ToolButton14->click();
        QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
        editor_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor_.get()));
        // Starts from a field, so that Esc has to get past the field to the window.
        editor_->Edit14->setFocus();
        QTest::keyClick(editor_->Edit14, Qt::Key_Escape);
        QVERIFY(editor_->isHidden());
        // The tool button stays pressed while the editor is open. Closing by the keyboard must
        // release it as well, or it would show an editor that is gone.
        QVERIFY(!form_->ToolButton14->isDown());

        // The help command needs a file to open; an empty one in the working folder is enough, as
        // nothing here reads the text.
        QFile help(QStringLiteral("help.htm"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        form_->openDocument = [](const QUrl&) { return false; };  // no desktop viewer
        form_->N50->trigger();
        auto* viewer = w<QWidget>("HelpViewer");
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        viewer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        // The part of the viewer that holds the focus gets Esc first, so the key is sent there,
        // and to the viewer only when nothing has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : viewer,
                        Qt::Key_Escape);
        QVERIFY(viewer->isHidden());
    }

    // Tab walks the window as it is read: the tool bar left to right, the views, then the entry
    // panels from the top down; and each tab of the editor from its tab bar through its table,
    // buttons and fields.
    void tabOrderFollowsTheScreen() {
        // Opened from the lowest to the highest number of neither kind: supports, forces, then
        // segments. The expected list has their fields in the order they stand on screen, and all
        // three must be open because Tab skips hidden controls.
        form_->ToolButton8->click();
        form_->ToolButton2->click();
        form_->ToolButton1->click();
        // The first name is repeated at the end: after the last button of the panels Tab has to
        // come back to the start, so a control missing from the list would show there too.
        const QStringList window = {
            "ToolButton9", "ToolButton15", "ToolButton1", "ToolButton10", "ToolButton8",
            "ToolButton2", "ToolButton4", "ToolButton14", "ToolButton6", "ToolButton16",
            "ComboBox1", "ComboBox2", "ComboBox3", "ToolButton11",
            // The further kinds' panels, after the written buttons.
            "ExtraSupportButton", "DistributedLoadButton", "MassButton", "SupportStiffnessButton",
            // The strength check's panels, after them.
            "TorquesButton", "AxialForcesButton", "ConcentratorsButton", "ScrollBox1", "ScrollBox2",
            "Edit4", "Button5", "Edit5", "Edit6", "Edit22", "RadioButton4", "Button3", "Edit1",
            "Edit2", "Edit3", "Button1", "ToolButton9"};
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        w<QWidget>("ToolButton9")->setFocus();
        // The whole walk is collected and compared once, so a failure shows where the two lists
        // part and not just that one step was wrong.
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < window.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, window);

        form_->ToolButton14->click();
        editor_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor_.get()));
        // The place of a row is the index of its page. Each row starts with the table, then its
        // two buttons, then the fields.
        const QList<QList<QWidget*>> tabs = {
            {editor_->StringGrid1, editor_->Button7, editor_->Button8, editor_->Edit13,
             editor_->Edit14, editor_->Edit15, editor_->Edit16},
            {editor_->StringGrid2, editor_->Button5, editor_->Button6, editor_->Edit9,
             editor_->Edit10, editor_->Edit11, editor_->RadioButton5},
            {editor_->StringGrid3, editor_->Button3, editor_->Button4, editor_->Edit5,
             editor_->Edit6, editor_->Edit7, editor_->RadioButton3},
            {editor_->StringGrid4, editor_->Button1, editor_->Button2, editor_->Edit1,
             editor_->Edit2},
            {editor_->StringGrid5, editor_->Button9, editor_->Button10, editor_->Edit3,
             editor_->Edit4, editor_->Edit8, editor_->Edit12, editor_->Edit17},
        };
        QWidget* bar = editor_->PageControl1->tabBar();
        for (int t = 0; t < tabs.size(); ++t) {
            editor_->PageControl1->setCurrentIndex(t);
            // Each page is walked as a ring: from the tab bar through the listed controls, and one
            // more Tab must return to the bar.
            bar->setFocus();
            for (QWidget* next : tabs[t]) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), bar);
        }
    }

    void menusHaveOneMnemonicEachAndKeepTheirTexts() {
        QList<QMenu*> menus{form_->MainMenu1->findChildren<QMenu*>()};
        QSet<QChar> barLetters;
        // Gives the letter after the first &, in lower case, so that "А" and "а" count as the same
        // key. For "Р&едактирование" it is "е". Without an &, or with one at the very end, the
        // result is a null character, which the callers treat as a failure.
        const auto letterOf = [](const QString& text) {
            const int at = text.indexOf(QLatin1Char('&'));
            return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
        };
        for (QMenu* menu : menus) {
            if (menu->menuAction()->parent() == nullptr) continue;
            // Letters have to differ only within one menu, since one menu is open for a letter at
            // a time; the set therefore starts empty for each. The menu bar has its own set,
            // barLetters.
            QSet<QChar> letters;
            for (QAction* a : menu->actions()) {
                // Separators have no text, and the items for recent files show paths that change
                // at run time, so neither can promise a letter.
                if (a->isSeparator() || a->objectName().startsWith(QLatin1String("RecentFile")))
                    continue;
                const QString text = a->text();
                // Exactly one &: none would leave the item without a letter, and a doubled && is a
                // literal sign in Qt and not a mnemonic.
                QVERIFY2(text.count(QLatin1Char('&')) == 1, qPrintable(text));
                // No pictures: a menu widens for one even where it is not drawn.
                QVERIFY2(a->icon().isNull(), qPrintable(text));
                const QChar letter = letterOf(text);
                QVERIFY2(!letter.isNull() && !letters.contains(letter), qPrintable(text));
                letters.insert(letter);
            }
        }
        for (QAction* top : form_->MainMenu1->actions()) {
            const QChar letter = letterOf(top->text());
            QVERIFY2(!letter.isNull() && !barLetters.contains(letter), qPrintable(top->text()));
            barLetters.insert(letter);
        }
        // The written texts stay, but for the underlined letter.
        const struct {
            const char* name;
            const char* text;
        } written[] = {{"N6", "Сохранить"},
                       {"N310", "Загрузить демовал 3"},
                       {"N8", "Выход"},
                       {"N17", "Удаление и вставка элементов"},
                       {"N38", "Показывать информациооную строку"},
                       {"N50", "Как с этим бороться..."}};
        // The & is taken out before comparing and everything else must match letter for letter, so
        // changing an underlined letter passes and changing a word does not.
        for (const auto& it : written) {
            QCOMPARE(w<QAction>(it.name)->text().remove(QLatin1Char('&')),
                     QString::fromUtf8(it.text));
        }
        // Here the place of the & matters as well: "е" is the letter that Alt+T stands for in
        // menuLettersWorkInTheLatinLayout.
        QCOMPARE(w<QMenu>("EditMenu")->title(), QStringLiteral("Р&едактирование"));
    }

    void enterInAPanelFieldPressesItsAdd() {
        // Each case opens a panel, names one of its fields and counts the elements it adds to. The
        // later panel of a pair takes over the box of the earlier one, so the same Enter has to
        // add what the box shows at that moment: a bore after a segment, a moment after a force.
        const struct {
            std::function<void()> open;
            const char* field;
            std::function<int()> count;
        } cases[] = {
            {[this] { form_->ToolButton1->click(); }, "Edit3",
             [this] { return shaft().Cilinders.count(); }},
            {[this] { form_->ToolButton10->click(); }, "Edit13",
             [this] { return shaft().Otver.count(); }},
            {[this] { form_->ToolButton2->click(); }, "Edit6",
             [this] { return shaft().Forces.count(); }},
            {[this] { form_->ToolButton4->click(); }, "Edit5",
             [this] { return shaft().Mi.count(); }},
        };
        for (const auto& c : cases) {
            c.open();
            auto* field = w<QLineEdit>(c.field);
            QVERIFY(field->isVisible());
            const int before = c.count();
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            // Exactly one more: an Enter handled twice, by the field and again by a default
            // button, would add two.
            QCOMPARE(c.count(), before + 1);
        }
        // A third support is refused as "Добавить" refuses it.
        form_->ToolButton8->click();
        // The Enter of the number pad, while the cases above use Return; Qt has two key codes for
        // them and both must press the button.
        QTest::keyClick(w<QLineEdit>("Edit4"), Qt::Key_Enter);
        // The starting shaft already has two supports, the most it may have, so the count stays
        // and the refusal is seen in the message.
        QCOMPARE(shaft().Opor.count(), 2);
        QCOMPARE(dialogs_->texts("message"), QStringList{QStringLiteral("Слишком много опор")});
    }

    void panelTabOrderFollowsTheFields() {
        form_->ToolButton1->click();
        // Only the segment panel is open here, so this checks its inner order apart from the walk
        // over the whole window.
        const QStringList order = {"Edit1", "Edit2", "Edit3", "Button1"};
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        w<QLineEdit>("Edit1")->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
    }

    void editorEnterInsertsAndDeleteRemoves() {
        form_->ToolButton14->click();
        QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
        editor_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor_.get()));
        // One case for each page. Enter in a field inserts, Delete on the table then removes one
        // element, so each case leaves the count it found, and the bores, none at the start, go
        // from 0 to 1 and back.
        const struct {
            int tab;
            QLineEdit* field;
            StringGrid* grid;
            std::function<int()> count;
        } cases[] = {
            {0, editor_->Edit15, editor_->StringGrid1,
             [this] { return shaft().Cilinders.count(); }},
            {1, editor_->Edit11, editor_->StringGrid2, [this] { return shaft().Forces.count(); }},
            {2, editor_->Edit6, editor_->StringGrid3, [this] { return shaft().Mi.count(); }},
            {3, editor_->Edit1, editor_->StringGrid4, [this] { return shaft().Opor.count(); }},
            {4, editor_->Edit17, editor_->StringGrid5, [this] { return shaft().Otver.count(); }},
        };
        for (const auto& c : cases) {
            editor_->PageControl1->setCurrentIndex(c.tab);
            const int before = c.count();
            c.field->setFocus();
            QTest::keyClick(c.field, Qt::Key_Return);
            QCOMPARE(c.count(), before + 1);
            // Delete removes an element only with the focus in the table; in a field the same key
            // edits the text. The cell chosen next lies in the first data row.
            c.grid->setFocus();
            c.grid->setCurrentCell(1, 1);
            QTest::keyClick(c.grid, Qt::Key_Delete);
            QCOMPARE(c.count(), before);
        }
        // The tab order of a tab: the table, its buttons, then the fields as they are read.
        editor_->PageControl1->setCurrentIndex(1);
        const QList<QWidget*> order = {editor_->StringGrid2, editor_->Button5, editor_->Button6,
                                       editor_->Edit9,       editor_->Edit10,  editor_->Edit11};
        order.first()->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
    }

    // ---------------------------------------------------------------- undo and redo

    void undoAndRedoEveryKindOfChange_data() {
        // The text of a row does double duty: it is the key of the change in the map of the test,
        // and the words that must follow "Отменить" in the menu. A new row needs an entry under
        // exactly the same text, or the lookup with at() throws.
        QTest::addColumn<QString>("what");
        QTest::newRow("segment") << "добавление цилиндра/конуса";
        QTest::newRow("bore") << "добавление отверстия";
        QTest::newRow("force") << "добавление силы";
        QTest::newRow("moment") << "добавление момента";
        QTest::newRow("support") << "добавление опоры";
        QTest::newRow("editor insert segment") << "вставку цилиндра/конуса";
        QTest::newRow("editor insert force") << "вставку силы";
        QTest::newRow("editor insert moment") << "вставку момента";
        QTest::newRow("editor insert support") << "вставку опоры";
        QTest::newRow("editor insert bore") << "вставку отверстия";
        QTest::newRow("editor delete segment") << "удаление цилиндра/конуса";
        QTest::newRow("editor delete force") << "удаление силы";
        QTest::newRow("editor delete moment") << "удаление момента";
        QTest::newRow("editor delete support") << "удаление опоры";
        QTest::newRow("editor delete bore") << "удаление отверстия";
        QTest::newRow("delete all") << "удаление всех элементов";
        QTest::newRow("open") << "открытие two.val";
        QTest::newRow("sample") << "загрузку демовала 3";
    }
    void undoAndRedoEveryKindOfChange() {
        QFETCH(QString, what);
        const QString two = file("two.val");
        // Sample 2 differs from the shaft the window starts with, so opening it is a change. Its
        // name, without the folder, is part of the expected undo text.
        writeFile(two, 2);
        const std::map<QString, std::function<void()>> change = {
            {"добавление цилиндра/конуса",
             [this] {
                 form_->ToolButton1->click();
                 panels()->Button1->click();
             }},
            {"добавление отверстия",
             [this] {
                 form_->ToolButton10->click();
                 panels()->Button1->click();
             }},
            {"добавление силы", [this] { addForce(); }},
            {"добавление момента",
             [this] {
                 form_->ToolButton4->click();
                 panels()->Button3->click();
             }},
            {"добавление опоры",
             [this] {
                 form_->ToolButton8->click();
                 panels()->Button5->click();
             }},
            {"вставку цилиндра/конуса", [this] { editor_->Button8->click(); }},
            {"вставку силы", [this] { editor_->Button6->click(); }},
            {"вставку момента", [this] { editor_->Button4->click(); }},
            {"вставку опоры", [this] { editor_->Button2->click(); }},
            {"вставку отверстия", [this] { editor_->Button10->click(); }},
            {"удаление силы", [this] { deleteFirst(1, editor_->Button5); }},
            {"удаление момента", [this] { deleteFirst(2, editor_->Button3); }},
            {"удаление опоры", [this] { deleteFirst(3, editor_->Button1); }},
            {"удаление отверстия", [this] { deleteFirst(4, editor_->Button9); }},
            {"удаление цилиндра/конуса",
             [this] {
                 // The last segment: the commands go with it.
                 editor_->StringGrid1->setCurrentCell(1, 1);
                 editor_->Button7->click();
             }},
            {"удаление всех элементов", [this] { form_->ToolButton16->click(); }},
            {"открытие two.val",
             [this, two] {
                 dialogs_->fileAnswers.push_back(two);
                 form_->ToolButton15->click();
             }},
            {"загрузку демовала 3", [this] { form_->N310->trigger(); }},
        };
        // Steps of their own before the one undone: room for a support, a single segment.
        if (what == QStringLiteral("добавление опоры")) form_->shaftCommands().deleteSupport(1);
        if (what == QStringLiteral("удаление отверстия")) {
            form_->shaftCommands().insertBore(0, 10, 5, 5, 0);
        }
        // Deletes down to one segment, so that the step under test leaves none. Undo then has to
        // switch the commands on again and redo has to switch them off.
        if (what == QStringLiteral("удаление цилиндра/конуса")) {
            while (shaft().Cilinders.count() > 1) editor_->Button7->click();
        }
        // Results on screen before each step where there can be any, so that dropping shows.
        const auto calculate = [this] {
            // A shaft without segments has nothing to calculate, and is left without results.
            if (!shaft().Cilinders.empty()) form_->ToolButton6Click();
        };
        calculate();
        // A copy by value. It is compared as a whole, so an undo that restored the counts but lost
        // a dimension would fail.
        const Shaft before = shaft();
        change.at(what)();
        const Shaft after = shaft();
        // Guards the rest of the test: if the change did nothing, before and after would be equal
        // and undo would pass for no reason.
        QVERIFY(!(after == before));
        QCOMPARE(form_->undoAction->text(), QStringLiteral("&Отменить ") + what);

        PaintCounter vertical(w<QWidget>("PaintBox1"));
        PaintCounter horizontal(w<QWidget>("PaintBox2"));
        // Undo first, then redo, so the second pass starts from the result of the first and must
        // end on the changed shaft.
        for (const bool undo : {true, false}) {
            // Results are made anew in each pass. Without them the check that the step dropped
            // them would hold anyway and show nothing.
            calculate();
            vertical.count = horizontal.count = 0;
            (undo ? form_->undoAction : form_->redoAction)->trigger();
            QCOMPARE(shaft(), undo ? before : after);
            QVERIFY(!form_->model.results);
            // The commands that need a segment follow the shaft just restored. For "delete all"
            // that means enabled after undo and disabled after redo; for an added force they stay
            // enabled in both passes.
            const bool segments = !shaft().Cilinders.empty();
            for (const char* name : {"ToolButton9", "ToolButton6", "ToolButton16", "ToolButton2"})
                QCOMPARE(w<QToolButton>(name)->isEnabled(), segments);
            for (const char* name : {"N6", "N11", "N13", "N23"})
                QCOMPARE(w<QAction>(name)->isEnabled(), segments);
            // Painting comes through the event loop, so the test waits until both drawings have
            // been painted.
            QTRY_VERIFY(vertical.count > 0 && horizontal.count > 0);
        }
        // After the redo nothing is left to repeat, so that item shows its bare word, while undo
        // names the change again.
        QCOMPARE(form_->redoAction->text(), QStringLiteral("&Повторить"));
        QCOMPARE(form_->undoAction->text(), QStringLiteral("&Отменить ") + what);
    }

    void aCommandThatChangesNothingPushesNoStep_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("a third support") << "third support";
        QTest::newRow("a segment 0 long") << "zero length";
        QTest::newRow("delete where the kind has none") << "delete bore";
        QTest::newRow("insert before a negative position") << "negative position";
        QTest::newRow("the sample already loaded") << "same sample";
        QTest::newRow("delete all of an empty shaft") << "clear empty";
    }
    void aCommandThatChangesNothingPushesNoStep() {
        QFETCH(QString, command);
        if (command == "clear empty") {
            // Empties the model directly, past the commands, so that no step is pushed. markClean
            // then makes this empty shaft the unchanged state with no file and drops the steps,
            // which leaves undo disabled as the final check needs.
            ClearAll(shaft());
            form_->history->markClean({}, /*keepSteps=*/false);
        }
        const Shaft before = shaft();
        if (command == "third support") {
            // Two supports are there from the start, so this one is the third.
            form_->ToolButton8->click();
            panels()->Button5->click();
        } else if (command == "zero length") {
            form_->ToolButton1->click();
            panels()->Edit1->setText(QStringLiteral("0"));
            panels()->Button1->click();
        } else if (command == "delete bore") {
            // The starting shaft has no bores, so there is nothing under the selected row.
            deleteFirst(4, editor_->Button9);
        } else if (command == "negative position") {
            editor_->Edit9->setText(QStringLiteral("-1"));
            editor_->Button6->click();
            // The position typed is reported as it is, so the failure is shown to the user and the
            // insert stops before the shaft is touched.
            QCOMPARE(dialogs_->texts("failure"),
                     QStringList{QStringLiteral("List index out of bounds (-1)")});
        } else if (command == "same sample") {
            form_->N110->trigger();
        } else {
            // clear() reports whether it changed anything; false is the answer for a shaft that is
            // empty already.
            QVERIFY(!form_->shaftCommands().clear());
        }
        QCOMPARE(shaft(), before);
        // A disabled item with its bare text shows that no step was pushed; a step that restored
        // an equal shaft would pass the comparison above but fail here.
        QVERIFY(!form_->undoAction->isEnabled());
        QCOMPARE(form_->undoAction->text(), QStringLiteral("&Отменить"));
    }

    // ---------------------------------------------------------------- unsaved work

    void everyRouteAsksAboutAChangedShaft_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveChosen");
        QTest::addColumn<bool>("goesOn");
        // Seven routes with five rows each give 35 rows. The route goes on after "Нет" or after a
        // completed save, and stops after "Отмена" or a cancelled save.
        for (const char* route : {"menu exit", "tool exit", "close box", "open", "sample",
                                  "recent file", "command line"}) {
            const QByteArray r(route);
            QTest::newRow(r + ", Да, saved") << route << true << Answer::Yes << true << true;
            QTest::newRow(r + ", Да, save cancelled")
                << route << true << Answer::Yes << false << false;
            QTest::newRow(r + ", Нет") << route << true << Answer::No << false << true;
            QTest::newRow(r + ", Отмена") << route << true << Answer::Cancel << false << false;
            // The queued answer is Cancel although the route must go on: if an unchanged shaft
            // were asked about, this answer would stop the route and the row would fail.
            QTest::newRow(r + ", unchanged") << route << false << Answer::Cancel << false << true;
        }
    }
    void everyRouteAsksAboutAChangedShaft() {
        QFETCH(QString, route);
        QFETCH(bool, changed);
        QFETCH(Answer, answer);
        QFETCH(bool, saveChosen);
        QFETCH(bool, goesOn);
        const QString saved = file("saved.val");
        const QString other = file("other.val");
        writeFile(other, 3);
        // Gives the route "recent file" its first entry; the other routes do not use it.
        form_->recentFiles->add(other);
        if (changed) addForce();
        const Shaft before = shaft();
        // The bytes the save must produce, built from the shaft as it was before the route: its
        // records one after another, kSize bytes each. Comparing with them shows that the old
        // shaft was saved, not the one loaded after it.
        QByteArray shaftFile;
        for (const TvalRec& r : encodeShaft(before))
            shaftFile.append(reinterpret_cast<const char*>(r.bytes.data()), TvalRec::kSize);
        dialogs_->askAnswers.push_back(answer);
        // File answers are used in the order they are queued. The save dialog comes before the
        // open dialog, so the name to save under goes in before the name to open.
        if (saveChosen) dialogs_->fileAnswers.push_back(saved);
        if (route == "open") dialogs_->fileAnswers.push_back(other);

        if (route == "menu exit") form_->N8->trigger();
        if (route == "tool exit") form_->ToolButton11->click();
        if (route == "close box") form_->close();
        if (route == "open") form_->ToolButton15->click();
        if (route == "sample") form_->N310->trigger();
        if (route == "recent file") w<QAction>("RecentFile1")->trigger();
        if (route == "command line") form_->openNamedFile(other);

        // One question at most: a route that asked twice, once for itself and once in the command
        // it calls, would give a list of two.
        const QStringList expected =
            changed ? QStringList{QStringLiteral("Сохранить изменения?")} : QStringList{};
        QCOMPARE(dialogs_->texts("ask"), expected);
        // Да runs the save command: its dialog, and the file when a name was chosen.
        QCOMPARE(dialogs_->texts("save").size(), changed && answer == Answer::Yes ? 1 : 0);
        QCOMPARE(QFile::exists(saved), saveChosen);
        if (saveChosen) {
            QFile f(saved);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), shaftFile);
        }
        // The two kinds of route leave different traces: an exit shows in whether the window is
        // still visible, a load in which shaft the model holds.
        const bool exit = route.contains(QLatin1String("exit")) || route == "close box";
        if (exit) {
            QCOMPARE(form_->isVisible(), !goesOn);
        } else {
            // The other file holds sample 3, as the sample route loads it.
            QCOMPARE(shaft(), goesOn ? sampleShaft(3) : before);
        }
    }

    void captionFollowsTheFileAndItsChanges() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов"));
        addForce();  // no file yet: the mark alone
        QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов *"));
        // The mark follows the state and not the number of commands: back at the clean state it
        // goes away.
        form_->undoAction->trigger();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов"));
        addForce();
        dialogs_->fileAnswers.push_back(file("a.val"));
        QTest::keySequence(form_.get(), QKeySequence("Ctrl+S"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов — a.val"));
        addForce();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов — *a.val"));
        form_->undoAction->trigger();  // back to what was saved
        QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов — a.val"));
        // One step further back than the save. The shaft now differs from a.val, so the mark
        // returns although this is an undo.
        form_->undoAction->trigger();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов — *a.val"));
        // The shaft is marked as changed, so loading a sample asks first; "Нет" lets it go on. A
        // sample has no file, so the name leaves the caption.
        dialogs_->askAnswers.push_back(Answer::No);
        form_->N210->trigger();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов"));
        dialogs_->fileAnswers.push_back(file("a.val"));
        form_->ToolButton15->click();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов — a.val"));
    }

    // ---------------------------------------------------------------- recent files

    void recentFilesAcrossTwoRuns() {
        // Six files, r0 to r5, for a list that keeps five: r0 is the one that must drop out.
        QStringList names;
        for (int i = 0; i < 6; ++i) {
            names << file(qPrintable(QStringLiteral("r%1.val").arg(i)));
            dialogs_->fileAnswers.push_back(names.last());
            form_->ToolButton9->click();  // saved, so it is the last one
        }
        // A second run of the window finds the five latest, the latest first.
        editor_.reset();
        // Destroying the window and building another plays a new run of the program, so what the
        // new one lists must have been stored outside it.
        form_.reset();
        startWindow();
        for (int i = 0; i < 5; ++i) {
            auto* item = w<QAction>(qPrintable(QStringLiteral("RecentFile%1").arg(i + 1)));
            QVERIFY(item->isVisible());
            // The latest comes first: item 1 shows names[5], r5, and item 5 shows names[1], r1.
            QCOMPARE(item->text(), QStringLiteral("%1 %2").arg(i + 1).arg(names[5 - i]));
        }
        // The fourth (r2.val), chosen, is opened and comes first.
        w<QAction>("RecentFile4")->trigger();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет валов — r2.val"));
        // The list was r5, r4, r3, r2, r1 and is now r2, r5, r4, r3, r1: the chosen file moves to
        // the front and is not listed twice. That puts r4, removed next, in third place.
        QCOMPARE(form_->recentFiles->files().first(), names[2]);
        // One that is gone: a message, and it leaves the list for good.
        QVERIFY(QFile::remove(names[4]));
        const Shaft before = shaft();
        w<QAction>("RecentFile3")->trigger();
        QCOMPARE(dialogs_->texts("message"),
                 QStringList{QStringLiteral("Файл %1 не найден.").arg(names[4])});
        QCOMPARE(shaft(), before);
        // A third run, to see that the removal was stored too. Left are r2, r5, r3 and r1, so the
        // fifth item has no file and must be hidden.
        editor_.reset();
        form_.reset();
        startWindow();
        QCOMPARE(form_->recentFiles->files(),
                 (QStringList{names[2], names[5], names[3], names[1]}));
        QVERIFY(!w<QAction>("RecentFile5")->isVisible());
    }

    // ---------------------------------------------------------------- accessibility

    void everyControlHasAnAccessibleName() {
        form_->ToolButton1->click();
        // Opens GroupBox2 for forces and not for moments; the name expected for Edit5 below, with
        // the unit Н, belongs to that state.
        form_->ToolButton2->click();
        form_->ToolButton8->click();
        for (QWidget* root :
             {static_cast<QWidget*>(form_.get()), static_cast<QWidget*>(editor_.get())}) {
            // Goes over hidden controls as well, so closed panels and the other pages of the
            // editor are included. A child that is a window of its own is skipped, and so are the
            // parts of a table, which sit directly in it or one level deeper, in its viewport.
            for (QWidget* c : root->findChildren<QWidget*>()) {
                // Inner parts of a box or a table speak for it; status panels are named below.
                if (c->window() != root || c->objectName().startsWith(QLatin1String("qt_")) ||
                    qobject_cast<QComboBox*>(c->parentWidget()) ||
                    qobject_cast<QAbstractScrollArea*>(c->parentWidget()) ||
                    qobject_cast<QAbstractScrollArea*>(
                        c->parentWidget() ? c->parentWidget()->parentWidget() : nullptr))
                    continue;
                // Names are asked for what a user operates or reads a value from. Frames, plain
                // labels and containers are passed over.
                const bool control =
                    qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                    qobject_cast<QComboBox*>(c) || qobject_cast<QProgressBar*>(c) ||
                    qobject_cast<QAbstractItemView*>(c) || qobject_cast<QTabBar*>(c);
                if (!control) continue;
                QVERIFY2(!accessibleName(c).isEmpty(),
                         qPrintable(c->objectName() + " " + c->metaObject()->className()));
            }
        }
        // The loop above only asks that there is a name; these pin the exact words, with units and
        // colons as spoken. The entry for StatusBar1Panel5 shows a panel speaking its hint
        // followed by its current text.
        const struct {
            QObject* control;
            const char* name;
        } names[] = {
            {w<QToolButton>("ToolButton9"), "Сохранить"},
            {w<QToolButton>("ToolButton14"), "Редактирование элементов"},
            {w<QLineEdit>("Edit1"), "L, мм"},
            {w<QLineEdit>("Edit5"), "Значение, Н"},
            {w<QLineEdit>("Edit4"), "Z, мм"},
            {w<QLabel>("StatusBar1Panel5"), "Шаг расчета: Шаг: 1 мм"},
            {w<QLabel>("StatusBar2Panel4"), "Координата по Z под курсором"},
            {editor_->Edit14, "Длина, мм:"},
            {editor_->Edit6, "Эначение, Нмм:"},
            {editor_->StringGrid4, "Опоры"},
        };
        for (const auto& n : names) QCOMPARE(accessibleName(n.control), QString::fromUtf8(n.name));
        // A box is spoken by its value; its name and description are its hint.
        for (const char* box : {"ComboBox1", "ComboBox2", "ComboBox3"}) {
            auto* b = w<QComboBox>(box);
            QCOMPARE(b->accessibleName(), b->toolTip());
            QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Description),
                     b->toolTip());
        }
        // Six panels in the first status bar and five in the second, numbered from 0. findChild
        // gives null for a panel that does not exist, and the empty name of a null object fails
        // the check.
        for (int i = 0; i < 6; ++i) {
            const QString panel = QStringLiteral("StatusBar1Panel%1").arg(i);
            QVERIFY(!accessibleName(form_->findChild<QLabel*>(panel)).isEmpty());
        }
        for (int i = 0; i < 5; ++i) {
            const QString panel = QStringLiteral("StatusBar2Panel%1").arg(i);
            QVERIFY(!accessibleName(form_->findChild<QLabel*>(panel)).isEmpty());
        }
    }
};

// Used in place of QTEST_MAIN. Tests here create help.htm by a relative name, so the folder the
// process runs in matters to them.
int main(int argc, char** argv) {
    return kordel::test::execInWindowTestFolder<TestDesktop>(argc, argv);
}

#include "tst_desktop.moc"
