// The entry panels driven through their widgets: the controls and their defaults, opening,
// switching and closing the group boxes with their check marks and pressed buttons, the three
// "Добавить" commands with their refusals and errors, and the numeric key filter.
#include "model/Objects.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/WindowTestFolder.h"
#include "ui/common/Settings.h"
#include "ui/main/EntryPanels.h"
#include "ui/main/Main.h"
#include "ui/main/ShaftCommands.h"
#include "ui/main/ShaftHistory.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>

using namespace kordel;

namespace {

// Russian writes the decimal separator as a comma and English as a point. init() makes Russian the
// default, so a field text such as "12,5" reads as 12.5 while "1.5" is a conversion error; the
// English cases reverse this.
const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// The child of `root` named `name`; a wrong name stops the run listing the names there are.
template <class T>
T* byName(QObject* root, const QString& name) {
    // findChild searches the whole subtree and matches class as well as name, so a control with
    // the right name but another type counts as not found. Callers use the result without a null
    // check, because the failing path ends in qFatal, which aborts the process.
    if (auto* found = root->findChild<T*>(name)) return found;
    QStringList names;
    for (QObject* o : root->findChildren<QObject*>()) {
        if (!o->objectName().isEmpty()) names << o->objectName();
    }
    qFatal("no %s named '%s'; there are: %s", T::staticMetaObject.className(), qPrintable(name),
           qPrintable(names.join(QStringLiteral(", "))));
}

// Types `text` into `edit` one character at a time, as the keyboard does.
void type(QWidget* edit, const QString& text) {
    // The character travels only as the event's text, with Qt::Key_unknown as the key code. That
    // lets Cyrillic letters be typed like digits, and it means a filter under test must judge the
    // text, not the key.
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A stand-in for the main window: a tool bar row with the five panel buttons, the menu "Панели"
// with its items and "Показать легенду", a view area, the entry panels on the right, and the
// model they add to through its shaft commands.
struct Window {
    // The model must stay declared above the commands, which are initialised with a reference to
    // it; members are constructed in order of declaration.
    WindowModel model;
    ShaftCommands commands{model};
    QWidget host;
    QWidget* views = nullptr;  // stands for Panel2: takes what the entry panels leave
    QHBoxLayout* body = nullptr;
    EntryPanels* panels = nullptr;
    QMenu menu;
    Settings settings;
    // Counts the calls of the repaintViews hook. The tests use it to tell a handler that ran to
    // its repaint, even with nothing added, from one that left earlier.
    int repaints = 0;
    QList<int> viewWidthsAtRelayout;  // the view area's width each time the resize handling ran

    Window() {
        // The 640 pixels are the base of the width checks: with the 127 wide Panel1 open the view
        // area has 513 left, and with it closed the full 640.
        host.resize(640, 480);
        auto* column = new QVBoxLayout(&host);
        // Margins and spacing are zero here and in the body row, so that the widths of the view
        // area and the panel add up exactly to the host's width. The default style margins would
        // break the exact comparisons.
        column->setContentsMargins(0, 0, 0, 0);
        auto* toolBar = new QHBoxLayout;
        column->addLayout(toolBar);
        EntryPanelsBinding b;
        // The object name is what tool() searches by. Nothing here makes the buttons checkable, so
        // the checked states the tests expect have to come from EntryPanels.
        auto button = [&](const char* name) {
            auto* t = new QToolButton(&host);
            t->setObjectName(QString::fromLatin1(name));
            toolBar->addWidget(t);
            return t;
        };
        b.ToolButton1 = button("ToolButton1");
        b.ToolButton10 = button("ToolButton10");
        b.ToolButton8 = button("ToolButton8");
        b.ToolButton2 = button("ToolButton2");
        b.ToolButton4 = button("ToolButton4");
        // The actions are created by and belong to the menu, not to the host widget, which is why
        // action() searches the menu while the other lookups search the host.
        auto item = [&](const char* name, const char* caption) {
            QAction* a = menu.addAction(QString::fromUtf8(caption));
            a->setObjectName(QString::fromLatin1(name));
            return a;
        };
        b.N13 = item("N13", "Цилиндр/конус");
        b.N39 = item("N39", "Отверстие");
        b.N14 = item("N14", "Сила");
        b.N15 = item("N15", "Изгибающий момент");
        b.N16 = item("N16", "Опора");
        b.N45 = item("N45", "Показать легенду");
        body = new QHBoxLayout;
        body->setContentsMargins(0, 0, 0, 0);
        body->setSpacing(0);
        column->addLayout(body, 1);
        views = new QWidget(&host);
        views->setObjectName(QStringLiteral("Panel2"));
        // The stretch of 1 gives the view area the width that the panels, added without stretch,
        // do not take. A hidden panel takes none.
        body->addWidget(views, 1);
        panels = new EntryPanels(&host);
        body->addWidget(panels);
        // The binding points at members of this window, so the window has to outlive the use of
        // the panels. The panels are a child of the host, itself a member here, which ties their
        // lifetimes together.
        b.settings = &settings;
        b.commands = &commands;
        b.repaintViews = [this] { ++repaints; };
        // activate() applies a pending layout at once instead of waiting for the event loop. The
        // width recorded next is therefore the one after the panel was shown or hidden, provided
        // the panels change visibility before calling this hook.
        b.relayout = [this] {
            host.layout()->activate();
            viewWidthsAtRelayout << views->width();
        };
        panels->bind(b);
        // Wired as the main window wires them: each menu item runs its tool button's handler.
        auto on = [this](auto* sender, auto signal, void (EntryPanels::*handler)()) {
            QObject::connect(sender, signal, panels, [this, handler] { (panels->*handler)(); });
        };
        on(b.ToolButton1, &QToolButton::clicked, &EntryPanels::ToolButton1Click);
        on(b.ToolButton10, &QToolButton::clicked, &EntryPanels::ToolButton10Click);
        on(b.ToolButton8, &QToolButton::clicked, &EntryPanels::ToolButton8Click);
        on(b.ToolButton2, &QToolButton::clicked, &EntryPanels::ToolButton2Click);
        on(b.ToolButton4, &QToolButton::clicked, &EntryPanels::ToolButton4Click);
        // The numbering of the items does not follow that of the buttons: N39 shares a handler
        // with ToolButton10, N14 with ToolButton2, N15 with ToolButton4 and N16 with ToolButton8.
        // Handlers run after a checkable sender has toggled itself, so they have to set the marks
        // from the state of the box.
        on(b.N13, &QAction::triggered, &EntryPanels::ToolButton1Click);
        on(b.N39, &QAction::triggered, &EntryPanels::ToolButton10Click);
        on(b.N14, &QAction::triggered, &EntryPanels::ToolButton2Click);
        on(b.N15, &QAction::triggered, &EntryPanels::ToolButton4Click);
        on(b.N16, &QAction::triggered, &EntryPanels::ToolButton8Click);
        on(b.N45, &QAction::triggered, &EntryPanels::N45Click);
        // Showing the host and activating its layout at once gives the widgets real geometry
        // before the first width or position is read, without running the event loop.
        host.show();
        host.layout()->activate();
    }

    // Finds a descendant of the host, the controls inside the entry panels included. The default
    // QWidget suits checks of geometry and visibility; a caller that needs the class's own methods
    // names the type.
    template <class T = QWidget>
    T* w(const char* name) {
        return byName<T>(&host, QString::fromLatin1(name));
    }
    QToolButton* tool(const char* name) { return w<QToolButton>(name); }
    QAction* action(const char* name) { return byName<QAction>(&menu, QString::fromLatin1(name)); }
    QLineEdit* edit(const char* name) { return w<QLineEdit>(name); }
    // Sends a press and a release to the widget, so a button goes through its own toggling and its
    // clicked signal just as with a user.
    void click(const char* name) { QTest::mouseClick(w(name), Qt::LeftButton); }
    // setText sends no key events, so the numeric key filter does not see the text. The conversion
    // tests depend on this: typed under Russian, "1.5" would turn into "1,5" and convert without
    // an error.
    void setText(const char* name, const QString& text) { edit(name)->setText(text); }
    // Asks for the widget's own hidden flag, not isVisible(), which is also false when a parent is
    // hidden. After the bores box is closed, Label13 must still count as shown, as the last step
    // of segmentAndBoreSwitching expects; isVisible() would give false there.
    bool shown(const char* name) { return !w(name)->isHidden(); }
    QString caption(const char* name) { return w<QGroupBox>(name)->title(); }
};

}  // namespace

// QtTest runs the private slots as tests, feeding a test from the slot of the same name ending in
// _data. init() and cleanup() run around each data row, so the rows share no window, shaft or
// recorded dialogs.
class TstEntryPanels : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void startsHidden();
    void legend();
    void segmentAndBoreSwitching();
    void forceAndMomentSwitching();
    void supportPanel();
    void menuItemsRunTheButtonsHandlers();
    void stackedFromTheBottom();
    void closingTheLastBoxWidensTheViews();

