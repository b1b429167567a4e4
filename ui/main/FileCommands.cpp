// The shaft file commands of the main window: "Сохранить" writes the model to a shaft file,
// "Открыть" replaces the model by one (through the shaft commands); both through the program's
// file dialogs. A name ending in ".json" is a JSON shaft description, any other a binary shaft
// file. A shaft that a shaft file cannot hold is offered to be saved as the description beside
// the chosen name instead.
#include "files/ShaftFile.h"
#include "files/ShaftJson.h"
#include "model/Errors.h"
#include "model/Objects.h"
#include "model/TextEscape.h"
#include "model/Texts.h"
#include "ui/common/Dialogs.h"
#include "ui/main/Main.h"
#include "ui/main/RecentFiles.h"
#include "ui/main/ShaftCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

namespace kordel {

namespace {

// The file name each dialog was last given, offered at its next use; the two are kept apart.
QString SaveDialog1FileName;
QString OpenDialog1FileName;

// Both dialogs: shaft files first, then every file, then JSON shaft descriptions. The part in
// brackets is the pattern that applies; the dialogs show the names only. The second pattern is
// "*", not "*.*", so that it matches names without a dot as well.
FileDialogRequest shaftFileRequest(const QString& title, const QString& lastName) {
    FileDialogRequest r;
    r.title = title;
    r.filters = {TForm3::tr("Файлы валов *.val (*.val)"), TForm3::tr("Все файлы *.* (*)"),
                 TForm3::tr("Описания валов *.json (*.json)")};
    r.defaultSuffix = QStringLiteral("val");
    r.fileName = lastName;
    r.directory = QDir::currentPath();
    return r;
}

std::string localPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

// The JSON description beside a shaft file: the same folder and name, ".json" in place of the
// name's last suffix ("вал.val" → "вал.json", "вал" → "вал.json").
QString descriptionBeside(const QString& name) {
    const QFileInfo file(name);
    const QString base = file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
    return file.dir().filePath(base + QStringLiteral(".json"));
}

}  // namespace

void TForm3::ToolButton9Click() { saveShaft(); }

bool TForm3::saveShaft() {
    const QString name =
        dialogs().saveFileName(shaftFileRequest(tr("Сохранить"), SaveDialog1FileName));
    if (name.isEmpty()) return false;  // cancelled
    SaveDialog1FileName = name;
    // A failure leaves a file of that name as it was and goes to the general error reporting.
    const std::string path = localPath(name);
    if (isJsonShaftName(path)) {
        writeShaftJson(path, model.shaft);
    } else if (const std::string beyond = beyondShaftFile(model.shaft); !beyond.empty()) {
        return saveDescriptionInstead(name, beyond);
    } else {
        writeShaftFile(path, model.shaft);
    }
    shaftSaved(name);
    return true;
}

bool TForm3::saveDescriptionInstead(const QString& name, const std::string& beyond) {
    // What the file cannot hold, as the core says it, and the description offered in its place;
    // No writes nothing and leaves the shaft unsaved.
    const QString json = descriptionBeside(name);
    const std::string shown = escapeControls(QDir::toNativeSeparators(name).toStdString());
    QString question =
        QString::fromStdString(Message(Msg::ShaftFileCannotHold, {shown, beyond}).text()) +
        QStringLiteral("\n\n") +
        tr("Сохранить вал в описании JSON %1?")
            .arg(QString::fromStdString(
                escapeControls(QDir::toNativeSeparators(json).toStdString())));
    if (QFileInfo::exists(json)) question += tr(" Такой файл уже есть: он будет заменен.");
    if (!dialogs().confirm(question)) return false;
    writeShaftJson(localPath(json), model.shaft);
    SaveDialog1FileName = json;
    shaftSaved(json);
    return true;
}

void TForm3::ToolButton15Click() {
    if (!maySaveChanges()) return;
    const QString name =
        dialogs().openFileName(shaftFileRequest(tr("Открыть"), OpenDialog1FileName));
    if (name.isEmpty()) return;  // cancelled
    OpenDialog1FileName = name;
    if (!shaftFileExists(localPath(name))) return;  // gone since the dialog closed: nothing to do
    openShaftFile(name);
}

bool TForm3::openShaftFile(const QString& name) {
    try {
        // Checks the whole file before it replaces the model; on any failure the shaft on
        // screen stays as it was. A file that cannot be opened goes to the general reporting.
        if (!shaftCommands().openFile(name)) return false;
    } catch (const EShaftJsonError& e) {
        dialogs().message(QString::fromStdString(escapeControls(e.what())));
        return false;
    } catch (const EReadError& e) {
        dialogs().message(QString::fromStdString(escapeControls(e.what())));
        return false;
    }
    repaintViews();
    // The commands that need a shaft follow the file: usable exactly when it held a segment.
    EnableCommands(!model.shaft.Cilinders.empty());
    if (recentFiles) recentFiles->add(name);
    return true;
}

}  // namespace kordel
