// The editor's read-only text table with a fixed title row and a fixed number column.
#include "ui/editor/StringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace kordel {

namespace {

constexpr int kColumnWidth = 80;  // pixels, every column
constexpr int kRowHeight = 15;    // pixels, every data row

}  // namespace

StringGrid::StringGrid(int columns, QWidget* parent) : QTableWidget(0, columns, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(kColumnWidth);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    // Left-aligned, so the titles' leading blanks show as they are written.
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    // The title row is a row like the others, as high as they are.
    horizontalHeader()->setFixedHeight(kRowHeight);
    resizeRows(2);
}

void StringGrid::resizeRows(int rowsWithTitle) {
    const int old = rowCount();
    const int rows = std::max(rowsWithTitle, 2) - 1;
    QTableWidget::setRowCount(rows);
    for (int r = old; r < rows; ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            if (c == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            setItem(r, c, item);
        }
    }
}

QString StringGrid::cells(int col, int row) const {
    if (row == 0) {
        const QTableWidgetItem* title = horizontalHeaderItem(col);
        return title ? title->text() : QString();
    }
    const QTableWidgetItem* cell = item(row - 1, col);
    return cell ? cell->text() : QString();
}

void StringGrid::setCells(int col, int row, const QString& text) {
    if (row == 0) {
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    if (row - 1 >= rowCount()) resizeRows(row + 1);
    item(row - 1, col)->setText(text);
}

void StringGrid::setTitles(const QStringList& titles) {
    const QHeaderView* header = horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < columnCount() && c < titles.size(); ++c) {
        setCells(c, 0, titles[c]);
        // A title wider than its column ("Величина, Нмм") widens it, so it is read whole.
        const int needed = metrics.horizontalAdvance(titles[c]) + 2 * margin;
        if (needed > columnWidth(c)) setColumnWidth(c, needed);
    }
}

int StringGrid::dataRow() const { return currentRow() < 0 ? 1 : currentRow() + 1; }

void StringGrid::setDataRow(int row) {
    const int r = std::clamp(row, 1, rowCount()) - 1;
    const int c = std::max(currentColumn(), 1);
    setCurrentCell(r, c);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // Typed text goes to the key handler and no further; navigation keys (no text) move as usual.
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint()) {
        for (QChar ch : text) {
            if (keyPress) keyPress(ch);
        }
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    // A click into the fixed number column selects nothing, as in the title row.
    if (columnAt(event->position().toPoint().x()) == 0) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void StringGrid::keyboardSearch(const QString&) {
    // Typing never moves the selection.
}

}  // namespace kordel
