// The element editor: building the form, filling its tables from the model lists, and the delete,
// insert, key and activation handlers.
#include "ui/editor/Editor.h"

#include "model/ElementKinds.h"
#include "model/Objects.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/common/Dialogs.h"
#include "ui/common/KeyFilter.h"
#include "ui/common/WindowFont.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <span>
#include <string>
#include <string_view>

namespace kordel {

namespace {

constexpr int kClientWidth = 574;  // pixels, the window's client area
constexpr int kClientHeight = 348;
constexpr int kPanelWidth = 139;  // pixels, the buttons and parameters right of each table
constexpr int kDigits = 4;        // significant digits of every value in the tables

// The locale's decimal separator, the program's one: the tables write it, the fields read it and
// the key filter admits it.
char decimalSeparator() { return localeDecimalSeparator(); }

QString format(long double value) {
    return QString::fromStdString(formatGeneral(value, kDigits, decimalSeparator()));
}

QString numberTitle() { return TForm6::tr("N Элемента"); }

QString planeText(std::uint8_t plane) {
    return isHorizontal(plane) ? TForm6::tr("Гор-ая") : TForm6::tr("Вер-ая");
}

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program's text of a named byte's value, in the window's language; a byte past the last
// value takes the last, as its JSON name does.
QString choiceText(std::span<const Msg> texts, std::uint8_t value) {
    const std::size_t at = std::min<std::size_t>(value, texts.size() - 1);
    return QString::fromStdString(Message(texts[at]).text());
}

// The cell of an optional number that is not given.
QString absentText(const EditorColumn& column) {
    return column.absent.empty()
               ? QStringLiteral("-")
               : QCoreApplication::translate("ElementKinds", column.absent.data());
}

// A field's text as a number; a text that is not one throws EConvertError with that text.
Real48 number(const QLineEdit* field) {
    return Real48(strToFloat(field->text().toStdString(), decimalSeparator()));
}

// The insertion position typed into a "Номер элемента:" field, rounded halves to even. A number
// beyond the range of positions is taken as the nearest one: far past the end still appends, far
// below zero is still refused by the list.
int position(const QLineEdit* field) {
    const long double v = strToFloat(field->text().toStdString(), decimalSeparator());
    if (v >= static_cast<long double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<long double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(Round(v));
}

// Table fill, the same steps for every kind, driven by the kind's description: two rows with a
// blank data row, the titles ("N Элемента", then the kind's columns), then one row per element
// (the number, then the element's values, a plane as "Гор-ая" or "Вер-ая"), the row count
// following the rows.
template <class Kind>
void fillTable(StringGrid& grid, const Kind& kind, const Shaft& shaft) {
    grid.resizeRows(2);
    for (int c = 0; c < grid.colCount(); ++c) grid.setCells(c, 1, QString());
    QStringList titles{numberTitle()};
    for (const EditorColumn& column : kind.editorColumns) {
        // The kinds' table holds the written titles; they are translated where they are shown.
        titles << QCoreApplication::translate("ElementKinds", column.title.data());
    }
    grid.setTitles(titles);
    const auto& list = kind.of(shaft);
    for (int i = 0; i < list.count(); ++i) {
        const auto& rec = list[static_cast<std::size_t>(i)];
        grid.setCells(0, i + 1, QString::number(i));
        int c = 1;
        for (const EditorColumn& column : kind.editorColumns) {
            const auto& field = kind.fields[column.field];
            const bool absent = field.present && rec.*field.present == 0;
            grid.setCells(c++, i + 1,
                          absent                 ? absentText(column)
                          : field.plane          ? planeText(rec.*field.byte)
                          : field.number         ? format(rec.*field.number)
                          : !field.texts.empty() ? choiceText(field.texts, rec.*field.byte)
                                                 : QString::number(rec.*field.byte));
        }
        grid.resizeRows(i + 2);
    }
    grid.setDataRow(1);
}

// After a delete the selection stays on the row of the deleted element (the last row when that
// was the last), so that a second delete takes the element after it, not element 0.
void keepRow(StringGrid& grid, int row) {
    grid.setDataRow(std::max(1, std::min(row, grid.rowCountWithTitle() - 1)));
}

}  // namespace

TForm6::TForm6(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("Редактор свойств объектов"));
    // A fixed single border with only the close box of the system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(windowFont());
    setFixedSize(kClientWidth, kClientHeight);
    build();
    wire();
    wireKeyboard();
}

namespace {

QPushButton* makeButton(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* makeField(const QString& label, const QString& name, const QString& text,
                     QGroupBox* group, QVBoxLayout* layout) {
    auto* caption = new QLabel(label, group);
    layout->addWidget(caption);
    auto* e = new QLineEdit(text, group);
    e->setObjectName(name);
    caption->setBuddy(e);  // a screen reader names the field by its label
    layout->addWidget(e);
    return e;
}

QRadioButton* makeRadio(const QString& text, const QString& name, bool checked, QGroupBox* group,
                        QVBoxLayout* layout) {
    auto* r = new QRadioButton(text, group);
    r->setObjectName(name);
    r->setChecked(checked);
    layout->addWidget(r);
    return r;
}

// One tab: the table filling the left, the panel of buttons and parameters on the right.
struct Page {
    QWidget* tab;
    QPushButton* deleteButton;
    QPushButton* insertButton;
    QGroupBox* group;
    QVBoxLayout* fields;
};

Page makePage(QTabWidget* pages, const QString& caption, const QString& tabName, StringGrid* grid,
              const QString& deleteName, const QString& insertName, const QString& groupName) {
    Page p{};
    p.tab = new QWidget;
    p.tab->setObjectName(tabName);
    auto* row = new QHBoxLayout(p.tab);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    grid->setParent(p.tab);
    row->addWidget(grid, 1);

    auto* panel = new QWidget(p.tab);
    panel->setFixedWidth(kPanelWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    p.deleteButton = makeButton(TForm6::tr("Удалить"), deleteName, panel);
    p.insertButton = makeButton(TForm6::tr("Вставить"), insertName, panel);
    column->addWidget(p.deleteButton);
    column->addWidget(p.insertButton);
    p.group = new QGroupBox(TForm6::tr("Параметры:"), panel);
    p.group->setObjectName(groupName);
    p.fields = new QVBoxLayout(p.group);
    p.fields->setContentsMargins(6, 4, 6, 4);
    p.fields->setSpacing(1);
    column->addWidget(p.group);
    column->addStretch(1);
    row->addWidget(panel);

    pages->addTab(p.tab, caption);
    return p;
}

}  // namespace

void TForm6::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    const QString numberLabel = tr("Номер элемента:");
    const QString one = QStringLiteral("1");

    StringGrid1 = new StringGrid(5, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    Page p =
        makePage(PageControl1, tr("Цилиндры/Конусы"), QStringLiteral("TabSheet1"), StringGrid1,
                 QStringLiteral("Button7"), QStringLiteral("Button8"), QStringLiteral("GroupBox1"));
    TabSheet1 = p.tab;
    Button7 = p.deleteButton;
    Button8 = p.insertButton;
    GroupBox1 = p.group;
    Edit13 = makeField(numberLabel, QStringLiteral("Edit13"), one, p.group, p.fields);
    Edit14 = makeField(tr("Длина, мм:"), QStringLiteral("Edit14"), QStringLiteral("80"), p.group,
                       p.fields);
    Edit15 =
        makeField(tr("D1, мм:"), QStringLiteral("Edit15"), QStringLiteral("10"), p.group, p.fields);
    Edit16 =
        makeField(tr("D2, мм:"), QStringLiteral("Edit16"), QStringLiteral("10"), p.group, p.fields);

    StringGrid2 = new StringGrid(4, this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    p = makePage(PageControl1, tr("Силы"), QStringLiteral("TabSheet2"), StringGrid2,
                 QStringLiteral("Button5"), QStringLiteral("Button6"), QStringLiteral("GroupBox2"));
    TabSheet2 = p.tab;
    Button5 = p.deleteButton;
    Button6 = p.insertButton;
    GroupBox2 = p.group;
    Edit9 = makeField(numberLabel, QStringLiteral("Edit9"), one, p.group, p.fields);
    Edit10 = makeField(tr("Значение, Н:"), QStringLiteral("Edit10"), QStringLiteral("10"), p.group,
                       p.fields);
    Edit11 =
        makeField(tr("Z, мм:"), QStringLiteral("Edit11"), QStringLiteral("40"), p.group, p.fields);
    RadioButton5 =
        makeRadio(tr("Гор-ая пл-ть"), QStringLiteral("RadioButton5"), false, p.group, p.fields);
    RadioButton6 =
        makeRadio(tr("Вер-ая пл-ть"), QStringLiteral("RadioButton6"), true, p.group, p.fields);

    StringGrid3 = new StringGrid(4, this);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    p = makePage(PageControl1, tr("Изгибающие моменты"), QStringLiteral("TabSheet3"), StringGrid3,
                 QStringLiteral("Button3"), QStringLiteral("Button4"), QStringLiteral("GroupBox3"));
    TabSheet3 = p.tab;
    Button3 = p.deleteButton;
    Button4 = p.insertButton;
    GroupBox3 = p.group;
    Edit5 = makeField(numberLabel, QStringLiteral("Edit5"), one, p.group, p.fields);
    Edit6 = makeField(tr("Эначение, Нмм:"), QStringLiteral("Edit6"), QStringLiteral("10"), p.group,
                      p.fields);
    Edit7 =
        makeField(tr("Z, мм:"), QStringLiteral("Edit7"), QStringLiteral("40"), p.group, p.fields);
    RadioButton3 =
        makeRadio(tr("Гор-ая пл-ть"), QStringLiteral("RadioButton3"), false, p.group, p.fields);
    RadioButton4 =
        makeRadio(tr("Вер-ая пл-ть"), QStringLiteral("RadioButton4"), true, p.group, p.fields);

    StringGrid4 = new StringGrid(2, this);
    StringGrid4->setObjectName(QStringLiteral("StringGrid4"));
    p = makePage(PageControl1, tr("Опоры"), QStringLiteral("TabSheet4"), StringGrid4,
                 QStringLiteral("Button1"), QStringLiteral("Button2"), QStringLiteral("GroupBox4"));
    TabSheet4 = p.tab;
    Button1 = p.deleteButton;
    Button2 = p.insertButton;
    GroupBox4 = p.group;
    Edit1 = makeField(numberLabel, QStringLiteral("Edit1"), one, p.group, p.fields);
    Edit2 =
        makeField(tr("Z, мм:"), QStringLiteral("Edit2"), QStringLiteral("10"), p.group, p.fields);

    StringGrid5 = new StringGrid(5, this);
    StringGrid5->setObjectName(QStringLiteral("StringGrid5"));
    p = makePage(PageControl1, tr("Отверстия"), QStringLiteral("TabSheet5"), StringGrid5,
                 QStringLiteral("Button9"), QStringLiteral("Button10"),
                 QStringLiteral("GroupBox5"));
    TabSheet5 = p.tab;
    Button9 = p.deleteButton;
    Button10 = p.insertButton;
    GroupBox5 = p.group;
    Edit3 = makeField(numberLabel, QStringLiteral("Edit3"), one, p.group, p.fields);
    Edit4 = makeField(tr("Длина, мм:"), QStringLiteral("Edit4"), QStringLiteral("80"), p.group,
                      p.fields);
    Edit8 =
        makeField(tr("D1, мм:"), QStringLiteral("Edit8"), QStringLiteral("10"), p.group, p.fields);
    Edit12 =
        makeField(tr("D2, мм:"), QStringLiteral("Edit12"), QStringLiteral("10"), p.group, p.fields);
    Edit17 = makeField(tr("Координата Z, мм"), QStringLiteral("Edit17"), QStringLiteral("10"),
                       p.group, p.fields);

    buildKindPages();
}

namespace {

// "distributed_loads" → "DistributedLoads", "q1" → "Q1": the names of a tab's controls.
QString nameOf(std::string_view key) {
    QString name;
    bool upper = true;
    for (const char c : key) {
        if (c == '_') {
            upper = true;
            continue;
        }
        name += upper ? QChar(c).toUpper() : QChar(c);
        upper = false;
    }
    return name;
}

// Columns as wide as the written ones where they fit beside the panel, narrower (down to 60
// pixels) where the kind has more of them, so that a tab scrolls sideways only when it must.
constexpr int kGridRoom = kClientWidth - kPanelWidth - 8;
int columnWidthFor(int columns) { return std::clamp(kGridRoom / columns, 60, 80); }

// The text a parameter field starts with.
QString startText(const EditorColumn& column) {
    return column.start.empty() ? QStringLiteral("10") : utf8(column.start);
}

// A column's title as a field's caption: without the leading blanks the table's titles carry.
QString captionOf(const EditorColumn& column) {
    return QCoreApplication::translate("ElementKinds", column.title.data()).trimmed() +
           QLatin1Char(':');
}

}  // namespace

void TForm6::buildKindPages() {
    for (std::size_t tab = kWrittenKinds; tab < kKindCount; ++tab) {
        forEachKind([&](const auto& kind) {
            if (kind.editorTab != static_cast<int>(tab)) return;
            const QString base = nameOf(kind.jsonKey);
            const int columns = static_cast<int>(kind.editorColumns.size()) + 1;
            auto* table = new StringGrid(columns, this);
            table->setObjectName(base + QStringLiteral("Grid"));
            table->horizontalHeader()->setMinimumSectionSize(columnWidthFor(columns));
            table->horizontalHeader()->setDefaultSectionSize(columnWidthFor(columns));
            const Page p = makePage(
                PageControl1, QCoreApplication::translate("ElementKinds", kind.editorTitle.data()),
                base + QStringLiteral("Tab"), table, base + QStringLiteral("Delete"),
                base + QStringLiteral("Insert"), base + QStringLiteral("Group"));
            KindPage page;
            page.tab = p.tab;
            page.grid = table;
            page.deleteButton = p.deleteButton;
            page.insertButton = p.insertButton;
            page.group = p.group;
            page.number = makeField(tr("Номер элемента:"), base + QStringLiteral("Number"),
                                    QStringLiteral("1"), p.group, p.fields);
            for (const EditorColumn& column : kind.editorColumns) {
                const auto& field = kind.fields[column.field];
                QLineEdit* edit = nullptr;
                QCheckBox* given = nullptr;
                QComboBox* choice = nullptr;
                if (field.plane) {
                    page.horizontal =
                        makeRadio(tr("Гор-ая пл-ть"), base + QStringLiteral("Horizontal"), false,
                                  p.group, p.fields);
                    page.vertical = makeRadio(tr("Вер-ая пл-ть"), base + QStringLiteral("Vertical"),
                                              true, p.group, p.fields);
                } else if (!field.texts.empty()) {
                    auto* caption = new QLabel(captionOf(column), p.group);
                    p.fields->addWidget(caption);
                    choice = new QComboBox(p.group);
                    choice->setObjectName(base + nameOf(field.key));
                    for (const Msg text : field.texts) {
                        choice->addItem(QString::fromStdString(Message(text).text()));
                    }
                    caption->setBuddy(choice);  // a screen reader names the choice by its label
                    p.fields->addWidget(choice);
                } else if (field.present) {
                    given = new QCheckBox(captionOf(column), p.group);
                    given->setObjectName(base + nameOf(field.key) + QStringLiteral("Given"));
                    p.fields->addWidget(given);
                    edit = new QLineEdit(startText(column), p.group);
                    edit->setObjectName(base + nameOf(field.key));
                    edit->setEnabled(false);
                    edit->setAccessibleName(given->text());
                    p.fields->addWidget(edit);
                    connect(given, &QCheckBox::toggled, edit, &QLineEdit::setEnabled);
                } else {
                    edit = makeField(captionOf(column), base + nameOf(field.key), startText(column),
                                     p.group, p.fields);
                }
                page.fields.push_back(edit);
                page.given.push_back(given);
                page.choices.push_back(choice);
            }
            kindPages.push_back(page);
        });
    }
}

void TForm6::wire() {
    const auto on = [this](QPushButton* button, void (TForm6::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(Button7, &TForm6::Button7Click);
    on(Button8, &TForm6::Button8Click);
    on(Button5, &TForm6::Button5Click);
    on(Button6, &TForm6::Button6Click);
    on(Button3, &TForm6::Button3Click);
    on(Button4, &TForm6::Button4Click);
    on(Button1, &TForm6::Button1Click);
    on(Button2, &TForm6::Button2Click);
    on(Button9, &TForm6::Button9Click);
    on(Button10, &TForm6::Button10Click);

    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { guarded([this] { PageControl1Change(); }); });

    // The main window's numeric key filter, through Edit1KeyPress, on every field but Edit17.
    auto* keys = new NumericKeyFilter(
        this, [this](QChar& key, const QString& text) { Edit1KeyPress(key, text); });
    keys->setObjectName(QStringLiteral("keyFilter"));
    for (QLineEdit* field : {Edit13, Edit14, Edit15, Edit16, Edit9, Edit10, Edit11, Edit5, Edit6,
                             Edit7, Edit1, Edit2, Edit3, Edit4, Edit8, Edit12}) {
        keys->watch(field);
    }
    for (std::size_t k = 0; k < kindPages.size(); ++k) {
        const int index = static_cast<int>(kWrittenKinds + k);
        const KindPage& page = kindPages[k];
        connect(page.deleteButton, &QPushButton::clicked, this,
                [this, index] { guarded([this, index] { deleteOnPage(index); }); });
        connect(page.insertButton, &QPushButton::clicked, this,
                [this, index] { guarded([this, index] { insertOnPage(index); }); });
        keys->watch(page.number);
        for (QLineEdit* field : page.fields) {
            if (field) keys->watch(field);
        }
    }
    for (int i = 0; i < PageControl1->count(); ++i) {
        grid(i)->keyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    }

    // Activation of the program's windows: the editor closes when another one takes over.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm6::windowActivated);
}

StringGrid* TForm6::grid(int index) const {
    switch (index) {
        case 0:
            return StringGrid1;
        case 1:
            return StringGrid2;
        case 2:
            return StringGrid3;
        case 3:
            return StringGrid4;
        case 4:
            return StringGrid5;
        default:
            break;
    }
    const auto page = static_cast<std::size_t>(index - static_cast<int>(kWrittenKinds));
    return page < kindPages.size() ? kindPages[page].grid : StringGrid5;
}

void TForm6::fillPage(int index) {
    const Shaft& shaft = commands().model().shaft;
    forEachKind([&](const auto& kind) {
        if (kind.editorTab == index && index < PageControl1->count()) {
            fillTable(*grid(index), kind, shaft);
        }
    });
}

void TForm6::repaintVertical() {
    if (links.repaintVertical) links.repaintVertical();
}

void TForm6::repaintHorizontal() {
    if (links.repaintHorizontal) links.repaintHorizontal();
}

TForm6::~TForm6() = default;

ShaftCommands& TForm6::commands() { return links.commands ? *links.commands : ownCommands_; }

// ---- Handlers

void TForm6::FormShow() {
    {
        // Choosing the page here is not the user's choice of a tab.
        const QSignalBlocker quiet(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
    fillPage(0);
}

void TForm6::PageControl1Change() { fillPage(PageControl1->currentIndex()); }

void TForm6::Button7Click() {
    const int row = StringGrid1->dataRow();
    commands().deleteSegment(row - 1);
    fillPage(0);
    keepRow(*StringGrid1, row);
    repaintVertical();
    repaintHorizontal();
}

void TForm6::Button5Click() {
    const int row = StringGrid2->dataRow();
    commands().deleteForce(row - 1);
    fillPage(1);
    keepRow(*StringGrid2, row);
    repaintVertical();
    repaintHorizontal();
}

void TForm6::Button3Click() {
    const int row = StringGrid3->dataRow();
    commands().deleteMoment(row - 1);
    fillPage(2);
    keepRow(*StringGrid3, row);
    repaintVertical();
    repaintHorizontal();
}

void TForm6::Button1Click() {
    const int row = StringGrid4->dataRow();
    commands().deleteSupport(row - 1);
    fillPage(3);
    keepRow(*StringGrid4, row);
    repaintVertical();
    repaintHorizontal();
}

void TForm6::Button9Click() {
    const int row = StringGrid5->dataRow();
    commands().deleteBore(row - 1);
    fillPage(4);
    keepRow(*StringGrid5, row);
    repaintVertical();
    repaintHorizontal();
}

void TForm6::Button8Click() {
    const Real48 L = number(Edit14);
    const Real48 D1 = number(Edit15);
    const Real48 D2 = number(Edit16);
    const int at = position(Edit13);
    commands().insertSegment(at, L, D1, D2);
    fillPage(0);
    // Both views: an inserted horizontal load or segment shows in the horizontal view at once.
    repaintVertical();
    repaintHorizontal();
}

void TForm6::Button6Click() {
    const Real48 value = number(Edit10);
    const Real48 Z = number(Edit11);
    const int at = position(Edit9);
    const std::uint8_t plane = RadioButton5->isChecked() ? kHorizontal : kVertical;
    commands().insertForce(plane, at, value, Z);
    fillPage(1);
    // Both views: an inserted horizontal load or segment shows in the horizontal view at once.
    repaintVertical();
    repaintHorizontal();
}

void TForm6::Button4Click() {
    const Real48 value = number(Edit6);
    const Real48 Z = number(Edit7);
    const int at = position(Edit5);
    const std::uint8_t plane = RadioButton3->isChecked() ? kHorizontal : kVertical;
    commands().insertMoment(plane, at, value, Z);
    fillPage(2);
    // Both views: an inserted horizontal load or segment shows in the horizontal view at once.
    repaintVertical();
    repaintHorizontal();
}

void TForm6::Button2Click() {
    const Real48 Z = number(Edit2);
    const int at = position(Edit1);
    commands().insertSupport(at, Z);
    fillPage(3);
    // Both views: an inserted horizontal load or segment shows in the horizontal view at once.
    repaintVertical();
    repaintHorizontal();
}

void TForm6::Button10Click() {
    const Real48 L = number(Edit4);
    const Real48 D1 = number(Edit8);
    const Real48 D2 = number(Edit12);
    const Real48 Z = number(Edit17);
    const int at = position(Edit3);
    commands().insertBore(at, L, D1, D2, Z);
    fillPage(4);
    // Both views: an inserted horizontal load or segment shows in the horizontal view at once.
    repaintVertical();
    repaintHorizontal();
}

namespace {

// The record of a kind as the tab's fields give it, converted in the order of the columns (an
// optional number only when it is given); a plane from the radio buttons.
template <class Kind>
typename Kind::Record recordFrom(const Kind& kind, const TForm6::KindPage& page) {
    typename Kind::Record rec{};
    for (std::size_t c = 0; c < kind.editorColumns.size(); ++c) {
        const auto& field = kind.fields[kind.editorColumns[c].field];
        if (field.plane) {
            rec.*field.byte = page.horizontal->isChecked() ? kHorizontal : kVertical;
        } else if (page.choices[c]) {
            rec.*field.byte =
                static_cast<std::uint8_t>(std::max(0, page.choices[c]->currentIndex()));
        } else if (field.present && !page.given[c]->isChecked()) {
            rec.*field.present = 0;
        } else if (field.number) {
            rec.*field.number = number(page.fields[c]);
            if (field.present) rec.*field.present = 1;
        }
    }
    return rec;
}

}  // namespace

void TForm6::deleteOnPage(int index) {
    const auto k = static_cast<std::size_t>(index) - kWrittenKinds;
    if (index < static_cast<int>(kWrittenKinds) || k >= kindPages.size()) return;
    StringGrid& table = *kindPages[k].grid;
    const int row = table.dataRow();
    forEachKind([&](const auto& kind) {
        if (kind.editorTab == index) commands().deleteElement(kind, row - 1);
    });
    fillPage(index);
    keepRow(table, row);
    repaintVertical();
    repaintHorizontal();
}

void TForm6::insertOnPage(int index) {
    const auto k = static_cast<std::size_t>(index) - kWrittenKinds;
    if (index < static_cast<int>(kWrittenKinds) || k >= kindPages.size()) return;
    const KindPage& page = kindPages[k];
    forEachKind([&](const auto& kind) {
        if (kind.editorTab != index) return;
        const auto rec = recordFrom(kind, page);
        const int at = position(page.number);
        commands().insertElement(kind, at, rec);
    });
    fillPage(index);
    repaintVertical();
    repaintHorizontal();
}

void TForm6::Edit1KeyPress(QChar& key, const QString& text) {
    if (links.eded) links.eded(key, text);
}

void TForm6::StringGrid1KeyPress(QChar& key) { key = QChar(); }

void TForm6::FormDeactivate() { close(); }

// ---- Events

void TForm6::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    centreOnScreen();
    guarded([this] { FormShow(); });
}

void TForm6::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) wasActive_ = true;
}

void TForm6::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    wasActive_ = false;
    if (links.releaseEditorButton) links.releaseEditorButton();
}

void TForm6::centreOnScreen() {
    const QScreen* s = parentWidget() ? parentWidget()->screen() : screen();
    if (!s) return;
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
}

void TForm6::windowActivated(QWindow* window) {
    if (!window) return;  // another application took the focus: not ours to judge
    if (window == windowHandle()) {
        wasActive_ = true;
        return;
    }
    if (ownsWindow(window)) return;  // its own box: the editor is active again when it closes
    const bool leave = wasActive_ && isVisible();
    wasActive_ = false;
    if (leave) guarded([this] { FormDeactivate(); });
}

bool TForm6::ownsWindow(const QWindow* window) const {
    for (const QWindow* w = window->transientParent(); w; w = w->transientParent()) {
        if (w == windowHandle()) return true;
    }
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != window) continue;
        for (const QWidget* p = top->parentWidget(); p; p = p->parentWidget()) {
            if (p == this) return true;
        }
        return false;
    }
    return false;
}

}  // namespace kordel
