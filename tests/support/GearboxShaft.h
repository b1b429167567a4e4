// Gearbox shafts for the strength check's tests, its benchmarks and the validation page. The first:
// a
// coupling end of 30 mm (the torque out at 20, a keyway), the seat of bearing A (35 mm, A at 50),
// the gear's seat (42 mm, the gear's forces and the torque in at 90, a keyway), a collar of 48 mm
// and the seat of bearing B (35 mm, B at 140); fillets at three of its four shoulders, none at the
// shoulder at 60.
#pragma once

#include "model/Objects.h"

#include <utility>
#include <vector>

namespace kordel::test {

inline ConcentratorRec concentrator(ConcentratorType type, long double z) {
    ConcentratorRec c;
    c.z = z;
    c.kind = static_cast<std::uint8_t>(type);
    return c;
}

inline ConcentratorRec fillet(long double z, long double r) {
    ConcentratorRec c = concentrator(ConcentratorType::Fillet, z);
    c.r = r;
    c.hasR = 1;
    return c;
}

inline ConcentratorRec keyway(long double z, long double kSigma, long double kTau) {
    ConcentratorRec c = concentrator(ConcentratorType::KeywayEndMill, z);
    c.kSigma = kSigma;
    c.kTau = kTau;
    c.hasKSigma = c.hasKTau = 1;
    return c;
}

inline Shaft gearboxShaft() {
    Shaft s;
    for (const auto& [l, d] : std::vector<std::pair<long double, long double>>{
             {40, 30}, {20, 35}, {60, 42}, {10, 48}, {20, 35}}) {
        s.Cilinders.Add(0, l, d, d, 0);
    }
    s.Opor.Add(50);
    s.Opor.Add(140);
    s.Forces.Add(kVertical, -1100, 90);   // the gear's radial force
    s.Forces.Add(kHorizontal, 3000, 90);  // its tangential force
    s.torques.append({Real48(90), Real48(150000)});
    s.torques.append({Real48(20), Real48(-150000)});
    s.concentrators.append(fillet(40, 1));
    s.concentrators.append(keyway(90, 2.0L, 1.9L));
    s.concentrators.append(keyway(20, 1.8L, 1.7L));
    s.concentrators.append(fillet(120, 1.5L));
    s.concentrators.append(fillet(130, 2));
    return s;
}

// Sample shaft 3 with a gearbox's loads, for the benchmarks at the finest step: a torque in at the
// gear at 60 and out at 210, an axial force at 125 taken by support A, fillets of 5 mm at the two
// shoulders of the 70 mm collar and a keyway with the user's factors at the gear.
inline Shaft sample3Gearbox() {
    Shaft shaft = sampleShaft(3);
    shaft.torques.append({Real48(60), Real48(200000)});
    shaft.torques.append({Real48(210), Real48(-200000)});
    shaft.axialForces.append({Real48(125), Real48(1500)});
    shaft.concentrators.append(fillet(100, 5));
    shaft.concentrators.append(fillet(150, 5));
    shaft.concentrators.append(keyway(60, 2, 1.9L));
    return shaft;
}

}  // namespace kordel::test
