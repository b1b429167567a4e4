// kordeld-calc run as a separate program: results, refusals, file errors, usage and exit codes.
#include "files/MaterialTable.h"
#include "files/ShaftFile.h"
#include "model/Objects.h"
#include "solver/Calculation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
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

// What one finished run of the program leaves behind. run() and shell() fill it from the shell's
// status and from the files "out" and "err", which the next run in the same folder overwrites, so
// both texts are copied here before they return.
struct ProgramRun {
    // Stays -1 unless the shell exited normally. The tests expect codes from 0 to 4, so -1 can't
    // pass for one of them.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads the whole file in binary mode, so .val files can be compared byte for byte. A file that
// can't be opened gives an empty string and no error, so callers check the exit code of the run
// that should have written it.
std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Makes one shell word of any text without a zero byte. Inside single quotes the shell changes
// nothing, so just the quote itself needs care: it closes the string, adds an escaped quote and
// opens it again. it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Gives each test a fresh folder and two ways to start the program there: run() for a list of
// arguments, shell() where a test needs shell syntax such as ulimit, a closed input or another
// output. Both write "out" and "err" and point the data folder at "data", so a test must not use
// these three names for files of its own.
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
        // mkdtemp writes the chosen letters over the X's in place and creates the folder, hence
        // the writable buffer. dir_ takes the name only afterwards, when it is the real one.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the program in the test's own folder, with the user's data folder inside it too.
    ProgramRun run(const std::vector<std::string>& args, const std::string& locale = "C",
                   const std::string& input = "/dev/null") const {
        // The variables stand before the program's name, so they hold for this one command and
        // leave the test process alone. The locale goes in unquoted and must be a plain word such
        // as ru_RU.UTF-8.
        std::string cmd = "cd " + quoted(dir_.string()) + " && LC_ALL=" + locale +
                          " XDG_DATA_HOME=" + quoted((dir_ / "data").string()) + " " +
                          quoted(KORDELD_CALC);
        // Quoting every argument keeps spaces, semicolons, control characters and an empty string
        // as the test wrote them; unquoted, the points 10;abc would end the command at the
        // semicolon.
        for (const std::string& a : args) cmd += " " + quoted(a);
        // The shell opens the input after the cd, so a relative name would be looked up in the
        // test's folder. With the default /dev/null, a program that reads its input meets the end
        // at once and doesn't wait for a terminal.
        cmd += " <" + quoted(input) + " >" + quoted((dir_ / "out").string()) + " 2>" +
               quoted((dir_ / "err").string());
        const int status = std::system(cmd.c_str());
        ProgramRun r;
        // The status from system() is a packed wait status, not the exit code, and has to be
        // unpacked. It is the program's own code because the program is the last command of the
        // line.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir_ / "out");
        r.err = slurp(dir_ / "err");
        return r;
    }

    // Runs a shell line in the test's own folder as run() does, CALC standing for the program;
    // its standard output goes to "out" unless the line sends it elsewhere.
    ProgramRun shell(const std::string& line) const {
        std::string body = line;
        // Each search starts again at the beginning of the text, so the program's path must not
        // itself contain CALC: the loop would find it in its own replacement and never end.
        for (std::size_t at; (at = body.find("CALC")) != std::string::npos;) {
            body.replace(at, 4, quoted(KORDELD_CALC));
        }
        // The variables are exported, not put before one command, because the program may come
        // later in the line, as in "timeout 60 CALC" or "ulimit -v 500000 && CALC". The braces put
        // the whole line under one pair of redirections, while a redirection inside it, such as
        // >/dev/full, still wins for its own command. The line must not end in a semicolon, since
        // one is added here.
        const std::string cmd =
            "cd " + quoted(dir_.string()) +
            " && export LC_ALL=C XDG_DATA_HOME=" + quoted((dir_ / "data").string()) + " && { " +
            body + "; } >" + quoted((dir_ / "out").string()) + " 2>" +
            quoted((dir_ / "err").string());
        const int status = std::system(cmd.c_str());
        ProgramRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir_ / "out");
        r.err = slurp(dir_ / "err");
        return r;
    }

    // The test process never changes its own folder, so it needs this path for files it makes or
    // reads itself. The program is started after a cd, so its arguments may be bare names, and its
    // messages then show them bare.
    fs::path file(const std::string& name) const { return dir_ / name; }

    fs::path dir_;
};

// The value of "key": in a JSON text, as the program wrote it.
std::string jsonValue(const std::string& json, const std::string& key, std::size_t from = 0) {
    // With the quotes and the colon in the search, "step" can't match "step_error". The program
    // writes no space after the colon, and the search relies on that.
    const std::string k = "\"" + key + "\":";
    const std::size_t at = json.find(k, from);
    // A missing key gives a text that names it, so a failed comparison shows which key was absent.
    if (at == std::string::npos) return "<missing " + key + ">";
    const std::size_t start = at + k.size();
    // The value ends at the first comma or closing bracket. This suits numbers: from
    // "step":0.5,"modulus" it takes 0.5. An array or a text with a comma in it would be cut short,
    // so the tests search for those directly.
    const std::size_t end = json.find_first_of(",}]", start);
    return json.substr(start, end - start);
}

// The expected output for one built-in sample. The reactions are kept as text to pin the way they
// are printed as well as their value. The status holds the resultants of the same numbers: for
// sample 1, the root of 662.5² + 718.75² is 977.5, shown as 978, and the direction of 662.5 across
// and -718.75 along is 137 degrees.
struct SampleCase {
    const char* sample;
    const char* rax;
    const char* rbx;
    const char* ray;
    const char* rby;
    const char* status;
};

