// kordeld-calc's exact solution, results summary and stiffness check: the options that ask for
// them and their output in the three formats, each written by appending to a text buffer.
#pragma once

#include "solver/ExactSolver.h"
#include "solver/Summary.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kordel {

struct ExactRequest {
    bool exact = false;                     // --exact
    bool summary = false;                   // --summary (also set by --limits)
    std::optional<StiffnessLimits> limits;  // --limits ДОПУСКИ
    bool criticalSpeed = false;             // --critical-speed (found apart from the others)
    /// Poisson's ratio of the summary's values with shear (--poisson, the grade's, or 0.3).
    long double poisson = 0.3L;
    bool any() const { return exact || summary; }
};

/// Wrong usage of one of these options; the text names what is wrong.
struct ExactUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Takes `arg` (with `value` fetching its value, when it needs one) into `request`; false when
/// `arg` is none of --exact, --summary, --limits, --critical-speed. Throws ExactUsageError.
template <class Value>
bool parseExactOption(const std::string& arg, const Value& value, ExactRequest& request);

/// The limits of a --limits value: "default", or a comma-separated list of span=FRACTION,
/// force=MM, A=KIND, B=KIND with KIND ball, roller, tapered, self or an allowable slope in rad,
/// and judge=bending|shear (the values judged: of bending alone, the default, or with shear).
StiffnessLimits parseLimits(const std::string& limitsText);

struct ExactResults {
    long double step = 0;     // the step of the scheme the results are compared with, mm
    std::int64_t points = 0;  // the scheme's number of points
    ExactSolution solution;
    ResultsSummary summary;
    std::vector<StiffnessCheck> checks;  // with --limits only
};

/// The exact values at the scheme's points of `results`, worked out a batch at a time around the
/// point asked for, for a writer walking the points (in order, as a rule) and needing each once:
/// the results keep none of them. One reader per thread.
class ExactPointReader {
public:
    explicit ExactPointReader(const ExactResults& results) : results_(results) {}

    const ExactPoint& operator()(std::int64_t i);

private:
    static constexpr std::int64_t kBatch = 1024;
    const ExactResults& results_;
    std::int64_t first_ = 0, count_ = 0;
    std::vector<ExactPoint> batch_;
};

/// Solves the calculated `shaft` exactly and summarises it beside its `results` (with the solution
/// with shear, when the summary is asked for). Throws KordelError (an overflow); returns the
/// refusal texts in `refusals` when the exact solution does not exist.
std::optional<ExactResults> computeExact(const Shaft& shaft, const Results& results,
                                         const ExactRequest& request,
                                         std::vector<std::string>& refusals);

/// JSON members to put inside the top-level object after "points", each preceded by a comma:
/// "exact" (the exact solution at the points `pts` and "step_error") and "summary".
void appendExactJson(std::string& out, const ExactRequest& request, const ExactResults& r,
                     const std::vector<std::int64_t>& pts);

/// CSV: the extra header cells ",exact_Mx,...,exact_FiY" and the cells of point i.
void appendExactCsvHeader(std::string& out);
void appendExactCsvCells(std::string& out, ExactPointReader& exact, std::int64_t i);

/// Text: the exact solution at the points and the step's error, the summary, the checks.
void appendExactText(std::string& out, const ExactRequest& request, const ExactResults& r,
                     const std::vector<std::int64_t>& pts, char sep);

/// JSON: the member "critical_speed": {"rayleigh_rpm", "dunkerley_rpm"}, preceded by a comma.
void appendCriticalSpeedJson(std::string& out, const CriticalSpeed& speed);

/// Text: the critical speed by both estimates, in rpm, with the density the shaft's mass took.
void appendCriticalSpeedText(std::string& out, const CriticalSpeed& speed, long double density,
                             char sep);

/// JSON: the member "extra_reactions": [{"Z", "Rx", "Ry"}] of the further supports, preceded by
/// a comma; nothing for a shaft without them.
void appendExtraReactionsJson(std::string& out, const Results& results);

/// Text: a line per further support with its reactions as the reactions of A and B are written.
void appendExtraReactionsText(std::string& out, const Results& results, bool resultants, char sep);

/// The lines of --help for these options, in the chosen language.
std::string exactUsage();
/// Their English lines (cli/CalcUsageEnglish.cpp).
std::string exactUsageEnglish();

template <class Value>
bool parseExactOption(const std::string& arg, const Value& value, ExactRequest& request) {
    if (arg == "--exact") {
        request.exact = true;
    } else if (arg == "--summary") {
        request.summary = true;
    } else if (arg == "--limits") {
        request.limits = parseLimits(value());
        request.summary = true;
    } else if (arg == "--critical-speed") {
        request.criticalSpeed = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace kordel
