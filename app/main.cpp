// kordeld: creates the program's five windows in their order, shows the main window and runs
// the message loop until the main window closes.
#include "ui/main/Main.h"

#include "app/About.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "print/PPrint.h"
#include "print/Viewing.h"
#include "ui/editor/Editor.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

void centreOnScreen(QWidget& w) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w.move(area.center() - QPoint(w.width() / 2, w.height() / 2));
    }
}

// Secondary windows live for the whole run but never keep the program alive on their own.
void secondary(QWidget& w) { w.setAttribute(Qt::WA_QuitOnClose, false); }

// A modeless window brought to the front.
void present(QWidget& w) {
    w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto code = kordel::answerWithoutWindow(argc, argv)) return *code;
    kordel::Application app(argc, argv);
    if (const auto code = kordel::refuseUsageError(QCoreApplication::arguments())) return *code;

    kordel::TForm3 form3;
    kordel::TAboutBox aboutBox;
    kordel::TForm6 form6;
    kordel::TForm9 form9;
    kordel::TQuickReport10 quickReport10;
    for (QWidget* w : {static_cast<QWidget*>(&aboutBox), static_cast<QWidget*>(&form6),
                       static_cast<QWidget*>(&form9), static_cast<QWidget*>(&quickReport10)}) {
        secondary(*w);
    }
    form6.attach(form3);
    // The editor changes the shaft: not while a calculation runs in the background.
    QObject::connect(&form3, &kordel::TForm3::calculationRunningChanged, &form6,
                     [&form6](bool running) { form6.setEnabled(!running); });
    form9.setMainWindow(&form3);
    form9.setReport(&quickReport10);
    form3.showAbout = [&aboutBox] { present(aboutBox); };
    form3.showEditor = [&form6] { present(form6); };
    form3.showPrintSelection = [&form9] { present(form9); };

    centreOnScreen(form3);
    form3.show();
    // "kordeld FILE.val": opened once the start-up is complete, as "Открыть" would.
    kordel::openFromCommandLine(form3, QCoreApplication::arguments());
    return app.exec();
}