    void segmentAndBoreDefaults();
    void segmentTakesZFromTheHiddenField();
    void silentRefusals_data();
    void silentRefusals();
    void loads_data();
    void loads();
    void thirdSupportRefused();
    void conversionErrors_data();
    void conversionErrors();

    void keyFilter_data();
    void keyFilter();
    void keyFilterOnEveryField();
    void englishLocaleReadsThePoint();

private:
    // Reads the model directly, so the tests check what the commands stored rather than what the
    // widgets show. Usable only between init() and cleanup(), while win_ is set.
    const Shaft& shaft() const { return win_->model.shaft; }

    // Declared before the window so that it is destroyed after it, matching the order in
    // cleanup(): messages raised while the window goes away still meet the recorder.
    std::unique_ptr<test::RecordingDialogs> dialogs_;
    std::unique_ptr<Window> win_;
    // The arguments passed to the enableCommands hook, in order of the calls. Comparing with a
    // list of one true therefore proves both the value and that there was a single call.
    QList<bool> enableCalls_;
};

void TstEntryPanels::init() {
    // The default locale is global to the process, so it is set before the window is built and set
    // again in cleanup(), since some tests switch it to English.
    QLocale::setDefault(kRussian);
    enableCalls_.clear();
    dialogs_ = std::make_unique<test::RecordingDialogs>();
    win_ = std::make_unique<Window>();
    // The hook belongs to the commands of the new window, so it has to be set again for each test,
    // after the window exists.
    win_->commands.window.enableCommands = [this](bool on) { enableCalls_ << on; };
}

void TstEntryPanels::cleanup() {
    // The window goes first, while the dialog recorder is still in place.
    win_.reset();
    dialogs_.reset();
    QLocale::setDefault(kRussian);
}

// Positions are relative to the group box. A size of -1 leaves that dimension unchecked, as for
// labels and for the heights of the fields; the texts double as a check of the default values that
// later tests add without typing.
void TstEntryPanels::controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");   // -1: not fixed
    QTest::addColumn<int>("height");  // -1: not fixed
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("Label1")       << "Label1"       << "GroupBox1" <<  8 << 16 << -1 << -1 << "L, мм";
    QTest::newRow("Edit1")        << "Edit1"        << "GroupBox1" << 64 << 16 << 49 << -1 << "80";
    QTest::newRow("Label2")       << "Label2"       << "GroupBox1" <<  8 << 32 << -1 << -1 << "D1, мм";
    QTest::newRow("Edit2")        << "Edit2"        << "GroupBox1" << 64 << 32 << 49 << -1 << "10";
    QTest::newRow("Label3")       << "Label3"       << "GroupBox1" <<  8 << 48 << -1 << -1 << "D2, мм";
    QTest::newRow("Edit3")        << "Edit3"        << "GroupBox1" << 64 << 48 << 49 << -1 << "10";
    QTest::newRow("Label13")      << "Label13"      << "GroupBox1" <<  8 << 64 << -1 << -1 << "Z, мм";
    QTest::newRow("Edit13")       << "Edit13"       << "GroupBox1" << 64 << 64 << 49 << -1 << "0";
    QTest::newRow("Button1")      << "Button1"      << "GroupBox1" <<  8 << 88 << 57 << 17 << "Добавить";
    QTest::newRow("Label4")       << "Label4"       << "GroupBox2" <<  0 << 16 << -1 << -1 << "Значение, Н";
    QTest::newRow("Edit5")        << "Edit5"        << "GroupBox2" << 72 << 16 << 49 << -1 << "10";
    QTest::newRow("Label5")       << "Label5"       << "GroupBox2" <<  8 << 32 << -1 << -1 << "Z, мм";
    QTest::newRow("Edit6")        << "Edit6"        << "GroupBox2" << 72 << 32 << 49 << -1 << "40";
    QTest::newRow("Label26")      << "Label26"      << "GroupBox2" <<  8 << 48 << -1 << -1 << "Угол";
    QTest::newRow("Edit22")       << "Edit22"       << "GroupBox2" << 72 << 48 << 47 << -1 << "40";
    QTest::newRow("RadioButton4") << "RadioButton4" << "GroupBox2" <<  8 << 72 << -1 << -1 << "Вер";
    QTest::newRow("RadioButton3") << "RadioButton3" << "GroupBox2" << 72 << 72 << -1 << -1 << "Гор";
    QTest::newRow("Button3")      << "Button3"      << "GroupBox2" <<  8 << 96 << 57 << 17 << "Добавить";
    QTest::newRow("Label8")       << "Label8"       << "GroupBox3" <<  8 << 16 << -1 << -1 << "Z, мм";
    QTest::newRow("Edit4")        << "Edit4"        << "GroupBox3" << 64 << 16 << 49 << -1 << "10";
    QTest::newRow("Button5")      << "Button5"      << "GroupBox3" <<  8 << 40 << 49 << 17 << "Добавить";
    QTest::newRow("Image1")       << "Image1"       << "GroupBox6" <<  8 << 16 <<  9 << 37 << "";
    // The text is compared exactly, so the run of spaces between the words counts.
    QTest::newRow("Label9")       << "Label9"       << "GroupBox6" << 24 << 16 << 87 << 39
                                  << "Углы поворотов Прогибы     Эпюра моментов";
    // clang-format on
}

// No box has been opened at this point, so the positions must already hold while the panel is
// hidden.
void TstEntryPanels::controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, box);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, text);
    QWidget* control = byName<QWidget>(&win_->host, name);
    QCOMPARE(control->parentWidget()->objectName(), box);
    QCOMPARE(control->pos(), QPoint(x, y));
    if (width >= 0) QCOMPARE(control->width(), width);
    if (height >= 0) QCOMPARE(control->height(), height);
    // Reading the text as a property lets one line serve labels, fields, push buttons and radio
    // buttons alike. Image1 carries a picture, and its expected text is empty.
    QCOMPARE(control->property("text").toString(), text);
}

