// Test double of the Dialogs seam: records every box and dialog, answers as scripted.
#pragma once

#include "ui/common/Dialogs.h"

#include <QList>
#include <QString>

#include <deque>

namespace kordel::test {

struct Shown {
    QString kind;               // "message", "error", "confirm", "ask", "failure", "open", "save"
    QString text;               // the box's text, or the dialog's title
    FileDialogRequest request;  // for file dialogs
};

class RecordingDialogs final : public Dialogs {
public:
    RecordingDialogs() { setDialogs(this); }
    ~RecordingDialogs() override { setDialogs(nullptr); }
    RecordingDialogs(const RecordingDialogs&) = delete;
    RecordingDialogs& operator=(const RecordingDialogs&) = delete;

    QList<Shown> shown;
    std::deque<bool> confirmAnswers;  // answered in order; Yes when empty
    std::deque<QString> fileAnswers;  // file names in order; cancelled (empty) when empty
    std::deque<Answer> askAnswers;    // answered in order; No (go on unsaved) when empty

    void message(const QString& text) override { shown.append({"message", text, {}}); }
    void error(const QString& text) override { shown.append({"error", text, {}}); }
    void failure(const QString& text) override { shown.append({"failure", text, {}}); }
    bool confirm(const QString& text) override {
        shown.append({"confirm", text, {}});
        if (confirmAnswers.empty()) return true;
        const bool a = confirmAnswers.front();
        confirmAnswers.pop_front();
        return a;
    }
    Answer ask(const QString& text) override {
        shown.append({"ask", text, {}});
        if (askAnswers.empty()) return Answer::No;
        const Answer a = askAnswers.front();
        askAnswers.pop_front();
        return a;
    }
    QString openFileName(const FileDialogRequest& r) override { return file("open", r); }
    QString saveFileName(const FileDialogRequest& r) override { return file("save", r); }

    /// Texts of the boxes of one kind, in order.
    QStringList texts(const QString& kind) const {
        QStringList out;
        for (const Shown& s : shown) {
            if (s.kind == kind) out << s.text;
        }
        return out;
    }
    void clear() { shown.clear(); }

private:
    QString file(const QString& kind, const FileDialogRequest& r) {
        shown.append({kind, r.title, r});
        if (fileAnswers.empty()) return {};
        QString a = fileAnswers.front();
        fileAnswers.pop_front();
        return a;
    }
};

}  // namespace kordel::test
