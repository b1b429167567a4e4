// kordeld-calc run as a separate program: results, refusals, file errors, usage and exit codes.
#include "files/MaterialTable.h"
#include "files/ShaftFile.h"
#include "model/Objects.h"
#include "solver/Calculation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace kordel {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class Calc : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own per run, so that builds testing side by side never share one.
        std::string pattern =
            (fs::path(::testing::TempDir()) /
             ("kordeld-calc-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              "-XXXXXX"))
                .string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ClearAll();
    }
    void TearDown() override {
        ClearAll();
        fs::remove_all(dir_);
    }

    // Runs the program in the test's own folder, with the user's data folder inside it too.
    ProgramRun run(const std::vector<std::string>& args, const std::string& locale = "C") const {
        std::string cmd = "cd " + quoted(dir_.string()) + " && LC_ALL=" + locale +
                          " XDG_DATA_HOME=" + quoted((dir_ / "data").string()) + " " +
                          quoted(KORDELD_CALC);
        for (const std::string& a : args) cmd += " " + quoted(a);
        cmd += " >" + quoted((dir_ / "out").string()) + " 2>" + quoted((dir_ / "err").string());
        const int status = std::system(cmd.c_str());
        ProgramRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir_ / "out");
        r.err = slurp(dir_ / "err");
        return r;
    }

    fs::path file(const std::string& name) const { return dir_ / name; }

    fs::path dir_;
};

// The value of "key": in a JSON text, as the program wrote it.
std::string jsonValue(const std::string& json, const std::string& key, std::size_t from = 0) {
    const std::string k = "\"" + key + "\":";
    const std::size_t at = json.find(k, from);
    if (at == std::string::npos) return "<missing " + key + ">";
    const std::size_t start = at + k.size();
    const std::size_t end = json.find_first_of(",}]", start);
    return json.substr(start, end - start);
}

struct SampleCase {
    const char* sample;
    const char* rax;
    const char* rbx;
    const char* ray;
    const char* rby;
    const char* status;
};

TEST_F(Calc, SamplesGiveTheirReactionsAndStatusTextsAsJson) {
    // clang-format off
    const SampleCase cases[] = {
        {"1", "662.5", "-162.5", "-718.75", "-781.25",
         R"(["Ra= 978 H","Угол= 137 град","Rb= 798 H","Угол= 192 град"])"},
        {"2", "250", "250", "31.25", "-31.25",
         R"(["Ra= 252 H","Угол= 82,9 град","Rb= 252 H","Угол= 97,1 град"])"},
        {"3", "970", "-970", "335", "-635",
         R"(["Ra= 1,03E3 H","Угол= 70,9 град","Rb= 1,16E3 H","Угол= 237 град"])"},
    };
    // clang-format on
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.sample);
        const ProgramRun r = run({"--sample", c.sample, "--modulus", "210000", "--format", "json",
                                  "--resultants", "--decimal", ","});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(jsonValue(r.out, "Rax"), c.rax);
        EXPECT_EQ(jsonValue(r.out, "Rbx"), c.rbx);
        EXPECT_EQ(jsonValue(r.out, "Ray"), c.ray);
        EXPECT_EQ(jsonValue(r.out, "Rby"), c.rby);
        const std::size_t status = r.out.find("\"status\":");
        ASSERT_NE(status, std::string::npos);
        EXPECT_EQ(r.out.substr(status + 9, std::string(c.status).size()), c.status);
        EXPECT_EQ(jsonValue(r.out, "modulus"), "210000");
        EXPECT_EQ(jsonValue(r.out, "step"), "1");
    }
}

