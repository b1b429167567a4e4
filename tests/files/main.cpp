// Test entry of the file formats: the Russian locale the program is made for is active
// throughout, so a number written or read through the C library's locale shows up as a failure.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
        std::fprintf(stderr, "the locale ru_RU.UTF-8 is not installed (package locales-all)\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