// The width of 127 must hold even while Panel1 is hidden, and until a box is opened the view area
// has the whole width of the host.
void TstEntryPanels::startsHidden() {
    Window& w = *win_;
    QVERIFY(!w.shown("Panel1"));
    QCOMPARE(w.w("Panel1")->width(), 127);
    QCOMPARE(w.views->width(), w.host.width());
    for (const char* box : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox6"}) {
        QVERIFY2(!w.shown(box), box);
    }
    // The four heights matter together with the stacking: 110 + 117 + 63 + 66 is 356, which fits
    // in the host's 480 when the four boxes are open at once.
    QCOMPARE(w.w("GroupBox1")->height(), 110);
    QCOMPARE(w.w("GroupBox2")->height(), 117);
    QCOMPARE(w.w("GroupBox3")->height(), 63);
    QCOMPARE(w.w("GroupBox6")->height(), 66);
    QCOMPARE(w.caption("GroupBox3"), QStringLiteral("Опоры"));
    QCOMPARE(w.caption("GroupBox6"), QStringLiteral("Легенда"));
    // "Вер" is the starting choice; loads() relies on it, expecting Plane 0 unless RadioButton3 is
    // clicked.
    QVERIFY(w.w<QRadioButton>("RadioButton4")->isChecked());
    QVERIFY(!w.w<QRadioButton>("RadioButton3")->isChecked());
    QCOMPARE(w.w("Button1")->toolTip(), QStringLiteral("Создать цилиндр/конус"));
    QCOMPARE(w.w("Button3")->toolTip(), QStringLiteral("Создать нагрузку"));
    QCOMPARE(w.w("Button5")->toolTip(), QStringLiteral("Создать опору"));
    // No button and no item may start marked, since a mark stands for an open box and none is
    // open.
    for (const char* b :
         {"ToolButton1", "ToolButton10", "ToolButton8", "ToolButton2", "ToolButton4"}) {
        QVERIFY2(!w.tool(b)->isChecked(), b);
    }
    for (const char* a : {"N13", "N39", "N14", "N15", "N16", "N45"}) {
        QVERIFY2(!w.action(a)->isChecked(), a);
    }
}

