// The application object: title, numeric C locale, and the catch behind every handler's guard.
#include "app/Application.h"

#include "ui/views/Dialogs.h"

#include <clocale>
#include <exception>

namespace kordel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");
    setApplicationName(QStringLiteral("KordelD"));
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
