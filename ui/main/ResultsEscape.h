// Esc in a window that shows a calculation's results (the summary, the strength check): while a
// calculation runs it asks it to stop, otherwise it closes the window.
#pragma once

#include <QKeyEvent>
#include <QWidget>

namespace kordel {

/// True when `event` was Esc and has been taken: `stop()` called while `running`, else `window`
/// closed.
template <class Stop>
bool takeResultsEscape(QWidget& window, QKeyEvent* event, bool running, const Stop& stop) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) return false;
    if (running) {
        stop();
    } else {
        window.close();
    }
    event->accept();
    return true;
}

}  // namespace kordel
