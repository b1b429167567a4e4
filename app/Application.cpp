// The application object: title, numeric C locale, and the catch behind every handler's guard.
#include "app/Application.h"

#include "ui/common/Dialogs.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

#include <clocale>
#include <exception>

namespace kordel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");
    setApplicationName(QStringLiteral("KordelD"));
    // The icon of the desktop entry and the icon theme, on every window of the program.
    setWindowIcon(QIcon(QStringLiteral(":/icons/kordeld.svg")));
    // Without the translation (package qt6-translations-l10n) Qt's dialogs stay in English.
    if (qtTranslator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTranslator_);
    }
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
