// The shaft file commands of the main window: save the model to a shaft file, open one.
#include <QDir>

#include "model/Errors.h"
#include "ui/main/Main.h"
#include "ui/views/Dialogs.h"

#include "files/ShaftFile.h"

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
    WriteShaftFile(name.toStdString());
}

void TForm3::ToolButton15Click() {
    const QString name = dialogs().openFileName(shaftFileRequest(QStringLiteral("Открыть"), lastOpened));
    if (name.isEmpty()) return;
    lastOpened = name;
    try {
        ReadShaftFile(name.toStdString());
    } catch (const EReadError& e) {
        // The reader's own failure; the shaft on screen stays as it was.
        dialogs().message(QString::fromStdString(e.what()));
        return;
    }
    repaintViews();
}

}  // namespace kordel
