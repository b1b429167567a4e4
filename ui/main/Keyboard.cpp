// The main window from the keyboard and for a screen reader: the shortcuts of the commands (from
// every field), the menus' letters in either keyboard layout, Enter in an entry panel's field, the
// order Tab walks the controls in, and the accessible names of the controls that show no text of
// their own.
#include "ui/main/ActionTable.h"
#include "ui/main/EntryPanels.h"
#include "ui/main/Main.h"
#include "ui/main/StrengthPanels.h"
#include "ui/views/PlaneViews.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

namespace kordel {

namespace {

// The key on which each letter of the Russian layout (ЙЦУКЕН) sits, for a keyboard switched to
// the Latin layout, where the same key types the Latin letter or sign given here.
constexpr struct {
    char16_t letter;  // lower case
    Qt::Key key;
} kKeyOfLetter[] = {
    {u'й', Qt::Key_Q},         {u'ц', Qt::Key_W},           {u'у', Qt::Key_E},
    {u'к', Qt::Key_R},         {u'е', Qt::Key_T},           {u'н', Qt::Key_Y},
    {u'г', Qt::Key_U},         {u'ш', Qt::Key_I},           {u'щ', Qt::Key_O},
    {u'з', Qt::Key_P},         {u'х', Qt::Key_BracketLeft}, {u'ъ', Qt::Key_BracketRight},
    {u'ф', Qt::Key_A},         {u'ы', Qt::Key_S},           {u'в', Qt::Key_D},
    {u'а', Qt::Key_F},         {u'п', Qt::Key_G},           {u'р', Qt::Key_H},
    {u'о', Qt::Key_J},         {u'л', Qt::Key_K},           {u'д', Qt::Key_L},
    {u'ж', Qt::Key_Semicolon}, {u'э', Qt::Key_Apostrophe},  {u'я', Qt::Key_Z},
    {u'ч', Qt::Key_X},         {u'с', Qt::Key_C},           {u'м', Qt::Key_V},
    {u'и', Qt::Key_B},         {u'т', Qt::Key_N},           {u'ь', Qt::Key_M},
    {u'б', Qt::Key_Comma},     {u'ю', Qt::Key_Period},      {u'ё', Qt::Key_QuoteLeft},
};

// The Russian letter on `key`, or none.
QChar letterOnKey(int key) {
    for (const auto& k : kKeyOfLetter) {
        if (k.key == key) return QChar(k.letter);
    }
    return {};
}

// The key `letter` (lower case) sits on, or none.
Qt::Key keyOfLetter(QChar letter) {
    for (const auto& k : kKeyOfLetter) {
        if (k.letter == letter.unicode()) return k.key;
    }
    return Qt::Key_unknown;
}

// The underlined letter of a text, lower case; none without one.
QChar mnemonicOf(const QString& text) {
    const int at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

bool hasMnemonic(const QList<QAction*>& items, QChar letter) {
    for (const QAction* a : items) {
        if (!a->isSeparator() && a->isVisible() && mnemonicOf(a->text()) == letter) return true;
    }
    return false;
}

// An item added after the table of commands (a command of another part) gets the first letter of
// its text that its menu does not use yet.
void giveMnemonics(const QList<QAction*>& items) {
    QSet<QChar> used;
    for (const QAction* a : items) {
        if (const QChar c = mnemonicOf(a->text()); !c.isNull()) used.insert(c);
    }
    for (QAction* a : items) {
        const QString text = a->text();
        if (a->isSeparator() || text.isEmpty() || text.contains(QLatin1Char('&')) ||
            a->objectName().startsWith(QLatin1String("RecentFile"))) {
            continue;
        }
        for (int i = 0; i < text.size(); ++i) {
            if (!text[i].isLetterOrNumber() || used.contains(text[i].toLower())) continue;
            used.insert(text[i].toLower());
            a->setText(text.left(i) + QLatin1Char('&') + text.mid(i));
            break;
        }
    }
}

// In an open menu (or the menu bar while the keyboard walks it) a key of the Latin layout picks
// the item whose underlined Russian letter sits on that key, unless an item is underlined with
// the Latin letter itself: the key is passed on as the Russian letter it stands for.
class LatinMnemonics : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier) ||
            key->text().size() != 1) {
            return false;
        }
        const QChar letter = letterOnKey(key->key());
        auto* widget = static_cast<QWidget*>(watched);
        const QList<QAction*> items = widget->actions();
        if (letter.isNull() || hasMnemonic(items, key->text()[0].toLower()) ||
            !hasMnemonic(items, letter)) {
            return false;
        }
        QKeyEvent russian(QEvent::KeyPress, Qt::Key(letter.toUpper().unicode()), key->modifiers(),
                          QString(letter));
        QCoreApplication::sendEvent(watched, &russian);
        return true;
    }
};

