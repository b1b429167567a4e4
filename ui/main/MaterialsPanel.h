// The materials panel Panel7 over the materials table Table1: the grid DBGrid1 with its Qt table
// model, the record navigator DBNavigator1, and the operations the main window runs on the
// material box ComboBox1 (FillMaterials, choosing a grade, closing the panel).
//
// How the main window (TForm3) uses it, all calls through guarded(...):
//   construction   Panel7 = new MaterialsPanel(centralWidget); it starts hidden. Connect
//                  Panel7->Button9 clicked -> TForm3::Button9Click.
//   FormCreate 3   Panel7->move(Round(width()*0.5 - 225*0.5), Round(height()*0.5 - 345*0.5)).
//   FormCreate 4-5 Panel7->FillMaterials(ComboBox1); then
//                  StatusBar1 panel 4 := Panel7->chooseFirstGrade(ComboBox1). A missing or bad
//                  table throws ETableError out of FillMaterials (the box keeps its built-in list).
//   ComboBox1Change  connected to QComboBox::activated (the user's choice, not the refills):
//                  StatusBar1 panel 4 := Panel7->chooseGrade(ComboBox1->currentText()).
//   N22Click       Panel7->show(); Panel7->raise();
//   Button9Click   StatusBar1 panel 4 := Panel7->closePanel(ComboBox1) (fills the box, chooses
//                  the first grade, hides the panel; a pending grid edit is posted first).
//   FormClose      Panel7->closeTable() (posts a pending edit, closes the file).
// Which file: "material.dbf" of the current folder, else the user's copy made from the shipped
// table (findMaterialTable()); setTablePath() names another one (tests, or a later choice).
#pragma once

#include "files/MaterialTable.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <map>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace kordel {

/// Copies the table shipped in the program's resources (":/data/material.dbf") to `userPath`,
/// creating its folder, when no file is there; the copy is writable. Throws ETableError when it
/// cannot be made.
void ensureUserMaterialTable(const std::string& userPath);

/// LocateMaterialTable() with ensureUserMaterialTable as the way to make the user's copy.
std::string findMaterialTable();

/// The modulus of the chosen grade as the status bar shows it: ModulUpr in the general number
/// format with 4 significant digits and the locale's decimal separator.
QString modulusText();

/// One row per visible record, one editable column per field. An edit is kept as the row's
/// pending edit (shown in the grid) until it is posted: then every changed field of the row is
/// written to the file. Numbers are shown and typed with the locale's decimal separator.
class MaterialTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MaterialTableModel(MaterialTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Checks the value against the field (code page, width, number) and keeps it as the pending
    /// edit; a value the field cannot hold is reported by the general error reporting and
    /// refused. An edit of another row first posts the pending one.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// The table was opened, reread or closed underneath: show it anew (pending edit dropped).
    void reload();
    bool hasPendingEdit() const { return pendingRow_ >= 0; }
    int pendingRow() const { return pendingRow_; }
    /// True from insertRecord() until the new record's first post (or its cancel).
    bool hasOpenInsert() const { return insertedRow_ >= 0; }
    int insertedRow() const { return insertedRow_; }
    /// The record appended by insertRecord() is kept as it is (the grid left it).
    void settleInsert();
    /// Writes the pending edit to the file; throws (the edit stays pending) when it cannot.
    void post();
    /// Drops the pending edit; a blank record appended by insertRecord() and not yet posted is
    /// deleted again.
    void cancel();
    /// Posts, appends a blank record and returns its row.
    int insertRecord();
    /// Marks the record of `row` deleted (its pending edit is dropped).
    void deleteRecord(int row);

signals:
    void pendingChanged();

private:
    char decimalSeparator() const;

    MaterialTable& table_;
    int pendingRow_ = -1;
    std::map<int, QString> pending_;  // field -> typed text
    int insertedRow_ = -1;            // appended, nothing posted into it yet
};

/// The grid DBGrid1: a table view that can commit or drop the cell editor that is open.
class MaterialsGrid : public QTableView {
    Q_OBJECT
public:
    explicit MaterialsGrid(QWidget* parent = nullptr);
    /// The cell editor being typed into, if any.
    QWidget* openEditor() const;
    /// Hands an open editor's text to the model and closes it.
    void commitOpenEditor();
    /// Closes an open editor without handing its text over.
    void discardOpenEditor();

signals:
    void editorOpened();

private:
    class Delegate;
    Delegate* delegate_;
};

class MaterialsPanel : public QFrame {
    Q_OBJECT
public:
    explicit MaterialsPanel(QWidget* parent = nullptr);
    ~MaterialsPanel() override;

    MaterialTable Table1;  // open from FillMaterials at start-up until closeTable()

    QLabel* Label12;         // "Материалы"
    MaterialsGrid* DBGrid1;  // the records
    QLabel* Panel3;          // caption plate "Марка" over the first column's title
    QLabel* Panel4;          // caption plate "Модуль упругости" over the second one
    QWidget* DBNavigator1;   // the ten buttons below
    QToolButton* firstButton;    // "В начало"
    QToolButton* priorButton;    // "Предыдущая"
    QToolButton* nextButton;     // "Следующая"
    QToolButton* lastButton;     // "В конец"
    QToolButton* insertButton;   // "Вставить": appends a blank record and selects it
    QToolButton* deleteButton;   // "Удалить": asks, then marks the record deleted
    QToolButton* editButton;     // "Редактировать": opens the current cell's editor
    QToolButton* postButton;     // "Запомнить изменения"
    QToolButton* cancelButton;   // "Отменить изменения"
    QToolButton* refreshButton;  // "Освежить": rereads the file
    QPushButton* Button9;        // "Закрыть" (its click is the main window's Button9Click)

    MaterialTableModel* model() const { return model_; }

    /// The table file to open; empty (the default) means findMaterialTable() at opening time.
    void setTablePath(const std::string& path) { tablePath_ = path; }
    /// Opens the table if it is not open (throws ETableError when it cannot be).
    void openTable();

    /// The table's current record: the grid's current row, -1 when none.
    int currentRow() const;
    /// Makes `row` the current record (posting a pending edit of another row).
    void setCurrentRow(int row);
    /// Posts what is typed and not yet written: an open cell editor, then the pending row edit.
    void postPendingEdit();

    /// Opens the table if needed, posts a pending edit, and fills `box` with the grades in table
    /// order; no item is selected afterwards. The box's signals are blocked meanwhile.
    void FillMaterials(QComboBox* box);
    /// Selects item 0 of `box` (signals blocked), makes the first record current and sets
    /// ModulUpr to its modulus (0 for an empty table); returns modulusText().
    QString chooseFirstGrade(QComboBox* box);
    /// Choosing a grade: the first record whose grade equals `grade` exactly becomes current
    /// and gives ModulUpr; without one ModulUpr stays. Returns modulusText(). Throws when the
    /// table cannot be opened.
    QString chooseGrade(const QString& grade);
    /// Closing the panel: FillMaterials, chooseFirstGrade, hide. Returns modulusText().
    QString closePanel(QComboBox* box);
    /// At the end of the program: posts a pending edit and closes the table.
    void closeTable();

    // The navigator's commands (its buttons run them through guarded()).
    void navigateFirst();
    void navigatePrior();
    void navigateNext();
    void navigateLast();
    void insertRecord();
    void deleteRecord();
    void editRecord();
    void postRecord();
    void cancelRecord();
    void refreshTable();

private:
    void wire();
    void afterReload(int row);
    void updateNavigator();

    MaterialTableModel* model_;
    std::string tablePath_;
};

}  // namespace kordel
