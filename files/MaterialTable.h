// The materials table: a dBASE file of steel grades (field 0 "Marka") and their moduli of
// elasticity in N/mm² (field 1), read and edited in place through shapelib. Plain C++, UTF-8 text.
#pragma once

#include "files/MaterialTableLocation.h"  // where the table is found

#include <functional>
#include <string>
#include <vector>

namespace kordel {

/// The code page that the names in a table are stored in.
enum class CodePage {
    Cp866,   // DOS Cyrillic: language driver 0x26 or 0x65, or a .cpg naming 866
    Cp1251,  // Windows Cyrillic: language driver 0x57 or 0xC9, a .cpg naming 1251, or unknown
    Utf8,    // a .cpg naming UTF-8
};

/// Short name of the code page for messages: "cp866", "cp1251", "UTF-8".
std::string CodePageName(CodePage page);

/// The code page of a table by its language driver byte (byte 29 of the header). Unknown drivers,
/// 0 included, give cp1251: the code page of the Russian Windows that such tables come from.
CodePage CodePageOfLanguageDriver(int languageDriver);

/// The code page named by a .cpg file's text ("866", "CP866", "IBM866", "1251", "windows-1251",
/// "UTF-8", case and blanks not counting); cp1251 for anything else.
CodePage CodePageOfCpg(const std::string& text);

/// UTF-8 text to bytes of `page`. Throws ETableError naming the first character the page cannot
/// hold (and for text that is not valid UTF-8).
std::string EncodeText(const std::string& utf8, CodePage page);

/// Bytes of `page` to UTF-8; a byte the page leaves undefined becomes U+FFFD.
std::string DecodeText(const std::string& bytes, CodePage page);

/// One dBASE table of grades, open from Open() to Close(). Rows are the records that are not
/// marked deleted, in physical order; every change is written to the file before the call returns.
/// Failures throw ETableError (a row outside the table: EListError; a number that is not one:
/// EConvertError), with nothing written.
/// Numbers are read and written in the C locale whatever LC_NUMERIC says.
class MaterialTable {
public:
    MaterialTable();
    ~MaterialTable();
    MaterialTable(const MaterialTable&) = delete;
    MaterialTable& operator=(const MaterialTable&) = delete;

    /// Opens the table at `path` for reading and writing (read only when the file is). Nothing
    /// happens when a table is open already. Refuses a file that is missing or not a dBASE table,
    /// one with fewer than two fields ("Таблица материалов должна содержать поля марки и модуля
    /// упругости") and one whose field 1 is not numeric (N or F).
    void Open(const std::string& path);
    /// Writes what is pending and closes the file; nothing happens when none is open.
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }
    /// True when the file could only be opened for reading; changes are refused then.
    bool IsReadOnly() const { return readOnly_; }
    /// The path given to Open() (empty while closed).
    const std::string& Path() const { return path_; }
    CodePage Encoding() const { return codePage_; }

    int FieldCount() const;
    std::string FieldName(int field) const;
    /// True for N and F fields, whose values are numbers.
    bool IsNumericField(int field) const;
    /// Width of the field in bytes (for a text field: in characters of the code page).
    int FieldWidth(int field) const;

    /// Records not marked deleted.
    int RecordCount() const;
    /// The field's text: a text field without its trailing blanks (leading blanks count), a
    /// numeric field as stored ("206000.00"; blank when it holds no value).
    std::string Text(int row, int field) const;
    /// The field as a number: N and F fields as stored (blank gives 0), a text field read with
    /// the point as decimal separator.
    double Number(int row, int field) const;
    std::string Grade(int row) const { return Text(row, 0); }
    double Modulus(int row) const { return Number(row, 1); }
    /// The first row, in table order, whose grade equals `grade` exactly (case and blanks
    /// counting); -1 when there is none.
    int Locate(const std::string& grade) const;

    /// Throws exactly what SetText would throw for this value, writing nothing.
    void CheckText(int field, const std::string& text, char decimalSeparator = '.') const;
    /// Writes `text` into the field: a numeric field takes a number written with
    /// `decimalSeparator` (blank text clears it), a text field the text in the table's code page.
    /// Refuses a text the code page cannot hold and a value wider than the field.
    void SetText(int row, int field, const std::string& text, char decimalSeparator = '.');
    /// Writes a number into a numeric field.
    void SetNumber(int row, int field, double value);
    /// Appends a record with every field blank; returns its row (the last).
    int AppendBlank();
    /// Marks the record deleted; it disappears from the rows (the file keeps it, marked).
    void Delete(int row);
    /// Closes and opens the file again, so that changes made by other programs are seen.
    void Reread();

    /// The date written into the header with each change; today's date unless set. The tool that
    /// builds the shipped table sets a fixed one, so that its output does not depend on the day.
    void SetStampDate(int year, int month, int day);

private:
    int record(int row) const;  // physical record of a row; EListError outside
    void checkField(int field) const;
    void checkWritable() const;
    std::string encodeForField(int field, const std::string& text, char decimalSeparator,
                               bool& isNumber, double& number) const;
    void flush();
    void rebuildRows();

    void* handle_ = nullptr;  // shapelib's DBFHandle, kept out of this header
    std::string path_;
    bool readOnly_ = false;
    CodePage codePage_ = CodePage::Cp1251;
    std::vector<int> rows_;  // physical record index of each visible row
    int stampYear_ = 0, stampMonth_ = 0, stampDay_ = 0;  // 0: today
};

/// Field layout of a new table: field 0 text of `gradeWidth` characters named "Marka", field 1
/// numeric (N) of `modulusWidth` with `modulusDecimals` decimals named `modulusName`.
struct MaterialTableLayout {
    int gradeWidth = 20;
    std::string modulusName = "ModulUpr";
    int modulusWidth = 12;
    int modulusDecimals = 2;
};

/// Creates an empty table at `path` (replacing a file there) whose names are stored in `page`:
/// cp866 and cp1251 are marked by the language driver byte (0x26, 0xC9), UTF-8 by a .cpg file.
/// Throws ETableError when the file cannot be created.
void CreateMaterialTable(const std::string& path, CodePage page,
                         const MaterialTableLayout& layout = {});

}  // namespace kordel
