// kordeld-calc: loading the shafts and the modulus, the calculation of each shaft, and the order of
// the outputs and messages. The options are read in CalcOptions, the results written in
// ResultWriters.
#include "cli/CalcCommand.h"

#include "cli/CalcOptions.h"
#include "cli/ExactOutput.h"
#include "cli/ResultWriters.h"
#include "cli/StrengthOutput.h"
#include "files/MaterialStrength.h"
#include "files/MaterialTable.h"
#include "files/MaterialTableLocation.h"
#include "files/ShaftFile.h"
#include "files/ShaftJson.h"
#include "files/ShaftSource.h"
#include "files/SystemErrors.h"
#include "model/Numbers.h"
#include "model/Objects.h"
#include "model/TextEscape.h"
#include "model/Texts.h"
#include "solver/Calculation.h"
#include "solver/Processors.h"
#include "solver/Scheme.h"
#include "solver/ShaftStrength.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

namespace kordel {

namespace {

constexpr const char* kProgram = "kordeld-calc";
constexpr const char* kStdin = "-";

// One message line on `err`: the program, the file when there is one, and the text, with any
// control character a file name or a text from outside may hold escaped.
void say(std::ostream& err, const std::string* file, const std::string& text) {
    err << kProgram << ": ";
    if (file) err << escapeControls(*file) << ": ";
    err << escapeControls(text) << "\n";
}

int usageError(std::ostream& err, const std::string& message) {
    say(err, nullptr, message);
    err << text(Msg::CliMoreHelp, {kProgram}) << "\n";
    return kExitUsage;
}

// The grade's density from its strength data (the field Density), when the table has one and the
// grade a value there; a value that cannot be read is kept as the fault to report.
void readDensity(const MaterialTable& table, int row, MaterialChoice& choice) {
    const char* name = strengthFields()[static_cast<std::size_t>(GradeValue::Density)].name;
    for (int field = 2; field < table.fieldCount(); ++field) {
        std::string fieldName = table.fieldName(field);
        for (char& c : fieldName)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string wanted = name;
        for (char& c : wanted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (fieldName != wanted) continue;
        if (table.text(row, field).find_first_not_of(' ') == std::string::npos) return;
        try {
            choice.density = table.number(row, field);
        } catch (const KordelError& e) {
            choice.densityFault = e.what();
        }
        return;
    }
}

// Every strength value of a grade: what a table without them, or none at all, lacks.
std::vector<GradeValue> allGradeValues() {
    std::vector<GradeValue> out;
    for (std::size_t k = 0; k < kGradeValueCount; ++k) out.push_back(static_cast<GradeValue>(k));
    return out;
}

// The modulus from the options: given, or the grade's (the first grade without --grade) of the
// table given or found as the program finds it.
MaterialChoice chooseModulus(const CalcOptions& o, Real48& modulus,
                             GradeStrengthRead* strength = nullptr) {
    if (o.modulus) {
        if (strength) *strength = GradeStrengthRead{{}, allGradeValues()};
        modulus = *o.modulus;
        return {};
    }
    const std::string path = o.materials ? *o.materials : findMaterialTable();
    MaterialTable table;
    table.open(path);
    int row = 0;
    if (o.grade) {
        row = table.locate(*o.grade);
        if (row < 0) throw UsageError{text(Msg::CliGradeNotInTable, {*o.grade, path})};
    } else if (table.recordCount() == 0) {
        throw ETableError(text(Msg::TableEmpty, {path}));
    }
    const double value = table.modulus(row);
    // A blank modulus is none: the calculation refuses it as not given. A written one that is
    // not positive is refused here, with the grade and the table named.
    if (!(value > 0) && table.hasValue(row, 1)) {
        throw ESolveError(text(Msg::CliGradeModulus, {table.grade(row), path, table.text(row, 1)}));
    }
    modulus = value;
    if (strength) *strength = readGradeStrength(table, row);
    MaterialChoice choice{table.grade(row), path, {}, {}};
    readDensity(table, row, choice);
    return choice;
}

// What the standard output's last failed write reports, in the program's words.
std::string outputFailure(int err) {
    return err != 0 ? " (" + systemErrorText(err) + ")" : std::string();
}

// The shaft of `name`: "-" from `in` in either format, a ".json" file as a JSON description, any
// other file as a binary shaft file.
Shaft loadShaft(const std::string& name, std::istream& in) {
    if (name == kStdin) {
        const std::string stdinName = text(Msg::CliStandardInput);
        const std::string bytes = readShaftStream(in, stdinName);
        try {
            return loadShaftData(bytes);
        } catch (const std::bad_alloc&) {
            throw EFileError(fileErrorText(stdinName, systemErrorText(ENOMEM)));
        }
    }
    if (isJsonShaftName(name)) return readShaftJson(name);
    return readShaftFile(name);
}

// Writes `shaft` to `name` in the format its extension asks for; "-" is JSON on `out`.
void writeShaft(const std::string& name, const Shaft& shaft, std::ostream& out) {
    if (name == kStdin) {
        errno = 0;
        out << shaftJsonText(shaft);
        out.flush();
        if (!out) {
            throw EFileError(fileErrorText(text(Msg::CliStandardOutput),
                                           systemErrorText(errno != 0 ? errno : EIO)));
        }
    } else if (isJsonShaftName(name)) {
        writeShaftJson(name, shaft);
    } else {
        writeShaftFile(name, shaft);
    }
}

// A failure to load a file: a reading failure of its content is named with the file; every other
// file error names the file (or the standard input) in its own text.
int loadFailure(std::ostream& err, const std::string* file, const KordelError& e) {
    const bool aboutContent =
        dynamic_cast<const EReadError*>(&e) || dynamic_cast<const EShaftJsonError*>(&e);
    say(err, aboutContent ? file : nullptr, e.what());
    return kExitFileError;
}

// Memory ran out in the calculation of a shaft or in its output: its scheme, as the step makes
// it, is what takes the memory.
std::string noMemory(long double step, long double length) {
    std::string text = kordel::text(Msg::CliNoMemoryToCalculate);
    try {
        if (step > 0.0L && length > 0.0L) {
            text += kordel::text(Msg::CliNoMemoryPoints, {std::to_string(Round(length / step))});
        }
    } catch (const KordelError&) {
        // a quotient beyond counting: the text without the count
    }
    return text;
}

// The scheme points to print, in the order asked: every point, or the point of each listed
// position (Round(z / step)); positions outside the scheme give nothing, as in the report.
PointList selectedPoints(const CalcOptions& o, const Tshem& shem) {
    PointList points;
    const std::int64_t n = shem.count();
    if (o.allPoints) {
        points.reserve(static_cast<std::size_t>(n));
        for (std::int64_t i = 0; i < n; ++i) points.push_back(i);
        return points;
    }
    const long double h = shem.step;
    for (const long double z : o.positions) {
        if (pointInScheme(z, h, n)) points.push_back(pointOf(z, h));
    }
    return points;
}

// One shaft's run: the file `file` (the sample when null) loaded, calculated and written into
// `out`, its messages into `err`. What separates it from the shafts before it (the CSV header,
// the blank line between two texts) is the batch's to write.
// What the strength check of every shaft of a run takes besides the shaft: the grade's data and
// the settings, made once; and Poisson's ratio of the summary's values with shear.
struct StrengthInputs {
    GradeStrength grade;
    StrengthSettings settings;
};
struct RunInputs {
    std::optional<StrengthInputs> strength;
    long double poisson = 0.3L;
};

class ShaftRun {
public:
    ShaftRun(const CalcOptions& o, const MaterialChoice& material, const CalcSettings& settings,
             const RunInputs& inputs, std::istream& in, OutputBuffer& out, std::ostream& err,
             bool several)
        : o_(o),
          material_(material),
          settings_(settings),
          strength_(inputs.strength),
          exactRequest_(o.exact),
          sep_(settings.decimalSeparator),
          in_(in),
          buffer_(out),
          err_(err),
          several_(several) {
        exactRequest_.poisson = inputs.poisson;
    }

    // Memory running out ends this shaft alone: what it took is given back, and nothing of its
    // output has been written then (everything large is made before the first line).
    int run(const std::string* file) {
        try {
            return runShaft(file);
        } catch (const std::bad_alloc&) {
            buffer_.flush();
            say(err_, file, noMemory(settings_.Shag, length_.ShaftLength));
            return kExitMemory;
        }
    }

    // Whether the run wrote its results (and so needs the separation from the shafts before).
    bool wrote() const { return wrote_; }

private:
    int runShaft(const std::string* file) {
        Shaft shaft;
        try {
            shaft = file ? loadShaft(*file, in_) : sampleShaft(*o_.sample);
        } catch (const KordelError& e) {
            buffer_.flush();
            return loadFailure(err_, file, e);
        }
        // The density counts for the shaft's own weight and for its critical speed only.
        const bool needsDensity = shaft.selfWeight || o_.exact.criticalSpeed;
        if (needsDensity && !material_.densityFault.empty()) {
            buffer_.flush();
            say(err_, file, material_.densityFault);
            return kExitFileError;
        }
        try {
            MeasureShaft(shaft, length_);
        } catch (const KordelError&) {
            // beyond the six-byte real: the calculation refuses it below, naming the segment
        }
        CalcOutcome outcome;
        try {
            outcome = calculate(shaft, settings_);
        } catch (const KordelError& e) {
            buffer_.flush();
            say(err_, file, e.what());
            return kExitRefused;
        }
        if (!outcome.solved) {
            buffer_.flush();
            for (const Message& refusal : outcome.refusals) say(err_, file, refusal.text());
            return kExitRefused;
        }
        // The strength check stands on the exact solution too.
        std::optional<ExactResults> exact;
        if (o_.exact.any() || strength_) {
            std::vector<std::string> refusals;
            try {
                exact = computeExact(shaft, *outcome.results, exactRequest_, refusals);
            } catch (const KordelError& e) {
                refusals.assign(1, e.what());
            }
            if (!exact) {
                buffer_.flush();
                for (const std::string& text : refusals) say(err_, file, text);
                return kExitRefused;
            }
        }
        std::optional<StrengthResults> strength;
        if (strength_) {
            StrengthOutcome checked = checkShaftStrength(
                shaft, exact->solution, exact->solution.atPoints(exact->step, exact->points),
                exact->step, strength_->grade, strength_->settings, sep_);
            if (!checked.strength) {
                buffer_.flush();
                for (const Message& refusal : checked.refusals) say(err_, file, refusal.text());
                return kExitRefused;
            }
            strength = StrengthResults{std::move(*checked.strength), strength_->grade,
                                       strength_->settings, &exact->solution};
        }
        std::optional<CriticalSpeed> speed;
        if (o_.exact.criticalSpeed) {
            std::vector<Message> refusals;
            try {
                CriticalSpeedOutcome found = criticalSpeedOf(shaft, settings_);
                speed = found.speed;
                refusals = std::move(found.refusals);
            } catch (const KordelError& e) {
                refusals.assign(1, e.message());
            }
            if (!speed) {
                buffer_.flush();
                for (const Message& refusal : refusals) say(err_, file, refusal.text());
                return kExitRefused;
            }
        }
        write(outcome, o_.exact.any() && exact ? &*exact : nullptr, strength ? &*strength : nullptr,
              speed ? &*speed : nullptr, several_ ? file : nullptr);
        return kExitSolved;
    }

    // The results of one shaft, with the exact solution, the summary, the strength check and the
    // critical speed after them when asked.
    void write(const CalcOutcome& outcome, const ExactResults* exact,
               const StrengthResults* strength, const CriticalSpeed* speed,
               const std::string* file) {
        wrote_ = true;
        if (o_.format == OutputFormat::Csv && separator) separator();
        const Results& results = *outcome.results;
        const PointList points = selectedPoints(o_, results.Shem);
        std::string extra;
        switch (o_.format) {
            case OutputFormat::Json:
                if (exact) appendExactJson(extra, o_.exact, *exact, points);
                if (strength) appendStrengthJson(extra, *strength, points);
                if (speed) appendCriticalSpeedJson(extra, *speed);
                writeJsonResult(buffer_, outcome, points, file, extra);
                break;
            case OutputFormat::Csv:
                writeCsvRows(buffer_, results, points, file, o_.exact.exact ? exact : nullptr,
                             strength);
                break;
            case OutputFormat::Text:
                if (exact) appendExactText(extra, o_.exact, *exact, points, sep_);
                if (strength) appendStrengthText(extra, *strength, points, sep_);
                if (speed) appendCriticalSpeedText(extra, *speed, results.density, sep_);
                if (separator) separator();
                writeTextResult(buffer_, outcome, points, material_, sep_, file,
                                settings_.resultants);
                buffer_ << extra;
                break;
        }
    }

    const CalcOptions& o_;
    const MaterialChoice& material_;
    const CalcSettings& settings_;
    const std::optional<StrengthInputs>& strength_;
    ExactRequest exactRequest_;  // the options' request, with the run's Poisson's ratio
    char sep_;
    std::istream& in_;
    OutputBuffer& buffer_;
    std::ostream& err_;
    bool several_;
    bool wrote_ = false;
    ShaftExtent length_;  // the shaft being worked on, for the message when memory runs out

public:
    /// Called just before the results are written, to separate them from the shafts before.
    std::function<void()> separator;
};

// The shafts of one call, each its own run, their outputs in the order of the files. With one
// job they are run one by one, each writing straight to the output; with more, up to `jobs` run
// at once, each into texts of its own, written in order as soon as all before them are.
class Batch {
public:
    Batch(const CalcOptions& o, const MaterialChoice& material, const CalcSettings& settings,
          const RunInputs& inputs, std::istream& in, std::ostream& out, std::ostream& err)
        : o_(o),
          material_(material),
          settings_(settings),
          inputs_(inputs),
          in_(in),
          buffer_(out),
          err_(err),
          several_(o.inputs.size() > 1) {
        // Formatting on more threads than this gains nothing: they then wait for memory, and
        // for each other on a busy machine.
        constexpr unsigned kMostFormatThreads = 8;
        buffer_.setThreads(std::min(kMostFormatThreads, std::thread::hardware_concurrency()));
    }

    // Every file, or the sample; answers the worst exit code.
    int runAll() {
        if (o_.sample) return runOne(nullptr);
        const std::size_t jobs = std::min<std::size_t>(
            static_cast<std::size_t>(o_.jobs.value_or(defaultJobs())), o_.inputs.size());
        if (jobs <= 1) {
            int worst = kExitSolved;
            for (const std::string& file : o_.inputs) worst = std::max(worst, runOne(&file));
            return worst;
        }
        return runParallel(jobs);
    }

    void finish() { buffer_.flush(); }

private:
    static int defaultJobs() {
        const unsigned cores = std::thread::hardware_concurrency();
        return cores == 0 ? 1 : static_cast<int>(cores);
    }

    // The separation of a result from the results written before it.
    void separate() {
        if (o_.format == OutputFormat::Csv) {
            if (!csvHeader_) {
                writeCsvHeader(buffer_, several_, o_.exact.exact, o_.strength.check);
            }
            csvHeader_ = true;
        } else if (o_.format == OutputFormat::Text) {
            if (texts_++ > 0) buffer_ << "\n";
        }
    }

    int runOne(const std::string* file) {
        ShaftRun run(o_, material_, settings_, inputs_, in_, buffer_, err_, several_);
        run.separator = [this] { separate(); };
        return run.run(file);
    }

    // What one file's run left, kept until the runs before it are written.
    struct Done {
        std::ostringstream out, err;
        int code = kExitSolved;
        bool wrote = false;
    };

    int runParallel(std::size_t jobs) {
        const std::size_t n = o_.inputs.size();
        std::vector<std::unique_ptr<Done>> done(n);
        std::mutex mutex;
        std::condition_variable finished;
        std::atomic<std::size_t> next{0};
        std::exception_ptr failure;
        const auto work = [&] {
            for (std::size_t k = next++; k < n; k = next++) {
                auto d = std::make_unique<Done>();
                try {
                    // The jobs fill the cores: each formats its own rows on its own thread.
                    OutputBuffer buffer(d->out);
                    buffer.setThreads(1);
                    ShaftRun run(o_, material_, settings_, inputs_, in_, buffer, d->err, several_);
                    d->code = run.run(&o_.inputs[k]);
                    d->wrote = run.wrote();
                } catch (...) {
                    const std::lock_guard lock(mutex);
                    if (!failure) failure = std::current_exception();
                }
                const std::lock_guard lock(mutex);
                done[k] = std::move(d);
                finished.notify_all();
            }
        };
        // The jobs beyond the first hold processors of their own: a shaft's passes take helper
        // threads only from what the jobs leave.
        const SpareProcessors held(static_cast<int>(jobs) - 1);
        std::vector<std::thread> threads;
        threads.reserve(jobs);
        for (std::size_t t = 0; t < jobs; ++t) threads.emplace_back(work);
        int worst = kExitSolved;
        for (std::size_t k = 0; k < n; ++k) {
            std::unique_ptr<Done> d;
            {
                std::unique_lock lock(mutex);
                finished.wait(lock, [&] { return done[k] != nullptr; });
                d = std::move(done[k]);
            }
            if (d->wrote) separate();
            buffer_ << d->out.view();
            if (!d->err.view().empty()) {
                buffer_.flush();
                err_ << d->err.view();
            }
            worst = std::max(worst, d->code);
        }
        for (std::thread& t : threads) t.join();
        if (failure) std::rethrow_exception(failure);
        return worst;
    }

    const CalcOptions& o_;
    const MaterialChoice& material_;
    const CalcSettings& settings_;
    const RunInputs& inputs_;
    std::istream& in_;
    OutputBuffer buffer_;
    std::ostream& err_;
    bool several_;
    bool csvHeader_ = false;
    int texts_ = 0;
};

// The run itself; runCalcCommand catches what it lets through.
int runCalc(const std::vector<std::string>& args, char localeSeparator, std::istream& in,
            std::ostream& out, std::ostream& err) {
    CalcOptions o;
    try {
        o = parseCalcOptions(args);
    } catch (const UsageError& e) {
        return usageError(err, e.message);
    }
    if (o.help || o.version) {
        errno = 0;
        out << (o.help ? calcUsage() : calcVersion());
        out.flush();
        if (!out) {
            say(err, nullptr,
                text(o.help ? Msg::CliHelpNotWritten : Msg::CliVersionNotWritten) +
                    outputFailure(errno));
            return kExitFileError;
        }
        return kExitSolved;
    }
    if (o.writeSample || o.convert) {
        const std::string& from = o.convert ? o.convert->first : std::string();
        Shaft shaft;
        try {
            shaft = o.convert ? loadShaft(from, in) : sampleShaft(*o.writeSample);
        } catch (const KordelError& e) {
            return loadFailure(err, &from, e);
        }
        try {
            writeShaft(o.convert ? o.convert->second : o.writePath, shaft, out);
        } catch (const KordelError& e) {
            say(err, nullptr, e.what());  // the file error names the file
            return kExitFileError;
        }
        return kExitSolved;
    }

    CalcSettings settings;
    settings.Shag = o.step.value_or(1.0L);
    settings.resultants = o.resultants;
    settings.decimalSeparator = o.decimal.value_or(localeSeparator);
    MaterialChoice material;
    GradeStrengthRead gradeRead;
    try {
        material = chooseModulus(o, settings.ModulUpr, &gradeRead);
        settings.density = material.density;
    } catch (const UsageError& e) {
        return usageError(err, e.message);
    } catch (const ESolveError& e) {
        say(err, nullptr, e.what());
        return kExitRefused;
    } catch (const KordelError& e) {
        say(err, nullptr, e.what());
        return kExitFileError;
    }

    // Poisson's ratio of the summary's deflections with shear: given, the grade's, or steel's.
    RunInputs inputs;
    const bool tablePoisson = std::find(gradeRead.missing.begin(), gradeRead.missing.end(),
                                        GradeValue::Poisson) == gradeRead.missing.end();
    inputs.poisson = o.strength.poisson.value_or(tablePoisson ? gradeRead.data.poisson : 0.3L);
    if (o.strength.check) {
        std::string lacking;
        const GradeStrength grade =
            strengthOfGrade(o.strength, gradeRead.data, gradeRead.missing, lacking);
        if (!lacking.empty()) {
            if (material.grade.empty()) {
                say(err, nullptr, text(Msg::CliStrengthDataWithModulus, {lacking}));
            } else {
                say(err, nullptr,
                    EStrengthError(Msg::StrengthGradeMissing, {material.grade, lacking})
                            .text(settings.decimalSeparator) +
                        text(Msg::CliStrengthDataWhere, {material.table}));
            }
            return kExitRefused;
        }
        try {
            inputs.strength = StrengthInputs{grade, settingsOf(o.strength)};
        } catch (const EStrengthError& e) {
            say(err, nullptr, e.text(settings.decimalSeparator));
            return kExitRefused;
        }
    }

    int worst = kExitSolved;
    {
        Batch batch(o, material, settings, inputs, in, out, err);
        worst = batch.runAll();
        batch.finish();
    }
    // The reason is known when this last write is the one that fails.
    const bool written = out.good();
    errno = 0;
    out.flush();
    if (!out) {
        say(err, nullptr, text(Msg::CliResultNotWritten) + outputFailure(written ? errno : 0));
        return std::max<int>(worst, kExitFileError);
    }
    return worst;
}

}  // namespace

int runCalcCommand(const std::vector<std::string>& args, char localeSeparator, std::istream& in,
                   std::ostream& out, std::ostream& err) {
    // The language is chosen before anything is read, so that even a wrong option is reported in
    // it; the caller's is back when the run ends.
    const Language callers = textLanguage();
    struct Restore {
        Language language;
        ~Restore() { setTextLanguage(language); }
    } restore{callers};
    setTextLanguage(languageOfArguments(args).value_or(callers));
    try {
        return runCalc(args, localeSeparator, in, out, err);
    } catch (const std::bad_alloc&) {
        say(err, nullptr, text(Msg::CliNoMemory));
        return kExitMemory;
    } catch (const std::exception& e) {
        // A failure of the program itself, its text shown as the library gave it.
        say(err, nullptr, text(Msg::CliInternalError, {e.what()}));
        return kExitInternal;
    }
}

}  // namespace kordel
