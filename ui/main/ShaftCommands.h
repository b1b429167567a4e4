// The shaft commands: every change of the shaft the user makes (an element added, inserted or
// deleted, "Удалить все", a file opened, a sample loaded, a step undone or redone) goes through
// this one layer, which makes the change, names it as one step of the undo stack, and refuses it
// while a calculation runs. The entry panels, the element editor, the file commands, the samples
// and "Отменить"/"Повторить" call it; none of them changes the shaft itself.
#pragma once

#include "model/Real48.h"
#include "ui/views/WindowModel.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kordel {

class ShaftHistory;

class ShaftCommands {
    Q_DECLARE_TR_FUNCTIONS(ShaftCommands)

public:
    /// Changes the shaft of `model` and records each change as one step of `history`; without one
    /// the changes are made and recorded nowhere (a panel or an editor on its own, as the tests
    /// build them). Neither is owned.
    explicit ShaftCommands(WindowModel& model, ShaftHistory* history = nullptr);

    /// What a change asks of the window; each does nothing while empty. A segment added or
    /// inserted enables the commands that need a shaft, the last one deleted disables them;
    /// "Удалить все", a file opened and a sample loaded drop the results, reset the scale to
    /// "Авто", repaint and enable the commands exactly while the new shaft has segments.
    struct WindowHooks {
        std::function<void(bool)> enableCommands;
        std::function<void()> resetScale;
        std::function<void()> repaintViews;
    };
    WindowHooks window;

    const WindowModel& model() const { return model_; }

    /// Answers whether a calculation runs; while it does, every command is refused and changes
    /// nothing (its controls are held disabled meanwhile, so a user never reaches one). Empty:
    /// none ever runs.
    std::function<bool()> busy;

    // Each command answers whether it changed the shaft, which is exactly when it pushed a step
    // (openFile and loadSample: whether they were carried out; a file or sample equal to the shaft
    // pushes no step). A failure (a negative position, a file that cannot be read) is thrown
    // before the shaft changes, and pushes nothing.

    // ---- "Добавить" of the entry panels: the element appended to its list, values as given.
    bool addSegment(Real48 L, Real48 D1, Real48 D2, Real48 Z);  // "добавление цилиндра/конуса"
    bool addBore(Real48 L, Real48 D1, Real48 D2, Real48 Z);  // "добавление отверстия"
    bool addForce(std::uint8_t Plane, Real48 Value, Real48 Z);  // "добавление силы"
    bool addMoment(std::uint8_t Plane, Real48 Value, Real48 Z);  // "добавление момента"
    /// "добавление опоры"; a third support is refused with the message "Слишком много опор".
    bool addSupport(Real48 Z);
    bool addTorque(Real48 Z, Real48 Value);  // "добавление крутящего момента"
    bool addAxialForce(Real48 Z, Real48 Value);  // "добавление осевой силы"
    /// "добавление концентратора напряжений": the record as given (its kind and what it holds).
    bool addConcentrator(const ConcentratorRec& concentrator);
    /// "выбор опоры осевых сил": the support that takes the axial forces; no step when it is the
    /// one already.
    bool setAxialSupport(AxialSupport support);

    // ---- "Вставить" of the editor ("вставку цилиндра/конуса" …): before the element at
    // `position`, or appended past the last one; a negative position throws the list-index error.
    // A segment inserted gets Z = 0.
    bool insertSegment(int position, Real48 L, Real48 D1, Real48 D2);
    bool insertBore(int position, Real48 L, Real48 D1, Real48 D2, Real48 Z);
    bool insertForce(std::uint8_t Plane, int position, Real48 Value, Real48 Z);
    bool insertMoment(std::uint8_t Plane, int position, Real48 Value, Real48 Z);
    bool insertSupport(int position, Real48 Z);

    // ---- "Удалить" of the editor ("удаление цилиндра/конуса" …): the element at `position`;
    // nothing while the kind has none, the list-index error for a position outside the list.
    bool deleteSegment(int position);
    bool deleteBore(int position);
    bool deleteForce(int position);
    bool deleteMoment(int position);
    bool deleteSupport(int position);

