// The shaft commands: each one the change of the window's shaft, its undo step and the refusal
// while a calculation runs. The steps are named as the kinds' table names them.
#include "ui/main/ShaftCommands.h"

#include "files/ShaftFile.h"
#include "files/ShaftJson.h"
#include "model/ElementKinds.h"
#include "model/Objects.h"
#include "ui/common/Dialogs.h"
#include "ui/main/ShaftHistory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

#include <string>
#include <utility>

namespace kordel {

namespace {

// The supports the entry panel takes; the solver uses two, the editor inserts more.
constexpr int kPanelSupports = 2;

std::string localPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

// The names of the steps are the kinds' table's, translated where the window shows them.
QString stepName(std::string_view what) {
    return QCoreApplication::translate(
        "ElementKinds", QByteArray(what.data(), static_cast<qsizetype>(what.size())).constData());
}

}  // namespace

ShaftCommands::ShaftCommands(WindowModel& model, ShaftHistory* history)
    : model_(model), history_(history) {}

bool ShaftCommands::refused() const { return busy && busy(); }

void ShaftCommands::pushStep(std::string_view what, Shaft before) {
    if (history_) history_->push(stepName(what), std::move(before));
}

bool ShaftCommands::addSegment(Real48 L, Real48 D1, Real48 D2, Real48 Z) {
    const bool changed = change(kSegmentKind.addStep, [&](Shaft& s) {
        s.Cilinders.Add(/*Kind=*/0, L, D1, D2, Z);
        return true;
    });
    if (changed && window.enableCommands) window.enableCommands(true);
    return changed;
}

bool ShaftCommands::addBore(Real48 L, Real48 D1, Real48 D2, Real48 Z) {
    return change(kBoreKind.addStep, [&](Shaft& s) {
        s.Otver.Add(L, D1, D2, Z);
        return true;
    });
}

bool ShaftCommands::addForce(std::uint8_t Plane, Real48 Value, Real48 Z) {
    return change(kForceKind.addStep, [&](Shaft& s) {
        s.Forces.Add(Plane, Value, Z);
        return true;
    });
}

bool ShaftCommands::addTorque(Real48 Z, Real48 Value) {
    return change(kTorqueKind.addStep, [&](Shaft& s) {
        s.torques.append({Z, Value});
        return true;
    });
}

bool ShaftCommands::addAxialForce(Real48 Z, Real48 Value) {
    return change(kAxialForceKind.addStep, [&](Shaft& s) {
        s.axialForces.append({Z, Value});
        return true;
    });
}

bool ShaftCommands::addConcentrator(const ConcentratorRec& concentrator) {
    return change(kConcentratorKind.addStep, [&](Shaft& s) {
        s.concentrators.append(concentrator);
        return true;
    });
}

bool ShaftCommands::setAxialSupport(AxialSupport support) {
    return change("выбор опоры осевых сил", [&](Shaft& s) {
        if (s.axialSupport == support) return false;
        s.axialSupport = support;
        return true;
    });
}

bool ShaftCommands::addMoment(std::uint8_t Plane, Real48 Value, Real48 Z) {
    return change(kMomentKind.addStep, [&](Shaft& s) {
        s.Mi.Add(Plane, Value, Z);
        return true;
    });
}

bool ShaftCommands::addSupport(Real48 Z) {
    return change(kSupportKind.addStep, [&](Shaft& s) {
        if (s.Opor.count() >= kPanelSupports) {
            dialogs().message(tr("Слишком много опор"));
            return false;
        }
        s.Opor.Add(Z);
        return true;
    });
}

bool ShaftCommands::insertSegment(int position, Real48 L, Real48 D1, Real48 D2) {
    const bool changed = change(kSegmentKind.insertStep, [&](Shaft& s) {
        s.Cilinders.Insert(position, L, D1, D2);
        return true;
    });
    if (changed && window.enableCommands) window.enableCommands(true);
    return changed;
}

bool ShaftCommands::insertBore(int position, Real48 L, Real48 D1, Real48 D2, Real48 Z) {
    return change(kBoreKind.insertStep, [&](Shaft& s) {
        s.Otver.Insert(position, L, D1, D2, Z);
        return true;
    });
}

bool ShaftCommands::insertForce(std::uint8_t Plane, int position, Real48 Value, Real48 Z) {
    return change(kForceKind.insertStep, [&](Shaft& s) {
        s.Forces.Insert(Plane, position, Value, Z);
        return true;
    });
}

bool ShaftCommands::insertMoment(std::uint8_t Plane, int position, Real48 Value, Real48 Z) {
    return change(kMomentKind.insertStep, [&](Shaft& s) {
        s.Mi.Insert(Plane, position, Value, Z);
        return true;
    });
}

bool ShaftCommands::insertSupport(int position, Real48 Z) {
    return change(kSupportKind.insertStep, [&](Shaft& s) {
        s.Opor.Insert(position, Z);
        return true;
    });
}

namespace {

// Deletes the element at `position` of a kind; nothing to delete while the kind has none.
template <class Kind>
bool deleteOf(const Kind& kind, Shaft& shaft, int position) {
    auto& list = kind.of(shaft);
    if (list.empty()) return false;
    list.Delete(position);
    return true;
}

}  // namespace

bool ShaftCommands::deleteSegment(int position) {
    const bool changed = change(kSegmentKind.deleteStep,
                                [&](Shaft& s) { return deleteOf(kSegmentKind, s, position); });
    if (changed && model_.shaft.Cilinders.empty() && window.enableCommands) {
        window.enableCommands(false);
    }
    return changed;
}

bool ShaftCommands::deleteBore(int position) {
    return change(kBoreKind.deleteStep, [&](Shaft& s) { return deleteOf(kBoreKind, s, position); });
}

bool ShaftCommands::deleteForce(int position) {
    return change(kForceKind.deleteStep,
                  [&](Shaft& s) { return deleteOf(kForceKind, s, position); });
}

bool ShaftCommands::deleteMoment(int position) {
    return change(kMomentKind.deleteStep,
                  [&](Shaft& s) { return deleteOf(kMomentKind, s, position); });
}

bool ShaftCommands::deleteSupport(int position) {
    return change(kSupportKind.deleteStep,
                  [&](Shaft& s) { return deleteOf(kSupportKind, s, position); });
}

bool ShaftCommands::setSupportsAndWeight(const SupportStiffness& stiffness, bool selfWeight) {
    if (refused()) return false;
    const bool stiffnessChanges = !(model_.shaft.supportStiffness == stiffness);
    const bool weightChanges = model_.shaft.selfWeight != selfWeight;
    if (!stiffnessChanges && !weightChanges) return false;
    const char* what =
        stiffnessChanges && weightChanges
            ? QT_TRANSLATE_NOOP("kordel::ShaftCommands",
                                "изменение жесткости опор и собственного веса")
        : stiffnessChanges
            ? QT_TRANSLATE_NOOP("kordel::ShaftCommands", "изменение жесткости опор")
            : QT_TRANSLATE_NOOP("kordel::ShaftCommands", "изменение собственного веса");
    Shaft before = model_.shaft;
    model_.shaft.supportStiffness = stiffness;
    model_.shaft.selfWeight = selfWeight;
    if (history_) {
        history_->push(QCoreApplication::translate("kordel::ShaftCommands", what),
                       std::move(before));
    }
    return true;
}

bool ShaftCommands::clear() {
    if (refused()) return false;
    const bool any = !(model_.shaft == Shaft{});
    const bool changed =
        change(KORDEL_WINDOW_TEXT("ElementKinds", "удаление всех элементов"), [any](Shaft& s) {
            ClearAll(s);
            return any;
        });
    model_.results.reset();
    if (window.resetScale) window.resetScale();
    if (window.repaintViews) window.repaintViews();
    if (window.enableCommands) window.enableCommands(false);
    return changed;
}

void ShaftCommands::replaced(const QString& what, Shaft before, Shaft shaft) {
    const bool differs = !(shaft == before);
    model_.shaft = std::move(shaft);
    model_.results.reset();
    if (window.resetScale) window.resetScale();
    if (window.repaintViews) window.repaintViews();
    if (window.enableCommands) window.enableCommands(!model_.shaft.Cilinders.empty());
    if (history_ && differs) history_->push(what, std::move(before));
}

bool ShaftCommands::openFile(const QString& name) {
    if (refused()) return false;
    // The reader checks the whole file before anything of the window's shaft changes.
    const std::string path = localPath(name);
    Shaft opened = isJsonShaftName(path) ? readShaftJson(path) : readShaftFile(path);
    replaced(tr("открытие %1").arg(QFileInfo(name).fileName()), model_.shaft, std::move(opened));
    if (history_) history_->markClean(name);
    return true;
}

bool ShaftCommands::loadSample(int n) {
    if (refused()) return false;
    replaced(tr("загрузку демовала %1").arg(n), model_.shaft, sampleShaft(n));
    if (history_) {
        history_->markClean({});
        history_->setSample(n);
    }
    return true;
}

void ShaftCommands::startWithSample(int n) {
    model_.shaft = sampleShaft(n);
    model_.results.reset();
    if (window.resetScale) window.resetScale();
    if (window.repaintViews) window.repaintViews();
    if (window.enableCommands) window.enableCommands(!model_.shaft.Cilinders.empty());
}

bool ShaftCommands::undo() {
    if (refused() || !history_ || !history_->stack()->canUndo()) return false;
    history_->stack()->undo();
    return true;
}

bool ShaftCommands::redo() {
    if (refused() || !history_ || !history_->stack()->canRedo()) return false;
    history_->stack()->redo();
    return true;
}

}  // namespace kordel