// Checks the picture first, then that one item both opens and closes the legend. The setting has
// to follow the box in both directions, and Panel1 has to come and go with it, as no other box is
// open.
void TstEntryPanels::legend() {
    Window& w = *win_;
    const QImage picture = w.w<QLabel>("Image1")->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(9, 37));
    // Every pixel: the three bars in columns 1 to 7, white elsewhere.
    for (int y = 0; y < 37; ++y) {
        // Column 0 and column 8 are white even in the bar rows. For example, pixel (1, 5) must be
        // red, (0, 5) white, (7, 18) blue and (4, 31) cyan. The message names the failing pixel.
        for (int x = 0; x < 9; ++x) {
            QColor expected = Qt::white;
            if (x >= 1 && x <= 7) {
                if (y == 5 || y == 6) expected = QColor(255, 0, 0);
                if (y == 18 || y == 19) expected = QColor(0, 0, 255);
                if (y == 30 || y == 31) expected = QColor(0, 255, 255);
            }
            QVERIFY2(picture.pixelColor(x, y) == expected,
                     qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    }

    w.action("N45")->trigger();
    QVERIFY(w.shown("Panel1"));
    QVERIFY(w.shown("GroupBox6"));
    QVERIFY(w.action("N45")->isChecked());
    QVERIFY(w.settings.legend);
    w.action("N45")->trigger();
    QVERIFY(!w.shown("GroupBox6"));
    QVERIFY(!w.shown("Panel1"));
    QVERIFY(!w.action("N45")->isChecked());
    QVERIFY(!w.settings.legend);
}

// One box serves both segments and bores. Clicking the button of the current mode closes it, while
// the other button changes the mode and leaves the box open. Closing clears the marks but keeps
// the caption and the visibility of the Z controls, as the two closing rows show.
void TstEntryPanels::segmentAndBoreSwitching() {
    Window& w = *win_;
    struct Step {
        const char* click;
        bool boxShown;
        const char* caption;
        bool zShown;  // Label13 and Edit13
        bool n13, n39, tb1, tb10;
    };
    // clang-format off
    const Step steps[] = {
        {"ToolButton1",  true,  "Цилиндры/Конусы", false, true,  false, true,  false},  // open
        {"ToolButton10", true,  "Отверстия",       true,  false, true,  false, true },  // switch
        {"ToolButton1",  true,  "Цилиндры/Конусы", false, true,  false, true,  false},  // switch back
        {"ToolButton1",  false, "Цилиндры/Конусы", false, false, false, false, false},  // close
        {"ToolButton10", true,  "Отверстия",       true,  false, true,  false, true },  // open as bores
        {"ToolButton10", false, "Отверстия",       true,  false, false, false, false},  // close
    };
    // clang-format on
    int i = 0;
    // The steps run on one window, so a row is valid only after the rows before it; inserting or
    // reordering steps changes what is expected of the later ones.
    for (const Step& s : steps) {
        // Names the step in a failure, for example "step 1 ToolButton10" for the first switch;
        // QVERIFY2 alone would not tell which row of the table it was.
        const QByteArray at = QByteArray("step ") + QByteArray::number(i++) + " " + s.click;
        w.click(s.click);
        QVERIFY2(w.shown("GroupBox1") == s.boxShown, at);
        QVERIFY2(w.shown("Panel1") == s.boxShown, at);  // the only box open
        QVERIFY2(w.caption("GroupBox1") == QString::fromUtf8(s.caption), at);
        QVERIFY2(w.shown("Label13") == s.zShown && w.shown("Edit13") == s.zShown, at);
        QVERIFY2(w.action("N13")->isChecked() == s.n13, at);
        QVERIFY2(w.action("N39")->isChecked() == s.n39, at);
        QVERIFY2(w.tool("ToolButton1")->isChecked() == s.tb1, at);
        QVERIFY2(w.tool("ToolButton10")->isChecked() == s.tb10, at);
    }
}

// The value caption depends on the path taken: opening the box writes it with a space after the
// comma, switching an open box writes it without one, and closing leaves it alone. So the moments
// caption is "Значение,Нмм" after the switch in step 1 and "Значение, Нмм" after the reopening in
// step 3.
void TstEntryPanels::forceAndMomentSwitching() {
    Window& w = *win_;
    struct Step {
        const char* click;
        bool boxShown;
        const char* caption;
        const char* valueCaption;
        bool n14, n15;
    };
    // clang-format off
    const Step steps[] = {
        {"ToolButton2", true,  "Силы",               "Значение, Н",   true,  false},  // open
        {"ToolButton4", true,  "Изгибающие моменты", "Значение,Нмм",  false, true },  // switch
        {"ToolButton4", false, "Изгибающие моменты", "Значение,Нмм",  false, false},  // close
        {"ToolButton4", true,  "Изгибающие моменты", "Значение, Нмм", false, true },  // reopen
        {"ToolButton2", true,  "Силы",               "Значение,Н",    true,  false},  // switch
        {"ToolButton2", false, "Силы",               "Значение,Н",    false, false},  // close
    };
    // clang-format on
    int i = 0;
    for (const Step& s : steps) {
        const QByteArray at = QByteArray("step ") + QByteArray::number(i++) + " " + s.click;
        w.click(s.click);
        QVERIFY2(w.shown("GroupBox2") == s.boxShown, at);
        QVERIFY2(w.shown("Panel1") == s.boxShown, at);
        QVERIFY2(w.caption("GroupBox2") == QString::fromUtf8(s.caption), at);
        QVERIFY2(w.w<QLabel>("Label4")->text() == QString::fromUtf8(s.valueCaption), at);
        QVERIFY2(w.action("N14")->isChecked() == s.n14, at);
        QVERIFY2(w.action("N15")->isChecked() == s.n15, at);
        // The button marks need no columns of their own, because ToolButton2 has to agree with N14
        // and ToolButton4 with N15 at each step.
        QVERIFY2(w.tool("ToolButton2")->isChecked() == s.n14, at);
        QVERIFY2(w.tool("ToolButton4")->isChecked() == s.n15, at);
    }
    // The long caption is not cut to the room before the field: it runs under it.
    auto* label4 = w.w<QLabel>("Label4");
    // The table ends with the box closed, so this click opens it for moments with the longer
    // caption. The label starts at x = 0 and the field at x = 72; the label must have been resized
    // to its new text, whatever room lies between.
    w.click("ToolButton4");
    QCOMPARE(label4->width(), label4->sizeHint().width());
}

// This box has a single mode, so its button merely opens and closes it, and Panel1 follows since
// no other box is open.
void TstEntryPanels::supportPanel() {
    Window& w = *win_;
    w.click("ToolButton8");
    QVERIFY(w.shown("GroupBox3"));
    QVERIFY(w.shown("Panel1"));
    QVERIFY(w.action("N16")->isChecked());
    QVERIFY(w.tool("ToolButton8")->isChecked());
    w.click("ToolButton8");
    QVERIFY(!w.shown("GroupBox3"));
    QVERIFY(!w.shown("Panel1"));
    QVERIFY(!w.action("N16")->isChecked());
    QVERIFY(!w.tool("ToolButton8")->isChecked());
}

// Drives the same handlers through the menu and checks that the tool buttons are marked as well,
// so a command started from either place leaves both in step.
void TstEntryPanels::menuItemsRunTheButtonsHandlers() {
    Window& w = *win_;
    w.action("N13")->trigger();
    QVERIFY(w.shown("GroupBox1"));
    QVERIFY(w.tool("ToolButton1")->isChecked());
    QVERIFY(w.action("N13")->isChecked());
    w.action("N39")->trigger();  // switches the open box to bores
    QVERIFY(w.shown("GroupBox1"));
    QVERIFY(w.action("N39")->isChecked());
    QVERIFY(!w.action("N13")->isChecked());
    QVERIFY(w.tool("ToolButton10")->isChecked());
    // The first trigger opens the box for forces and the second switches it, so just the moments
    // button may stay pressed.
    w.action("N14")->trigger();
    w.action("N15")->trigger();
    QCOMPARE(w.caption("GroupBox2"), QStringLiteral("Изгибающие моменты"));
    QVERIFY(w.tool("ToolButton4")->isChecked());
    QVERIFY(!w.tool("ToolButton2")->isChecked());
    w.action("N16")->trigger();
    QVERIFY(w.shown("GroupBox3"));
    QVERIFY(w.tool("ToolButton8")->isChecked());
    // Choosing an open box's item again closes it and clears its mark (the menu toggled it on).
    w.action("N16")->trigger();
    QVERIFY(!w.shown("GroupBox3"));
    QVERIFY(!w.action("N16")->isChecked());
    // The box was opened through N13 but has since been switched to bores, so N39 is the item that
    // closes it; N13 would switch it back to segments.
    w.action("N39")->trigger();
    QVERIFY(!w.shown("GroupBox1"));
    QVERIFY(!w.action("N39")->isChecked());
    QVERIFY(!w.tool("ToolButton10")->isChecked());
}

// From the bottom up the order is GroupBox1, GroupBox2, GroupBox3, GroupBox6, whichever was opened
// first.
void TstEntryPanels::stackedFromTheBottom() {
    Window& w = *win_;
    w.click("ToolButton8");  // GroupBox3 first, to show the order is not the order of opening
    w.action("N45")->trigger();
    w.click("ToolButton2");
    w.click("ToolButton1");
    // The outer layout runs first to give the panel its height, then the panel's own layout places
    // the boxes within it. Without both calls the geometry could still be that from before the
    // clicks.
    w.host.layout()->activate();
    QWidget* panel = w.w("Panel1");
    panel->layout()->activate();
    QWidget* b1 = w.w("GroupBox1");
    QWidget* b2 = w.w("GroupBox2");
    QWidget* b3 = w.w("GroupBox3");
    QWidget* b6 = w.w("GroupBox6");
    for (QWidget* b : {b1, b2, b3, b6}) QCOMPARE(b->width(), 127);
    // QRect::bottom() is y + height - 1, so boxes that touch differ by exactly one. With the
    // heights checked in startsHidden and a panel of height H, the tops lie at H - 110, H - 227, H
    // - 290 and H - 356.
    QCOMPARE(b1->geometry().bottom(), panel->height() - 1);
    QCOMPARE(b2->geometry().bottom(), b1->y() - 1);
    QCOMPARE(b3->geometry().bottom(), b2->y() - 1);
    QCOMPARE(b6->geometry().bottom(), b3->y() - 1);

    w.click("ToolButton2");  // a closed box leaves no gap
    panel->layout()->activate();
    // With GroupBox2 gone, GroupBox3 must move down by its height to rest directly on GroupBox1.
    QCOMPARE(b3->geometry().bottom(), b1->y() - 1);
    QCOMPARE(b6->geometry().bottom(), b3->y() - 1);
}

// Follows the relayout hook as well as the final width. With the host 640 wide the record ends as
// 513, 513, 640: two openings and the last closing, while closing a box with another still open
// adds no entry.
void TstEntryPanels::closingTheLastBoxWidensTheViews() {
    Window& w = *win_;
    const int full = w.host.width();
    QCOMPARE(w.views->width(), full);
    w.click("ToolButton8");
    QCOMPARE(w.viewWidthsAtRelayout, QList<int>{full - 127});
    w.click("ToolButton2");  // every opening re-runs the resize handling
    QCOMPARE(w.viewWidthsAtRelayout, (QList<int>{full - 127, full - 127}));
    w.click("ToolButton8");  // GroupBox2 is still open: Panel1 stays, nothing to re-lay
    QVERIFY(w.shown("Panel1"));
    QCOMPARE(w.viewWidthsAtRelayout.size(), 2);
    w.click("ToolButton2");  // the last one
    QVERIFY(!w.shown("Panel1"));
    QCOMPARE(w.viewWidthsAtRelayout, (QList<int>{full - 127, full - 127, full}));
    QCOMPARE(w.views->width(), full);
}

// Adds with the untouched default texts, first a segment and then a bore, and checks that each
// goes to its own list. The same Button1 serves both, so the mode of the box decides which record
// is made.
void TstEntryPanels::segmentAndBoreDefaults() {
    Window& w = *win_;
    w.click("ToolButton1");
    w.click("Button1");
    QCOMPARE(shaft().Cilinders.count(), 1);
    const TcilinderRec& s = shaft().Cilinders.items(0);
    // The casts give both sides of QCOMPARE the same type, which its template needs; the fields of
    // the record have types of their own.
    QCOMPARE(int(s.Kind), 0);
    QCOMPARE(double(s.L), 80.0);
    QCOMPARE(double(s.D1), 10.0);
    QCOMPARE(double(s.D2), 10.0);
    QCOMPARE(double(s.Z), 0.0);
    QCOMPARE(enableCalls_, QList<bool>{true});
    QCOMPARE(w.repaints, 1);

    w.click("ToolButton10");
    w.click("Button1");
    QCOMPARE(shaft().Otver.count(), 1);
    QCOMPARE(shaft().Cilinders.count(), 1);
    const TotverRec& b = shaft().Otver.items(0);
    QCOMPARE(double(b.L), 80.0);
    QCOMPARE(double(b.D1), 10.0);
    QCOMPARE(double(b.D2), 10.0);
    QCOMPARE(double(b.Z), 0.0);
    QCOMPARE(enableCalls_, QList<bool>{true});  // a bore leaves the commands alone
    QCOMPARE(w.repaints, 2);

    // The fields keep their texts after an addition; a cone is D1 different from D2.
    QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("80"));
    // Returns the shared box to segment mode before the second segment. Edit2 is not touched, so
    // the new record has ends of 10 and 20.
    w.click("ToolButton1");
    w.setText("Edit1", QStringLiteral("12,5"));
    w.setText("Edit3", QStringLiteral("20"));
    w.click("Button1");
    QCOMPARE(shaft().Cilinders.count(), 2);
    QCOMPARE(double(shaft().Cilinders.items(1).L), 12.5);
    QCOMPARE(double(shaft().Cilinders.items(1).D2), 20.0);
    QVERIFY(dialogs_->shown.isEmpty());
}

