// The shaft file commands of the main window: save the model to a shaft file, open one.
#include <QDir>

#include "model/Errors.h"
#include "ui/main/Main.h"
#include "ui/views/Dialogs.h"

#if __has_include("files/ShaftFile.h")
#include "files/ShaftFile.h"
#define KORDEL_HAVE_SHAFT_FILE 1
#else
#define KORDEL_HAVE_SHAFT_FILE 0
#endif

namespace kordel {

namespace {

FileDialogRequest shaftFileRequest(const QString& title, const QString& lastName) {
    return FileDialogRequest{title,
                             {QStringLiteral("Файлы валов *.val (*.val)"),
                              QStringLiteral("Все файлы *.* (*)")},
                             QStringLiteral("val"), lastName, QDir::currentPath()};
}

QString lastSaved;   // each dialog offers the name it was last given
QString lastOpened;

}  // namespace

void TForm3::ToolButton9Click() {
    const QString name = dialogs().saveFileName(shaftFileRequest(QStringLiteral("Сохранить"), lastSaved));
    if (name.isEmpty()) return;
    lastSaved = name;
#if KORDEL_HAVE_SHAFT_FILE
    WriteShaftFile(name.toStdString());
#endif
}

void TForm3::ToolButton15Click() {
    const QString name = dialogs().openFileName(shaftFileRequest(QStringLiteral("Открыть"), lastOpened));
    if (name.isEmpty()) return;
    lastOpened = name;
#if KORDEL_HAVE_SHAFT_FILE
    try {
        ReadShaftFile(name.toStdString());
    } catch (const EReadError& e) {
        // The reader's own failure; the shaft on screen stays as it was.
        dialogs().message(QString::fromStdString(e.what()));
        return;
    }
    repaintViews();
#endif
}

}  // namespace kordel
