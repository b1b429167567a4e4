// The program's own window for its help document, for desktops that have no program to show an
// HTML file: a read-only rich-text viewer whose links work (anchors within the document, other
// local documents beside it, and web addresses handed to the desktop).
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace kordel {

class HelpViewer final : public QWidget {
    Q_OBJECT

public:
    /// A top-level window (not shown yet) owned by `parent`.
    explicit HelpViewer(QWidget* parent = nullptr);

    /// Shows `document` (a local file) from its top and brings the window to the front; the
    /// caption follows the document's title.
    void showDocument(const QUrl& document);

    QTextBrowser* TextBrowser;
};

/// Hands `url` to the desktop's program for it (xdg-open); false, with nothing tried or printed,
/// where the desktop has none, so that the caller shows the document itself instead.
bool openWithDesktop(const QUrl& url);

}  // namespace kordel
