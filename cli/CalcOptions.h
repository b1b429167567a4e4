// kordeld-calc's command line: what each option asks for, read and checked before anything runs,
// and the texts of --help and --version.
#pragma once

#include "cli/ExactOutput.h"
#include "cli/StrengthOutput.h"
#include "model/Texts.h"

#include <optional>
#include <string>
#include <vector>

namespace kordel {

enum class OutputFormat { Text, Json, Csv };

/// The command line, read. Numbers are rounded to the six-byte real as the program's own values.
struct CalcOptions {
    std::vector<std::string> inputs;  // shaft files in the order given; "-" is standard input
    std::optional<int> sample;
    std::optional<long double> step;
    std::optional<long double> modulus;
    std::optional<std::string> materials;
    std::optional<std::string> grade;
    bool resultants = false;
    std::optional<char> decimal;
    bool allPoints = false;
    std::vector<long double> positions;  // --points Z1;Z2;... (or Z1,Z2,...) in mm
    bool pointsGiven = false;
    OutputFormat format = OutputFormat::Text;
    std::optional<int> writeSample;
    std::string writePath;
    std::optional<std::pair<std::string, std::string>> convert;  // --convert IN OUT
    ExactRequest exact;                                          // --exact, --summary, --limits
    std::optional<int> jobs;           // --jobs N: shafts calculated at once (default: the cores)
    StrengthRequest strength;          // --strength and the options of the strength check
    std::optional<Language> language;  // --language ru|en: of the messages, help and text output
    bool help = false;
    bool version = false;
};

/// Wrong usage: the message names what is wrong, in one line.
struct UsageError {
    std::string message;
};

/// Reads the arguments (without the program name); throws UsageError.
CalcOptions parseCalcOptions(const std::vector<std::string>& args);

/// The language the arguments ask for with --language (its first value, when it names one), so
/// that it is chosen before anything else is read and said; none otherwise.
std::optional<Language> languageOfArguments(const std::vector<std::string>& args);

/// The text of --help in the chosen language.
std::string calcUsage();

/// The English text of --help (cli/CalcUsageEnglish.cpp).
std::string calcUsageEnglish();

/// The text of --version.
std::string calcVersion();

}  // namespace kordel
