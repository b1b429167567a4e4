// Code pages of the materials table's names: cp866 and cp1251 to and from UTF-8, and the code
// page a table declares (its language driver byte or a .cpg file beside it).
#include "files/CodePage.h"

#include "model/Errors.h"

#include <array>
#include <cctype>
#include <vector>

namespace kordel {

namespace {

// Unicode of the bytes 0x80..0xFF; 0 marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 128> kCp866 = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// Laid out like kCp866: the index is the byte minus 0x80, so entries can't be inserted, dropped or
// reordered. Byte 0xC0 is index 0x40, which holds U+0410.
constexpr std::array<char16_t, 128> kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98 (0x98 undefined)
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// Language drivers of the dBASE header that mean DOS Cyrillic (Russian MS-DOS, both the
// FoxPro/Visual FoxPro and the dBASE numbering) and Windows Cyrillic (0xC9; 0x57 is the "system
// ANSI" driver, which on the Russian Windows such tables are written on is cp1251).
constexpr int kDriverCp866 = 0x26;
constexpr int kDriverCp866Dbase = 0x65;
constexpr int kDriverAnsi = 0x57;
constexpr int kDriverCp1251 = 0xC9;

// Every page but Cp866 gets the cp1251 table, Utf8 too, so encodeText and decodeText return for
// Utf8 before they call this.
const std::array<char16_t, 128>& tableOf(CodePage page) {
    return page == CodePage::Cp866 ? kCp866 : kCp1251;
}

// The lead byte tells the length and each following byte carries six bits. U+0416 gives 0xC0 |
// 0x10 = 0xD0, then 0x80 | 0x16 = 0x96; U+2116 takes three bytes, E2 84 96.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // No table entry comes here, as they are all 16-bit; only a character that encodeText
        // names in its error can need four bytes.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Splits UTF-8 into code points; false for a malformed sequence.
bool decodeUtf8(const std::string& s, std::vector<char32_t>& out) {
    // The loop header has no step: i moves at the end of the body by the length of the sequence
    // just read.
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            return false;
        }
        // The last continuation byte is at i + extra and must lie inside the string. A lead byte
        // 0xD0 at the end of a two-byte string has i = 1 and extra = 1, and 2 >= 2 refuses it
        // before the loop below reads past the text.
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) return false;
            // Reverses appendUtf8: D0 96 starts with c = 0x10, and (0x10 << 6) | 0x16 gives
            // U+0416.
            c = (c << 6) | (n & 0x3F);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

// ---- code pages -------------------------------------------------------------------------------

std::string codePageName(CodePage page) {
    switch (page) {
        case CodePage::Cp866:
            return "cp866";
        case CodePage::Cp1251:
            return "cp1251";
        case CodePage::Utf8:
            return "UTF-8";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so
    // compilers can warn when a new page is not handled.
    return "cp1251";
}

CodePage codePageOfLanguageDriver(int languageDriver) {
    switch (languageDriver) {
        case kDriverCp866:
        case kDriverCp866Dbase:
            return CodePage::Cp866;
        case kDriverAnsi:
        case kDriverCp1251:
            return CodePage::Cp1251;
        default:
            return CodePage::Cp1251;
    }
}

// Drops blanks and line ends, raises the case, cuts one prefix and compares the rest: "ibm866"
// with a line end becomes "IBM866", then "866".
CodePage codePageOfCpg(const std::string& text) {
    std::string t;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    // The longer "WINDOWS-" must come before "WINDOWS": the first match ends the search, and
    // "WINDOWS-65001" would otherwise leave "-65001", which the tests below don't know as UTF-8.
    for (const char* prefix : {"WINDOWS-", "WINDOWS", "ANSI", "IBM", "OEM", "CP"}) {
        const std::string p = prefix;
        if (t.rfind(p, 0) == 0) {
            t = t.substr(p.size());
            break;
        }
    }
    // The form with the hyphen is what "CP-866" or "IBM-866" leaves once the prefix is cut.
    if (t == "866" || t == "-866") return CodePage::Cp866;
    if (t == "UTF-8" || t == "UTF8" || t == "65001") return CodePage::Utf8;
    // "1251" has no test of its own: it ends here together with empty and unknown text.
    return CodePage::Cp1251;
}

std::string encodeText(const std::string& utf8, CodePage page) {
    std::vector<char32_t> points;
    // Checked before the page is looked at, so malformed text is refused even when the target is
    // UTF-8 and nothing needs converting.
    if (!decodeUtf8(utf8, points)) {
        throw ETableError(text(Msg::TextNotUtf8, {utf8}));
    }
    if (page == CodePage::Utf8) return utf8;
    const auto& table = tableOf(page);
    std::string out;
    // Both Cyrillic pages take one byte per character, so this is the exact final length.
    out.reserve(points.size());
    for (char32_t c : points) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        int found = -1;
        for (int i = 0; i < 128; ++i) {
            if (table[static_cast<std::size_t>(i)] != 0 &&
                table[static_cast<std::size_t>(i)] == c) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            std::string ch;
            appendUtf8(ch, c);
            throw ETableError(text(Msg::CharacterNotInCodePage, {ch, codePageName(page)}));
        }
        // The index is below 128, so the byte stays within 0x80..0xFF. U+0416 is at index 6 of
        // kCp866 and gives 0x86; in kCp1251 it is at 0x46 and gives 0xC6.
        out += static_cast<char>(0x80 + found);
    }
    return out;
}

std::string decodeText(const std::string& bytes, CodePage page) {
    if (page == CodePage::Utf8) return bytes;
    const auto& table = tableOf(page);
    std::string out;
    // Cyrillic letters take two bytes in UTF-8; signs such as cp866's box lines take three, and
    // then the string may have to grow.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            const char16_t u = table[b - 0x80u];
            // Only 0x98 of cp1251 has a zero entry. U+FFFD is in neither table, so encodeText
            // throws for a name decoded with it instead of writing some other byte back.
            appendUtf8(out, u != 0 ? char32_t{u} : char32_t{0xFFFD});
        }
    }
    return out;
}

}  // namespace kordel
