// kordeld: creates the program's five windows in their order, shows the main window and runs
// the message loop until the main window closes.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    if (const auto code = kordel::answerWithoutWindow(argc, argv)) return *code;
    kordel::Application app(argc, argv);
    if (const auto code = kordel::refuseUsageError(QCoreApplication::arguments())) return *code;

    kordel::ProgramWindows windows;
    windows.show();
    // "kordeld FILE.val": opened once the start-up is complete, as "Открыть" would.
    kordel::openFromCommandLine(windows.form3, QCoreApplication::arguments());
    return app.exec();
}
