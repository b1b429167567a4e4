// Support reactions of the statically determinate two-support beam, plane by plane.
#include "solver/Reactions.h"

#include "model/ElementBlame.h"

namespace kordel {

void ComputeSupports() {
    Za = Real48();
    Zb = Real48();
    const Topor& supports = *Opor;
    Za = supports.items(0).Z;
    const Real48 second = supports.items(1).Z;
    if (second >= Za) {
        Zb = second;
    } else {
        Zb = Za;
        Za = second;
    }
}

void ComputeSums(Tforces& forces) {
    SumFy = Real48();
    SumFx = Real48();
    SumFMy = Real48();
    SumFMx = Real48();
    int index = 0;
    for (TforceRec& f : forces) {
        const ElementBlame blame("Сила", index++);
        const bool horizontal = isHorizontal(f.Plane);
        if (horizontal) {
            SumFy = SumFy + f.Value;
        } else {
            SumFx = SumFx + f.Value;
        }
        f.Arm = f.Z - Za;
        if (horizontal) {
            SumFMy = SumFMy + f.Value * f.Arm;
        } else {
            SumFMx = SumFMx + f.Value * f.Arm;
        }
    }
}

void ComputeSums(const Tmi& moments) {
    SumMx = Real48();
    SumMy = Real48();
    int index = 0;
    for (const TmiRec& m : moments) {
        const ElementBlame blame("Момент", index++);
        if (isHorizontal(m.Plane)) {
            SumMy = SumMy + m.Value;
        } else {
            SumMx = SumMx + m.Value;
        }
    }
}

void Compute(treact& react) {
    if (!Mi) {
        SumMx = Real48();
        SumMy = Real48();
    }
    react.Ray.Plane = kHorizontal;
    react.Rby.Plane = kHorizontal;
    react.Rax.Plane = kVertical;
    react.Rbx.Plane = kVertical;
    react.Rbx.Arm = Zb - Za;
    react.Rby.Arm = react.Rbx.Arm;
    react.Rbx.Z = Zb;
    react.Rby.Z = Zb;
    if (react.Rbx.Arm.isZero()) throw EMathError("Division by zero");
    react.Rbx.Value = -(SumMx + SumFMx) / react.Rbx.Arm;
    react.Rby.Value = -(SumMy + SumFMy) / react.Rby.Arm;
    react.Rax.Arm = Real48();
    react.Ray.Arm = Real48();
    react.Rax.Z = Za;
    react.Ray.Z = Za;
    react.Rax.Value = -(SumFx + react.Rbx.Value);
    react.Ray.Value = -(SumFy + react.Rby.Value);
}

}  // namespace kordel
