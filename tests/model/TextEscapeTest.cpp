// Control characters of outside texts are shown as escapes; letters and plain text stay.
#include "model/TextEscape.h"

#include <gtest/gtest.h>

namespace kordel {
namespace {

struct EscapeCase {
    const char* text;
    const char* shown;
};

// clang-format off
const EscapeCase escapeCases[] = {
    {"Сталь 45",          "Сталь 45"},
    {"",                  ""},
    {"a\nb",              "a\\x0Ab"},
    {"\x1b[31mred",       "\\x1B[31mred"},
    {"tab\there",         "tab\\x09here"},
    {"del\x7f",           "del\\x7F"},
    {"c1\xc2\x85next",    "c1\\u0085next"},
    {"nbsp\xc2\xa0kept",  "nbsp\xc2\xa0kept"},
    {"C:\\x41",           "C:\\\\x41"},
    {"a\\b",              "a\\b"},
};
// clang-format on

TEST(TextEscapeTest, ControlsAreEscapedAndTheRestKept) {
    for (const auto& c : escapeCases) EXPECT_EQ(escapeControls(c.text), c.shown) << c.text;
}

TEST(TextEscapeTest, EmbeddedNulIsEscaped) {
    EXPECT_EQ(escapeControls(std::string_view("a\0b", 3)), "a\\x00b");
}

}  // namespace
}  // namespace kordel