// Edit13 is hidden in segment mode yet read: what was typed there in bore mode becomes the
// segment's Z, and a text that is no number there gives 0 rather than an error.
void TstEntryPanels::segmentTakesZFromTheHiddenField() {
    Window& w = *win_;
    w.click("ToolButton10");
    // The text is entered while the box is in bore mode and must survive the switch, which hides
    // the field without clearing it.
    w.setText("Edit13", QStringLiteral("5,5"));
    w.click("ToolButton1");
    w.click("Button1");
    QCOMPARE(double(shaft().Cilinders.items(0).Z), 5.5);
    w.click("ToolButton10");
    // The same kind of text is an error in bore mode: conversionErrors expects a failure message
    // for "5-" in this field. In segment mode it quietly counts as 0, and the segment is still
    // added.
    w.setText("Edit13", QStringLiteral("-"));
    w.click("ToolButton1");
    w.click("Button1");
    QCOMPARE(shaft().Cilinders.count(), 2);
    QCOMPARE(double(shaft().Cilinders.items(1).Z), 0.0);
    QVERIFY(dialogs_->shown.isEmpty());
}

// Each row spoils one field and leaves the others at their valid defaults, so the refusal can come
// from that field alone. These texts are proper numbers with values that are not accepted, unlike
// those in conversionErrors_data, which cannot be converted.
void TstEntryPanels::silentRefusals_data() {
    QTest::addColumn<QString>("panel");  // the tool button that opens it
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    // clang-format off
    QTest::newRow("segment L 0")     << "ToolButton1"  << "Edit1"  << "0"    << "Button1";
    QTest::newRow("segment L < 0")   << "ToolButton1"  << "Edit1"  << "-80"  << "Button1";
    QTest::newRow("segment D1 0")    << "ToolButton1"  << "Edit2"  << "0"    << "Button1";
    // Negative zero compares equal to zero, so it must be refused like "0".
    QTest::newRow("segment D2 0")    << "ToolButton1"  << "Edit3"  << "-0,0" << "Button1";
    // 1E-50 is positive as a double but lies below the smallest single-precision value and rounds
    // to 0 there. The row expects it to be refused just like a plain zero.
    QTest::newRow("segment tiny L")  << "ToolButton1"  << "Edit1"  << "1E-50" << "Button1";
    QTest::newRow("bore L 0")        << "ToolButton10" << "Edit1"  << "0"    << "Button1";
    // Zero is a valid Z, as the default bore shows; the refusal starts below it.
    QTest::newRow("bore Z -1")       << "ToolButton10" << "Edit13" << "-1"   << "Button1";
    QTest::newRow("support Z -1")    << "ToolButton8"  << "Edit4"  << "-1"   << "Button5";
    // clang-format on
}

// A silent refusal leaves no trace at all: nothing stored, no dialog, no repaint and no call to
// enable commands.
void TstEntryPanels::silentRefusals() {
    QFETCH(QString, panel);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    Window& w = *win_;
    w.click(qPrintable(panel));
    w.setText(qPrintable(field), text);
    w.click(qPrintable(button));
    QCOMPARE(shaft().Cilinders.count(), 0);
    QCOMPARE(shaft().Otver.count(), 0);
    QCOMPARE(shaft().Opor.count(), 0);
    QCOMPARE(w.repaints, 0);
    QVERIFY(dialogs_->shown.isEmpty());
    QVERIFY(enableCalls_.isEmpty());
}

// The sign of a value is kept, and only zero is refused; for Z, zero is accepted and negative
// numbers are refused. In rows with added false the two stored columns are fillers, because the
// test returns before reading them.
void TstEntryPanels::loads_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("z");
    QTest::addColumn<bool>("added");
    QTest::addColumn<double>("storedValue");
    QTest::addColumn<double>("storedZ");
    // clang-format off
    QTest::newRow("force defaults")      << "ToolButton2" << false << "10"    << "40"  << true  <<  10.0  << 40.0;
    QTest::newRow("force -10 horiz.")    << "ToolButton2" << true  << "-10"   << "40"  << true  << -10.0  << 40.0;
    QTest::newRow("force at Z 0")        << "ToolButton2" << false << "2,5"   << "0"   << true  <<   2.5  <<  0.0;
    QTest::newRow("moment vertical")     << "ToolButton4" << false << "1500"  << "12,5" << true << 1500.0 << 12.5;
    QTest::newRow("moment -7 horiz.")    << "ToolButton4" << true  << "-7"    << "3"   << true  <<  -7.0  <<  3.0;
    QTest::newRow("force 0")             << "ToolButton2" << false << "0"     << "40"  << false <<   0.0  <<  0.0;
    QTest::newRow("moment 0")            << "ToolButton4" << false << "-0"    << "40"  << false <<   0.0  <<  0.0;
    QTest::newRow("force Z -1")          << "ToolButton2" << false << "10"    << "-1"  << false <<   0.0  <<  0.0;
    // With a negative Z the value is not read at all, so it need not be a number.
    QTest::newRow("Z -1, value no num.") << "ToolButton2" << false << "1-2"   << "-1"  << false <<   0.0  <<  0.0;
    // clang-format on
}