    // ---- Any kind of the kinds' table (model/ElementKinds.h), each change named by the kind's
    // undo steps there: what the entry panels of the further kinds add, and what the editor's
    // tabs beyond the written five insert and delete. A segment added or inserted enables the
    // commands that need a shaft, the last one deleted disables them, as above.
    /// "Добавить": `record` appended to the kind's list.
    template <class Kind>
    bool addElement(const Kind& kind, const typename Kind::Record& record);
    /// "Вставить": `record` before the element at `position`, or appended past the last one; a
    /// negative position throws the list-index error.
    template <class Kind>
    bool insertElement(const Kind& kind, int position, const typename Kind::Record& record);
    /// "Удалить": the element at `position`; nothing while the kind has none, the list-index
    /// error for a position outside the list.
    template <class Kind>
    bool deleteElement(const Kind& kind, int position);

    /// The stiffness of the supports A and B and whether the shaft's own weight loads it, set
    /// together ("изменение жесткости опор", "изменение собственного веса", or both in one step
    /// when both change); nothing when both are as they were.
    bool setSupportsAndWeight(const SupportStiffness& stiffness, bool selfWeight);

    /// "Удалить все": ClearAll ("удаление всех элементов"); the results go and the scale returns
    /// to "Авто" even when there was no element (and then no step is pushed).
    bool clear();

    /// "Открыть": the shaft file or JSON description `name` (a name ending in ".json") in place
    /// of the shaft ("открытие name.val"), which is then the unchanged shaft of that file. A file
    /// that cannot be read throws its error and leaves the shaft as it was.
    bool openFile(const QString& name);
    /// "Загрузить демовал n" ("загрузку демовала n"); the sample is then the unchanged shaft.
    bool loadSample(int n);
    /// The sample the window starts with: no step, nothing to take back.
    void startWithSample(int n);

    /// "Отменить" and "Повторить": the last step taken back, the next one made again.
    bool undo();
    bool redo();

private:
    // Runs `change`, which answers whether it changed the shaft, and pushes the step `what`.
    template <class Change>
    bool change(std::string_view what, Change&& change);
    bool refused() const;
    void pushStep(std::string_view what, Shaft before);
    // After a change of the kind: the commands that need a shaft follow the segments.
    template <class Kind>
    void changedKind(bool changed);
    // The shaft replaced whole (a file, a sample): what ClearAll and the additions did to the
    // window, and the step `what` when it differs from the shaft before.
    void replaced(const QString& what, Shaft before, Shaft shaft);

    WindowModel& model_;
    ShaftHistory* history_;
};

template <class Change>
bool ShaftCommands::change(std::string_view what, Change&& change) {
    if (refused()) return false;
    Shaft before = model_.shaft;
    if (!change(model_.shaft)) return false;
    pushStep(what, std::move(before));
    return true;
}

template <class Kind>
void ShaftCommands::changedKind(bool changed) {
    if constexpr (std::is_same_v<typename Kind::ListType, Tcilinders>) {
        if (changed && window.enableCommands) {
            window.enableCommands(!model_.shaft.Cilinders.empty());
        }
    }
}

template <class Kind>
bool ShaftCommands::addElement(const Kind& kind, const typename Kind::Record& record) {
    const bool changed = change(kind.addStep, [&](Shaft& s) {
        kind.of(s).append(record);
        return true;
    });
    changedKind<Kind>(changed);
    return changed;
}

template <class Kind>
bool ShaftCommands::insertElement(const Kind& kind, int position,
                                  const typename Kind::Record& record) {
    const bool changed = change(kind.insertStep, [&](Shaft& s) {
        kind.of(s).insertAt(position, record);
        return true;
    });
    changedKind<Kind>(changed);
    return changed;
}

template <class Kind>
bool ShaftCommands::deleteElement(const Kind& kind, int position) {
    const bool changed = change(kind.deleteStep, [&](Shaft& s) {
        auto& list = kind.of(s);
        if (list.empty()) return false;
        list.removeAt(position);
        return true;
    });
    changedKind<Kind>(changed);
    return changed;
}

}  // namespace kordel
