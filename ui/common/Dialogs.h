// The one seam through which the program shows message boxes and file dialogs, so that tests can
// record the texts and answer as scripted. Also the guard that reports a handler's failure.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <exception>
#include <utility>

namespace kordel {

/// What a file dialog is asked to show; `fileName` is offered and, after a use, remembered by the
/// caller.
struct FileDialogRequest {
    QString title;          // "Сохранить" / "Открыть"
    QStringList filters;    // Qt filter strings, the first one chosen
    QString defaultSuffix;  // added to a name typed without one
    QString fileName;       // offered name (the last one used)
    QString directory;      // starting folder when no name is offered
};

class Dialogs {
    Q_DECLARE_TR_FUNCTIONS(Dialogs)

public:
    virtual ~Dialogs() = default;

    /// Plain message box: caption "KordelD", the text, one "OK".
    virtual void message(const QString& text) = 0;
    /// Error dialog: caption "Error", a stop icon, one "OK".
    virtual void error(const QString& text) = 0;
    /// Confirmation: caption "Confirm", a question icon, "&Yes" and "&No"; true on Yes.
    virtual bool confirm(const QString& text) = 0;
    /// The three answers of a question that can also be called off.
    enum class Answer { Yes, No, Cancel };
    /// Question before work would be lost: caption "KordelD", a question icon, "Да", "Нет" and
    /// "Отмена" (also Esc and the close box).
    virtual Answer ask(const QString& text) = 0;
    /// General error reporting: caption "KordelD", a stop icon, the failure's text, "OK".
    virtual void failure(const QString& text) = 0;
    /// Open dialog (folder and file must exist); an empty result means cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    /// Save dialog (asks before overwriting, folder must exist); empty means cancelled.
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
};

/// The process-wide dialogs: Qt's boxes unless a test installed its own.
Dialogs& dialogs();
/// Installs `d` (not owned) in place of Qt's boxes; nullptr restores them.
void setDialogs(Dialogs* d);

/// Reports a failure through the general error reporting.
void reportFailure(const std::exception& e);

/// Runs a handler; any failure is reported by the general error reporting and goes no further, so
/// no exception crosses into Qt.
template <class F>
void guarded(F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        reportFailure(e);
    } catch (...) {
        dialogs().failure(QStringLiteral("Unknown failure"));
    }
}

}  // namespace kordel
