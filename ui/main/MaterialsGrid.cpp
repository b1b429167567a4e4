// The materials grid: a delegate that remembers the cell editor it opened.
#include "ui/main/MaterialsGrid.h"

namespace kordel {

// Remembers the cell editor through the two virtual hooks with which the view makes and releases
// editors. Both hooks are const, so the pointer is mutable. The grid's open, commit and discard
// methods work from it.
class MaterialsGrid::Delegate : public QStyledItemDelegate {
public:
    Delegate(MaterialsGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Recorded before the signal, because the panel's updateNavigator() runs on it and asks
        // openEditor().
        editor_ = editor;
        emit grid_->editorOpened();
        return editor;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        // The base class deletes the editor later, from the event loop, so the QPointer alone
        // would still report a closed editor as open.
        if (editor_ == editor) editor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    mutable QPointer<QWidget> editor_;

private:
    MaterialsGrid* grid_;
};

MaterialsGrid::MaterialsGrid(QWidget* parent) : QTableView(parent), delegate_(new Delegate(this)) {
    setItemDelegate(delegate_);
}

QWidget* MaterialsGrid::openEditor() const { return delegate_->editor_.data(); }

void MaterialsGrid::commitOpenEditor() {
    if (QWidget* editor = openEditor()) {
        // The text must reach the model before the editor is closed and released.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void MaterialsGrid::discardOpenEditor() {
    if (QWidget* editor = openEditor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

}  // namespace kordel
