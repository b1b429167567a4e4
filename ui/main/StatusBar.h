// A status bar of fixed-width text panels along the bottom of the main window. Each panel's text
// is plain text and can be read back, so the window's commands and their tests share one place.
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
    /// Writes panel i; an index outside the bar is ignored.
    void setPanelText(int i, const QString& text);

signals:
    /// Panel i was written (also with the text it already held).
    void panelWritten(int i);

private:
    QList<QLabel*> panels_;
};

}  // namespace kordel
