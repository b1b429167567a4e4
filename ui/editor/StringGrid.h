// A read-only table of texts addressed as the editor addresses it: row 0 holds the column titles,
// column 0 the element numbers, both fixed; the user selects a data row by clicking into a cell.
#pragma once

#include <QChar>
#include <QStringList>
#include <QTableWidget>

#include <functional>

namespace kordel {

/// Rows are counted with the title row: row 0 is the header, data row r (r >= 1) is the view's
/// row r - 1. Column 0 is an ordinary column painted as fixed and never selected; the columns are
/// 80 pixels wide so that all of them fit the editor and nothing scrolls sideways.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int columns, QWidget* parent);

    int colCount() const { return columnCount(); }
    /// Rows including the title row (at least 2 once filled).
    int rowCountWithTitle() const { return rowCount() + 1; }
    /// Sets the number of rows including the title row (at least 2); new rows are blank.
    void resizeRows(int rowsWithTitle);

    /// The text at column `col`, row `row` (row 0: the title).
    QString cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);
    /// Writes the titles into row 0.
    void setTitles(const QStringList& titles);

    /// The selected data row (1 ..), as the editor numbers it; 1 while nothing is selected.
    int dataRow() const;
    /// Selects data row `row` (1 ..), keeping the selected column (1 at least).
    void setDataRow(int row);

    /// Called with every character typed into the table; the table itself takes no typed text.
    std::function<void(QChar& key)> keyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString& search) override;
};

}  // namespace kordel
