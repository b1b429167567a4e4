// The materials grid's model: the table's fields as columns, numbers with the locale's decimal
// separator, and the pending row edit that is checked on entry and written when posted.
#include "ui/main/MaterialTableModel.h"

#include "model/Errors.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/common/Dialogs.h"

namespace kordel {

namespace {

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

}  // namespace

// Holds the table by reference, so the table must outlive the model.
MaterialTableModel::MaterialTableModel(MaterialTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

char MaterialTableModel::decimalSeparator() const { return localeDecimalSeparator(); }

int MaterialTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells have no children in a flat table. A closed table
    // counts as empty.
    if (parent.isValid() || !table_.isOpen()) return 0;
    return table_.recordCount();
}

int MaterialTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !table_.isOpen()) return 0;
    return table_.fieldCount();
}

QVariant MaterialTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // Pending text is returned exactly as typed, for display and for editing alike, so the grid
    // shows it before the file has it.
    if (index.row() == pendingRow_) {
        if (auto it = pending_.find(index.column()); it != pending_.end()) return it->second;
    }
    try {
        QString text = qs(table_.text(index.row(), index.column()));
        if (table_.isNumericField(index.column())) {
            // The table's text has a point as its separator; with a comma locale "7.85" is shown
            // as "7,85".
            text.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator()));
        }
        return text;
    } catch (const std::exception&) {
        return {};  // a row that went away underneath; the next reload shows the truth
    }
}

QVariant MaterialTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !table_.isOpen()) return {};
    if (section < 0 || section >= table_.fieldCount()) return {};
    return qs(table_.fieldName(section));
}

Qt::ItemFlags MaterialTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!table_.isReadOnly()) f |= Qt::ItemIsEditable;
    return f;
}

bool MaterialTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    bool accepted = false;
    guarded([&] {
        const QString text = value.toString();
        // The check comes before the post, so a refused value leaves another row's pending edit
        // untouched and unwritten.
        table_.checkText(index.column(), utf8(text), decimalSeparator());
        // Only one row can be pending. If this post throws, accepted stays false and the earlier
        // row keeps its unwritten fields.
        if (pendingRow_ >= 0 && pendingRow_ != index.row()) post();
        pendingRow_ = index.row();
        pending_[index.column()] = text;
        accepted = true;
    });
    if (accepted) {
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        emit pendingChanged();
    }
    return accepted;
}

void MaterialTableModel::reload() {
    beginResetModel();
    pendingRow_ = -1;
    pending_.clear();
    // Only the mark is cleared; an inserted record itself stays in the table.
    insertedRow_ = -1;
    endResetModel();
    emit pendingChanged();
}

void MaterialTableModel::settleInsert() {
    if (insertedRow_ < 0) return;
    insertedRow_ = -1;
    emit pendingChanged();
}

void MaterialTableModel::post() {
    if (pendingRow_ < 0) {
        // With nothing typed, posting still ends an open insert, so a later cancel no longer
        // deletes that record.
        settleInsert();
        return;
    }
    const int row = pendingRow_;
    // Field by field; what has been written is dropped from the pending edit, so a failure
    // leaves exactly the unwritten rest pending.
    while (!pending_.empty()) {
        const auto it = pending_.begin();
        table_.setText(row, it->first, utf8(it->second), decimalSeparator());
        pending_.erase(it);
    }
    // Reached only after every field is written. After a failure both row marks remain, so post
    // can be repeated, or cancel can still remove an inserted record.
    pendingRow_ = -1;
    if (insertedRow_ == row) insertedRow_ = -1;
    // The whole row is announced because its cells now read from the table instead of the pending
    // text.
    emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
    emit pendingChanged();
}

void MaterialTableModel::cancel() {
    const int row = pendingRow_;
    pendingRow_ = -1;
    pending_.clear();
    // Views must reread the stored values in place of the dropped text.
    if (row >= 0) emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
    if (insertedRow_ >= 0) {
        const int blank = insertedRow_;
        // Cleared before the deletion, so if that throws, another cancel does not try to delete
        // the row again.
        insertedRow_ = -1;
        deleteRecord(blank);
    }
    emit pendingChanged();
}

int MaterialTableModel::insertRecord() {
    // Posting first frees the pending slot and may throw, in which case nothing is appended.
    post();
    const int row = rowCount();
    beginInsertRows({}, row, row);
    int appended = -1;
    try {
        appended = table_.appendBlank();
    } catch (...) {
        // Qt requires each begin call to be matched by its end call, even on failure.
        endInsertRows();
        throw;
    }
    endInsertRows();
    insertedRow_ = appended;
    emit pendingChanged();
    return appended;
}

void MaterialTableModel::deleteRecord(int row) {
    if (row < 0 || row >= rowCount()) return;
    if (row == pendingRow_) {
        pendingRow_ = -1;
        pending_.clear();
    }
    beginRemoveRows({}, row, row);
    try {
        table_.Delete(row);
    } catch (...) {
        endRemoveRows();
        // The views were told that the row went, so a full reset brings them back to what the
        // table holds. This also drops a pending edit of another row.
        reload();
        throw;
    }
    endRemoveRows();
    // Rows below the deleted one move up: with row 3 deleted, an edit pending on row 5 now belongs
    // to row 4. Without the shift it would be posted into the wrong record.
    if (pendingRow_ > row) --pendingRow_;
    if (insertedRow_ == row) {
        insertedRow_ = -1;
    } else if (insertedRow_ > row) {
        --insertedRow_;
    }
    emit pendingChanged();
}

}  // namespace kordel
