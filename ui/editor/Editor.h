// The element editor "Редактор свойств объектов": the shaft's elements in tables, one tab per
// kind, with delete of the selected row and insert at a numbered position for each kind. The five
// written tabs come first; a tab for every further kind of the kinds' table follows them.
#pragma once

#include "ui/editor/StringGrid.h"
#include "ui/main/ShaftCommands.h"

#include <QChar>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QWindow;

namespace kordel {

class TForm3;

/// The editor window. It keeps no data of its own: the tables show the model lists and are filled
/// again before they are seen; the changes go through the shaft commands' insert and delete,
/// each one step of the window's undo stack. It exists for the whole run and is hidden, never
/// destroyed, when it closes: that happens as soon as another window of the program becomes
/// active (its own message boxes excepted), and on Esc.
class TForm6 : public QWidget {
    Q_OBJECT
public:
    /// Builds the hidden editor.
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    /// What the editor needs of the main window. attach() links them to TForm3; each one does
    /// nothing while it is empty.
    struct Links {
        std::function<void()> repaintVertical;                      // repaint PaintBox1
        std::function<void()> repaintHorizontal;                    // repaint PaintBox2
        std::function<void()> releaseEditorButton;                  // ToolButton14 up
        std::function<void(QChar& key, const QString& text)> eded;  // numeric key filter
        // The window's shaft commands; without them the editor changes the shaft through commands
        // of its own, which record no undo steps.
        ShaftCommands* commands = nullptr;
    };
    Links links;

    /// Links the editor to the main window: the views it repaints, the tool button it releases,
    /// the key filter and the shaft commands. Showing it is the window's showEditor, which the
    /// program's start sets.
    void attach(TForm3& window);

    // ---- Controls, named as the program names them.
    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // "Цилиндры/Конусы"
    QWidget* TabSheet2;  // "Силы"
    QWidget* TabSheet3;  // "Изгибающие моменты"
    QWidget* TabSheet4;  // "Опоры"
    QWidget* TabSheet5;  // "Отверстия"
    StringGrid* StringGrid1;
    StringGrid* StringGrid2;
    StringGrid* StringGrid3;
    StringGrid* StringGrid4;
    StringGrid* StringGrid5;
    // Segments: delete, insert, number, L, D1, D2.
    QPushButton* Button7;
    QPushButton* Button8;
    QLineEdit* Edit13;
    QLineEdit* Edit14;
    QLineEdit* Edit15;
    QLineEdit* Edit16;
    // Forces: delete, insert, number, Value, Z, horizontal, vertical.
    QPushButton* Button5;
    QPushButton* Button6;
    QLineEdit* Edit9;
    QLineEdit* Edit10;
    QLineEdit* Edit11;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    // Moments: delete, insert, number, Value, Z, horizontal, vertical.
    QPushButton* Button3;
    QPushButton* Button4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    // Supports: delete, insert, number, Z.
    QPushButton* Button1;
    QPushButton* Button2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    // Bores: delete, insert, number, L, D1, D2, Z (the last one unfiltered).
    QPushButton* Button9;
    QPushButton* Button10;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit8;
    QLineEdit* Edit12;
    QLineEdit* Edit17;
    // The "Параметры:" group of each tab, in tab order.
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    QGroupBox* GroupBox5;

    /// The tab of a kind beyond the written five, built from the kinds' table
    /// (model/ElementKinds.h): its table with the kind's columns and titles, "Удалить",
    /// "Вставить", "Номер элемента:" and one parameter field per column, captioned by the column's
    /// title and starting with its text there; a plane is the written pair of radio buttons, an
    /// optional number a check box (its title) that gives the field. Names of the controls come
    /// from the kind's JSON key: "DistributedLoadsTab", "DistributedLoadsGrid",
    /// "DistributedLoadsDelete", "DistributedLoadsInsert", "DistributedLoadsNumber", a field
    /// "DistributedLoadsQ1", the planes "DistributedLoadsHorizontal" and
    /// "DistributedLoadsVertical", a check box "ExtraSupportsStiffnessGiven".
    struct KindPage {
        QWidget* tab = nullptr;
        StringGrid* grid = nullptr;
        QPushButton* deleteButton = nullptr;
        QPushButton* insertButton = nullptr;
        QGroupBox* group = nullptr;
        QLineEdit* number = nullptr;
        // Per column of the kind, in its order: the field of a number (none for a plane), and
        // the check box of an optional one.
        std::vector<QLineEdit*> fields;
        std::vector<QCheckBox*> given;
        // The choice of a byte with named values (a concentrator's kind), none for the others.
        std::vector<QComboBox*> choices;
        QRadioButton* horizontal = nullptr;
        QRadioButton* vertical = nullptr;
    };
    /// The tabs from the sixth on, in the order of the kinds' table.
    std::vector<KindPage> kindPages;
    // ---- Handlers. Those that can fail throw; the wiring runs them through guarded().
    /// The window is shown: the segments tab becomes active, its table freshly filled.
    void FormShow();
    /// The user chose another tab: its table is filled.
    void PageControl1Change();
    /// "Удалить": the element of the selected row (row - 1) is deleted through the shaft
    /// commands, the table filled again, both views repainted. The number field plays no part.
    void Button7Click();  // segments
    void Button5Click();  // forces
    void Button3Click();  // moments
    void Button1Click();  // supports
    void Button9Click();  // bores
    /// "Вставить": the parameter fields are converted in their order, then the number field; the
    /// position is that number rounded (halves to even); the element is inserted there through the
    /// shaft commands, the table filled again and both plane views repainted. A conversion error
    /// or a negative position stops it before the model changes.
    void Button8Click();   // segments
    void Button6Click();   // forces
    void Button4Click();   // moments
    void Button2Click();   // supports
    void Button10Click();  // bores
    /// A key typed into a number or parameter field (all but Edit17): the main window's numeric
    /// key filter, given the key and the field's text; a key set to null is dropped.
    void Edit1KeyPress(QChar& key, const QString& text);
    /// A key typed into any of the tables: ignored.
    void StringGrid1KeyPress(QChar& key);
    /// Another window of the program became active: the editor closes; closing releases
    /// ToolButton14.
    void FormDeactivate();

    /// The table of tab `index` (0 segments .. 4 bores, then the further kinds).
    StringGrid* grid(int index) const;

    /// "Удалить" and "Вставить" of the tab `index` of a further kind (5 on): as the written ones,
    /// through the shaft commands' delete and insert of that kind; nothing for another index.
    void deleteOnPage(int index);
    void insertOnPage(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void buildKindPages();  // the tabs of the further kinds
    void wire();
    void wireKeyboard();  // Enter inserts, Delete deletes, Esc closes, the tab order, names
    void fillPage(int index);
    void repaintVertical();
    void repaintHorizontal();
    void centreOnScreen();
    void windowActivated(QWindow* window);
    bool ownsWindow(const QWindow* window) const;
    ShaftCommands& commands();

    bool wasActive_ = false;  // the editor was the program's active window last
    WindowModel ownModel_;
    ShaftCommands ownCommands_{ownModel_};
};

}  // namespace kordel