// Forces and moments share one box and one button, so the panel that was opened decides which list
// receives the record.
void TstEntryPanels::loads() {
    QFETCH(QString, panel);
    QFETCH(bool, horizontal);
    QFETCH(QString, value);
    QFETCH(QString, z);
    QFETCH(bool, added);
    QFETCH(double, storedValue);
    QFETCH(double, storedZ);
    Window& w = *win_;
    const bool moments = panel == QLatin1String("ToolButton4");
    w.click(qPrintable(panel));
    if (horizontal) w.click("RadioButton3");
    QCOMPARE(w.w<QRadioButton>("RadioButton3")->isChecked(), horizontal);
    w.setText("Edit5", value);
    w.setText("Edit6", z);
    w.setText("Edit22", QStringLiteral("не число"));  // the angle is read by nothing
    w.click("Button3");

    QCOMPARE(w.repaints, 1);  // whether or not anything was added
    QVERIFY(dialogs_->shown.isEmpty());
    // The conditional applies to the whole conjunction, so an added load is expected in one list
    // and the other has to stay empty. A refused one must appear in neither.
    QCOMPARE(shaft().Forces.count(), added && !moments ? 1 : 0);
    QCOMPARE(shaft().Mi.count(), added && moments ? 1 : 0);
    if (!added) return;
    // The lambda is generic because forces and moments are kept in separate lists but are checked
    // through the same field names. A failing QCOMPARE returns from the lambda only, which does no
    // harm here as nothing follows the call.
    const auto check = [&](const auto& rec) {
        QCOMPARE(int(rec.Plane), horizontal ? 1 : 0);
        QCOMPARE(double(rec.Value), storedValue);
        QCOMPARE(double(rec.Z), storedZ);
    };
    if (moments) {
        check(shaft().Mi.items(0));
    } else {
        check(shaft().Forces.items(0));
    }
}

// Two supports are the limit. Unlike a negative Z, which is refused silently and without a
// repaint, the third one brings a message and still repaints, hence three repaints for two
// additions.
void TstEntryPanels::thirdSupportRefused() {
    Window& w = *win_;
    w.click("ToolButton8");
    w.setText("Edit4", QStringLiteral("0"));  // Z = 0 is a valid place
    w.click("Button5");
    w.setText("Edit4", QStringLiteral("10"));
    w.click("Button5");
    QCOMPARE(shaft().Opor.count(), 2);
    QVERIFY(dialogs_->shown.isEmpty());
    w.setText("Edit4", QStringLiteral("55"));  // another place does not help
    w.click("Button5");
    QCOMPARE(dialogs_->texts("message"), QStringList{QStringLiteral("Слишком много опор")});
    QCOMPARE(dialogs_->shown.size(), 1);
    QCOMPARE(shaft().Opor.count(), 2);
    QCOMPARE(double(shaft().Opor.items(0).Z), 0.0);
    QCOMPARE(double(shaft().Opor.items(1).Z), 10.0);
    QCOMPARE(w.repaints, 3);
    QVERIFY(enableCalls_.isEmpty());
}

// As in silentRefusals_data, one field per row is spoiled. The texts go in through setText, so
// they may include ones that the key filter would not let through, such as "1E40".
void TstEntryPanels::conversionErrors_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    // clang-format off
    QTest::newRow("segment L empty")   << "ToolButton1"  << "Edit1"  << ""     << "Button1";
    QTest::newRow("segment L point")   << "ToolButton1"  << "Edit1"  << "1.5"  << "Button1";
    QTest::newRow("segment D1 1-2")    << "ToolButton1"  << "Edit2"  << "1-2"  << "Button1";
    QTest::newRow("segment D2 comma")  << "ToolButton1"  << "Edit3"  << ","    << "Button1";
    QTest::newRow("bore Z 5-")         << "ToolButton10" << "Edit13" << "5-"   << "Button1";
    QTest::newRow("force Z minus")     << "ToolButton2"  << "Edit6"  << "-"    << "Button3";
    // The default Z of 40 is what lets the handler reach the value and report it. In loads_data
    // the same "1-2" raises no error, because Z is negative there.
    QTest::newRow("force value 1-2")   << "ToolButton2"  << "Edit5"  << "1-2"  << "Button3";
    QTest::newRow("moment value ,,")   << "ToolButton4"  << "Edit5"  << "1,,2" << "Button3";
    QTest::newRow("support empty")     << "ToolButton8"  << "Edit4"  << ""     << "Button5";
    // 1E40 is an ordinary double but exceeds the largest single-precision value, about 3.4E38. It
    // has to be reported with the same message as a text that is no number.
    QTest::newRow("beyond the range")  << "ToolButton8"  << "Edit4"  << "1E40" << "Button5";
    // clang-format on
}

// The message quotes the text exactly as entered, so an empty field gives a pair of quotes with
// nothing between them.
void TstEntryPanels::conversionErrors() {
    QFETCH(QString, panel);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    Window& w = *win_;
    w.click(qPrintable(panel));
    w.setText(qPrintable(field), text);
    w.click(qPrintable(button));
    QCOMPARE(dialogs_->texts("failure"),
             QStringList{QStringLiteral("'%1' is not a valid floating point value").arg(text)});
    QCOMPARE(dialogs_->shown.size(), 1);
    QCOMPARE(shaft().Cilinders.count() + shaft().Otver.count() + shaft().Forces.count() +
                 shaft().Mi.count() + shaft().Opor.count(),
             0);
    // A failed conversion leaves the handler before its repaint, unlike a load refused for its
    // value, which repaints once.
    QCOMPARE(w.repaints, 0);
}

// The filter works on single characters, not on the number as a whole: digits and minus pass
// anywhere, either separator key gives the locale's own separator, and a second separator is
// dropped. A text such as "-5-" can thus be typed and fails only on conversion.
void TstEntryPanels::keyFilter_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    // clang-format off
    QTest::newRow("digits")              << kRussian << ""    << "0123456789" << "0123456789";
    QTest::newRow("point taken as comma") << kRussian << ""   << "1.5"        << "1,5";
    QTest::newRow("point after a comma") << kRussian << "1,5" << "."          << "1,5";
    QTest::newRow("comma once")          << kRussian << ""    << "1,5,"       << "1,5";
    QTest::newRow("second comma")        << kRussian << "1,5" << ","          << "1,5";
    QTest::newRow("minus anywhere")      << kRussian << ""    << "-5-"        << "-5-";
    // The "E" is among the dropped characters, so an exponent cannot be typed, although the
    // conversion itself understands one.
    QTest::newRow("letters and signs")   << kRussian << "7"   << "aEбЖ+ =/*"  << "7";
    QTest::newRow("english point")       << kEnglish << ""    << "2.5"        << "2.5";
    QTest::newRow("english comma")       << kEnglish << ""    << "2,5"        << "2.5";
    // The point is dropped because one is already there, but the minus after it is still taken;
    // refusing one key must not block the next.
    QTest::newRow("english second point") << kEnglish << "1.5" << ".-"        << "1.5-";
    // clang-format on
}

void TstEntryPanels::keyFilter() {
    QFETCH(QLocale, locale);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    // init() has already built the window under the Russian locale, so the English rows pass only
    // if the filter does not fix its separator at construction.
    QLocale::setDefault(locale);
    Window& w = *win_;
    w.click("ToolButton1");
    QLineEdit* edit = w.edit("Edit1");
    // setText puts the cursor at the end, so the typed characters are appended to the starting
    // text.
    edit->setText(before);
    edit->setFocus();
    type(edit, typed);
    QCOMPARE(edit->text(), after);
}

