// The materials table over shapelib's DBF functions: code page conversion of the names, numbers
// in the C locale, deleted records skipped, every change flushed to the file at once.
#include "files/MaterialTable.h"

#include "model/Errors.h"
#include "model/Numbers.h"

#include <locale.h>  // newlocale, uselocale: the per-thread C locale around shapelib's calls
#include <shapefil.h>

#include <array>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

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

const std::array<char16_t, 128>& tableOf(CodePage page) {
    return page == CodePage::Cp866 ? kCp866 : kCp1251;
}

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
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Splits UTF-8 into code points; false for a malformed sequence.
bool decodeUtf8(const std::string& s, std::vector<char32_t>& out) {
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
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) return false;
            c = (c << 6) | (n & 0x3F);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string trimmed(const std::string& s, bool leading) {
    std::size_t end = s.size();
    while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
    std::size_t begin = 0;
    if (leading) {
        while (begin < end && s[begin] == ' ') ++begin;
    }
    return s.substr(begin, end - begin);
}

// ---- the C locale around shapelib: it formats and parses numbers with the C library, which
// follows LC_NUMERIC (a Russian locale would write "206000,00" and read "2.06E5" as 2).

locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

// ---- shapelib's file hooks: numbers parsed in the C locale, its messages kept off stderr, and
// a failed write remembered so that a change that did not reach the disk is reported.

thread_local bool writeFailed = false;

const SAHooks& defaultHooks() {
    static const SAHooks hooks = [] {
        SAHooks h;
        SASetupDefaultHooks(&h);
        return h;
    }();
    return hooks;
}

double cAtof(const char* text) { return strtod_l(text, nullptr, cLocale()); }

void quietError(const char*) {}

SAOffset checkedWrite(void* p, SAOffset size, SAOffset count, SAFile file) {
    const SAOffset written = defaultHooks().FWrite(p, size, count, file);
    if (written != count) writeFailed = true;
    return written;
}

int checkedFlush(SAFile file) {
    const int result = defaultHooks().FFlush(file);
    if (result != 0) writeFailed = true;
    return result;
}

SAHooks tableHooks() {
    SAHooks h = defaultHooks();
    h.Atof = cAtof;
    h.Error = quietError;
    h.FWrite = checkedWrite;
    h.FFlush = checkedFlush;
    return h;
}

void stampToday(DBFHandle h) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DBFSetLastModifiedDate(h, local.tm_year, local.tm_mon + 1, local.tm_mday);
}

DBFHandle db(void* handle) { return static_cast<DBFHandle>(handle); }

// shapelib takes the bytes to write as a non-const pointer but only reads them.
void* bytesOf(const std::string& s) { return const_cast<char*>(s.c_str()); }

std::string fieldNameOf(DBFHandle h, int field) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(h, field, name, nullptr, nullptr);
    return name;
}

}  // namespace

// ---- code pages -------------------------------------------------------------------------------

std::string CodePageName(CodePage page) {
    switch (page) {
        case CodePage::Cp866:
            return "cp866";
        case CodePage::Cp1251:
            return "cp1251";
        case CodePage::Utf8:
            return "UTF-8";
    }
    return "cp1251";
}

CodePage CodePageOfLanguageDriver(int languageDriver) {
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

CodePage CodePageOfCpg(const std::string& text) {
    std::string t;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    for (const char* prefix : {"WINDOWS-", "WINDOWS", "ANSI", "IBM", "OEM", "CP"}) {
        const std::string p = prefix;
        if (t.rfind(p, 0) == 0) {
            t = t.substr(p.size());
            break;
        }
    }
    if (t == "866" || t == "-866") return CodePage::Cp866;
    if (t == "UTF-8" || t == "UTF8" || t == "65001") return CodePage::Utf8;
    return CodePage::Cp1251;
}

std::string EncodeText(const std::string& utf8, CodePage page) {
    std::vector<char32_t> points;
    if (!decodeUtf8(utf8, points)) {
        throw ETableError("Текст «" + utf8 + "» не в кодировке UTF-8");
    }
    if (page == CodePage::Utf8) return utf8;
    const auto& table = tableOf(page);
    std::string out;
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
            throw ETableError("Знак «" + ch +
                              "» нельзя записать в таблицу материалов: её кодовая страница " +
                              CodePageName(page) + " его не содержит");
        }
        out += static_cast<char>(0x80 + found);
    }
    return out;
}

