// The table of the main window's commands, and the window's menus, tool buttons, wiring and
// EnableCommands built from it.
#include "ui/main/ActionTable.h"

#include "ui/common/CommandButton.h"
#include "ui/common/Dialogs.h"
#include "ui/main/Main.h"
#include "ui/main/StrengthWindow.h"
#include "ui/main/SummaryWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <cstring>

namespace kordel {

namespace {

using E = CommandEntry;

// Tool buttons are 26 pixels square and show a 16-pixel picture.
constexpr int kToolButtonSize = 26;

// The menus in the order of the menu bar, each followed by its items; the written texts with the
// letter a key opens them by. Within one menu each letter is used once.
constexpr CommandEntry kCommands[] = {
    {.kind = E::Menu, .name = "FileMenu", .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Файл")},
    {.name = "N6",
     .menu = "FileMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Сохранить"),
     .keys = Qt::CTRL | Qt::Key_S,
     .onItem = &TForm3::N6Click,
     .flags = kNeedsShaft,
     .item = &TForm3::N6,
     .button = "ToolButton9",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Сохранить"),
     .image = 5,
     .onButton = &TForm3::ToolButton9Click,
     .buttonFlags = kNeedsShaft,
     .buttonMember = &TForm3::ToolButton9},
    {.name = "N7",
     .menu = "FileMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Открыть"),
     .keys = Qt::CTRL | Qt::Key_O,
     .onItem = &TForm3::N7Click,
     .flags = kChangesShaft,
     .item = &TForm3::N7,
     .button = "ToolButton15",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Открыть"),
     .image = 8,
     .onButton = &TForm3::ToolButton15Click,
     .buttonFlags = kChangesShaft,
     .buttonMember = &TForm3::ToolButton15},
    {.name = "N28",
     .menu = "FileMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "П&ечать"),
     .keys = Qt::CTRL | Qt::Key_P,
     .onItem = &TForm3::N28Click,
     .item = &TForm3::N28},
    {.kind = E::Separator, .menu = "FileMenu"},
    {.name = "N110",
     .menu = "FileMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Загрузить демовал &1"),
     .onItem = &TForm3::N110Click,
     .flags = kChangesShaft,
     .item = &TForm3::N110},
    {.name = "N210",
     .menu = "FileMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Загрузить демовал &2"),
     .onItem = &TForm3::N210Click,
     .flags = kChangesShaft,
     .item = &TForm3::N210},
    {.name = "N310",
     .menu = "FileMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Загрузить демовал &3"),
     .onItem = &TForm3::N310Click,
     .flags = kChangesShaft,
     .item = &TForm3::N310},
    {.kind = E::Separator, .menu = "FileMenu"},
    // The menu's exit closes at once; the tool button asks first.
    {.name = "N8",
     .menu = "FileMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Выход"),
     .keys = Qt::CTRL | Qt::Key_Q,
     .onItem = &TForm3::N8Click,
     .item = &TForm3::N8,
     .button = "ToolButton11",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Выход"),
     .image = 6,
     .onButton = &TForm3::ToolButton11Click,
     .buttonMember = &TForm3::ToolButton11},

    {.kind = E::Menu, .name = "CalcMenu", .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Расчет")},
    // The pressed button stops a calculation that runs in the background, so it is not held.
    {.name = "N11",
     .menu = "CalcMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Провести расчет"),
     .keys = Qt::Key_F9,
     .onItem = &TForm3::ToolButton6Click,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::N11,
     .button = "ToolButton6",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Расчет"),
     .image = 3,
     .onButton = &TForm3::ToolButton6Click,
     .buttonFlags = kNeedsShaft,
     .buttonMember = &TForm3::ToolButton6},
    {.name = "SummaryItem",
     .menu = "CalcMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Сводка результатов"),
     .keys = Qt::CTRL | Qt::Key_R,
     .onItem = &TForm3::summaryItemClick,
     .item = &TForm3::summaryItem},
    {.name = "StrengthItem",
     .menu = "CalcMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Проверка про&чности"),
     .keys = Qt::CTRL | Qt::Key_T,
     .onItem = &TForm3::strengthItemClick,
     .item = &TForm3::strengthItem},

    // The segment panel's button stays usable without a shaft; its item does not.
    {.kind = E::Menu, .name = "PanelsMenu", .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Панели")},
    {.name = "N13",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Цилиндр/конус"),
     .onItem = &TForm3::ToolButton1Click,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::N13,
     .button = "ToolButton1",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Цилиндр/Конус"),
     .image = 0,
     .onButton = &TForm3::ToolButton1Click,
     .buttonFlags = kChangesShaft,
     .buttonMember = &TForm3::ToolButton1},
    {.name = "N39",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Отверстие"),
     .onItem = &TForm3::ToolButton10Click,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::N39,
     .button = "ToolButton10",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Отверстие"),
     .image = 11,
     .onButton = &TForm3::ToolButton10Click,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::ToolButton10},
    {.name = "N14",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Сила"),
     .onItem = &TForm3::ToolButton2Click,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::N14,
     .button = "ToolButton2",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Сила"),
     .image = 1,
     .onButton = &TForm3::ToolButton2Click,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::ToolButton2},
    {.name = "N15",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Изгибающий момент"),
     .onItem = &TForm3::ToolButton4Click,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::N15,
     .button = "ToolButton4",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Изгибающий момент"),
     .image = 2,
     .onButton = &TForm3::ToolButton4Click,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::ToolButton4},
    {.name = "N16",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "О&пора"),
     .onItem = &TForm3::ToolButton8Click,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::N16,
     .button = "ToolButton8",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Опора"),
     .image = 4,
     .onButton = &TForm3::ToolButton8Click,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::ToolButton8},
    // The panels of the further kinds, after the written items.
    {.kind = E::Separator, .menu = "PanelsMenu"},
    {.name = "ExtraSupportItem",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Про&межуточная опора"),
     .onItem = &TForm3::extraSupportPanelClick,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::ExtraSupportItem,
     .button = "ExtraSupportButton",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Промежуточная опора"),
     .image = 12,
     .onButton = &TForm3::extraSupportPanelClick,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::ExtraSupportButton},
    {.name = "DistributedLoadItem",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Распределенная нагрузка"),
     .onItem = &TForm3::distributedLoadPanelClick,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::DistributedLoadItem,
     .button = "DistributedLoadButton",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Распределенная нагрузка"),
     .image = 13,
     .onButton = &TForm3::distributedLoadPanelClick,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::DistributedLoadButton},
    {.name = "MassItem",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "М&асса"),
     .onItem = &TForm3::massPanelClick,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::MassItem,
     .button = "MassButton",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Масса"),
     .image = 14,
     .onButton = &TForm3::massPanelClick,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::MassButton},
    {.name = "SupportStiffnessItem",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Жесткость опор и вес"),
     .onItem = &TForm3::supportStiffnessPanelClick,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::SupportStiffnessItem,
     .button = "SupportStiffnessButton",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Жесткость опор и вес"),
     .image = 15,
     .onButton = &TForm3::supportStiffnessPanelClick,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::SupportStiffnessButton},
    // The strength check's panels, after the further kinds'; their buttons after theirs.
    {.kind = E::Separator, .menu = "PanelsMenu"},
    {.name = "TorquesItem",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Крутящий момент"),
     .onItem = &TForm3::torquesClick,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::torquesItem,
     .button = "TorquesButton",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Крутящий момент"),
     .image = 20,
     .onButton = &TForm3::torquesClick,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::torquesButton},
    {.name = "AxialForcesItem",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Осевая си&ла"),
     .onItem = &TForm3::axialForcesClick,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::axialForcesItem,
     .button = "AxialForcesButton",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Осевая сила"),
     .image = 21,
     .onButton = &TForm3::axialForcesClick,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::axialForcesButton},
    {.name = "ConcentratorsItem",
     .menu = "PanelsMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Концентратор &напряжений"),
     .onItem = &TForm3::concentratorsClick,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::concentratorsItem,
     .button = "ConcentratorsButton",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Концентратор напряжений"),
     .image = 22,
     .onButton = &TForm3::concentratorsClick,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::concentratorsButton},

    {.kind = E::Menu,
     .name = "EditMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Р&едактирование")},
    {.name = "N22",
     .menu = "EditMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Материалы"),
     .onItem = &TForm3::N22Click,
     .flags = kChangesShaft,
     .item = &TForm3::N22},
    {.name = "N17",
     .menu = "EditMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "У&даление и вставка элементов"),
     .keys = Qt::CTRL | Qt::Key_E,
     .onItem = &TForm3::ToolButton14Click,
     .flags = kChangesShaft,
     .item = &TForm3::N17,
     .button = "ToolButton14",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Редактирование элементов"),
     .image = 7,
     .onButton = &TForm3::ToolButton14Click,
     .buttonFlags = kChangesShaft,
     .buttonMember = &TForm3::ToolButton14},
    {.kind = E::Separator, .menu = "EditMenu"},
    {.name = "N23",
     .menu = "EditMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Удалить &все"),
     .onItem = &TForm3::ToolButton16Click,
     .flags = kNeedsShaft | kChangesShaft,
     .item = &TForm3::N23,
     .button = "ToolButton16",
     .hint = QT_TRANSLATE_NOOP("kordel::TForm3", "Удалить все"),
     .image = 9,
     .onButton = &TForm3::ToolButton16Click,
     .buttonFlags = kNeedsShaft | kChangesShaft,
     .buttonMember = &TForm3::ToolButton16},
    // Added after the written items; each names the step it takes back or makes again.
    {.kind = E::Separator, .menu = "EditMenu"},
    {.name = "UndoAction",
     .menu = "EditMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Отменить"),
     .keys = Qt::CTRL | Qt::Key_Z,
     .onItem = &TForm3::undoClick,
     .flags = kChangesShaft,
     .item = &TForm3::undoAction},
    {.name = "RedoAction",
     .menu = "EditMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Повторить"),
     .keys = Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
     .onItem = &TForm3::redoClick,
     .flags = kChangesShaft,
     .item = &TForm3::redoAction},

    {.kind = E::Menu,
     .name = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Настройки"),
     .menuMember = &TForm3::N21},
    {.kind = E::Menu,
     .name = "N3",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Углы перекосов сечений"),
     .menuMember = &TForm3::N3},
    {.name = "N4",
     .menu = "N3",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "В &радианах"),
     .onItem = &TForm3::N4Click,
     .flags = kCheckable | kChecked,
     .item = &TForm3::N4},
    {.name = "N5",
     .menu = "N3",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "В градусах, минутах, &секундах"),
     .onItem = &TForm3::N5Click,
     .flags = kCheckable,
     .item = &TForm3::N5},
    {.name = "N2",
     .menu = "N3",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "В градусах, минутах, &десятых долях минуты"),
     .onItem = &TForm3::N2Click,
     .flags = kCheckable,
     .item = &TForm3::N2},
    {.kind = E::Menu,
     .name = "N25",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Углы перекосов, &прогибы и реакции"),
     .menuMember = &TForm3::N25},
    {.name = "N27",
     .menu = "N25",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать &проекции"),
     .onItem = &TForm3::N27Click,
     .flags = kCheckable | kChecked,
     .item = &TForm3::N27},
    {.name = "N26",
     .menu = "N25",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать &результирующие и угол наклона"),
     .onItem = &TForm3::N26Click,
     .flags = kCheckable,
     .item = &TForm3::N26},
    {.kind = E::Separator, .menu = "N21"},
    {.name = "N20",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать &названия плоскостей"),
     .onItem = &TForm3::N20Click,
     .flags = kCheckable | kChecked,
     .item = &TForm3::N20},
    {.name = "N37",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать панель &инструментов"),
     .onItem = &TForm3::N37Click,
     .flags = kCheckable | kChecked,
     .item = &TForm3::N37},
    {.name = "N38",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать информациооную &строку"),
     .onItem = &TForm3::N38Click,
     .flags = kCheckable | kChecked,
     .item = &TForm3::N38},
    {.name = "N41",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать &горизонтальную плоскость"),
     .onItem = &TForm3::N41Click,
     .flags = kCheckable | kChecked,
     .item = &TForm3::N41},
    {.name = "N42",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать &вертикальную плоскость"),
     .onItem = &TForm3::N42Click,
     .flags = kCheckable | kChecked,
     .item = &TForm3::N42},
    {.name = "N45",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показать &легенду"),
     .onItem = &TForm3::N45Click,
     .flags = kCheckable,
     .item = &TForm3::N45},
    {.kind = E::Separator, .menu = "N21"},
    {.name = "N46",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать эпюры угл&ов прекосов"),
     .onItem = &TForm3::N46Click,
     .flags = kCheckable | kChecked,
     .item = &TForm3::N46},
    {.name = "N47",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать эпюры проги&бов"),
     .onItem = &TForm3::N47Click,
     .flags = kCheckable | kChecked,
     .item = &TForm3::N47},
    {.name = "N48",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать эпюры изгибающих &моментов"),
     .onItem = &TForm3::N48Click,
     .flags = kCheckable | kChecked,
     .item = &TForm3::N48},
    // The further diagrams, unchecked: the views show what they always have until one is chosen.
    {.name = "ShearDiagramsItem",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать эпюры попере&чных сил"),
     .onItem = &TForm3::shearDiagramsClick,
     .flags = kCheckable,
     .item = &TForm3::shearDiagramsItem},
    {.name = "TorqueDiagramsItem",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать эпюры &крутящих моментов"),
     .onItem = &TForm3::torqueDiagramsClick,
     .flags = kCheckable,
     .item = &TForm3::torqueDiagramsItem},
    {.name = "StressDiagramsItem",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "Показывать эпюры &эквивалентных напряжений"),
     .onItem = &TForm3::stressDiagramsClick,
     .flags = kCheckable,
     .item = &TForm3::stressDiagramsItem},
    // Added after the written items: the language of the interface, from the next start on. Each
    // item names its language in the language shown.
    {.kind = E::Separator, .menu = "N21"},
    {.kind = E::Menu,
     .name = "LanguageMenu",
     .menu = "N21",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Язык интерфейса")},
    {.name = "LanguageRussian",
     .menu = "LanguageMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Русский"),
     .onItem = &TForm3::languageRussianClick,
     .flags = kCheckable,
     .item = &TForm3::languageRussian},
    {.name = "LanguageEnglish",
     .menu = "LanguageMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&English"),
     .onItem = &TForm3::languageEnglishClick,
     .flags = kCheckable,
     .item = &TForm3::languageEnglish},

    {.kind = E::Menu, .name = "HelpMenu", .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Справка")},
    {.name = "N50",
     .menu = "HelpMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&Как с этим бороться..."),
     .keys = Qt::Key_F1,
     .onItem = &TForm3::N50Click,
     .item = &TForm3::N50},
    {.name = "N19",
     .menu = "HelpMenu",
     .text = QT_TRANSLATE_NOOP("kordel::TForm3", "&О программе"),
     .onItem = &TForm3::N19Click,
     .item = &TForm3::N19},
};

