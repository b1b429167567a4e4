// The program's windows and their wiring.
#include "app/Program.h"

#include <QGuiApplication>
#include <QScreen>

namespace kordel {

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

ProgramWindows::ProgramWindows() {
    for (QWidget* w : {static_cast<QWidget*>(&aboutBox), static_cast<QWidget*>(&form6),
                       static_cast<QWidget*>(&form9), static_cast<QWidget*>(&quickReport10)}) {
        secondary(*w);
    }
    form6.attach(form3);
    // The editor changes the shaft: not while a calculation runs in the background.
    QObject::connect(&form3, &TForm3::calculationRunningChanged, &form6,
                     [this](bool running) { form6.setEnabled(!running); });
    form9.setMainWindow(&form3);
    form9.setReport(&quickReport10);
    form3.showAbout = [this] { present(aboutBox); };
    form3.showEditor = [this] { present(form6); };
    form3.showPrintSelection = [this] { present(form9); };
}

void ProgramWindows::show() {
    centreOnScreen(form3);
    form3.show();
}

}  // namespace kordel