std::string DecodeText(const std::string& bytes, CodePage page) {
    if (page == CodePage::Utf8) return bytes;
    const auto& table = tableOf(page);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            const char16_t u = table[b - 0x80u];
            appendUtf8(out, u != 0 ? char32_t{u} : char32_t{0xFFFD});
        }
    }
    return out;
}

// ---- the table --------------------------------------------------------------------------------

MaterialTable::MaterialTable() = default;

MaterialTable::~MaterialTable() {
    try {
        Close();
    } catch (...) {
        // A destructor must not throw; Close() reports nothing anyway.
    }
}

void MaterialTable::Open(const std::string& path) {
    if (handle_ != nullptr) return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw ETableError("Не найдена таблица материалов " + path);
    }
    SAHooks hooks = tableHooks();
    CLocaleScope cLocaleScope;
    bool readOnly = false;
    DBFHandle h = DBFOpenLL(path.c_str(), "rb+", &hooks);
    if (h == nullptr) {
        h = DBFOpenLL(path.c_str(), "rb", &hooks);
        readOnly = true;
    }
    if (h == nullptr) {
        throw ETableError("Не удается открыть таблицу материалов " + path +
                          ": файл не читается или не является таблицей dBASE");
    }
    if (DBFGetFieldCount(h) < 2) {
        DBFClose(h);
        throw ETableError("Таблица материалов должна содержать поля марки и модуля упругости");
    }
    const char type = DBFGetNativeFieldType(h, 1);
    if (type != 'N' && type != 'F') {
        DBFClose(h);
        throw ETableError("Второе поле таблицы материалов (модуль упругости) должно быть числовым");
    }
    CodePage page = CodePage::Cp1251;
    if (const char* cp = DBFGetCodePage(h); cp != nullptr) {
        const std::string name = cp;
        page = name.rfind("LDID/", 0) == 0 ? CodePageOfLanguageDriver(std::atoi(cp + 5))
                                           : CodePageOfCpg(name);
    }
    handle_ = h;
    path_ = path;
    readOnly_ = readOnly;
    codePage_ = page;
    if (stampYear_ != 0) {
        DBFSetLastModifiedDate(h, stampYear_ - 1900, stampMonth_, stampDay_);
    } else {
        stampToday(h);
    }
    rebuildRows();
}

void MaterialTable::Close() {
    if (handle_ == nullptr) return;
    CLocaleScope cLocaleScope;
    DBFClose(db(handle_));
    handle_ = nullptr;
    path_.clear();
    rows_.clear();
    readOnly_ = false;
}

void MaterialTable::Reread() {
    if (handle_ == nullptr) throw ETableError("Таблица материалов не открыта");
    const std::string path = path_;
    Close();
    Open(path);
}

void MaterialTable::SetStampDate(int year, int month, int day) {
    stampYear_ = year;
    stampMonth_ = month;
    stampDay_ = day;
    if (handle_ != nullptr) DBFSetLastModifiedDate(db(handle_), year - 1900, month, day);
}

void MaterialTable::rebuildRows() {
    rows_.clear();
    const int n = DBFGetRecordCount(db(handle_));
    for (int i = 0; i < n; ++i) {
        if (!DBFIsRecordDeleted(db(handle_), i)) rows_.push_back(i);
    }
}

int MaterialTable::FieldCount() const {
    if (handle_ == nullptr) throw ETableError("Таблица материалов не открыта");
    return DBFGetFieldCount(db(handle_));
}

