// Round and Trunc, the general number format and the reading of typed numbers.
#include "model/Errors.h"
#include "model/Numbers.h"
#include "model/Real48.h"

#include <gtest/gtest.h>

#include <string>

namespace kordel {
namespace {

TEST(Round, HalvesGoToTheEvenInteger) {
    // clang-format off
    struct { long double in; std::int64_t round; std::int64_t trunc; } cases[] = {
        {  2.5L,   2,  2 },
        {  3.5L,   4,  3 },
        { -0.5L,   0,  0 },
        { -1.5L,  -2, -1 },
        { -2.5L,  -2, -2 },
        {  2.51L,  3,  2 },
        { -2.7L,  -3, -2 },
        {  0.49L,  0,  0 },
        { 240.0L, 240, 240 },
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.in), c.round) << static_cast<double>(c.in);
        EXPECT_EQ(Trunc(c.in), c.trunc) << static_cast<double>(c.in);
    }
    EXPECT_THROW(Round(1e30L), EMathError);
}

struct FormatCase {
    long double value;
    int digits;
    const char* comma;
    const char* point;
};

class GeneralFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(GeneralFormat, WritesWithEitherSeparator) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatGeneral(c.value, c.digits, ','), c.comma);
    EXPECT_EQ(formatGeneral(c.value, c.digits, '.'), c.point);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, GeneralFormat, ::testing::Values(
    FormatCase{ 80.0L,       4, "80",        "80" },
    FormatCase{ 0.5L,        4, "0,5",       "0.5" },
    FormatCase{ 1234.5L,     4, "1235",      "1235" },
    FormatCase{ 0.0001L,     4, "0,0001",    "0.0001" },
    FormatCase{ 1.234e-5L,   4, "1,234E-5",  "1.234E-5" },
    FormatCase{ 12345.0L,    4, "1,235E4",   "1.235E4" },
    FormatCase{ 10000.0L,    4, "1E4",       "1E4" },
    FormatCase{ 150.0L,      3, "150",       "150" },
    FormatCase{ 1500.0L,     3, "1,5E3",     "1.5E3" },
    FormatCase{ 0.0L,        4, "0",         "0" },
    FormatCase{ -162.5L,     3, "-163",      "-163" },   // a dropped 5 rounds away from zero
    FormatCase{ 662.5L,      3, "663",       "663" },
    FormatCase{ 9999.7L,     4, "1E4",       "1E4" },    // the carry adds a digit
    FormatCase{ 0.00099996L, 4, "0,001",     "0.001" },  // E = -2 after the carry
    FormatCase{ 0.0025L,     4, "0,0025",    "0.0025" },
    FormatCase{ 1160.0L,     3, "1,16E3",    "1.16E3" },
    FormatCase{ 210000.0L,   4, "2,1E5",     "2.1E5" },
    FormatCase{ 1000.0L,     4, "1000",      "1000" }
));
// clang-format on

TEST(GeneralFormat, StoredStepValuesPrintAsTyped) {
    EXPECT_EQ(formatGeneral(Real48(0.001L), 4, ','), "0,001");
    EXPECT_EQ(formatGeneral(Real48(0.0025L), 4, ','), "0,0025");
    EXPECT_EQ(formatGeneral(Real48(0.05L), 4, '.'), "0.05");
}

TEST(strToFloat, ReadsNumbersWithTheGivenSeparator) {
    // clang-format off
    struct { const char* text; char sep; long double value; } ok[] = {
        { "0,5",    ',', 0.5L },
        { "-12,25", ',', -12.25L },
        { "+3",     ',', 3.0L },
        { " 40 ",   ',', 40.0L },
        { "1E4",    ',', 10000.0L },
        { "2,5e-1", ',', 0.25L },
        { ",5",     ',', 0.5L },
        { "5,",     ',', 5.0L },
        { "0.5",    '.', 0.5L },
    };
    // clang-format on
    for (const auto& c : ok) EXPECT_EQ(strToFloat(c.text, c.sep), c.value) << c.text;
}

TEST(strToFloat, RefusesWhatIsNotANumberWithTheProgramsText) {
    const char* bad[] = {"", " ", "abc", "1,2,3", "0.5", "1e", "--1", "1 2", "0x10", "1e200"};
    for (const char* text : bad) {
        try {
            strToFloat(text, ',');
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + text + "' is not a valid floating point value");
        }
    }
    EXPECT_EQ(strToFloat("1e-300", ','), 1e-300L);  // tiny values read; the store makes them zero
}

}  // namespace
}  // namespace kordel
