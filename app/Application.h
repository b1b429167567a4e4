// The application object of kordeld: the last-resort catch of the general error reporting.
#pragma once

#include <QApplication>

namespace kordel {

class Application : public QApplication {
    Q_OBJECT
public:
    /// Sets the title "KordelD" and forces LC_NUMERIC to "C" (Qt set it from the user's locale),
    /// so no library of the process reads or writes numbers with the user's separator. Chooses the
    /// language of the run (ui/common/Language.h): the program's texts in it, and Qt's own
    /// translation for the user's language with Russian, so the file dialogs speak it too.
    Application(int& argc, char** argv);

    /// Delivers the event; a failure that escaped a handler's guard is reported by the general
    /// error reporting and the application goes on.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kordel