void MaterialTable::checkField(int field) const {
    if (field < 0 || field >= FieldCount()) throw EListError(field);
}

std::string MaterialTable::FieldName(int field) const {
    checkField(field);
    return DecodeText(fieldNameOf(db(handle_), field), codePage_);
}

bool MaterialTable::IsNumericField(int field) const {
    checkField(field);
    const char type = DBFGetNativeFieldType(db(handle_), field);
    return type == 'N' || type == 'F';
}

int MaterialTable::FieldWidth(int field) const {
    checkField(field);
    int width = 0;
    DBFGetFieldInfo(db(handle_), field, nullptr, &width, nullptr);
    return width;
}

int MaterialTable::RecordCount() const {
    if (handle_ == nullptr) throw ETableError("Таблица материалов не открыта");
    return static_cast<int>(rows_.size());
}

int MaterialTable::record(int row) const {
    if (row < 0 || row >= RecordCount()) throw EListError(row);
    return rows_[static_cast<std::size_t>(row)];
}

std::string MaterialTable::Text(int row, int field) const {
    const int rec = record(row);
    checkField(field);
    // The record's own bytes: shapelib's string reading would also cut leading blanks, which
    // count in a grade's name.
    const char* raw = DBFReadTuple(db(handle_), rec);
    if (raw == nullptr) throw ETableError("Не удается прочитать таблицу материалов " + path_);
    const std::string bytes(raw + db(handle_)->panFieldOffset[field],
                            static_cast<std::size_t>(db(handle_)->panFieldSize[field]));
    return DecodeText(trimmed(bytes, IsNumericField(field)), codePage_);
}

double MaterialTable::Number(int row, int field) const {
    const int rec = record(row);
    if (IsNumericField(field)) {
        CLocaleScope cLocaleScope;
        return DBFReadDoubleAttribute(db(handle_), rec, field);
    }
    const std::string text = Text(row, field);
    if (text.empty()) return 0.0;
    return static_cast<double>(StrToFloat(text, '.'));
}

int MaterialTable::Locate(const std::string& grade) const {
    const int n = RecordCount();
    for (int row = 0; row < n; ++row) {
        if (Text(row, 0) == grade) return row;
    }
    return -1;
}

void MaterialTable::checkWritable() const {
    if (handle_ == nullptr) throw ETableError("Таблица материалов не открыта");
    if (readOnly_) {
        throw ETableError("Таблица материалов " + path_ + " открыта только для чтения");
    }
}

std::string MaterialTable::encodeForField(int field, const std::string& text, char decimalSeparator,
                                          bool& isNumber, double& number) const {
    checkField(field);
    const int width = FieldWidth(field);
    const std::string name = FieldName(field);
    isNumber = false;
    number = 0.0;
    if (IsNumericField(field)) {
        const std::string value = trimmed(text, /*leading=*/true);
        if (value.empty()) return {};
        number = static_cast<double>(StrToFloat(value, decimalSeparator));
        int decimals = 0;
        DBFGetFieldInfo(db(handle_), field, nullptr, nullptr, &decimals);
        char buffer[512];
        int length = 0;
        {
            CLocaleScope cLocaleScope;
            length = std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, number);
        }
        if (length < 0 || length > width) {
            throw ETableError("Число " + value + " не помещается в поле «" + name + "» (не более " +
                              std::to_string(width) + " знаков)");
        }
        isNumber = true;
        return buffer;
    }
    std::string bytes = EncodeText(text, codePage_);
    if (bytes.find('\0') != std::string::npos) {
        throw ETableError("Текст для поля «" + name + "» содержит нулевой знак");
    }
    if (static_cast<int>(bytes.size()) > width) {
        throw ETableError("Текст «" + text + "» не помещается в поле «" + name + "» (не более " +
                          std::to_string(width) + " знаков)");
    }
    return bytes;
}

