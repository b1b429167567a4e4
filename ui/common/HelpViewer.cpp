// The help viewer window.
#include "ui/common/HelpViewer.h"

#include <QDesktopServices>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kordel {

namespace {

QString fallbackCaption() { return HelpViewer::tr("Справка"); }

}  // namespace

// Qt looks for the same program and, where it finds none, says so on the standard error: asked
// first, so that a desktop without one is a normal case, not a warning.
bool openWithDesktop(const QUrl& url) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) return false;
    return QDesktopServices::openUrl(url);
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(fallbackCaption());
    resize(760, 600);
    TextBrowser = new QTextBrowser(this);
    TextBrowser->setObjectName(QStringLiteral("TextBrowser"));
    TextBrowser->setReadOnly(true);
    // Links within the help and to files beside it are followed here; web addresses go to the
    // desktop, which may or may not have a browser for them.
    TextBrowser->setOpenLinks(false);
    connect(TextBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QUrl url = TextBrowser->source().resolved(link);
        if (url.isLocalFile() || url.scheme() == QLatin1String("qrc")) {
            TextBrowser->setSource(url);
        } else {
            openWithDesktop(url);
        }
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TextBrowser);
    // Esc closes the viewer, as it closes the program's other windows.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setObjectName(QStringLiteral("CloseShortcut"));
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    connect(TextBrowser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = TextBrowser->documentTitle();
        setWindowTitle(title.isEmpty() ? fallbackCaption() : title);
    });
}

void HelpViewer::showDocument(const QUrl& document) {
    TextBrowser->setSource(document);
    TextBrowser->reload();  // the file may have changed since it was shown last
    show();
    raise();
    activateWindow();
}

}  // namespace kordel
