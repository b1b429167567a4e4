// The materials grid DBGrid1: a table view whose open cell editor the panel can commit or drop.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

namespace kordel {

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

}  // namespace kordel
