// The list operations on the model variables, ClearAll and MeasureShaft.
#include "model/Objects.h"

#include "model/ElementBlame.h"

namespace kordel {

namespace {

// Insert into the list held by `var`, creating it when absent. The position is checked before the
// list is created, so a refused insert leaves an absent list absent.
template <class List, class Rec>
void insertInto(std::unique_ptr<List>& var, int position, const Rec& rec) {
    if (position < 0) throw EListError(position);
    if (!var) var = std::make_unique<List>();
    var->insertAt(position, rec);
}

template <class List, class Rec>
void appendTo(std::unique_ptr<List>& var, const Rec& rec) {
    if (!var) var = std::make_unique<List>();
    var->append(rec);
}

// Delete from the list held by `var`; nothing when absent; the emptied list is destroyed.
// Answers whether the list went away.
template <class List>
bool deleteFrom(std::unique_ptr<List>& var, int position) {
    if (!var || var->empty()) return false;
    var->removeAt(position);
    if (var->empty()) {
        var.reset();
        return true;
    }
    return false;
}

}  // namespace

void EnableCommands(bool enable) {
    if (modelHooks.enableCommands) modelHooks.enableCommands(enable);
}

void Tcilinders::Add(std::uint8_t Kind, Real48 L, Real48 D1, Real48 D2, Real48 Z) {
    appendTo(Cilinders, TcilinderRec{Kind, Z, L, D1, D2});
    EnableCommands(true);
}

void Tcilinders::Insert(int position, Real48 L, Real48 D1, Real48 D2) {
    insertInto(Cilinders, position, TcilinderRec{0, Real48(), L, D1, D2});
    EnableCommands(true);
}

void Tcilinders::Delete(int position) {
    if (deleteFrom(Cilinders, position)) EnableCommands(false);
}

void totver::Add(Real48 L, Real48 D1, Real48 D2, Real48 Z) {
    appendTo(Otver, TotverRec{Z, L, D1, D2});
}
void totver::Insert(int position, Real48 L, Real48 D1, Real48 D2, Real48 Z) {
    insertInto(Otver, position, TotverRec{Z, L, D1, D2});
}
void totver::Delete(int position) { deleteFrom(Otver, position); }

void Tforces::Add(std::uint8_t Plane, Real48 Value, Real48 Z) {
    appendTo(Forces, TforceRec{Plane, Value, Z, Real48()});
}
void Tforces::Insert(std::uint8_t Plane, int position, Real48 Value, Real48 Z) {
    insertInto(Forces, position, TforceRec{Plane, Value, Z, Real48()});
}
void Tforces::Delete(int position) { deleteFrom(Forces, position); }

void Tmi::Add(std::uint8_t Plane, Real48 Value, Real48 Z) {
    appendTo(Mi, TmiRec{Plane, Value, Z, Real48()});
}
void Tmi::Insert(std::uint8_t Plane, int position, Real48 Value, Real48 Z) {
    insertInto(Mi, position, TmiRec{Plane, Value, Z, Real48()});
}
void Tmi::Delete(int position) { deleteFrom(Mi, position); }

void Topor::Add(Real48 Z) { appendTo(Opor, ToporRec{Z}); }
void Topor::Insert(int position, Real48 Z) { insertInto(Opor, position, ToporRec{Z}); }
void Topor::Delete(int position) { deleteFrom(Opor, position); }

void Tshem::CreatePoints(std::int64_t n) {
    if (n <= 0) return;
    records().resize(records().size() + static_cast<std::size_t>(n));
}

void ClearAll() {
    Cilinders.reset();
    Otver.reset();
    Shem.reset();
    Forces.reset();
    Mi.reset();
    Opor.reset();
    React.reset();
    if (modelHooks.resetScale) modelHooks.resetScale();
    if (modelHooks.repaintViews) modelHooks.repaintViews();
    EnableCommands(false);
}

void MeasureShaft() {
    if (!Cilinders) return;
    Real48 length;
    Real48 diameter;
    int index = 0;
    for (const TcilinderRec& c : *Cilinders) {
        const ElementBlame blame("Цилиндр/конус", index++);
        length = length + c.L;
        if (c.D1 > diameter) diameter = c.D1;
        if (c.D2 > diameter) diameter = c.D2;
    }
    ShaftLength = length;
    MaxDiameter = diameter;
}

}  // namespace kordel
