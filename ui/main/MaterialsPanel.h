// The materials panel Panel7 over the materials table Table1: the grid DBGrid1, the record
// navigator DBNavigator1, and the operations the main window runs on the material box ComboBox1.
#pragma once

#include "files/MaterialTable.h"
#include "model/Real48.h"
#include "ui/main/MaterialTableModel.h"
#include "ui/main/MaterialsGrid.h"

#include <QFrame>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace kordel {

/// The modulus of the chosen grade as the status bar shows it: the general number format with 4
/// significant digits and the locale's decimal separator.
QString modulusText(Real48 ModulUpr);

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

    /// Where the chosen grade's modulus goes (the window's ModulUpr); the panel's own value until
    /// set. Not owned.
    void setModulusTarget(Real48& ModulUpr) { modulus_ = &ModulUpr; }
    Real48 modulus() const { return *modulus_; }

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
    /// ModulUpr to its modulus (0 for an empty table); returns its modulusText().
    QString chooseFirstGrade(QComboBox* box);
    /// Choosing a grade: the first record whose grade equals `grade` exactly becomes current
    /// and gives ModulUpr; without one ModulUpr stays. Returns modulusText(). Throws when the
    /// table cannot be opened.
    QString chooseGrade(const QString& grade);
    /// The density of the grade chosen last (chooseFirstGrade, chooseGrade), kg/m³, from its
    /// strength data (the table's field "Density"): the shaft's own weight and mass are taken with
    /// it, as the calculator takes them. None where the table has no such field, the grade no
    /// value there, or one that is not a positive number: the calculation then takes steel's.
    std::optional<long double> density() const { return density_; }
    /// Closing the panel: FillMaterials, chooseFirstGrade, hide. Returns modulusText().
    QString closePanel(QComboBox* box);
    /// Shows the table as it is now after a change made past the grid (fields added, values
    /// written), the current record kept.
    void refreshGrid();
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
    void takeDensity(int row);  // density_ from the record `row`

    MaterialTableModel* model_;
    std::string tablePath_;
    Real48 ownModulus_;
    Real48* modulus_ = &ownModulus_;
    std::optional<long double> density_;
};

}  // namespace kordel
