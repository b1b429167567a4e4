// kordeld-calc: calculates a shaft file or a sample shaft from the command line.
#include "cli/CalcCommand.h"

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Only the decimal separator is taken from the user's locale; every number the program reads
    // or writes itself goes through the C locale.
    char separator = '.';
    if (std::setlocale(LC_ALL, "") != nullptr) {
        const std::lconv* conv = std::localeconv();
        if (conv && conv->decimal_point &&
            (conv->decimal_point[0] == ',' || conv->decimal_point[0] == '.')) {
            separator = conv->decimal_point[0];
        }
    }
    std::setlocale(LC_ALL, "C");

    const std::vector<std::string> args(argv + 1, argv + argc);
    // The program writes only through the C++ streams: they need not keep step with the C
    // library's, which would pass every write through unbuffered.
    std::ios::sync_with_stdio(false);
    return kordel::runCalcCommand(args, separator, std::cin, std::cout, std::cerr);
}