// Controls beside the commands through which the shaft, the step or the modulus change: the
// material and step boxes, the entry panels and the materials panel.
constexpr const char* kHeldControls[] = {"ComboBox1", "ComboBox2", "Panel1", "Panel7"};

// The table's texts are the window's own: translated in its context.
QString text(const char* utf8) { return TForm3::tr(utf8); }

QIcon toolIcon(int image) { return QIcon(QStringLiteral(":/icons/%1.svg").arg(image)); }

}  // namespace

std::span<const CommandEntry> commandTable() { return kCommands; }

const CommandEntry* commandOfButton(const char* button) {
    for (const CommandEntry& e : kCommands) {
        if (e.button && std::strcmp(e.button, button) == 0) return &e;
    }
    return nullptr;
}

QStringList heldWhileCalculating() {
    QStringList names;
    for (const CommandEntry& e : kCommands) {
        if (e.kind != CommandEntry::Item) continue;
        if (e.flags & kChangesShaft) names << QString::fromLatin1(e.name);
        if (e.button && (e.buttonFlags & kChangesShaft)) names << QString::fromLatin1(e.button);
    }
    for (const char* control : kHeldControls) names << QString::fromLatin1(control);
    return names;
}

// ---------------------------------------------------------------- the window's side

void TForm3::buildMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    QHash<QString, QMenu*> menus;
    for (const CommandEntry& e : kCommands) {
        QMenu* in = e.menu ? menus.value(QString::fromLatin1(e.menu)) : nullptr;
        switch (e.kind) {
            case CommandEntry::Menu: {
                QMenu* menu = in ? in->addMenu(text(e.text)) : MainMenu1->addMenu(text(e.text));
                menu->setObjectName(QString::fromLatin1(e.name));
                menus.insert(menu->objectName(), menu);
                if (e.menuMember) this->*e.menuMember = menu;
                break;
            }
            case CommandEntry::Separator:
                in->addSeparator();
                break;
            case CommandEntry::Item: {
                QAction* a = in->addAction(text(e.text));
                a->setObjectName(QString::fromLatin1(e.name));
                if (e.hasKeys()) a->setShortcut(QKeySequence(e.keys));
                // The command's picture is its tool button's: the written menus show none, and a
                // menu widens for an icon even where it is told not to draw it.
                if (e.image >= 0) a->setProperty("image", e.image);
                a->setCheckable((e.flags & kCheckable) != 0);
                a->setChecked((e.flags & kChecked) != 0);
                this->*e.item = a;
                break;
            }
        }
    }
    // One angle unit and one form of the reactions at a time.
    const QList<QList<QAction*>> groups = {
        {N4, N5, N2}, {N27, N26}, {languageRussian, languageEnglish}};
    // The language in use is checked; a choice of the other one is kept for the next start.
    (textLanguage() == Language::English ? languageEnglish : languageRussian)->setChecked(true);
    for (const QList<QAction*>& group : groups) {
        auto* exclusive = new QActionGroup(this);
        for (QAction* a : group) exclusive->addAction(a);
    }
    summaryWindow = new SummaryWindow(model, this);
    strengthWindow = new StrengthWindow(model, this);
}

