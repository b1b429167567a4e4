// A status bar of fixed-width text panels along the bottom of the main window. Each panel's text
// is plain text and can be read back, so the window's commands and their tests share one place;
// a screen reader hears each panel by what it is and what it shows.
#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;

namespace kordel {

class StatusBar : public QFrame {
    Q_OBJECT
public:
    /// Panels of the given widths in pixels, left to right; the bar is `height` pixels high.
    /// Each panel label is named "<bar name>Panel<i>".
    StatusBar(const QString& name, const QList<int>& panelWidths, int height,
              QWidget* parent = nullptr);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    /// Text of panel i; an empty string for a panel that does not exist.
    QString panelText(int i) const;
    /// A label after the panels, as wide as its text (not a panel: the panels stay as they are),
    /// made on first use with the object name `name`.
    QLabel* trailingLabel(const QString& name);
    /// Writes panel i; an index outside the bar is ignored.
    void setPanelText(int i, const QString& text);
    /// What panel i stands for ("Шаг расчета"), for a screen reader: the panel's accessible name
    /// is then the caption and the text it shows ("Шаг расчета: Шаг: 1 мм"), following every
    /// write, since over the accessibility bus a label offers its name alone.
    void setPanelCaption(int i, const QString& caption);
    QString panelCaption(int i) const;

signals:
    /// Panel i was written (also with the text it already held).
    void panelWritten(int i);

private:
    void nameForReader(int i);

    QList<QLabel*> panels_;
    QList<QString> captions_;
    QLabel* trailing_ = nullptr;
};

}  // namespace kordel
