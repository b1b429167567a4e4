// The materials table: a dBASE file of steel grades (field 0 "Marka") and their moduli of
// elasticity in N/mm² (field 1), read and edited through shapelib. Plain C++, UTF-8 text.
#pragma once

#include "files/CodePage.h"
#include "files/MaterialTableLocation.h"  // where the table is found

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kordel {

struct TableImage;

/// One dBASE table of grades, open from open() to close(). Rows are the records that are not
/// marked deleted, in physical order; every change is written to the file before the call returns.
/// Failures throw ETableError (a row outside the table: EListError; a number that is not one:
/// EConvertError), with nothing written.
/// Numbers are read and written by the table's own rule whatever LC_NUMERIC says.
///
/// The file is read whole at open() and reread(). A change is made to the file as it is on the
/// disk at that moment: under an exclusive lock (flock) on the table, the current file is read
/// back, the change applied to it and the result written to a new file beside the table, synced
/// and renamed over it. Two programs editing one table thus never lose each other's records, and
/// a failure at any step (a full disk included) is reported with the table left as it was.
/// Records another program added are shown after reread(); a change to a record another program
/// deleted, and any change once another program rebuilt the table, is refused until then.
class MaterialTable {
public:
    MaterialTable();
    ~MaterialTable();
    MaterialTable(const MaterialTable&) = delete;
    MaterialTable& operator=(const MaterialTable&) = delete;

    /// Opens the table at `path` for reading and writing (read only when the file or its folder
    /// is). Nothing happens when a table is open already. Refuses a file that is missing or not a
    /// dBASE table, one whose header does not fit the file's size (its count of records, its
    /// header length or its record length: "Таблица материалов повреждена"), one with fewer than
    /// two fields ("Таблица материалов должна содержать поля марки и модуля упругости") and one
    /// whose field 1 is not numeric (N or F).
    void open(const std::string& path);
    /// Closes the table (nothing is pending: every change is written when made); nothing happens
    /// when none is open.
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    /// True when the file could only be opened for reading; changes are refused then.
    bool isReadOnly() const { return readOnly_; }
    /// The path given to open() (empty while closed).
    const std::string& path() const { return path_; }
    CodePage encoding() const { return codePage_; }

    int fieldCount() const;
    std::string fieldName(int field) const;
    /// True for N and F fields, whose values are numbers.
    bool isNumericField(int field) const;
    /// Width of the field in bytes (for a text field: in characters of the code page).
    int fieldWidth(int field) const;

    /// Records not marked deleted.
    int recordCount() const;
    /// The field's text: a text field without its trailing blanks (leading blanks count), a
    /// numeric field as stored ("206000.00"; blank when it holds no value).
    std::string text(int row, int field) const;
    /// The field as a number: N and F fields as stored (blank gives 0; anything but blanks, a
    /// sign, digits with one point and an exponent is ETableError naming the record, so "1,5e5"
    /// is never read as 1, and so is a number beyond a double's range, "1e999"), a text field read
    /// with the point as decimal separator.
    double number(int row, int field) const;
    std::string grade(int row) const { return this->text(row, 0); }
    /// Field 1 as number() reads it; one beyond the six-byte real's range (1e39, 1e999) is
    /// ETableError naming the table and the record. A zero or negative modulus is returned as it
    /// is: the caller says what it means (hasValue() tells a blank field from a written zero).
    double modulus(int row) const;
    /// True when the field holds anything but blanks.
    bool hasValue(int row, int field) const;
    /// The first row, in table order, whose grade equals `grade` exactly (case and blanks
    /// counting); -1 when there is none.
    int locate(const std::string& grade) const;

    /// Throws exactly what setText would throw for this value, writing nothing.
    void checkText(int field, const std::string& text, char decimalSeparator = '.') const;
    /// Writes `text` into the field: a numeric field takes a number written with
    /// `decimalSeparator` (blank text clears it), a text field the text in the table's code page.
    /// Refuses a text the code page cannot hold, a value wider than the field, a control character
    /// in a text (C0, DEL, C1) and a modulus (field 1) that is not greater than zero.
    void setText(int row, int field, const std::string& text, char decimalSeparator = '.');
    /// Writes a number into a numeric field.
    void setNumber(int row, int field, double value);
    /// Appends a record with every field blank; returns its row (the last).
    int appendBlank();
    /// Adds a numeric field (N) named `name` of `width` with `decimals` after the last one, blank
    /// in every record, through the same safe replacement as any change. Refuses a name the table
    /// has already (whatever the letters' case) and one dBASE cannot hold (more than 10 letters).
    void addNumericField(const std::string& name, int width, int decimals);
    /// Marks the record deleted; it disappears from the rows (the file keeps it, marked).
    void Delete(int row);
    /// Closes and opens the file again, so that changes made by other programs are seen.
    void reread();

    /// The date written into the header with each change; today's date unless set. The tool that
    /// builds the shipped table sets a fixed one, so that its output does not depend on the day.
    void setStampDate(int year, int month, int day);

private:
    int record(int row) const;  // physical record of a row; EListError outside
    std::string inRecord(int row) const;  // "В записи N («grade») таблицы материалов PATH"
    void checkField(int field) const;
    void checkWritable() const;
    std::string encodeForField(int field, const std::string& text, char decimalSeparator,
                               bool& isNumber, double& number) const;
    // Applies `apply` (given shapelib's DBFHandle) to the file as it is now and replaces the
    // file; `applied` updates the rows once the file holds the change.
    void change(const std::function<void(void*)>& apply, const std::function<void()>& applied = {});
    void rebuildRows();

    void* handle_ = nullptr;  // shapelib's DBFHandle over image_, kept out of this header
    std::unique_ptr<TableImage> image_;  // the file's bytes as last read or written
    std::string path_;
    std::string file_;  // path_ with its links followed: the file a change replaces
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
void createMaterialTable(const std::string& path, CodePage page,
                         const MaterialTableLayout& layout = {});

}  // namespace kordel
