// libFuzzer target over kordeld-calc as a whole: the input is its command line and what it reads.
// The arguments come first, apart by NUL bytes; after two NUL bytes the rest is the standard
// input and the content of the files "in.val" and "in.json". Whatever they are, the run ends with
// one of the documented exit codes and one-line messages, never with an internal error, a crash or
// a message the program did not make.
//
// The run happens in a folder of this process (the user's data folder inside it), emptied before
// each input and left after it; an argument naming anything outside it (a "/" in it) is not run,
// so no input writes anywhere else.
#include "cli/CalcCommand.h"
#include "cli/CalcOptions.h"
#include "files/ShaftFile.h"
#include "files/ShaftJson.h"
#include "model/Errors.h"
#include "model/Objects.h"
#include "model/Texts.h"
#include "solver/Calculation.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Schemes above this many points take long to calculate and write; the refusal of the largest
// schemes is reached without building them (their count is checked before).
constexpr long double kMaxFuzzedPoints = 20'000;

void check(bool condition) {
    if (!condition) std::abort();
}

const fs::path& folder() {
    static const fs::path dir = [] {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path d = base / ("kordel-fuzz-calc-" + std::to_string(::getpid()));
        fs::create_directories(d / "data");
        ::setenv("XDG_DATA_HOME", (d / "data").c_str(), 1);
        ::setenv("HOME", d.c_str(), 1);
        return d;
    }();
    return dir;
}

void writeFile(const char* name, std::string_view bytes) {
    std::FILE* f = std::fopen(name, "wb");
    check(f != nullptr);
    check(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    check(std::fclose(f) == 0);
}

// The shaft `name` would be, loaded here; none when it cannot be (the run refuses it quickly).
std::optional<kordel::Shaft> load(const std::string& name, const std::string& input) {
    try {
        if (name == "-") return kordel::loadShaftData(input);
        if (kordel::isJsonShaftName(name)) return kordel::readShaftJson(name);
        return kordel::readShaftFile(name);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Whether every shaft of the run has a scheme small enough to calculate in a fuzzer's time.
bool smallEnough(const std::vector<std::string>& args, const std::string& input) {
    kordel::CalcOptions o;
    try {
        o = kordel::parseCalcOptions(args);
    } catch (const kordel::UsageError&) {
        return true;  // refused before anything is read
    }
    if (o.help || o.version || o.writeSample || o.convert) return true;
    const long double step = o.step.value_or(1.0L);
    std::vector<std::string> shafts = o.inputs;
    if (o.sample) shafts.assign(1, "");
    for (const std::string& name : shafts) {
        const std::optional<kordel::Shaft> shaft =
            name.empty() ? kordel::sampleShaft(*o.sample) : load(name, input);
        if (!shaft || shaft->Cilinders.empty()) continue;
        kordel::ShaftExtent extent;
        try {
            kordel::MeasureShaft(*shaft, extent);
        } catch (const kordel::KordelError&) {
            continue;  // longer than the six-byte real holds: refused at once
        }
        const long double points = static_cast<long double>(extent.ShaftLength) / step;
        if (!(points <= kMaxFuzzedPoints)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t end = bytes.find(std::string_view("\0\0", 2));
    const std::string_view argText = bytes.substr(0, end);
    const std::string input(end == std::string_view::npos ? std::string_view()
                                                          : bytes.substr(end + 2));
    std::vector<std::string> args;
    for (std::size_t at = 0; at <= argText.size() && !argText.empty();) {
        const std::size_t next = std::min(argText.find('\0', at), argText.size());
        args.emplace_back(argText.substr(at, next - at));
        at = next + 1;
    }
    for (const std::string& a : args) {
        if (a.find('/') != std::string::npos) return 0;
    }

    for (const auto& entry : fs::directory_iterator(folder())) {
        if (entry.path().filename() != "data") fs::remove_all(entry.path());
    }
    // In the folder for this run only: libFuzzer keeps its corpus by names relative to its own.
    const fs::path home = fs::current_path();
    fs::current_path(folder());
    writeFile("in.val", input);
    writeFile("in.json", input);
    int code = kordel::kExitSolved;
    std::ostringstream out, err;
    const bool runs = smallEnough(args, input);
    if (runs) {
        std::istringstream in(input);
        code = kordel::runCalcCommand(args, '.', in, out, err);
    }
    fs::current_path(home);
    if (!runs) return 0;
    check(code >= kordel::kExitSolved && code <= kordel::kExitMemory);

    // Every message a line of its own, by the program, its control characters escaped.
    const std::string messages = err.str();
    std::istringstream lines(messages);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // The pointer to --help, in either language (--language chooses it).
        const kordel::Message pointer(kordel::Msg::CliMoreHelp, {"kordeld-calc"});
        check(line.rfind("kordeld-calc: ", 0) == 0 ||
              line == pointer.text(kordel::Language::Russian) ||
              line == pointer.text(kordel::Language::English));
        for (const char c : line) check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
    check(messages.empty() || messages.back() == '\n');
    if (code == kordel::kExitSolved) check(messages.empty());
    if (code == kordel::kExitUsage) check(count == 2 && out.str().empty());
    return 0;
}
