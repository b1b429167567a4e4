// libFuzzer target over the shaft file reader: any bytes either load whole or leave the model as
// it was, and never crash.
#include "files/ShaftFile.h"
#include "model/Objects.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
std::size_t elementCount() {
    std::size_t n = 0;
    if (kordel::Cilinders) n += kordel::Cilinders->records().size();
    if (kordel::Otver) n += kordel::Otver->records().size();
    if (kordel::Forces) n += kordel::Forces->records().size();
    if (kordel::Mi) n += kordel::Mi->records().size();
    if (kordel::Opor) n += kordel::Opor->records().size();
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kordel::LoadSampleShaft(2);
    const std::size_t before = elementCount();
    try {
        kordel::loadShaftBytes(std::vector<std::uint8_t>(data, data + size));
        if (size % kordel::TvalRec::kSize != 0) std::abort();
        if (elementCount() > size / kordel::TvalRec::kSize) std::abort();
    } catch (const kordel::EReadError&) {
        if (size % kordel::TvalRec::kSize == 0 || elementCount() != before) std::abort();
    }
    return 0;
}
