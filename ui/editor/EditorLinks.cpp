// Where the element editor meets the main window: the views it repaints, the tool button it
// releases and the numeric key filter its fields share with the entry panels.
#include "ui/common/KeyFilter.h"
#include "ui/editor/Editor.h"
#include "ui/main/Main.h"

#include <QToolButton>

#include <utility>

namespace kordel {

namespace {

// One plane view of the window, found when it is needed (the views are placed after the window
// is built); the whole view area stands in while the window has none.
void repaintView(TForm3& window, const char* name) {
    if (auto* view = window.findChild<QWidget*>(QLatin1String(name))) {
        view->update();
    } else {
        window.repaintViews();
    }
}

}  // namespace

void TForm6::attach(TForm3& window) {
    links.repaintVertical = [&window] { repaintView(window, "PaintBox1"); };
    links.repaintHorizontal = [&window] { repaintView(window, "PaintBox2"); };
    links.releaseEditorButton = [&window] { window.ToolButton14->setDown(false); };
    links.eded = [](QChar& key, const QString& text) { eded(key, text); };

    // Each insert and delete is one step of the window's undo stack, noted after the button's
    // own handler has changed the shaft.
    const std::pair<QPushButton*, const char*> steps[] = {
        {Button7, "удаление цилиндра/конуса"},
        {Button8, "вставку цилиндра/конуса"},
        {Button5, "удаление силы"},
        {Button6, "вставку силы"},
        {Button3, "удаление момента"},
        {Button4, "вставку момента"},
        {Button1, "удаление опоры"},
        {Button2, "вставку опоры"},
        {Button9, "удаление отверстия"},
        {Button10, "вставку отверстия"},
    };
    for (const auto& [button, what] : steps) {
        const QString text = QString::fromUtf8(what);
        connect(button, &QPushButton::clicked, &window,
                [&window, text] { window.noteChange(text); });
    }
}

}  // namespace kordel