// The decimal comma is asked for here, yet it may change only the status texts: 82,9 has a comma
// while 31.25 stays with a point, as JSON requires. No step is given, so the 1 found in the output
// is the default.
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
        // The status is an array with commas inside, which jsonValue() would cut. So the text
        // after the key is compared directly; the 9 is the length of "status": with its quotes and
        // colon.
        const std::size_t status = r.out.find("\"status\":");
        ASSERT_NE(status, std::string::npos);
        EXPECT_EQ(r.out.substr(status + 9, std::string(c.status).size()), c.status);
        EXPECT_EQ(jsonValue(r.out, "modulus"), "210000");
        EXPECT_EQ(jsonValue(r.out, "step"), "1");
    }
}

// The program's output is held against calculate() called in this process with the same shaft,
// step and modulus. The doubles are compared without a tolerance, so the output must carry enough
// digits to give back exactly the same value.
TEST_F(Calc, JsonNumbersReadBackAsTheStoredValues) {
    const ProgramRun r = run({"--sample", "3", "--modulus", "210000", "--step", "0.25", "--format",
                              "json", "--points", "30;75.1;130;999"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The same calculation in this process.
    const CalcOutcome outcome =
        calculate(sampleShaft(3), CalcSettings{strToFloat("0.25", '.'), 210000.0L, false, '.'});
    ASSERT_TRUE(outcome.solved);
    EXPECT_EQ(std::strtod(jsonValue(r.out, "step").c_str(), nullptr), 0.25);
    // The 250 mm shaft at a step of 0.25 mm has 1000 points, numbered from 0. The asked positions
    // fall on 30 / 0.25 = 120, 75.1 / 0.25 = 300.4, taken as 300, and 130 / 0.25 = 520.
    EXPECT_EQ(jsonValue(r.out, "points_count"), "1000");
    EXPECT_EQ(jsonValue(r.out, "length"), "250");
    // Moves forward from point to point, so the indices in the loop must be in the order of the
    // output. The first search begins at the points array, past the keys that stand before it.
    std::size_t at = r.out.find("\"points\":");
    // 999 mm lies outside the scheme and gives nothing; 75.1 mm is point 300.
    for (const int i : {120, 300, 520}) {
        SCOPED_TRACE(i);
        // The comma after the number keeps a search for 120 from stopping at an index such as
        // 1200.
        at = r.out.find("{\"i\":" + std::to_string(i) + ",", at);
        ASSERT_NE(at, std::string::npos);
        const TshemPoint& p = outcome.results->Shem[static_cast<std::size_t>(i)];
        // Starts at the current point's object. The same keys appear in every point, and a search
        // from the beginning would read the first one each time.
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
        // The position written is that of the grid point, not the one asked for: 75.1 comes back
        // as 300 · 0.25 = 75.
        EXPECT_EQ(back("z"), i * 0.25);
    }
    // The search begins one character after the last object found, so any hit would be a further
    // point, such as one for 999 mm.
    EXPECT_EQ(r.out.find("{\"i\":", at + 1), std::string::npos);
}

// With "all" every point of the scheme gets a line. At the default step of 1 mm, sample 1 has 240
// points numbered 0 to 239, so the last line carries index 239 and the position 239, not 240.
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
    // rfind with position 0 can match only at the very beginning, so this is a "starts with" test.
    // The tests below use the same form for messages and headings.
    EXPECT_EQ(last.rfind("239,239,", 0), 0U) << last;
}

TEST_F(Calc, TextShowsTheProjectionsWithTheGivenSeparator) {
    const ProgramRun r =
        run({"--sample", "2", "--modulus", "210000", "--decimal", ".", "--points", "100"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Texts for the reader are rounded to three significant digits: the reaction that the JSON
    // output gives as 31.25 appears here as 31.3.
    EXPECT_NE(r.out.find("Ray= 31.3 H"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Rax= 250 H"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("-1.61"), std::string::npos) << r.out;  // FiX in µm at the middle
}

// Without --decimal the locale picks the separator of the displayed texts. The same sample is run
// under a locale with a comma and one with a point, so a fixed separator would fail one of the
// two.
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
    // Both rules meet in one output: the step above keeps its point because it is a JSON number,
    // while the status text, meant for reading, follows the Russian locale.
    EXPECT_NE(r.out.find("\"Ray= 31,3 H\""), std::string::npos) << r.out;
}

// A refusal means the file was read but the shaft can't be calculated: exit code 3, the reason on
// the error stream and nothing on standard output. The whole error text is compared, so any
// additional line fails the test.
TEST_F(Calc, ARefusalExitsWith3AndOnlyItsTexts) {
    Shaft shaft;
    shaft.Cilinders.Add(0, 100, 20, 20, 0);
    shaft.Forces.Add(kVertical, 100, 50);
    writeShaftFile(file("nosupports.val").string(), shaft);
    ProgramRun r = run({file("nosupports.val").string(), "--modulus", "210000"});
    EXPECT_EQ(r.exitCode, 3);
    // The message repeats the file's name as it was given: the full path here, the bare name in
    // the second run below.
    EXPECT_EQ(r.err, "kordeld-calc: " + file("nosupports.val").string() + ": У вала нет опор\n");
    EXPECT_EQ(r.out, "");

    // Several refusals: one a line, in the window's order.
    ClearAll(shaft);
    // One support and nothing else breaks two rules at once, no geometry and no load. The exact
    // comparison below also fixes that a single support adds no third line about the number of
    // supports.
    shaft.Opor.Add(10);
    writeShaftFile(file("supportonly.val").string(), shaft);
    r = run({"supportonly.val", "--modulus", "210000"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err,
              "kordeld-calc: supportonly.val: У вала нет геометрии\n"
              "kordeld-calc: supportonly.val: Вал не нагружен\n");
}

// A shaft beyond two rigid supports and point loads, as its JSON description holds it: a third,
// elastic support, a falling load over the cone, a pulley and the shaft's own weight.
const char* const kThreeSupports = R"({"format": "kordeld-shaft", "version": 1,
  "segments": [{"L": 50, "D1": 20, "D2": 40}, {"L": 150, "D1": 40, "D2": 40}],
  "supports": [{"Z": 10}, {"Z": 120}],
  "forces": [{"plane": "H", "value": 300, "Z": 60}],
  "extra_supports": [{"Z": 190, "stiffness": 50000}],
  "distributed_loads": [{"plane": "V", "Z": 20, "L": 60, "q1": -5, "q2": -2}],
  "masses": [{"Z": 150, "mass": 3}],
  "self_weight": true})";

// Follows a richer shaft through the text output: the extra support's reaction, then the critical
// speed with the density it was calculated with. With a modulus alone the density is 7850; with a
// materials table it comes from the chosen record.
TEST_F(Calc, AShaftBeyondTwoSupportsGivesEveryReactionAndItsCriticalSpeed) {
    {
        // The inner block closes the stream, which writes out its buffer. Without it the program
        // could start on an empty or partial file.
        std::ofstream f(file("three.json"));
        f << kThreeSupports;
    }
    ProgramRun r = run({"three.json", "--modulus", "210000", "--critical-speed", "--decimal", "."});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\n  Промежуточная опора 0 (z = 190 мм): Rx= "), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nКритическая частота вращения по Рэлею: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("(плотность 7850 кг/м³)"), std::string::npos) << r.out;
    // With a grade whose strength data give its density, the shaft weighs and swings by it.
    MaterialTable shipped;
    shipped.open(KORDEL_SHIPPED_TABLE);
    // No grade is given to the run below, which then takes the first record, so the expected
    // density is read from record 0. The check that follows makes sure the last field really is
    // the density.
    const std::string density = shipped.text(0, shipped.fieldCount() - 1);
    ASSERT_EQ(shipped.fieldName(shipped.fieldCount() - 1), "Density");
    r = run(
        {"three.json", "--materials", KORDEL_SHIPPED_TABLE, "--critical-speed", "--decimal", "."});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Numbers in the table are padded with spaces on the left, while the program prints them
    // without. The first record must have a density: for a blank field there would be no character
    // to start from.
    EXPECT_NE(
        r.out.find("(плотность " + density.substr(density.find_first_not_of(' ')) + " кг/м³)"),
        std::string::npos)
        << r.out;

    // Bad input is refused by name, nothing written.
    std::string bad = kThreeSupports;
    const std::string mass = "\"mass\": 3";
    // The search text must match the description above to the space. If it isn't found, replace()
    // throws and the test fails, so a change in the description can't quietly leave the mass
    // positive.
    bad.replace(bad.find(mass), mass.size(), "\"mass\": -3");
    {
        std::ofstream f(file("bad.json"));
        f << bad;
    }
    r = run({"bad.json", "--modulus", "210000", "--format", "json"});
    // Code 3 and not 1: the JSON is well formed and was read, and it is the value that is refused.
    // A value of the wrong type is a file error instead, as the test of standard input shows.
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "kordeld-calc: bad.json: Масса 0 не может быть отрицательной\n");
    EXPECT_EQ(r.out, "");
}

// Whatever keeps a shaft from being read or written ends with code 1: wrong content, a missing
// file, a folder that doesn't exist, an endless device. The message must name the file so the user
// knows which one to look at.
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
    // The second search starts after the first hit and must find nothing, so a name added both by
    // the file error and by its caller would be caught.
    ASSERT_NE(named, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("missing.val", named + 1), std::string::npos) << r.err;
    r = run({"--write-sample", "1", file("no/such/folder/s.val").string()});
    EXPECT_EQ(r.exitCode, 1);
    // A device that never ends is the file error, named, not a crash for want of memory.
    r = run({"/dev/zero", "--modulus", "210000"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("/dev/zero"), std::string::npos) << r.err;
}

// The sample goes out to a file and back in, and the result must match the built-in one in every
// byte. This works because the CSV of a single file has no column with the file's name; that
// column comes with several files.
TEST_F(Calc, AWrittenSampleCalculatesLikeTheSample) {
    ASSERT_EQ(run({"--write-sample", "3", file("s3.val").string()}).exitCode, 0);
    const ProgramRun fromFile = run({file("s3.val").string(), "--modulus", "2e5", "--format", "csv",
                                     "--points", "all", "--step", "0.5"});
    const ProgramRun fromSample = run({"--sample", "3", "--modulus", "2e5", "--format", "csv",
                                       "--points", "all", "--step", "0.5"});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromSample.out);
}

// Each wrong command line must give code 2, one line saying what is wrong, one line pointing to
// the help and no output. The named files exist nowhere in the folder, so code 2 instead of 1 also
// shows that the command line is refused before a missing file is reported.
TEST_F(Calc, WrongUsageExitsWith2InOneLineThatPointsToTheHelp) {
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
        {"--convert", "a.val"},
        {"--convert", "a.val", "b.json", "--step", "1"},
        {"-", "-", "--modulus", "1"},
        {"--sample", "1", "--points", "1,,x"},
        {"--sample", "1", "--decimal", "1"},  // any other separator would garble the numbers
        {"--sample", "1", "--decimal", ";"},
        {"--sample", "1", "--format", "json", "--format", "csv"},  // every option once
        {"--sample", "1", "--resultants", "--resultants"},
        {"--sample", "1", "--exact", "--exact"},
        {"--sample", "1", "--exact=1"},  // a flag takes no value
        {"--sample", "1", "--summary=x"},
        {"--help=1"},
        {"--sample", "1", "--step", "1e39"},
        {"--sample", "1", "--critical-speed", "--format", "csv"},  // no column to hold it
        {"--sample", "1", "--critical-speed=1"},
    };
    // clang-format on
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        const ProgramRun r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        const std::string pointer = "\nПодробнее: kordeld-calc --help\n";
        // Stops the case when the message is too short. The sizes are unsigned, so the
        // subtractions below would wrap round to huge numbers.
        ASSERT_GT(r.err.size(), pointer.size()) << r.err;
        EXPECT_EQ(r.err.rfind("kordeld-calc: ", 0), 0U) << r.err;
        // The first line break must be the one the pointer begins with, which leaves room for
        // exactly one line before it.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - pointer.size()) << r.err;
        EXPECT_EQ(r.err.substr(r.err.size() - pointer.size()), pointer);
        EXPECT_EQ(r.out, "");
    }
    const ProgramRun version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("kordeld-calc ", 0), 0U) << version.out;
    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Every option, every key of the JSON output, the CSV header and every exit code.
    // clang-format off
    const char* const described[] = {
        "--sample", "--write-sample", "--step", "--modulus", "--materials", "--grade",
        "--resultants", "--decimal", "--points", "--format", "--help", "--version", "--convert",
        "--exact", "--summary", "--limits", "--critical-speed",
        "JSON Lines", "\"file\"",
        "\"points_count\"", "\"reactions\"", "\"status\"", "\"Inertia\"",
        "\"extra_reactions\": [{\"Z\",", "\"critical_speed\": {\"rayleigh_rpm\", \"dunkerley_rpm\"}",
        "\"step_error\": null", "7850 кг/м³", "g = 9.81",
        "i,z,Mx,TetaX,FiX,My,TetaY,FiY,Inertia",
        "\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ", "\n  4  ", "\n  5  ",
    };
    // clang-format on
    for (const char* item : described) {
        // The help is searched for fixed pieces, so a new option or key is covered only once it is
        // added to the list above. The exit codes are sought with the line break and indent before
        // them, since a bare digit would be found almost anywhere.
        EXPECT_NE(help.out.find(item), std::string::npos) << item;
    }
}

