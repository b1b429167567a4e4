// The undo steps of the shaft, the unsaved-changes state and the window's part in both: the
// caption, the question before a changed shaft is discarded, and "Отменить" and "Повторить".
#include "ui/main/ShaftHistory.h"

#include "ui/common/Dialogs.h"
#include "ui/main/Main.h"
#include "ui/main/RecentFiles.h"
#include "ui/main/ShaftCommands.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUndoCommand>
#include <QUndoStack>

namespace kordel {

// One change of the shaft: the shaft before and after it. Pushing it does nothing more, since
// the command it stands for has already made the change.
class ShaftStep : public QUndoCommand {
public:
    ShaftStep(ShaftHistory& history, const QString& what, Shaft before, Shaft after)
        : QUndoCommand(what),
          history_(history),
          before_(std::move(before)),
          after_(std::move(after)) {}

    void undo() override { history_.put(before_); }
    void redo() override {
        if (first_) {
            first_ = false;
            return;
        }
        history_.put(after_);
    }

private:
    ShaftHistory& history_;
    Shaft before_;
    Shaft after_;
    bool first_ = true;
};

ShaftHistory::ShaftHistory(Shaft& shaft, QObject* parent)
    : QObject(parent), shaft_(shaft), stack_(new QUndoStack(this)) {
    markClean({}, false);
}

void ShaftHistory::push(const QString& what, Shaft before) {
    stack_->push(new ShaftStep(*this, what, std::move(before), shaft_));
    announce();
}

void ShaftHistory::markClean(const QString& fileName, bool keepSteps) {
    clean_ = shaft_;
    fileName_ = fileName;
    if (!keepSteps) stack_->clear();
    announce();
}

bool ShaftHistory::modified() const { return !(shaft_ == clean_); }

QString ShaftHistory::caption() const {
    const QString title = TForm3::tr("Расчет валов");  // the window's caption
    // A shaft without a file shows its unsaved changes by the mark alone.
    if (fileName_.isEmpty()) return modified() ? title + QStringLiteral(" *") : title;
    return title + QStringLiteral(" — ") + (modified() ? QStringLiteral("*") : QString()) +
           QFileInfo(fileName_).fileName();
}

void ShaftHistory::put(const Shaft& shaft) {
    shaft_ = shaft;
    if (restored) restored();
    announce();
}

void ShaftHistory::announce() {
    if (captionChanged) captionChanged(caption());
}

// ---------------------------------------------------------------- the window's part

void TForm3::joinHistory() {
    history = new ShaftHistory(model.shaft, this);
    history->captionChanged = [this](const QString& caption) { setWindowTitle(caption); };
    // An undone or redone step changes the shaft as the editor does: the results go, the
    // commands follow the segments, both views show the shaft as it is now.
    history->restored = [this] {
        model.results.reset();
        EnableCommands(!model.shaft.Cilinders.empty());
        repaintViews();
    };
    shaftCommands_ = std::make_unique<ShaftCommands>(model, history);
    ShaftCommands::WindowHooks& hooks = shaftCommands_->window;
    hooks.enableCommands = [this](bool enable) { EnableCommands(enable); };
    hooks.resetScale = [this] { resetScale(); };
    hooks.repaintViews = [this] { repaintViews(); };
    shaftCommands_->busy = [this] { return calculationRunning(); };

    // "Отменить" and "Повторить" name the step they would take back or make again, and are
    // usable while there is one.
    QUndoStack* stack = history->stack();
    const QString undoText = undoAction->text();
    const QString redoText = redoAction->text();
    const auto named = [](QAction* item, const QString& prefix, const QString& step) {
        item->setText(step.isEmpty() ? prefix : prefix + QLatin1Char(' ') + step);
    };
    connect(stack, &QUndoStack::undoTextChanged, undoAction,
            [this, named, undoText](const QString& step) { named(undoAction, undoText, step); });
    connect(stack, &QUndoStack::redoTextChanged, redoAction,
            [this, named, redoText](const QString& step) { named(redoAction, redoText, step); });
    connect(stack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    undoAction->setEnabled(stack->canUndo());
    redoAction->setEnabled(stack->canRedo());

    // The last files opened or saved, at the end of "Файл".
    if (QMenu* file = MainMenu1->findChild<QMenu*>(QStringLiteral("FileMenu"))) {
        recentFiles = new RecentFiles(file, this);
        recentFiles->chosen = [this](const QString& name) {
            guarded([this, &name] { openNamedFile(name); });
        };
    }
}

ShaftCommands& TForm3::shaftCommands() { return *shaftCommands_; }

void TForm3::undoClick() { shaftCommands_->undo(); }

void TForm3::redoClick() { shaftCommands_->redo(); }

bool TForm3::maySaveChanges() {
    if (!history || !history->modified()) return true;
    switch (dialogs().ask(tr("Сохранить изменения?"))) {
        case Dialogs::Answer::Yes: {
            bool saved = false;
            guarded([&] { saved = saveShaft(); });
            return saved;
        }
        case Dialogs::Answer::No:
            return true;
        case Dialogs::Answer::Cancel:
            break;
    }
    return false;
}

QString TForm3::shaftName() const {
    if (!history) return {};
    if (!history->fileName().isEmpty()) {
        const QString name = QFileInfo(history->fileName()).fileName();
        return history->modified() ? QStringLiteral("*") + name : name;
    }
    if (!history->modified()) return tr("демовал %1").arg(history->sample());
    return tr("новый вал");
}

void TForm3::shaftSaved(const QString& name) {
    if (history) history->markClean(name);
    if (recentFiles) recentFiles->add(name);
}

void TForm3::openNamedFile(const QString& name) {
    // Only a missing name is "not found": anything else by that name (a folder, a pipe) is
    // opened, and the reading says what it is.
    if (!QFileInfo::exists(name)) {
        dialogs().message(tr("Файл %1 не найден.").arg(name));
        if (recentFiles) recentFiles->remove(name);
        return;
    }
    if (!maySaveChanges()) return;
    openShaftFile(name);
}

}  // namespace kordel