void MaterialTable::CheckText(int field, const std::string& text, char decimalSeparator) const {
    checkWritable();
    bool isNumber = false;
    double number = 0.0;
    (void)encodeForField(field, text, decimalSeparator, isNumber, number);
}

void MaterialTable::flush() {
    CLocaleScope cLocaleScope;
    DBFUpdateHeader(db(handle_));
    if (writeFailed) {
        writeFailed = false;
        throw ETableError("Ошибка записи в таблицу материалов " + path_);
    }
}

void MaterialTable::SetText(int row, int field, const std::string& text, char decimalSeparator) {
    checkWritable();
    const int rec = record(row);
    bool isNumber = false;
    double number = 0.0;
    const std::string bytes = encodeForField(field, text, decimalSeparator, isNumber, number);
    writeFailed = false;
    int ok = 0;
    {
        CLocaleScope cLocaleScope;
        if (isNumber) {
            ok = DBFWriteDoubleAttribute(db(handle_), rec, field, number);
        } else if (DBFGetNativeFieldType(db(handle_), field) == 'C') {
            ok = DBFWriteStringAttribute(db(handle_), rec, field, bytes.c_str());
        } else {
            // Blank numbers and fields of other types (date, logical): the bytes as they are.
            ok = DBFWriteAttributeDirectly(db(handle_), rec, field, bytesOf(bytes));
        }
    }
    if (!ok) throw ETableError("Ошибка записи в таблицу материалов " + path_);
    flush();
}

void MaterialTable::SetNumber(int row, int field, double value) {
    checkWritable();
    if (!IsNumericField(field)) {
        throw ETableError("Поле «" + FieldName(field) + "» таблицы материалов не числовое");
    }
    char buffer[64];
    {
        CLocaleScope cLocaleScope;
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
    }
    SetText(row, field, buffer, '.');
}

int MaterialTable::AppendBlank() {
    checkWritable();
    const int rec = DBFGetRecordCount(db(handle_));
    writeFailed = false;
    int ok = 0;
    {
        CLocaleScope cLocaleScope;
        ok = DBFWriteAttributeDirectly(db(handle_), rec, 0, bytesOf(std::string()));
    }
    if (!ok) throw ETableError("Ошибка записи в таблицу материалов " + path_);
    rows_.push_back(rec);
    flush();
    return static_cast<int>(rows_.size()) - 1;
}

void MaterialTable::Delete(int row) {
    checkWritable();
    const int rec = record(row);
    writeFailed = false;
    if (!DBFMarkRecordDeleted(db(handle_), rec, 1)) {
        throw ETableError("Ошибка записи в таблицу материалов " + path_);
    }
    rows_.erase(rows_.begin() + row);
    flush();
}

// ---- creating and finding the table -----------------------------------------------------------

void CreateMaterialTable(const std::string& path, CodePage page,
                         const MaterialTableLayout& layout) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path cpg = path;
    cpg.replace_extension(".cpg");
    fs::remove(cpg, ec);
    fs::remove(path, ec);
    const char* codePage = page == CodePage::Cp866    ? "LDID/38"   // 0x26
                           : page == CodePage::Cp1251 ? "LDID/201"  // 0xC9
                                                      : "UTF-8";    // a .cpg file
    SAHooks hooks = tableHooks();
    CLocaleScope cLocaleScope;
    writeFailed = false;
    DBFHandle h = DBFCreateLL(path.c_str(), codePage, &hooks);
    if (h == nullptr) throw ETableError("Не удается создать таблицу материалов " + path);
    stampToday(h);
    const bool fieldsOk = DBFAddField(h, "Marka", FTString, layout.gradeWidth, 0) >= 0 &&
                          DBFAddField(h, layout.modulusName.c_str(), FTDouble, layout.modulusWidth,
                                      layout.modulusDecimals) >= 0;
    DBFClose(h);
    if (!fieldsOk || writeFailed) {
        writeFailed = false;
        throw ETableError("Не удается создать таблицу материалов " + path);
    }
}

}  // namespace kordel
