// The application object: title, numeric C locale, and the catch behind every handler's guard.
#include "app/Application.h"

#include "app/CommandLine.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Language.h"

#include <QIcon>

#include <clocale>
#include <exception>

namespace kordel {

namespace {

// Qt's bridge to the accessibility bus reports on the standard error how a screen reader's
// questions about a table's inner parts (its viewport, a cell of a row just removed) did not fit
// its model: notes for Qt's own developers that the reader answers for itself. The program's
// users never see anything else on the standard error; every other message goes on as before.
bool isAccessibilityTableNote(const QString& message) {
    static const char* const kNotes[] = {
        "QAccessibleTable",
        "WARNING QAccessibleTable",
        "QAccessibleTree",
        "WARNING: invalid index for tableInterface",
        "GetIndexInParent get invalid index",
    };
    for (const char* note : kNotes) {
        if (message.startsWith(QLatin1String(note))) return true;
    }
    return false;
}

QtMessageHandler previousHandler = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && isAccessibilityTableNote(message)) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    previousHandler = qInstallMessageHandler(filterMessages);
    std::setlocale(LC_NUMERIC, "C");
    setApplicationName(QStringLiteral("KordelD"));
    // The icon of the desktop entry and the icon theme, on every window of the program.
    setWindowIcon(QIcon(QStringLiteral(":/icons/kordeld.svg")));
    // The language of this run, before any window exists: the command line's, the one kept, or
    // Russian. A line that names none well is refused later, in the language kept.
    useLanguage(startLanguage(parseCommandLine(arguments().mid(1))));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportFailure(e);
    } catch (...) {
        dialogs().failure(QStringLiteral("Unknown failure"));
    }
    return false;
}

}  // namespace kordel