TEST_F(Calc, JsonNumbersReadBackAsTheStoredValues) {
    const ProgramRun r = run({"--sample", "3", "--modulus", "210000", "--step", "0.25", "--format",
                              "json", "--points", "30;75.1;130;999"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The same calculation in this process.
    LoadSampleShaft(3);
    Shag = StrToFloat("0.25", '.');
    ModulUpr = 210000.0L;
    ASSERT_TRUE(Calculate(false, '.').solved);
    EXPECT_EQ(std::strtod(jsonValue(r.out, "step").c_str(), nullptr), 0.25);
    EXPECT_EQ(jsonValue(r.out, "points_count"), "1000");
    EXPECT_EQ(jsonValue(r.out, "length"), "250");
    std::size_t at = r.out.find("\"points\":");
    // 999 mm lies outside the scheme and gives nothing; 75.1 mm is point 300.
    for (const int i : {120, 300, 520}) {
        SCOPED_TRACE(i);
        at = r.out.find("{\"i\":" + std::to_string(i) + ",", at);
        ASSERT_NE(at, std::string::npos);
        const TshemPoint& p = (*Shem)[static_cast<std::size_t>(i)];
        const auto back = [&](const char* key) {
            return std::strtod(jsonValue(r.out, key, at).c_str(), nullptr);
        };
        EXPECT_EQ(back("Mx"), static_cast<double>(p.Mx.value()));
        EXPECT_EQ(back("TetaX"), static_cast<double>(p.TetaX.value()));
        EXPECT_EQ(back("FiX"), static_cast<double>(p.FiX.value()));
        EXPECT_EQ(back("My"), static_cast<double>(p.My.value()));
        EXPECT_EQ(back("TetaY"), static_cast<double>(p.TetaY.value()));
        EXPECT_EQ(back("FiY"), static_cast<double>(p.FiY.value()));
        EXPECT_EQ(back("Inertia"), static_cast<double>(p.Inertia.value()));
        EXPECT_EQ(back("z"), i * 0.25);
    }
    EXPECT_EQ(r.out.find("{\"i\":", at + 1), std::string::npos);
}

TEST_F(Calc, CsvHasAHeaderAndOneLinePerPoint) {
    const ProgramRun r =
        run({"--sample", "1", "--modulus", "210000", "--format", "csv", "--points", "all"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "i,z,Mx,TetaX,FiX,My,TetaY,FiY,Inertia");
    int count = 0;
    std::string last;
    while (std::getline(lines, line)) {
        ++count;
        last = line;
    }
    EXPECT_EQ(count, 240);
    EXPECT_EQ(last.rfind("239,239,", 0), 0U) << last;
}

TEST_F(Calc, TextShowsTheProjectionsWithTheGivenSeparator) {
    const ProgramRun r =
        run({"--sample", "2", "--modulus", "210000", "--decimal", ".", "--points", "100"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Ray= 31.3 H"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Rax= 250 H"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("-1.61"), std::string::npos) << r.out;  // FiX in µm at the middle
}

TEST_F(Calc, TheSeparatorDefaultsToTheUsersLocale) {
    ProgramRun r = run({"--sample", "2", "--modulus", "210000"}, "ru_RU.UTF-8");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Ray= 31,3 H"), std::string::npos) << r.out;
    r = run({"--sample", "2", "--modulus", "210000"}, "en_US.UTF-8");
    EXPECT_NE(r.out.find("Ray= 31.3 H"), std::string::npos) << r.out;
    // Numbers on the command line keep the point whatever the locale.
    r = run({"--sample", "2", "--modulus", "2.1e5", "--step", "0.5", "--format", "json"},
            "ru_RU.UTF-8");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(jsonValue(r.out, "step"), "0.5");
    EXPECT_NE(r.out.find("\"Ray= 31,3 H\""), std::string::npos) << r.out;
}

TEST_F(Calc, ARefusalExitsWith3AndOnlyItsTexts) {
    Tcilinders::Add(0, 100, 20, 20, 0);
    Tforces::Add(kVertical, 100, 50);
    WriteShaftFile(file("nosupports.val").string());
    ProgramRun r = run({file("nosupports.val").string(), "--modulus", "210000"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "У вала нет опор\n");
    EXPECT_EQ(r.out, "");

    // Several refusals: one a line, in the window's order.
    ClearAll();
    Topor::Add(10);
    WriteShaftFile(file("supportonly.val").string());
    r = run({file("supportonly.val").string(), "--modulus", "210000"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "У вала нет геометрии\nВал не нагружен\n");
}

TEST_F(Calc, BadShaftFilesExitWith1) {
    {
        std::ofstream f(file("bad.val"), std::ios::binary);
        f << std::string(45, 'c');
    }
    ProgramRun r = run({file("bad.val").string(), "--modulus", "210000"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Ошибка чтения"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("bad.val"), std::string::npos) << r.err;
    r = run({file("missing.val").string(), "--modulus", "210000"});
    EXPECT_EQ(r.exitCode, 1);
    // The file is named once, by the file error itself.
    const std::size_t named = r.err.find("missing.val");
    ASSERT_NE(named, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("missing.val", named + 1), std::string::npos) << r.err;
    r = run({"--write-sample", "1", file("no/such/folder/s.val").string()});
    EXPECT_EQ(r.exitCode, 1);
    // A device that never ends is the file error, named, not a crash for want of memory.
    r = run({"/dev/zero", "--modulus", "210000"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("/dev/zero"), std::string::npos) << r.err;
}

TEST_F(Calc, AWrittenSampleCalculatesLikeTheSample) {
    ASSERT_EQ(run({"--write-sample", "3", file("s3.val").string()}).exitCode, 0);
    const ProgramRun fromFile = run({file("s3.val").string(), "--modulus", "2e5", "--format", "csv",
                                     "--points", "all", "--step", "0.5"});
    const ProgramRun fromSample = run({"--sample", "3", "--modulus", "2e5", "--format", "csv",
                                       "--points", "all", "--step", "0.5"});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromSample.out);
}

TEST_F(Calc, WrongUsageExitsWith2AndShowsTheUsage) {
    // clang-format off
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--sample", "1", "x.val"},
        {"--sample", "one"},
        {"--sample", "1", "--step", "0,5"},
        {"--sample", "1", "--step", "-1"},
        {"--sample", "1", "--step", "1e-50"},  // zero as a six-byte real
        {"--sample", "1", "--modulus", "0"},
        {"--sample", "1", "--modulus"},
        {"--sample", "1", "--format", "xml"},
        {"--sample", "1", "--frobnicate"},
        {"--sample", "1", "--points", "10;abc"},
        {"--sample", "1", "--decimal", "ab"},
        {"--sample", "1", "--modulus", "2e5", "--grade", "Ст3"},
        {"--write-sample", "1"},
    };
    // clang-format on
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        const ProgramRun r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("Использование:"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Every option, every key of the JSON output, the CSV header and every exit code.
    // clang-format off
    const char* const described[] = {
        "--sample", "--write-sample", "--step", "--modulus", "--materials", "--grade",
        "--resultants", "--decimal", "--points", "--format", "--help",
        "\"points_count\"", "\"reactions\"", "\"status\"", "\"Inertia\"",
        "i,z,Mx,TetaX,FiX,My,TetaY,FiY,Inertia",
        "\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ",
    };
    // clang-format on
    for (const char* item : described) {
        EXPECT_NE(help.out.find(item), std::string::npos) << item;
    }
}

TEST_F(Calc, TheModulusComesFromTheMaterialsTable) {
    MaterialTable shipped;
    shipped.Open(KORDEL_SHIPPED_TABLE);
    ASSERT_GE(shipped.RecordCount(), 2);
    const std::string second = shipped.Grade(1);
    const double secondModulus = static_cast<double>(Real48(shipped.Modulus(1)).value());
    const double firstModulus = static_cast<double>(Real48(shipped.Modulus(0)).value());
    shipped.Close();

    ProgramRun r = run({"--sample", "1", "--materials", KORDEL_SHIPPED_TABLE, "--grade", second,
                        "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(std::strtod(jsonValue(r.out, "modulus").c_str(), nullptr), secondModulus);

    // Without a table in the current folder: the user's copy, made from the shipped table.
    r = run({"--sample", "1", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(std::strtod(jsonValue(r.out, "modulus").c_str(), nullptr), firstModulus);
    EXPECT_TRUE(fs::exists(file("data") / "KordelD" / "material.dbf"));

    r = run({"--sample", "1", "--materials", KORDEL_SHIPPED_TABLE, "--grade", "нет такой"});
    EXPECT_EQ(r.exitCode, 2);
    r = run({"--sample", "1", "--materials", file("none.dbf").string()});
    EXPECT_EQ(r.exitCode, 1);

    // The shipped table claiming 2^31 - 1 records: refused at once, not read for minutes.
    std::string bytes;
    {
        std::ifstream in(KORDEL_SHIPPED_TABLE, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 8U);
    bytes.replace(4, 4, "\xFF\xFF\xFF\x7F");
    std::ofstream(file("lying.dbf"), std::ios::binary) << bytes;
    r = run({"--sample", "1", "--materials", file("lying.dbf").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Таблица материалов повреждена"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kordel
