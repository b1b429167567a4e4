// The about box: fixed size, no system buttons, centred on the screen when it shows.
#include "app/About.h"

#include "ui/common/Dialogs.h"
#include "ui/common/WindowFont.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#ifndef KORDEL_VERSION
#define KORDEL_VERSION "unknown"
#endif

namespace kordel {

namespace {
// The box's client size and its controls' places, pixels.
constexpr int kWidth = 298;
constexpr int kHeight = 213;
constexpr int kTitleWidth = 233;
}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("О программе"));
    setModal(false);
    // At the windows' 8-point font the title breaks into its two lines.
    setFont(windowFont());
    setFixedSize(kWidth, kHeight);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 281, 161);

    ProductName = new QLabel(Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setTextFormat(Qt::PlainText);
    ProductName->setWordWrap(true);
    ProductName->setAlignment(Qt::AlignCenter);
    ProductName->setText(
        tr("Автоматизированный расчет деформаций                        валов  под нагрузкой"));
    ProductName->setGeometry((281 - kTitleWidth) / 2, 40, kTitleWidth, 80);

    // Beneath the title, inside the panel: which build this is, for a report of a fault.
    Version = new QLabel(Panel1);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setTextFormat(Qt::PlainText);
    Version->setAlignment(Qt::AlignCenter);
    Version->setText(tr("Версия %1").arg(QStringLiteral(KORDEL_VERSION)));
    Version->setGeometry(0, 128, 281, 20);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 178, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this,
            [this] { guarded([this] { OKButtonClick(); }); });
}

void TAboutBox::OKButtonClick() { hide(); }

void TAboutBox::FormDeactivate() { hide(); }

void TAboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
        guarded([this] { FormDeactivate(); });
    }
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

}  // namespace kordel
