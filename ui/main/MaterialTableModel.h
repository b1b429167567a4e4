// The materials grid's Qt table model over the materials table: one row per visible record, a
// pending row edit that reaches the file when it is posted.
#pragma once

#include "files/MaterialTable.h"

#include <QAbstractTableModel>
#include <QString>

#include <map>

namespace kordel {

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

}  // namespace kordel
