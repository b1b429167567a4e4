#include "model/ModelState.h"

namespace kordel {

namespace {

template <class List>
std::unique_ptr<List> copyOf(const std::unique_ptr<List>& list) {
    return list ? std::make_unique<List>(*list) : nullptr;
}

}  // namespace

WorkingValues WorkingValues::capture() {
    WorkingValues v{Za,    Zb,    SumFx,       SumFy,       SumFMx, SumFMy,
                    SumMx, SumMy, ShaftLength, MaxDiameter, {}};
    if (Forces) {
        for (const TforceRec& f : *Forces) v.arms.push_back(f.Arm);
    }
    return v;
}

void WorkingValues::apply() const {
    Za = za;
    Zb = zb;
    SumFx = sumFx;
    SumFy = sumFy;
    SumFMx = sumFMx;
    SumFMy = sumFMy;
    SumMx = sumMx;
    SumMy = sumMy;
    ShaftLength = shaftLength;
    MaxDiameter = maxDiameter;
    const std::size_t count = Forces ? Forces->records().size() : 0;
    if (count != arms.size()) return;
    for (std::size_t i = 0; i < count; ++i) (*Forces)[i].Arm = arms[i];
}

ModelState ModelState::capture() {
    return ModelState{copyOf(Cilinders), copyOf(Otver), copyOf(Forces), copyOf(Mi),
                      copyOf(Opor),      ModulUpr,      Shag,           WorkingValues::capture()};
}

void ModelState::install() && {
    Cilinders = std::move(cilinders);
    Otver = std::move(otver);
    Forces = std::move(forces);
    Mi = std::move(mi);
    Opor = std::move(opor);
    ModulUpr = modulUpr;
    Shag = shag;
    working.apply();
    Shem.reset();
    React.reset();
}

}  // namespace kordel