// Every numeric field has the filter, and editing keys still work in it.
void TstEntryPanels::keyFilterOnEveryField() {
    // The three boxes together show all eight fields. The first is opened for bores, not segments,
    // because Edit13 is hidden in segment mode.
    Window& w = *win_;
    w.click("ToolButton10");
    w.click("ToolButton2");
    w.click("ToolButton8");
    for (const char* name :
         {"Edit1", "Edit2", "Edit3", "Edit13", "Edit5", "Edit6", "Edit22", "Edit4"}) {
        QLineEdit* edit = w.edit(name);
        edit->clear();
        edit->setFocus();
        // The 7 passes, the x is dropped, the point becomes a comma, the two further commas are
        // dropped and the 9 passes, giving "7,9".
        type(edit, QStringLiteral("7x.,,9"));
        QCOMPARE(edit->text(), QStringLiteral("7,9"));
        // Backspace removes the 9, then Home and Delete remove the 7, so just the comma remains.
        // These keys must pass the filter although they stand for no accepted character.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QStringLiteral(","));
        // The selection is visible in the result: the 3 replaces the selected comma, whereas
        // without it the cursor would still be at the start and the text would become "3,".
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select all: a shortcut passes
        type(edit, QStringLiteral("3"));
        QCOMPARE(edit->text(), QStringLiteral("3"));
    }
}

// One decimal separator: under an English locale the fields are read with the point as well.
void TstEntryPanels::englishLocaleReadsThePoint() {
    // The locale changes after the window was built, so the conversion too must look up the
    // separator when a value is read.
    QLocale::setDefault(kEnglish);
    Window& w = *win_;
    w.click("ToolButton1");
    w.setText("Edit1", QStringLiteral("2.5"));
    w.click("Button1");
    QCOMPARE(shaft().Cilinders.count(), 1);
    QCOMPARE(double(shaft().Cilinders.items(0).L), 2.5);
    // In English the comma groups thousands, so a lenient reading could turn "2,5" into 25. It has
    // to fail instead and leave the one segment already added.
    w.setText("Edit1", QStringLiteral("2,5"));
    w.click("Button1");
    QCOMPARE(dialogs_->texts("failure"),
             QStringList{QStringLiteral("'2,5' is not a valid floating point value")});
    QCOMPARE(shaft().Cilinders.count(), 1);
}

// The same panels inside the main window: its tool buttons and menu items reach them, a segment
// added here enables the commands, and the views take the width the panel leaves.
class TstEntryPanelsInWindow : public QObject {
    Q_OBJECT

private slots:
    // A check that fails here keeps the test function from running. The recorder is in place
    // before the form is built, so a failure raised during start-up is caught by the check below.
    void init() {
        QLocale::setDefault(kRussian);
        dialogs_ = std::make_unique<test::RecordingDialogs>();
        form_ = std::make_unique<TForm3>();
        form_->show();
        // Waits until the window is really on screen, because the tests read visibility and widths
        // that depend on it.
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QVERIFY2(dialogs_->shown.isEmpty(), "the window started with a failure");
        // Empties the shaft so that the counts start from zero and the commands that need a
        // segment start disabled.
        QVERIFY(form_->shaftCommands().clear());
    }
    void cleanup() {
        form_.reset();
        dialogs_.reset();
    }

