// Qt's message boxes and file dialogs behind the Dialogs seam.
#include "ui/common/Dialogs.h"

#include "model/Errors.h"
#include "model/TextEscape.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>

#include <new>

namespace kordel {

namespace {

// The window a box or a file dialog belongs to: the active one. Between two boxes of one command
// (the first has closed, the focus has not come back yet) no window is active; the box then
// belongs to the main window, so that it stays above it instead of opening as a window of its own.
QWidget* ownerWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
    }
    return nullptr;
}

// A box at least as wide as its caption needs in a title bar (there in a larger bold font,
// beside the frame's icon and buttons): a short text must not leave the caption cut to "K… D".
class CaptionedBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // sizes the box to its text and buttons
        QFont titleFont = font();
        titleFont.setBold(true);
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
        constexpr int kTitleBarChrome = 130;  // the frame's icon and its three buttons
        const int needed =
            QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarChrome;
        if (width() < needed) setFixedWidth(needed);
    }
};

// The program's boxes always show plain text: user-entered names must never be read as markup.
QMessageBox* makeBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    auto* box = new CaptionedBox(icon, caption, text, QMessageBox::NoButton, ownerWindow());
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void showOk(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox* box = makeBox(icon, caption, text);
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->exec();
}

// The file dialog with the folder check of a save: Qt's own accepts a name in a folder that does
// not exist; this one says so and stays open, as the open dialog does for a missing file.
class FileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (acceptMode() == AcceptSave && !chosen.isEmpty()) {
            const QFileInfo file(chosen.constFirst());
            if (!file.isDir() && !QFileInfo(file.absolutePath()).isDir()) {
                showOk(QMessageBox::Warning, windowTitle(),
                       file.absolutePath() + Dialogs::tr("\nПапка не существует. Проверьте путь."));
                return;
            }
        }
        QFileDialog::accept();
    }
};

// Wide enough for the name column and the Russian size, type and date columns.
constexpr int kFileDialogWidth = 760;

QString runFileDialog(const FileDialogRequest& r, QFileDialog::AcceptMode mode) {
    FileDialog dlg(ownerWindow(), r.title, r.directory);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // A filter is shown by its name alone; its name says which files it lists.
    dlg.setOption(QFileDialog::HideNameFilterDetails, true);
    dlg.setAcceptMode(mode);
    dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                    : QFileDialog::AnyFile);
    dlg.setNameFilters(r.filters);
    dlg.setDefaultSuffix(r.defaultSuffix);
    // A name typed without an extension gets the chosen filter's, where the filter lists one
    // kind of file ("(*.json)"); otherwise the request's default. The signal carries the filter's
    // shown name, without the pattern.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg, &r](const QString& shown) {
        static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
        QString suffix = r.defaultSuffix;
        for (const QString& filter : r.filters) {
            if (filter != shown && !filter.startsWith(shown + QStringLiteral(" ("))) continue;
            const QRegularExpressionMatch m = single.match(filter);
            if (m.hasMatch()) suffix = m.captured(1);
            break;
        }
        dlg.setDefaultSuffix(suffix);
    });
    if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
    // Qt sizes the size, type and date columns of the detail view for English texts; the
    // Russian ones ("100 байты", "Неизвестно", a four-digit year) are wider and were cut.
    if (auto* details = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        for (int column = 1; column <= 3; ++column) {
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        // Room for the wider columns beside the name, without a horizontal scroll bar.
        dlg.resize(dlg.sizeHint().expandedTo(QSize(kFileDialogWidth, 0)));
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().constFirst();
}

class QtDialogs final : public Dialogs {
public:
    void message(const QString& text) override {
        showOk(QMessageBox::NoIcon, QStringLiteral("KordelD"), text);
    }
    void error(const QString& text) override {
        showOk(QMessageBox::Critical, QStringLiteral("Error"), text);
    }
    bool confirm(const QString& text) override {
        QMessageBox* box = makeBox(QMessageBox::Question, QStringLiteral("Confirm"), text);
        QPushButton* yes = box->addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
        box->addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        box->setDefaultButton(yes);
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        box->exec();
        const bool answer = box->clickedButton() == yes;
        delete box;
        return answer;
    }
    Answer ask(const QString& text) override {
        QMessageBox* box = makeBox(QMessageBox::Question, QStringLiteral("KordelD"), text);
        QPushButton* yes = box->addButton(Dialogs::tr("Да"), QMessageBox::YesRole);
        QPushButton* no = box->addButton(Dialogs::tr("Нет"), QMessageBox::NoRole);
        QPushButton* cancel = box->addButton(Dialogs::tr("Отмена"), QMessageBox::RejectRole);
        box->setDefaultButton(yes);
        box->setEscapeButton(cancel);
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        box->exec();
        const QAbstractButton* clicked = box->clickedButton();
        delete box;
        if (clicked == yes) return Answer::Yes;
        return clicked == no ? Answer::No : Answer::Cancel;
    }
    void failure(const QString& text) override {
        showOk(QMessageBox::Critical, QStringLiteral("KordelD"), text);
    }
    QString openFileName(const FileDialogRequest& request) override {
        return runFileDialog(request, QFileDialog::AcceptOpen);
    }
    QString saveFileName(const FileDialogRequest& request) override {
        return runFileDialog(request, QFileDialog::AcceptSave);
    }
};

Dialogs* installed = nullptr;

}  // namespace

Dialogs& dialogs() {
    static QtDialogs qtDialogs;
    return installed ? *installed : qtDialogs;
}

void setDialogs(Dialogs* d) { installed = d; }

// A failure's text may carry a grade or a file name as it came from outside: shown escaped, so
// that no control character in it reaches the box. Only the program's own failures have a text
// for the user; the standard library's ("std::bad_alloc") are said in the program's words, their
// own text going to the error stream for whoever looks into it.
void reportFailure(const std::exception& e) {
    if (dynamic_cast<const KordelError*>(&e) != nullptr) {
        dialogs().failure(QString::fromStdString(escapeControls(e.what())));
        return;
    }
    qWarning("%s", e.what());
    dialogs().failure(dynamic_cast<const std::bad_alloc*>(&e) != nullptr
                          ? Dialogs::tr("Не хватает памяти: команда не выполнена")
                          : Dialogs::tr("Внутренняя ошибка программы: команда не выполнена"));
}

}  // namespace kordel
