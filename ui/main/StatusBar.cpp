// The fixed-width panels of the main window's two status bars.
#include "ui/main/StatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kordel {

StatusBar::StatusBar(const QString& name, const QList<int>& panelWidths, int height,
                     QWidget* parent)
    : QFrame(parent) {
    setObjectName(name);
    setFixedHeight(height);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (int i = 0; i < panelWidths.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(name + QStringLiteral("Panel") + QString::number(i));
        // Reaction texts and grade names come from the model and the table: never markup.
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(panelWidths[i]);
        panel->setContentsMargins(2, 0, 2, 0);
        row->addWidget(panel);
        panels_.append(panel);
    }
    row->addStretch(1);
}

QString StatusBar::panelText(int i) const {
    if (i < 0 || i >= panels_.size()) return {};
    return panels_[i]->text();
}

void StatusBar::setPanelText(int i, const QString& text) {
    if (i < 0 || i >= panels_.size()) return;
    panels_[i]->setText(text);
    emit panelWritten(i);
}

}  // namespace kordel
