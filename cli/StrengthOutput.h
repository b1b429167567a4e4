// kordeld-calc's strength check: the options that ask for it and set it, the grade's strength data
// from the materials table or the command line, and the check's output in the three formats, each
// written by appending to a text buffer.
#pragma once

#include "model/StrengthData.h"
#include "solver/ExactSolver.h"
#include "solver/ShaftStrength.h"
#include "solver/StrengthCheck.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kordel {

struct StrengthRequest {
    bool check = false;                   // --strength (or any option of the check)
    StrengthSettings settings;            // --overload, --allowable-static, … with their defaults
    bool roughnessGiven = false;          // --roughness, beside a --surface-factor refused
    std::optional<double> surfaceFactor;  // --surface-factor
    /// --strength-data: values of the grade given on the command line, in the order of
    /// GradeValue; they take the place of the table's.
    std::array<std::optional<double>, kGradeValueCount> values{};
    /// --poisson: Poisson's ratio of the shear modulus (the summary's deflections with shear).
    std::optional<long double> poisson;
};

/// Wrong usage of one of these options; the text names what is wrong.
struct StrengthUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whether `arg` is an option of the check without a value (--strength), or with one.
bool isStrengthFlag(const std::string& arg);
bool strengthTakesValue(const std::string& arg);

/// Takes `arg` with its value `value` (empty for --strength) into `request`. Throws
/// StrengthUsageError naming the option and the value.
void parseStrengthOption(const std::string& arg, const std::string& value,
                         StrengthRequest& request);

/// The settings of the check asked for. Throws EStrengthError for a surface factor of 0 (the
/// check itself refuses the other values out of their ranges).
StrengthSettings settingsOf(const StrengthRequest& request);

/// The grade's strength data for the check: the table's values (`fromTable`, with what it lacks
/// in `missing`; all of them when the modulus is given), each replaced by a value of
/// --strength-data. The symbols of the values the check needs and neither gives go to `lacking`
/// ("σ-1, τ-1"; empty when none is lacking).
GradeStrength strengthOfGrade(const StrengthRequest& request, const GradeStrength& fromTable,
                              const std::vector<GradeValue>& missing, std::string& lacking);

/// The check's results as the output writes them: the check, and the shear forces at the points.
struct StrengthResults {
    ShaftStrength strength;
    GradeStrength grade;
    StrengthSettings settings;
    const ExactSolution* exact = nullptr;  // for the shear forces at the points written
};

/// JSON: the member ",\"strength\": {...}" to put inside the top-level object, with the check at
/// the points `pts` (scheme point numbers).
void appendStrengthJson(std::string& out, const StrengthResults& r,
                        const std::vector<std::int64_t>& pts);

/// CSV: the extra header cells and the cells of point i.
void appendStrengthCsvHeader(std::string& out);
void appendStrengthCsvCells(std::string& out, const StrengthResults& r, std::int64_t i);

/// Text: the settings, the dangerous sections as a table, the verdicts, the factors of each
/// section with their sources, and the check at the points.
void appendStrengthText(std::string& out, const StrengthResults& r,
                        const std::vector<std::int64_t>& pts, char sep);

/// The lines of --help for these options and their output.
std::string strengthUsage();
/// Their English lines (cli/CalcUsageEnglish.cpp).
std::string strengthUsageEnglish();

}  // namespace kordel
