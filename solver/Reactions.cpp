// Support reactions of the statically determinate two-support beam, plane by plane.
#include "solver/Reactions.h"

#include "model/ElementBlame.h"

namespace kordel {

// Orders the supports so that Za <= Zb whichever comes first in the list: Z of 300 then 100 gives
// Za = 100, Zb = 300.
void ComputeSupports(const Topor& supports, WorkingValues& w) {
    w.Za = Real48();
    w.Zb = Real48();
    w.Za = supports.items(0).Z;
    const Real48 second = supports.items(1).Z;
    if (second >= w.Za) {
        w.Zb = second;
    } else {
        w.Zb = w.Za;
        w.Za = second;
    }
}

// Run after ComputeSupports, because arms are measured from Za. They follow the order of the
// forces and are negative for a force with Z below Za.
void ComputeSums(const Tforces& forces, WorkingValues& w) {
    w.SumFy = Real48();
    w.SumFx = Real48();
    w.SumFMy = Real48();
    w.SumFMx = Real48();
    w.arms.clear();
    w.arms.reserve(forces.records().size());
    int index = 0;
    for (const TforceRec& f : forces) {
        const ElementBlame blame(Msg::KindForce, index++);
        const bool horizontal = isHorizontal(f.Plane);
        if (horizontal) {
            w.SumFy = w.SumFy + f.Value;
        } else {
            w.SumFx = w.SumFx + f.Value;
        }
        const Real48 arm = f.Z - w.Za;
        w.arms.push_back(arm);
        if (horizontal) {
            w.SumFMy = w.SumFMy + f.Value * arm;
        } else {
            w.SumFMx = w.SumFMx + f.Value * arm;
        }
    }
}

// A concentrated moment is the same about any point, so it is summed without an arm.
void ComputeSums(const Tmi& moments, WorkingValues& w) {
    w.SumMx = Real48();
    w.SumMy = Real48();
    int index = 0;
    for (const TmiRec& m : moments) {
        const ElementBlame blame(Msg::KindMoment, index++);
        if (isHorizontal(m.Plane)) {
            w.SumMy = w.SumMy + m.Value;
        } else {
            w.SumMx = w.SumMx + m.Value;
        }
    }
}

void placeReactions(treact& react, const WorkingValues& w) {
    react.Ray.Plane = kHorizontal;
    react.Rby.Plane = kHorizontal;
    react.Rax.Plane = kVertical;
    react.Rbx.Plane = kVertical;
    react.Rbx.Arm = w.Zb - w.Za;
    react.Rby.Arm = react.Rbx.Arm;
    react.Rax.Arm = Real48();
    react.Ray.Arm = Real48();
    react.Rbx.Z = w.Zb;
    react.Rby.Z = w.Zb;
    react.Rax.Z = w.Za;
    react.Ray.Z = w.Za;
}

// Needs the supports and both sums. Moments about Za give the reactions at Zb, then the force
// balance gives those at Za. A vertical force of 100 at arm 30, with supports 100 apart, gives Rbx
// = -30 and Rax = -70.
void Compute(treact& react, const WorkingValues& w) {
    placeReactions(react, w);
    // Supports at the same Z leave no arm to divide by. The throw comes after the planes, arms and
    // positions are set but before any Value is.
    if (react.Rbx.Arm.isZero()) throw EMathError(Message(Msg::DivisionByZero));
    react.Rbx.Value = -(w.SumMx + w.SumFMx) / react.Rbx.Arm;
    react.Rby.Value = -(w.SumMy + w.SumFMy) / react.Rby.Arm;
    react.Rax.Value = -(w.SumFx + react.Rbx.Value);
    react.Ray.Value = -(w.SumFy + react.Rby.Value);
}

}  // namespace kordel