// The modulus can come from a grade by name, from the first record when no grade is given, or from
// a copy in the user's data folder when no table is named. The expected values are read from the
// shipped table itself, so a change in its data doesn't break the test.
TEST_F(Calc, TheModulusComesFromTheMaterialsTable) {
    MaterialTable shipped;
    shipped.open(KORDEL_SHIPPED_TABLE);
    ASSERT_GE(shipped.recordCount(), 2);
    const std::string second = shipped.grade(1);
    // The value passes through Real48 so that it is rounded as a stored number would be. The
    // number straight from the table could differ in the last digits and fail the exact
    // comparison.
    const double secondModulus = static_cast<double>(Real48(shipped.modulus(1)).value());
    const double firstModulus = static_cast<double>(Real48(shipped.modulus(0)).value());
    shipped.close();

    ProgramRun r = run({"--sample", "1", "--materials", KORDEL_SHIPPED_TABLE, "--grade", second,
                        "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(std::strtod(jsonValue(r.out, "modulus").c_str(), nullptr), secondModulus);

    // Without a table in the current folder: the user's copy, made from the shipped table.
    r = run({"--sample", "1", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(std::strtod(jsonValue(r.out, "modulus").c_str(), nullptr), firstModulus);
    // The fixture's data folder starts out without a table, so finding one here shows that the run
    // itself made it.
    EXPECT_TRUE(fs::exists(file("data") / "KordelD" / "material.dbf"));

    r = run({"--sample", "1", "--materials", KORDEL_SHIPPED_TABLE, "--grade", "нет\x1b[2Jтакой"});
    // A grade the table doesn't have is wrong usage, code 2, while a table that can't be opened is
    // a file error, code 1. The escape character in the name must come out as the visible text
    // \x1B, or it would act on the user's terminal.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("марки 'нет\\x1B[2Jтакой' нет"), std::string::npos) << r.err;
    r = run({"--sample", "1", "--materials", file("none.dbf").string()});
    EXPECT_EQ(r.exitCode, 1);

    // The shipped table claiming 2^31 - 1 records: refused at once, not read for minutes.
    std::string bytes;
    {
        std::ifstream in(KORDEL_SHIPPED_TABLE, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Bytes 4 to 7 are overwritten next, so they have to exist. They hold the record count with
    // the lowest byte first: FF FF FF 7F reads as 7FFFFFFF, or 2147483647.
    ASSERT_GT(bytes.size(), 8U);
    bytes.replace(4, 4, "\xFF\xFF\xFF\x7F");
    // The unnamed stream is destroyed at the end of this statement, so the file is complete and
    // closed before the program reads it.
    std::ofstream(file("lying.dbf"), std::ios::binary) << bytes;
    r = run({"--sample", "1", "--materials", file("lying.dbf").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Таблица материалов повреждена"), std::string::npos) << r.err;
}

// Splits at line breaks and drops them. The break at the end of the text adds no empty entry, so
// the size is the number of lines, but a blank line in the middle does count.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string withoutNewlines(std::string s) {
    // Removes the breaks inside the text too, since the JSON of a single shaft may cover several
    // lines while a batch puts each shaft on one.
    std::erase(s, '\n');
    return s;
}

// A shaft the calculation refuses, and a file that is not a shaft file.
void writeBadShafts(const fs::path& dir) {
    // refused.val is a proper file without supports and ends with code 3; bad.val is 45 equal
    // bytes that can't be read as a shaft and ends with code 1. Together they give a batch both
    // kinds of failure.
    Shaft refused;
    refused.Cilinders.Add(0, 100, 20, 20, 0);
    refused.Forces.Add(kVertical, 100, 50);
    writeShaftFile((dir / "refused.val").string(), refused);
    std::ofstream(dir / "bad.val", std::ios::binary) << std::string(45, 'c');
}

// The batch output is rebuilt from the outputs of single runs with the same options, then compared
// whole. bad.val stands between two good shafts, so the test would fail if the batch stopped there
// or left a trace of it on standard output.
TEST_F(Calc, ABatchWritesEveryShaftAsItsOwnRunWouldAndGoesOnAfterAFailure) {
    ASSERT_EQ(run({"--write-sample", "1", "s1.json"}).exitCode, 0);
    ASSERT_EQ(run({"--write-sample", "3", "s3.val"}).exitCode, 0);
    writeBadShafts(dir_);
    const std::vector<std::string> common = {"--modulus", "2e5", "--step", "0.5"};
    const auto single = [&](const std::string& name, const std::string& format) {
        std::vector<std::string> args = common;
        args.insert(args.end(), {name, "--format", format, "--points", "10;120.2;30"});
        const ProgramRun r = run(args);
        // EXPECT and not ASSERT, because ASSERT returns from the function without a value and this
        // lambda must return a string.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    };
    // Takes the same three positions as the single runs, but with commas where those use
    // semicolons, so the comparison also shows that both separators mean the same.
    const auto batch = [&](const std::string& format) {
        std::vector<std::string> args = common;
        args.insert(args.end(), {"s1.json", "bad.val", "s3.val", "--format", format, "--points",
                                 "10,120.2,30"});
        const ProgramRun r = run(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "kordeld-calc: bad.val: Ошибка чтения\n");
        return r.out;
    };

    // JSON Lines: each shaft's object on one line, its file first.
    const std::vector<std::string> json = lines(batch("json"));
    ASSERT_EQ(json.size(), 2U);
    // The single run's object loses its opening brace through substr(1) and gets a new one with
    // the file's name as the first key. Everything after that key must be unchanged.
    EXPECT_EQ(json[0],
              "{\"file\":\"s1.json\"," + withoutNewlines(single("s1.json", "json")).substr(1));
    EXPECT_EQ(json[1],
              "{\"file\":\"s3.val\"," + withoutNewlines(single("s3.val", "json")).substr(1));

    // CSV: one header, the file in the first column.
    std::string csv = "file," + lines(single("s1.json", "csv"))[0] + "\n";
    for (const char* name : {"s1.json", "s3.val"}) {
        const std::vector<std::string> rows = lines(single(name, "csv"));
        // A header and three points. The loop below skips row 0, because a batch writes its header
        // once, before the first shaft.
        ASSERT_EQ(rows.size(), 4U);
        for (std::size_t k = 1; k < rows.size(); ++k)
            csv += std::string(name) + "," + rows[k] + "\n";
    }
    EXPECT_EQ(batch("csv"), csv);

    // Text: a heading per file, a blank line between the shafts.
    EXPECT_EQ(batch("text"), "Файл: s1.json\n" + single("s1.json", "text") + "\nФайл: s3.val\n" +
                                 single("s3.val", "text"));

    // The exit code is the worst of the shafts'.
    const ProgramRun worst = run({"--modulus", "2e5", "refused.val", "bad.val", "s3.val"});
    // The code is 3, from the first file, although a read error with code 1 and a good shaft come
    // after it: neither the last result nor the first success decides.
    EXPECT_EQ(worst.exitCode, 3);
    EXPECT_EQ(worst.err,
              "kordeld-calc: refused.val: У вала нет опор\nkordeld-calc: bad.val: Ошибка чтения\n");
    EXPECT_NE(worst.out.find("Файл: s3.val"), std::string::npos);
}

// Shafts calculated at once give, byte for byte and in the order of the files, what one by one
// gives: results, messages and exit code, in every format, with failures among them.
TEST_F(Calc, ShaftsCalculatedAtOnceWriteWhatOneByOneWrites) {
    ASSERT_EQ(run({"--write-sample", "1", "s1.json"}).exitCode, 0);
    ASSERT_EQ(run({"--write-sample", "2", "s2.json"}).exitCode, 0);
    ASSERT_EQ(run({"--write-sample", "3", "s3.val"}).exitCode, 0);
    writeBadShafts(dir_);
    // Good and failing files alternate, gone.val is never made, and two names come twice, so a
    // repeated file must be calculated and written again. With four jobs for eight files, shafts
    // may finish out of order, which the output must not show.
    const std::vector<std::string> files = {"s1.json", "bad.val",  "s3.val",  "refused.val",
                                            "s2.json", "gone.val", "s1.json", "s3.val"};
    for (const char* format : {"text", "json", "csv"}) {
        // The short form writes little for each shaft. The long one adds all the points, the exact
        // solution and the summary, so that larger outputs also have to stay whole and in order.
        for (const std::vector<std::string>& extra :
             {std::vector<std::string>{}, {"--points", "all", "--exact", "--summary"}}) {
            SCOPED_TRACE(std::string(format) + (extra.empty() ? "" : " with points"));
            std::vector<std::string> args = {"--modulus", "2e5",      "--step",
                                             "0.5",       "--format", format};
            args.insert(args.end(), extra.begin(), extra.end());
            args.insert(args.end(), files.begin(), files.end());
            std::vector<std::string> one = args;
            one.insert(one.end(), {"--jobs", "1"});
            std::vector<std::string> four = args;
            four.insert(four.end(), {"--jobs", "4"});
            const ProgramRun a = run(one);
            const ProgramRun b = run(four);
            // A fixed value for the first run, so that two equal but wrong codes can't pass. It is
            // 3 because refused.val outweighs the files that can't be read.
            EXPECT_EQ(a.exitCode, 3);
            EXPECT_EQ(b.exitCode, a.exitCode);
            EXPECT_EQ(b.out, a.out);
            EXPECT_EQ(b.err, a.err);
        }
    }
    // At least one job is needed; zero is wrong usage and is refused before the calculation.
    EXPECT_EQ(run({"--jobs", "0", "s1.json"}).exitCode, 2);
}

// The name "-" has no extension to tell the format by, so JSON and .val must be told apart by
// their content. Both have to give exactly what the named file gives.
TEST_F(Calc, StandardInputIsReadInEitherFormat) {
    ASSERT_EQ(run({"--write-sample", "2", "s2.json"}).exitCode, 0);
    ASSERT_EQ(run({"--write-sample", "2", "s2.val"}).exitCode, 0);
    const ProgramRun fromFile = run({"s2.val", "--modulus", "2e5", "--points", "all"});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    for (const char* name : {"s2.json", "s2.val"}) {
        SCOPED_TRACE(name);
        const ProgramRun r =
            run({"-", "--modulus", "2e5", "--points", "all"}, "C", file(name).string());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, fromFile.out);
    }
    {
        std::ofstream(file("broken.json")) << R"({"format": "kordeld-shaft", "version": 1,
  "forces": [{"plane": "V", "value": -5, "Z": "40"}]})";
    }
    for (const char* name : {"broken.json", "-"}) {
        SCOPED_TRACE(name);
        const ProgramRun r = run({name, "--modulus", "2e5"}, "C", file("broken.json").string());
        // A text where a number belongs makes the file unreadable, so the code is 1. The message
        // gives the path to the value, forces[0].Z, and starts with the name from the command
        // line, which is "-" for standard input.
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "kordeld-calc: " + std::string(name) + ": forces[0].Z: ожидается число\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(Calc, FileNamesReachTheOutputAndTheMessagesEscaped) {
    // The name is split into two literals on purpose: a hexadecimal escape takes every hex digit
    // that follows, so \x01b in one piece would become the single character 1B and not 01 followed
    // by b.
    ASSERT_EQ(run({"--write-sample", "1",
                   "a,\x01"
                   "b.val"})
                  .exitCode,
              0);
    ASSERT_EQ(run({"--write-sample", "1", "\x1b[31mc.val"}).exitCode, 0);
    const ProgramRun csv = run(
        {"a,\x01"
         "b.val",
         "\x1b[31mc.val", "gone\x1b.val", "--modulus", "2e5", "--format", "csv", "--points", "5"});
    // The missing third file sets the code to 1, while both shafts before it are still written: a
    // header and one point each, hence three rows.
    EXPECT_EQ(csv.exitCode, 1);
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 3U) << csv.out;
    // The comma puts this name in quotes, and the control character becomes four visible ones. The
    // next name has no comma and stays unquoted.
    EXPECT_EQ(rows[1].rfind("\"a,\\x01b.val\",5,", 0), 0U) << rows[1];
    EXPECT_EQ(rows[2].rfind("\\x1B[31mc.val,5,", 0), 0U) << rows[2];
    EXPECT_NE(csv.err.find("gone\\x1B.val"), std::string::npos) << csv.err;
    for (const std::string& text : {csv.out, csv.err}) {
        // Looks for the raw characters in everything written, so one that escaped in the right
        // place but also slipped through elsewhere is still found.
        EXPECT_EQ(text.find_first_of("\x01\x1b"), std::string::npos) << text;
    }
    const ProgramRun json =
        run({"a,\x01"
             "b.val",
             "\x1b[31mc.val", "--modulus", "2e5", "--format", "json"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out.rfind("{\"file\":\"a,\\u0001b.val\",", 0), 0U) << json.out;
    EXPECT_NE(json.out.find("\n{\"file\":\"\\u001b[31mc.val\","), std::string::npos) << json.out;
    const ProgramRun text =
        run({"a,\x01"
             "b.val",
             "\x1b[31mc.val", "--modulus", "2e5"});
    EXPECT_NE(text.out.find("Файл: \\x1B[31mc.val\n"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
}

// Going to JSON and back must give the same bytes, so the decimal text has to carry enough digits
// for each stored number. 1/3 and 2/7 test the digits, 1e-30 and -1.7e38 the ends of the range.
TEST_F(Calc, ConvertingToJsonAndBackKeepsEveryByteOfTheShaft) {
    // Every kind of element, values no short decimal holds, a third support, a segment's start.
    Shaft kinds;
    kinds.Cilinders.Add(0, 50, 20, 40, 12.5L);
    kinds.Cilinders.Add(0, 1.0L / 3, 40, 40, 0);
    kinds.Otver.Add(20, 2, 8, 12.345678901L);
    kinds.Opor.Add(10);
    kinds.Opor.Add(40);
    kinds.Opor.Add(1e-30L);
    kinds.Forces.Add(kHorizontal, 2.0L / 7, 30);
    kinds.Mi.Add(kVertical, -1.7e38L, 25);
    writeShaftFile(file("kinds.val").string(), kinds);
    for (const char* sample : {"1", "2", "3"}) {
        ASSERT_EQ(run({"--write-sample", sample, std::string("s") + sample + ".val"}).exitCode, 0);
    }
    for (const char* name : {"kinds", "s1", "s2", "s3"}) {
        SCOPED_TRACE(name);
        const std::string val = std::string(name) + ".val";
        const std::string json = std::string(name) + ".json";
        ASSERT_EQ(run({"--convert", val, json}).exitCode, 0);
        ASSERT_EQ(run({"--convert", json, "back.val"}).exitCode, 0);
        // back.val is written again for each shaft, so this also fails if a conversion leaves the
        // earlier content in place.
        EXPECT_EQ(slurp(file("back.val")), slurp(file(val)));
        const ProgramRun toStdout = run({"--convert", "-", "-"}, "C", file(val).string());
        EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err;
        EXPECT_EQ(toStdout.out, slurp(file(json)));
    }
    const ProgramRun missing = run({"--convert", "none.json", "x.val"});
    EXPECT_EQ(missing.exitCode, 1);
    // A conversion that can't read its source must not leave an empty output file behind.
    EXPECT_FALSE(fs::exists(file("x.val")));
}

TEST_F(Calc, AWrongOptionIsNamedWithWhatIsWrong) {
    // clang-format off
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--step", "1e39"},                    "--step: '1e39' вне диапазона (до 1.7e38 по модулю)"},
        {{"--modulus", "-1e400"},               "--modulus: '-1e400' вне диапазона"},
        {{"--points", "1,1e40"},                "--points: '1e40' вне диапазона"},
        {{"--step", "1.5x"},                    "--step: '1.5x' не число"},
        {{"--decimal", "1"},                    "--decimal: ожидается , или ., а не '1'"},
        {{"--format", "csv", "--format", "csv"}, "--format задан дважды"},
        {{"--exact=yes"},                       "--exact: параметр без значения, а задано 'yes'"},
        {{"--step", std::string(100000, '9')},  "--step: '" + std::string(40, '9') + "…' вне диапазона"},
    };
    // clang-format on
    for (const auto& [args, message] : cases) {
        // A command line that is right up to here, so the option added next is the one thing to
        // complain about.
        std::vector<std::string> all = {"--sample", "1"};
        all.insert(all.end(), args.begin(), args.end());
        SCOPED_TRACE(message);
        // The longest case has 100000 digits. The whole command travels to the shell as one
        // argument, which Linux limits to 128 KiB, so a much longer value would fail before the
        // program starts.
        const ProgramRun r = run(all);
        EXPECT_EQ(r.exitCode, 2);
        // Compares just the beginning, since the pointer to the help follows and some of the
        // expected texts stop before the end of the message. The long value must be cut to 40
        // digits and an ellipsis, or it would flood the terminal.
        EXPECT_EQ(r.err.rfind("kordeld-calc: " + message, 0), 0U) << r.err;
    }
}

// Sources that block, never end or cannot be read end with the file error's one line, exit 1,
// never with a hang or an abort.
TEST_F(Calc, NoShaftSourceHangsOrAbortsTheProgram) {
    // Nobody writes to this pipe, so simply opening it to read would wait without end. It has to
    // be recognised by its kind first.
    ASSERT_EQ(::mkfifo(file("pipe.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", file("zero.json"));
    // The link stores the path as text, so "self" means whichever process opens it, here the
    // program. Opening works but reading at the start fails, which tests an error that comes after
    // a successful open.
    fs::create_symlink("/proc/self/mem", file("mem.json"));
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"CALC pipe.json --modulus 2e5",         "Ошибка ввода-вывода: pipe.json (канал, а не файл)"},
        {"CALC zero.json --modulus 2e5",         "Ошибка ввода-вывода: zero.json (устройство, а не файл)"},
        {"CALC mem.json --modulus 2e5",          "Ошибка ввода-вывода: mem.json (сбой чтения или записи устройства)"},
        {"CALC - --modulus 2e5 <&-",             "Ошибка ввода-вывода: стандартный ввод (файл не открыт)"},
        {"CALC - --modulus 2e5 < .",             "Ошибка ввода-вывода: стандартный ввод (папка, а не файл)"},
        {"CALC - --modulus 2e5 < /dev/zero",     "Ошибка ввода-вывода: стандартный ввод (больше 440000000 байт"},
        {"CALC --convert pipe.json x.val", "Ошибка ввода-вывода: pipe.json (канал, а не файл)"},
    };
    // clang-format on
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        // A reader that blocks would be ended by the timeout (exit 124).
        const ProgramRun r = shell("timeout 60 " + line);
        EXPECT_EQ(r.exitCode, 1);
        // /dev/zero is refused in two ways: as a device when it is named, and by the size limit
        // when it comes through standard input.
        EXPECT_EQ(r.err.rfind("kordeld-calc: " + message, 0), 0U) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Running out of memory must cost one shaft, not the batch: code 4 and one line for the long
// shaft, then the next one calculated as usual. The limit is set in the shell that shell() starts,
// so the test process isn't bound by it.
TEST_F(Calc, RunningOutOfMemoryEndsThatShaftAloneWithExit4) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
    std::ofstream(file("long.json")) << R"({"format": "kordeld-shaft", "version": 1,
        "segments": [{"L": 10000, "D1": 50, "D2": 50}], "supports": [{"Z": 100}, {"Z": 9900}],
        "forces": [{"plane": "V", "value": -1000, "Z": 5000}]})";
    ASSERT_EQ(run({"--write-sample", "1", "s1.val"}).exitCode, 0);
    // A scheme of 10 000 000 points in 500 MB.
    const ProgramRun r =
        shell("ulimit -v 500000 && CALC long.json s1.val --modulus 2e5 --step 0.001");
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(
        r.err.rfind("kordeld-calc: long.json: не хватает памяти для расчета (точек схемы: ", 0), 0U)
        << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    // The next shaft is calculated and written whole, the first left no line.
    EXPECT_EQ(r.out.rfind("Файл: s1.val\n", 0), 0U) << r.out.substr(0, 200);

    // Half as many points fit with the exact solution and the summary beside them: these walk
    // the points, keeping none.
    const ProgramRun exact = shell(
        "ulimit -v 500000 && CALC long.json --modulus 2e5 --step 0.002 --exact --summary "
        "--points 5000 --format json");
    // 10000 mm at a step of 0.002 mm makes 5000000 points under the same limit. If the exact
    // solution or the summary kept its own copy of them, this run would be the one to show it.
    EXPECT_EQ(exact.exitCode, 0) << exact.err;
    EXPECT_NE(exact.out.find("\"summary\""), std::string::npos);
}

// Every write to /dev/full fails as if the disk were full. Small outputs wait in a buffer, so the
// failure may appear only when it is written out at the end; a program that didn't check then
// would report success.
TEST_F(Calc, AnOutputThatCannotBeWrittenIsTheFileError) {
    ASSERT_EQ(run({"--write-sample", "1", "s1.val"}).exitCode, 0);
    ASSERT_EQ(::mkfifo(file("pipe.val").c_str(), 0600), 0);
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"CALC --help >/dev/full",                       "не удалось записать справку (нет места на диске)"},
        {"CALC --version >/dev/full",                    "не удалось записать версию (нет места на диске)"},
        {"CALC --sample 1 --modulus 2e5 >/dev/full",     "не удалось записать результат (нет места на диске)"},
        {"CALC --convert s1.val - >/dev/full",           "Ошибка ввода-вывода: стандартный вывод (нет места на диске)"},
        {"CALC --write-sample 1 pipe.val",               "Ошибка ввода-вывода: pipe.val (канал, а не файл)"},
    };
    // clang-format on
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        const ProgramRun r = shell("timeout 60 " + line);
        EXPECT_EQ(r.exitCode, 1);
        // The whole text is compared, so each output must fail with its own message and with
        // nothing after it. A pipe without a reader is refused by its kind, since opening it to
        // write would block.
        EXPECT_EQ(r.err, "kordeld-calc: " + message + "\n");
    }
    EXPECT_TRUE(fs::is_fifo(file("pipe.val")));  // still the pipe it was
}

// Puts three values in turn into the first record of a copy of the shipped table. Zero and a
// negative number are refused with the grade and the table named; a blank field counts as no
// modulus at all and gets the calculation's own refusal. All three end with code 3.
TEST_F(Calc, AModulusOfTheTableMustBeGivenAndPositive) {
    std::string bytes;
    {
        std::ifstream in(KORDEL_SHIPPED_TABLE, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 64U);
    // The first record's modulus: after the header, the deletion mark and the grade field.
    const std::size_t header = static_cast<unsigned char>(bytes[8]) +
                               256 * static_cast<std::size_t>(static_cast<unsigned char>(bytes[9]));
    // Field descriptions are 32 bytes each and start at byte 32, with the width at offset 16, so
    // 32 + 16 is the grade's width and 64 + 16 the modulus's. With a header of 97 bytes and a
    // grade of 20, the modulus would start at 97 + 1 + 20 = 118.
    const std::size_t at = header + 1 + static_cast<unsigned char>(bytes[32 + 16]);
    const std::size_t width = static_cast<unsigned char>(bytes[64 + 16]);
    MaterialTable shipped;
    shipped.open(KORDEL_SHIPPED_TABLE);
    const std::string grade = shipped.grade(0);
    shipped.close();
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0.00",  "марка '" + grade + "' таблицы материалов t.dbf: модуль упругости должен быть больше нуля, а не 0.00"},
        {"-5.00", "марка '" + grade + "' таблицы материалов t.dbf: модуль упругости должен быть больше нуля, а не -5.00"},
        {"",      "Не задан модуль упругости материала"},  // none given: the calculation's refusal
    };
    // clang-format on
    for (const auto& [modulus, message] : cases) {
        SCOPED_TRACE(message);
        std::string table = bytes;
        // Pads on the left to the field's full width, so the file keeps its length and later
        // fields stay in place: 0.00 in a field of 10 gets six spaces, and an empty value leaves
        // the field blank. The min() keeps the unsigned subtraction from wrapping if a value is
        // longer than the field.
        std::string field(width - std::min(width, modulus.size()), ' ');
        table.replace(at, width, field + modulus);
        std::ofstream(file("t.dbf"), std::ios::binary) << table;
        const ProgramRun r = run({"--sample", "1", "--materials", "t.dbf"});
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(r.err, "kordeld-calc: " + message + "\n");
    }
}

}  // namespace
}  // namespace kordel