// Every shortcut of the window's commands works whichever field has the focus: a field that
// would take the key for its own editing (Ctrl+E "end of line", Ctrl+Z "undo typing") is denied
// it, so that the command shown beside the menu item runs. Installed on the application, since
// the shortcut is offered to the focused field first and then to each of its parents.
class CommandKeysFirst : public QObject {
public:
    explicit CommandKeysFirst(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != window_) {
            return false;
        }
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* a : window_->actions()) {
            if (a->isEnabled() && a->shortcuts().contains(keys)) {
                event->ignore();  // not the field's: the shortcut goes to the command
                return true;
            }
        }
        return false;
    }

private:
    QWidget* window_;
};

// `widgets` one after the other in the order Tab walks them.
void tabOrder(const QList<QWidget*>& widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }

// The widgets inside `container` that Tab stops at, in their present order.
QList<QWidget*> tabStopsIn(QWidget* container) {
    QList<QWidget*> stops;
    for (QWidget* w = container->nextInFocusChain(); w != container && container->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if (takesTab(w)) stops << w;
    }
    return stops;
}

}  // namespace

void TForm3::joinKeyboard() {
    // The shortcuts of the table's items work also while the menu bar is hidden: the items belong
    // to the window too.
    for (const CommandEntry& e : commandTable()) {
        if (e.kind == CommandEntry::Item && e.hasKeys()) addAction(this->*e.item);
    }
    qApp->installEventFilter(new CommandKeysFirst(this));

    giveMnemonics(MainMenu1->actions());
    for (QMenu* menu : MainMenu1->findChildren<QMenu*>()) giveMnemonics(menu->actions());

    // Alt and a menu's letter open it in the Latin layout too, by the key the letter sits on
    // (unless a menu is underlined with that Latin letter itself). In the Russian layout Qt also
    // offers the same key's Latin letter to the shortcuts, so Alt+Ф then matches both the menu
    // bar's own shortcut and this one: either way it is the same menu, and an ambiguous match
    // opens it as well.
    const QList<QAction*> bar = MainMenu1->actions();
    for (QAction* top : bar) {
        const Qt::Key key = keyOfLetter(mnemonicOf(top->text()));
        if (key == Qt::Key_unknown || hasMnemonic(bar, QChar(key).toLower())) continue;
        auto* opens = new QShortcut(QKeySequence(Qt::ALT | key), this);
        opens->setObjectName(QStringLiteral("LatinMnemonic") + top->menu()->objectName());
        const auto open = [this, top] { MainMenu1->setActiveAction(top); };
        connect(opens, &QShortcut::activated, MainMenu1, open);
        connect(opens, &QShortcut::activatedAmbiguously, MainMenu1, open);
    }
    auto* latin = new LatinMnemonics(this);
    MainMenu1->installEventFilter(latin);
    for (QMenu* menu : MainMenu1->findChildren<QMenu*>()) menu->installEventFilter(latin);

    // Enter in a field of an entry panel presses its "Добавить".
    auto* panels = static_cast<EntryPanels*>(Panel1);
    const auto enterPresses = [](std::initializer_list<QLineEdit*> fields, QPushButton* button) {
        for (QLineEdit* field : fields) {
            QObject::connect(field, &QLineEdit::returnPressed, button, [button] {
                if (button->isVisible() && button->isEnabled()) button->click();
            });
        }
    };
    enterPresses({panels->Edit1, panels->Edit2, panels->Edit3, panels->Edit13}, panels->Button1);
    enterPresses({panels->Edit5, panels->Edit6, panels->Edit22}, panels->Button3);
    enterPresses({panels->Edit4}, panels->Button5);
    enterPresses({panels->ExtraSupportZ, panels->ExtraSupportStiffness}, panels->ExtraSupportAdd);
    enterPresses({panels->DistributedLoadZ, panels->DistributedLoadL, panels->DistributedLoadQ1,
                  panels->DistributedLoadQ2},
                 panels->DistributedLoadAdd);
    enterPresses({panels->MassZ, panels->MassM}, panels->MassAdd);
    enterPresses({panels->StiffnessA, panels->StiffnessB}, panels->SupportStiffnessApply);

    // A screen reader names a field by the label that is its buddy, not by its group box.
    const std::pair<QLabel*, QLineEdit*> buddies[] = {
        {panels->Label1, panels->Edit1},   {panels->Label2, panels->Edit2},
        {panels->Label3, panels->Edit3},   {panels->Label13, panels->Edit13},
        {panels->Label4, panels->Edit5},   {panels->Label5, panels->Edit6},
        {panels->Label26, panels->Edit22}, {panels->Label8, panels->Edit4},
    };
    for (const auto& [label, field] : buddies) label->setBuddy(field);
    // The further kinds' fields: each label is named after its field ("MassZ" → "MassZLabel").
    for (QLineEdit* field : panels->FurtherPanels->findChildren<QLineEdit*>()) {
        const QString name = field->objectName() + QStringLiteral("Label");
        if (auto* label = panels->FurtherPanels->findChild<QLabel*>(name)) label->setBuddy(field);
    }
    // The seven "Добавить" and "Задать" are told apart by what they add.
    for (QPushButton* b : panels->findChildren<QPushButton*>()) {
        b->setAccessibleDescription(b->toolTip());
    }
    // A stiffness field without its label is named by its check box.
    panels->StiffnessA->setAccessibleName(panels->StiffnessAElastic->text());
    panels->StiffnessB->setAccessibleName(panels->StiffnessBElastic->text());

    // Tool buttons (the tool bar's, the materials navigator's) and boxes show an icon or a value:
    // their hint is their name.
    for (QToolButton* b : findChildren<QToolButton*>()) {
        if (b->accessibleName().isEmpty() && b->text().isEmpty()) {
            b->setAccessibleName(b->toolTip());
        }
    }
    // Qt on Linux speaks a box by its value and looks for its name in a label; these have none,
    // so the hint is both their name and their description.
    for (QComboBox* box : ToolBar1->findChildren<QComboBox*>()) {
        box->setAccessibleName(box->toolTip());
        box->setAccessibleDescription(box->toolTip());
    }
    ProgressBar1->setAccessibleName(tr("Ход расчета"));
    if (auto* grid = findChild<QWidget*>(QStringLiteral("DBGrid1"))) {
        grid->setAccessibleName(tr("Таблица материалов"));
    }

    // Status bar panels by what they show, followed by the text they show.
    const QString panelNames[2][6] = {
        {tr("Реакция опоры 1"), tr("Реакция опоры 2"), tr("Реакция опоры 3"), tr("Реакция опоры 4"),
         tr("Модуль упругости"), tr("Шаг расчета")},
        {tr("Угол поворота под курсором"), tr("Прогиб под курсором"),
         tr("Угол поворота под курсором, вторая плоскость"),
         tr("Прогиб под курсором, вторая плоскость"), tr("Координата по Z под курсором"),
         QString()},
    };
    StatusBar* bars[] = {StatusBar1, StatusBar2};
    for (int b = 0; b < 2; ++b) {
        for (int i = 0; i < bars[b]->panelCount(); ++i)
            bars[b]->setPanelCaption(i, panelNames[b][i]);
    }

    // Tab walks the window as it is read: the tool bar left to right (the scale box in its place
    // there, though the views made it) and its second row, the two views, the materials panel
    // floating over them, then the entry panels from the top down (supports, loads, segments and
    // bores).
    QList<QWidget*> order;
    for (QToolBar* row : {ToolBar1, StrengthToolBar}) {
        for (QAction* a : row->actions()) {
            QWidget* w = row->widgetForAction(a);
            if (w && takesTab(w)) order << w;
        }
    }
    order << Panel2->ScrollBox1 << Panel2->ScrollBox2 << tabStopsIn(Panel7);
    // The column above the written boxes from its top: the strength check's boxes, then the
    // further kinds'.
    for (QGroupBox* box :
         {strengthPanels->torquesBox, strengthPanels->axialBox, strengthPanels->concentratorsBox}) {
        order << tabStopsIn(box);
    }
    order << panels->StiffnessAElastic << panels->StiffnessA << panels->StiffnessBElastic
          << panels->StiffnessB << panels->SelfWeight << panels->SupportStiffnessApply;
    order << panels->MassZ << panels->MassM << panels->MassAdd;
    order << panels->DistributedLoadZ << panels->DistributedLoadL << panels->DistributedLoadQ1
          << panels->DistributedLoadQ2 << panels->DistributedLoadVertical
          << panels->DistributedLoadHorizontal << panels->DistributedLoadAdd;
    order << panels->ExtraSupportZ << panels->ExtraSupportElastic << panels->ExtraSupportStiffness
          << panels->ExtraSupportAdd;
    order << panels->Edit4 << panels->Button5;
    order << panels->Edit5 << panels->Edit6 << panels->Edit22 << panels->RadioButton4
          << panels->RadioButton3 << panels->Button3;
    order << panels->Edit1 << panels->Edit2 << panels->Edit3 << panels->Edit13 << panels->Button1;
    tabOrder(order);
}

}  // namespace kordel