QToolButton* TForm3::commandButton(const char* name, QToolBar* bar) {
    if (!bar) bar = ToolBar1;
    const CommandEntry* e = commandOfButton(name);
    auto* b = new CommandButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(text(e->hint));
    b->setIcon(toolIcon(e->image));
    b->setProperty("image", e->image);
    b->setAutoRaise(true);
    b->setFixedSize(kToolButtonSize, kToolButtonSize);
    bar->addWidget(b);
    this->*e->buttonMember = b;
    return b;
}

void TForm3::wireCommands() {
    // Every handler runs through the general error reporting: no failure reaches Qt.
    const auto run = [this](CommandEntry::Handler handler) {
        return [this, handler] { guarded([this, handler] { (this->*handler)(); }); };
    };
    for (const CommandEntry& e : kCommands) {
        if (e.kind != CommandEntry::Item) continue;
        connect(this->*e.item, &QAction::triggered, this, run(e.onItem));
        if (e.button) connect(this->*e.buttonMember, &QToolButton::clicked, this, run(e.onButton));
    }
}

void TForm3::EnableCommands(bool enable) {
    for (const CommandEntry& e : kCommands) {
        if (e.kind != CommandEntry::Item) continue;
        if (e.flags & kNeedsShaft) (this->*e.item)->setEnabled(enable);
        if (e.button && (e.buttonFlags & kNeedsShaft)) (this->*e.buttonMember)->setEnabled(enable);
    }
}

}  // namespace kordel
