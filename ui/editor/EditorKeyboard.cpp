// The element editor from the keyboard: Enter in a field of a tab presses its "Вставить", Delete
// in a table presses its "Удалить", Esc closes the editor, Tab goes through a tab's controls in
// the order they are read.
#include "ui/common/Dialogs.h"
#include "ui/editor/Editor.h"

#include <QShortcut>
#include <QTabBar>
#include <QToolButton>

#include <vector>

namespace kordel {

namespace {

struct EditorPage {
    QWidget* tab;
    StringGrid* grid;
    QPushButton* deleteButton;
    QPushButton* insertButton;
    std::vector<QWidget*> fields;  // the number field, the parameters, the plane buttons
};

}  // namespace

void TForm6::wireKeyboard() {
    std::vector<EditorPage> pages = {
        {TabSheet1, StringGrid1, Button7, Button8, {Edit13, Edit14, Edit15, Edit16}},
        {TabSheet2,
         StringGrid2,
         Button5,
         Button6,
         {Edit9, Edit10, Edit11, RadioButton5, RadioButton6}},
        {TabSheet3,
         StringGrid3,
         Button3,
         Button4,
         {Edit5, Edit6, Edit7, RadioButton3, RadioButton4}},
        {TabSheet4, StringGrid4, Button1, Button2, {Edit1, Edit2}},
        {TabSheet5, StringGrid5, Button9, Button10, {Edit3, Edit4, Edit8, Edit12, Edit17}},
    };
    // The tabs of the further kinds: the number field, then each column's check box and field,
    // the plane buttons where the kind has a plane.
    for (const KindPage& kind : kindPages) {
        EditorPage page{kind.tab, kind.grid, kind.deleteButton, kind.insertButton, {kind.number}};
        for (std::size_t c = 0; c < kind.fields.size(); ++c) {
            if (kind.given[c]) page.fields.push_back(kind.given[c]);
            if (kind.fields[c]) page.fields.push_back(kind.fields[c]);
        }
        if (kind.horizontal) page.fields.push_back(kind.horizontal);
        if (kind.vertical) page.fields.push_back(kind.vertical);
        pages.push_back(page);
    }
    // Esc closes the window as a dialog's Esc does; the main window's button comes up with it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setObjectName(QStringLiteral("CloseShortcut"));
    connect(esc, &QShortcut::activated, this, [this] { guarded([this] { close(); }); });

    // The tab bar's arrows, shown while its tabs do not fit, are for the mouse: Tab passes from
    // the bar to the table as it does without them.
    for (QToolButton* arrow : PageControl1->tabBar()->findChildren<QToolButton*>()) {
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    for (int i = 0; i < PageControl1->count() && i < static_cast<int>(pages.size()); ++i) {
        const EditorPage& page = pages[static_cast<std::size_t>(i)];
        QPushButton* insert = page.insertButton;
        QPushButton* remove = page.deleteButton;
        for (QWidget* w : page.fields) {
            if (auto* field = qobject_cast<QLineEdit*>(w)) {
                connect(field, &QLineEdit::returnPressed, insert, [insert] { insert->click(); });
            }
        }
        auto* del = new QShortcut(QKeySequence(Qt::Key_Delete), page.grid);
        del->setContext(Qt::WidgetShortcut);
        connect(del, &QShortcut::activated, remove, [remove] { remove->click(); });

        // Left to right, top to bottom: the table, then the buttons and fields of the panel.
        QWidget* previous = page.grid;
        for (QWidget* next : {static_cast<QWidget*>(remove), static_cast<QWidget*>(insert)}) {
            setTabOrder(previous, next);
            previous = next;
        }
        for (QWidget* next : page.fields) {
            setTabOrder(previous, next);
            previous = next;
        }
        page.grid->setAccessibleName(PageControl1->tabText(i));
        remove->setAccessibleDescription(PageControl1->tabText(i));
        insert->setAccessibleDescription(PageControl1->tabText(i));
    }
}

}  // namespace kordel