    void commandsReachThePanels() {
        TForm3& f = *form_;
        QVERIFY(!f.ToolButton10->isEnabled());
        QTest::mouseClick(f.ToolButton1, Qt::LeftButton);
        QVERIFY(f.Panel1->isVisible());
        QVERIFY(f.ToolButton1->isChecked() && f.N13->isChecked());
        // The default texts make a valid segment, so nothing has to be typed first.
        QTest::mouseClick(byName<QPushButton>(&f, QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(f.model.shaft.Cilinders.count(), 1);
        QVERIFY(f.ToolButton10->isEnabled());  // a segment enables the commands that need one

        f.N39->trigger();
        QCOMPARE(byName<QGroupBox>(&f, QStringLiteral("GroupBox1"))->title(),
                 QStringLiteral("Отверстия"));
        QVERIFY(f.ToolButton10->isChecked() && !f.ToolButton1->isChecked());
        f.N14->trigger();
        // N14 opened the box and N15 switches it while open, which is why the caption expected
        // next has no space after its comma.
        f.N15->trigger();
        QCOMPARE(byName<QLabel>(&f, QStringLiteral("Label4"))->text(),
                 QStringLiteral("Значение,Нмм"));
        QVERIFY(f.ToolButton4->isChecked() && f.N15->isChecked() && !f.N14->isChecked());
        QTest::mouseClick(f.ToolButton8, Qt::LeftButton);
        QVERIFY(byName<QGroupBox>(&f, QStringLiteral("GroupBox3"))->isVisible());
        QVERIFY(f.N16->isChecked());
        QVERIFY(dialogs_->shown.isEmpty());
    }

    // The same round trip as the legend test above, now through the form's own action, panel and
    // settings.
    void legendFollowsN45() {
        TForm3& f = *form_;
        auto* legend = byName<QGroupBox>(&f, QStringLiteral("GroupBox6"));
        f.N45->trigger();
        QVERIFY(legend->isVisible());
        QVERIFY(f.N45->isChecked());
        QVERIFY(f.settings.legend);
        f.N45->trigger();
        QVERIFY(legend->isHidden());
        QVERIFY(f.Panel1->isHidden());
        QVERIFY(!f.N45->isChecked());
        QVERIFY(!f.settings.legend);
    }

    void closingTheLastBoxWidensTheViews() {
        TForm3& f = *form_;
        // Taken with the panel still closed, when the view area must fill the central widget. It
        // is the reference for the widths below.
        const int full = f.Panel2->width();
        QCOMPARE(full, f.centralWidget()->width());
        QTest::mouseClick(f.ToolButton1, Qt::LeftButton);
        QCOMPARE(f.Panel2->width(), full - 127);
        // The legend is opened as a second box, so that closing the segments' box leaves Panel1 in
        // place and the view area narrow.
        f.N45->trigger();
        QTest::mouseClick(f.ToolButton1, Qt::LeftButton);  // the legend is still open
        QCOMPARE(f.Panel2->width(), full - 127);
        f.N45->trigger();  // the last one
        QVERIFY(f.Panel1->isHidden());
        QCOMPARE(f.Panel2->width(), full);
    }

    // The strength check's panels: items after the written ones of "Панели", buttons after the
    // tool bar's written ones; each "Добавить" one undo step named from the kinds' table, what the
    // check could never take refused in words with the shaft unchanged.
    void strengthPanelsAddTheirElements_data() {
        // Each row fills either step or refusal and leaves the other empty; the test picks its
        // expectations by that. The entries in fields are applied in the order listed.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("fields");  // name=text, in order
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("step");     // the undo step; empty: refused
        QTest::addColumn<QString>("refusal");  // the message; empty: added
        QTest::newRow("torque") << "TorquesItem"
                                << "TorquesButton"
                                << "TorquesBox" << QStringList{"TorqueValue=-150000", "TorqueZ=20"}
                                << "TorqueAdd"
                                << "добавление крутящего момента"
                                << "";
        // Only the value differs from the row above, where a negative torque is accepted: the sign
        // is free, zero is refused.
        QTest::newRow("torque of 0")
            << "TorquesItem"
            << "TorquesButton"
            << "TorquesBox" << QStringList{"TorqueValue=0", "TorqueZ=20"} << "TorqueAdd"
            << ""
            << "Крутящий момент T должен быть отличен от нуля";
        QTest::newRow("axial force")
            << "AxialForcesItem"
            << "AxialForcesButton"
            << "AxialForcesBox" << QStringList{"AxialForceValue=800", "AxialForceZ=90"}
            << "AxialForceAdd"
            << "добавление осевой силы"
            << "";
        // The kind is the index of the entry in the combo box, not a text, and it is set before
        // the texts of the fields that go with it.
        QTest::newRow("groove") << "ConcentratorsItem"
                                << "ConcentratorsButton"
                                << "ConcentratorsBox"
                                << QStringList{"ConcentratorZ=30", "ConcentratorKind=4",
                                               "ConcentratorR=0,5", "ConcentratorT=0,3"}
                                << "ConcentratorAdd"
                                << "добавление концентратора напряжений"
                                << "";
        // The single factor of 0,9 lies below the limit of 1, which is enough to refuse the whole
        // entry.
        QTest::newRow("user factors below 1")
            << "ConcentratorsItem"
            << "ConcentratorsButton"
            << "ConcentratorsBox"
            << QStringList{"ConcentratorZ=30", "ConcentratorKind=6", "ConcentratorKSigma=0,9"}
            << "ConcentratorAdd"
            << ""
            << "Коэффициенты Kσ и Kτ должны быть не меньше 1";
    }
    void strengthPanelsAddTheirElements() {
        QFETCH(QString, item);
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QStringList, fields);
        QFETCH(QString, add);
        QFETCH(QString, step);
        QFETCH(QString, refusal);
        TForm3& f = *form_;
        // The segment comes first so that the shaft is not empty. Clicking the button again closes
        // its box, since the final check expects Panel1 to vanish with the strength box alone.
        QTest::mouseClick(f.ToolButton1, Qt::LeftButton);
        QTest::mouseClick(byName<QPushButton>(&f, QStringLiteral("Button1")), Qt::LeftButton);
        QTest::mouseClick(f.ToolButton1, Qt::LeftButton);  // the segments' box closed again

        const QList<QAction*> panels = byName<QMenu>(&f, QStringLiteral("PanelsMenu"))->actions();
        QVERIFY(panels.indexOf(byName<QAction>(&f, item)) > panels.indexOf(f.N16));
        // On the tool bar's row below the written controls and the further kinds' buttons.
        auto* shown = byName<QWidget>(&f, button);
        QVERIFY(shown->isVisible());
        // Both positions are mapped to the window's coordinates, because the y of two widgets can
        // be compared only within a common parent.
        QVERIFY(shown->mapTo(&f, QPoint()).y() > f.ToolButton11->mapTo(&f, QPoint()).y());
        QTest::mouseClick(byName<QToolButton>(&f, button), Qt::LeftButton);
        auto* group = byName<QGroupBox>(&f, box);
        QVERIFY(group->isVisible() && f.Panel1->isVisible());
        QVERIFY(byName<QAction>(&f, item)->isChecked());
        // For example, "TorqueValue=-150000" splits into the name of the control and its text. The
        // cast gives null for anything that is not a combo box, and such a control is then looked
        // up as a line edit.
        for (const QString& field : fields) {
            const QStringList nv = field.split(QLatin1Char('='));
            if (auto* kind = qobject_cast<QComboBox*>(byName<QWidget>(&f, nv[0]))) {
                kind->setCurrentIndex(nv[1].toInt());
            } else {
                byName<QLineEdit>(&f, nv[0])->setText(nv[1]);
            }
        }
        // A copy of the whole shaft with its segment, taken just before the click. The undo, or
        // the refusal, must lead back to exactly this state.
        const Shaft before = f.model.shaft;
        // Counted relative to this point, because adding the segment may already have put steps on
        // the stack.
        const int steps = f.history->stack()->count();
        QTest::mouseClick(byName<QPushButton>(&f, add), Qt::LeftButton);
        if (refusal.isEmpty()) {
            QVERIFY(dialogs_->shown.isEmpty());
            QCOMPARE(f.history->stack()->count(), steps + 1);
            QCOMPARE(f.history->stack()->undoText(), step);
            // Summing the three lists lets one check serve all the kinds of element; the copy
            // comparison after the undo covers the rest of the shaft.
            const int added = f.model.shaft.torques.count() + f.model.shaft.axialForces.count() +
                              f.model.shaft.concentrators.count();
            QCOMPARE(added, 1);
            f.history->stack()->undo();
            QVERIFY(f.model.shaft == before);
        } else {
            QCOMPARE(dialogs_->texts("error"), QStringList{refusal});
            QVERIFY(f.model.shaft == before);
            QCOMPARE(f.history->stack()->count(), steps);
        }
        // Closed by its item; the panel goes with its last box.
        byName<QAction>(&f, item)->trigger();
        QVERIFY(group->isHidden() && f.Panel1->isHidden());
    }

    // A groove keeps what a groove needs; the axial forces' support is the shaft's setting, one
    // undo step, and shows the shaft's after an undo.
    void aConcentratorKeepsWhatItsKindNeedsAndTheSupportIsTheShafts() {
        TForm3& f = *form_;
        QTest::mouseClick(f.ToolButton1, Qt::LeftButton);
        QTest::mouseClick(byName<QPushButton>(&f, QStringLiteral("Button1")), Qt::LeftButton);
        f.concentratorsItem->trigger();
        // Choosing the kind also decides which fields can be edited, so the factor field must be
        // disabled straight away, before anything is added.
        byName<QComboBox>(&f, QStringLiteral("ConcentratorKind"))->setCurrentIndex(4);  // groove
        QVERIFY(!byName<QLineEdit>(&f, QStringLiteral("ConcentratorKSigma"))->isEnabled());
        QTest::mouseClick(byName<QPushButton>(&f, QStringLiteral("ConcentratorAdd")),
                          Qt::LeftButton);
        QCOMPARE(f.model.shaft.concentrators.count(), 1);
        // Added from the default texts. The record must flag just the two values a groove uses,
        // leaving both factors marked as absent.
        const ConcentratorRec& c = f.model.shaft.concentrators[0];
        QCOMPARE(c.type(), ConcentratorType::Groove);
        QVERIFY(c.hasR && c.hasT && !c.hasKSigma && !c.hasKTau);
        QCOMPARE(static_cast<double>(c.t), 0.5);
        // Enter in a field presses its box's "Добавить".
        QTest::keyClick(byName<QLineEdit>(&f, QStringLiteral("ConcentratorZ")), Qt::Key_Return);
        QCOMPARE(f.model.shaft.concentrators.count(), 2);

        f.axialForcesItem->trigger();
        auto* b = byName<QRadioButton>(&f, QStringLiteral("AxialSupportB"));
        // The choice takes effect on the click, without an add button, and is a single undo step.
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(f.model.shaft.axialSupport, AxialSupport::B);
        QCOMPARE(f.history->stack()->undoText(), QStringLiteral("выбор опоры осевых сил"));
        f.history->stack()->undo();
        QCOMPARE(f.model.shaft.axialSupport, AxialSupport::A);
        // The radio buttons have to follow the model: after the undo the shaft is back at A, and
        // the panel must show that rather than the last click.
        QVERIFY(byName<QRadioButton>(&f, QStringLiteral("AxialSupportA"))->isChecked());
    }

private:
    // Declared ahead of the form for the same reason as in the first class: the recorder must
    // outlive the window.
    std::unique_ptr<test::RecordingDialogs> dialogs_;
    std::unique_ptr<TForm3> form_;
};

// Both test classes run in one process and so share its default locale, which each sets in its
// init(). The moc output is included below because the Q_OBJECT classes are defined in this source
// and not in a header.
int main(int argc, char** argv) {
    return kordel::test::execInWindowTestFolder<TstEntryPanels, TstEntryPanelsInWindow>(argc, argv);
}

#include "tst_entrypanels.moc"
