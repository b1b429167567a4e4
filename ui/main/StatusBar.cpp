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
        captions_.append(QString());
    }
    row->addStretch(1);
}

QLabel* StatusBar::trailingLabel(const QString& name) {
    if (trailing_) return trailing_;
    trailing_ = new QLabel(this);
    trailing_->setObjectName(name);
    trailing_->setTextFormat(Qt::PlainText);
    trailing_->setContentsMargins(4, 0, 2, 0);
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->insertWidget(row->count() - 1, trailing_);  // before the stretch
    return trailing_;
}

QString StatusBar::panelText(int i) const {
    if (i < 0 || i >= panels_.size()) return {};
    return panels_[i]->text();
}

void StatusBar::setPanelText(int i, const QString& text) {
    if (i < 0 || i >= panels_.size()) return;
    panels_[i]->setText(text);
    nameForReader(i);
    emit panelWritten(i);
}

void StatusBar::setPanelCaption(int i, const QString& caption) {
    if (i < 0 || i >= panels_.size()) return;
    captions_[i] = caption;
    nameForReader(i);
}

QString StatusBar::panelCaption(int i) const {
    if (i < 0 || i >= captions_.size()) return {};
    return captions_[i];
}

// Without a caption the label's own text is its name. Setting the name tells the accessibility
// bus that it changed, so a reader following the panel hears the new value.
void StatusBar::nameForReader(int i) {
    const QString& caption = captions_[i];
    if (caption.isEmpty()) return;
    const QString text = panels_[i]->text();
    const QString name = text.isEmpty() ? caption : caption + QStringLiteral(": ") + text;
    if (panels_[i]->accessibleName() != name) panels_[i]->setAccessibleName(name);
}

}  // namespace kordel
