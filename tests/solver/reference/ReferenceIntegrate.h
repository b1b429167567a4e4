// A frozen copy of the integration as it stood before its passes were fused (see the .cpp).
#pragma once

#include "model/Objects.h"

namespace kordel::reference {

/// What Integrate(shem, react, shaft, working, ModulUpr) stored, byte for byte, before the passes
/// were fused.
void referenceIntegrate(Tshem& shem, const treact& react, const Shaft& shaft,
                        const WorkingValues& working, Real48 ModulUpr);

}  // namespace kordel::reference
