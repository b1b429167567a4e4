// kordeld-calc's whole behaviour as a function of its arguments, so that main() only sets up the
// locale and the streams.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kordel {

/// Exit codes of kordeld-calc.
enum CalcExit : int {
    kExitSolved = 0,     // solved (or, for --write-sample and --help, done)
    kExitFileError = 1,  // a shaft file or the materials table could not be read or written
    kExitUsage = 2,      // wrong usage; the usage text follows the message on `err`
    kExitRefused = 3,    // refused or unsolvable: the texts on `err`, one a line, nothing else
};

/// Runs kordeld-calc with `args` (without the program name). `localeSeparator` is the decimal
/// separator of the user's locale, the default of --decimal. Results go to `out`, messages to
/// `err`. Numbers on the command line are written with a decimal point. Changes the model.
int RunCalcCommand(const std::vector<std::string>& args, char localeSeparator, std::ostream& out,
                   std::ostream& err);

/// The text of --help.
std::string CalcUsage();

}  // namespace kordel
