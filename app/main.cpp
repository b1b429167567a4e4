// kordeld: creates the program's five windows in their order, shows the main window and runs
// the message loop until the main window closes.
#include <QGuiApplication>
#include <QScreen>

#include "app/About.h"
#include "app/Application.h"
#include "ui/main/Main.h"

#if __has_include("ui/editor/Editor.h")
#include "ui/editor/Editor.h"
#define KORDEL_HAVE_EDITOR 1
#endif
#if __has_include("print/PPrint.h") && __has_include("print/Viewing.h")
#include "print/PPrint.h"
#include "print/Viewing.h"
#define KORDEL_HAVE_PRINT 1
#endif

namespace {

void centreOnScreen(QWidget& w) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w.move(area.center() - QPoint(w.width() / 2, w.height() / 2));
    }
}

// Secondary windows live for the whole run but never keep the program alive on their own.
void secondary(QWidget& w) { w.setAttribute(Qt::WA_QuitOnClose, false); }

}  // namespace

int main(int argc, char** argv) {
    kordel::Application app(argc, argv);

    kordel::TForm3 form3;
    kordel::TAboutBox aboutBox;
    secondary(aboutBox);
    form3.showAbout = [&aboutBox] {
        aboutBox.show();
        aboutBox.raise();
        aboutBox.activateWindow();
    };
#if KORDEL_HAVE_EDITOR
    kordel::TForm6 form6;
    secondary(form6);
    form6.attach(form3);
    form3.showEditor = [&form6] {
        form6.show();
        form6.raise();
        form6.activateWindow();
    };
#endif
#if KORDEL_HAVE_PRINT
    kordel::TForm9 form9;
    kordel::TQuickReport10 quickReport10;
    secondary(form9);
    secondary(quickReport10);
    form3.showPrintSelection = [&form9] {
        form9.show();
        form9.raise();
        form9.activateWindow();
    };
#endif

    centreOnScreen(form3);
    form3.show();
    return app.exec();
}
