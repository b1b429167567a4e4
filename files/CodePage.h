// Code pages of the materials table's names: the Cyrillic code pages dBASE tables are written in,
// converted from and to the UTF-8 the rest of the program uses.
#pragma once

#include <string>

namespace kordel {

/// The code page that the names in a table are stored in.
enum class CodePage {
    Cp866,   // DOS Cyrillic: language driver 0x26 or 0x65, or a .cpg naming 866
    Cp1251,  // Windows Cyrillic: language driver 0x57 or 0xC9, a .cpg naming 1251, or unknown
    Utf8,    // a .cpg naming UTF-8
};

/// Short name of the code page for messages: "cp866", "cp1251", "UTF-8".
std::string codePageName(CodePage page);

/// The code page of a table by its language driver byte (byte 29 of the header). Unknown drivers,
/// 0 included, give cp1251: the code page of the Russian Windows that such tables come from.
CodePage codePageOfLanguageDriver(int languageDriver);

/// The code page named by a .cpg file's text ("866", "CP866", "IBM866", "1251", "windows-1251",
/// "UTF-8", case and blanks not counting); cp1251 for anything else.
CodePage codePageOfCpg(const std::string& text);

/// UTF-8 text to bytes of `page`. Throws ETableError naming the first character the page cannot
/// hold (and for text that is not valid UTF-8).
std::string encodeText(const std::string& utf8, CodePage page);

/// Bytes of `page` to UTF-8; a byte the page leaves undefined becomes U+FFFD.
std::string decodeText(const std::string& bytes, CodePage page);

}  // namespace kordel
