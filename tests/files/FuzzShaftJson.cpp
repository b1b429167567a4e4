// libFuzzer target over the JSON shaft reader: any text either loads whole or is refused with the
// model left as it was, and never crashes; a loaded shaft written out again reads back the same.
#include "files/ShaftFile.h"
#include "files/ShaftJson.h"
#include "model/Objects.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {
std::vector<std::uint8_t> modelBytes() {
    std::vector<std::uint8_t> out;
    for (const kordel::TvalRec& r : kordel::encodeShaft()) {
        out.insert(out.end(), r.bytes.begin(), r.bytes.end());
    }
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kordel::LoadSampleShaft(2);
    const std::vector<std::uint8_t> before = modelBytes();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        kordel::loadShaftJson(text);
    } catch (const kordel::EShaftJsonError&) {
        if (modelBytes() != before) std::abort();
        return 0;
    }
    const std::vector<std::uint8_t> loaded = modelBytes();
    kordel::loadShaftJson(kordel::shaftJsonText());  // must not throw
    if (modelBytes() != loaded) std::abort();
    return 0;
}
