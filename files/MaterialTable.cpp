// The materials table over shapelib's DBF functions: names in the table's code page, numbers by
// the table's own rule whatever the locale, deleted records skipped. shapelib works on the file's
// bytes in memory; every change is made to the file as it is on the disk now, under a lock, and
// put in its place whole (a copy beside it, synced, renamed over it), so the table is never
// damaged and two programs never lose each other's records.
#include "files/MaterialTable.h"

#include "files/ReplaceFile.h"
#include "files/SystemErrors.h"
#include "model/Errors.h"
#include "model/Numbers.h"
#include "model/Real48.h"

#include <fcntl.h>
#include <locale.h>  // newlocale, uselocale: the per-thread C locale around shapelib's calls
#include <shapefil.h>
#include <strings.h>  // strcasecmp: dBASE field names in either case
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <new>
#include <thread>

namespace kordel {

// The files shapelib sees: the table's bytes (and its .cpg, when it has one) under fixed names.
struct TableImage {
    std::map<std::string, std::string> files;
};

namespace {

// The names shapelib opens inside a TableImage: it adds ".dbf" and ".cpg" to the base name.
constexpr const char* kImageBase = "table";
constexpr const char* kImageTable = "table.dbf";
constexpr const char* kImageCpg = "table.cpg";

// How long a change waits for another program's change of the same table to finish. Each takes
// milliseconds; a lock held longer belongs to a program that hangs, and waiting for it would
// hang this one too.
constexpr std::chrono::seconds kLockWait{10};

std::string trimmed(const std::string& s, bool leading) {
    std::size_t end = s.size();
    while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
    std::size_t begin = 0;
    if (leading) {
        while (begin < end && s[begin] == ' ') ++begin;
    }
    return s.substr(begin, end - begin);
}

// ---- the C locale around shapelib: it formats numbers with the C library, which follows
// LC_NUMERIC (a Russian locale would write "206000,00").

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

// ---- shapelib's file hooks over a TableImage: names resolve in the image that is current on this
// thread while a table is opened or created; an open file is a position in one of its strings.

thread_local TableImage* currentImage = nullptr;
thread_local bool memoryFailed = false;  // a write that found no memory: the change is refused

struct MemoryFile {
    std::string* bytes;
    std::size_t pos = 0;
};

MemoryFile* fileOf(SAFile f) { return reinterpret_cast<MemoryFile*>(f); }

SAFile memoryOpen(const char* name, const char* access) {
    if (currentImage == nullptr) return nullptr;
    const bool writes = std::strchr(access, 'w') != nullptr;
    auto it = currentImage->files.find(name);
    try {
        if (it == currentImage->files.end()) {
            if (!writes) return nullptr;  // the names shapelib merely tries (".DBF", ".cpg")
            it = currentImage->files.emplace(name, std::string()).first;
        } else if (writes) {
            it->second.clear();
        }
        return reinterpret_cast<SAFile>(new MemoryFile{&it->second});
    } catch (const std::bad_alloc&) {
        memoryFailed = true;
        return nullptr;
    }
}

SAOffset memoryRead(void* p, SAOffset size, SAOffset count, SAFile f) {
    // As fread: what there is is copied, a last partial item too; the count is of whole ones.
    MemoryFile& m = *fileOf(f);
    if (size == 0 || m.pos >= m.bytes->size()) return 0;
    const std::size_t n = std::min<std::size_t>(size * count, m.bytes->size() - m.pos);
    std::memcpy(p, m.bytes->data() + m.pos, n);
    m.pos += n;
    return n / size;
}

SAOffset memoryWrite(void* p, SAOffset size, SAOffset count, SAFile f) {
    MemoryFile& m = *fileOf(f);
    const std::size_t n = size * count;
    try {
        if (m.bytes->size() < m.pos + n) m.bytes->resize(m.pos + n);
    } catch (const std::bad_alloc&) {
        memoryFailed = true;
        return 0;
    }
    std::memcpy(m.bytes->data() + m.pos, p, n);
    m.pos += n;
    return count;
}

SAOffset memorySeek(SAFile f, SAOffset offset, int whence) {
    MemoryFile& m = *fileOf(f);
    const SAOffset base = whence == SEEK_END ? m.bytes->size() : whence == SEEK_CUR ? m.pos : 0;
    m.pos = base + offset;
    return 0;
}

SAOffset memoryTell(SAFile f) { return fileOf(f)->pos; }

int memoryFlush(SAFile) { return 0; }

int memoryClose(SAFile f) {
    delete fileOf(f);
    return 0;
}

int memoryRemove(const char* name) {
    if (currentImage != nullptr) currentImage->files.erase(name);
    return 0;
}

double cAtof(const char* text) { return strtod_l(text, nullptr, cLocale()); }

void quietError(const char*) {}

SAHooks imageHooks() {
    SAHooks h{};
    h.FOpen = memoryOpen;
    h.FRead = memoryRead;
    h.FWrite = memoryWrite;
    h.FSeek = memorySeek;
    h.FTell = memoryTell;
    h.FFlush = memoryFlush;
    h.FClose = memoryClose;
    h.Remove = memoryRemove;
    h.Error = quietError;
    h.Atof = cAtof;
    return h;
}

// shapelib's handle over the table of `image` ("rb" or "rb+"); null when it is no dBASE table.
DBFHandle openImage(TableImage& image, const char* access) {
    SAHooks hooks = imageHooks();
    CLocaleScope cLocaleScope;
    currentImage = &image;
    DBFHandle h = DBFOpenLL(kImageTable, access, &hooks);
    currentImage = nullptr;
    return h;
}

void closeHandle(DBFHandle h) {
    CLocaleScope cLocaleScope;
    DBFClose(h);
}

DBFHandle db(void* handle) { return static_cast<DBFHandle>(handle); }

// shapelib takes the bytes to write as a non-const pointer but only reads them.
void* bytesOf(const std::string& s) { return const_cast<char*>(s.c_str()); }

std::string fieldNameOf(DBFHandle h, int field) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(h, field, name, nullptr, nullptr);
    return name;
}

// ---- the file on the disk ----------------------------------------------------------------------

std::string notOpened(const std::string& path, const std::string& reason) {
    return text(Msg::TableNotOpened, {path, reason});
}

std::string notOpened(const std::string& path, int err) {
    return notOpened(path, systemErrorText(err));
}

// The whole content of the open file `fd`.
std::string readAll(int fd, const std::string& path) {
    std::string bytes;
    try {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            bytes.reserve(static_cast<std::size_t>(st.st_size));
        }
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw ETableError(notOpened(path, errno));
            if (n == 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        throw ETableError(notOpened(path, ENOMEM));
    }
    return bytes;
}

// The .cpg file beside the table, if it has one (the same base name, either case of extension).
std::string cpgBeside(const std::string& file, bool& found) {
    found = false;
    for (const char* extension : {".cpg", ".CPG"}) {
        std::filesystem::path cpg = file;
        cpg.replace_extension(extension);
        const int fd = ::open(cpg.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < 4096;
        std::string text = regular ? readAll(fd, cpg.string()) : std::string();
        ::close(fd);
        if (regular) {
            found = true;
            return text;
        }
    }
    return {};
}

std::uint32_t littleEndian(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

std::string damaged(const std::string& path, const std::string& why) {
    return text(Msg::TableDamaged, {path, why});
}

std::string notATable(const std::string& path) { return text(Msg::TableNotATable, {path}); }

// The header's promises checked against the file's size before anything reads a record: the
// count of records, the header's and the record's lengths (a count of 2^31 - 1 in a file of a
// few hundred bytes would otherwise be read record by record for minutes).
void checkHeader(const std::string& bytes, const std::string& path) {
    constexpr std::uint64_t kFileHeader = 32, kFieldDescriptor = 32;
    if (bytes.size() < kFileHeader) throw ETableError(notATable(path));
    const std::uint64_t size = bytes.size();
    const std::uint64_t records = littleEndian(bytes, 4, 4);
    const std::uint64_t headerLength = littleEndian(bytes, 8, 2);
    const std::uint64_t recordLength = littleEndian(bytes, 10, 2);
    if (headerLength < kFileHeader + 1 || headerLength > size) {
        throw ETableError(damaged(path, text(Msg::TableHeaderVsFile, {std::to_string(headerLength),
                                                                      std::to_string(size)})));
    }
    // The field descriptors run up to their terminator (0x0D), and the header is exactly that
    // long: 32 bytes of its own, 32 a field, and the terminator. The records start where the
    // header length says, so a length one byte off would shift every grade name silently.
    std::uint64_t fields = 0;
    std::uint64_t fieldBytes = 1;  // the deletion mark before the fields
    std::uint64_t at = kFileHeader;
    for (; at < size && bytes[at] != '\x0D'; at += kFieldDescriptor, ++fields) {
        if (at + kFieldDescriptor > size) break;
        fieldBytes += static_cast<unsigned char>(bytes[at + 16]);
    }
    if (at >= size || bytes[at] != '\x0D') {
        throw ETableError(damaged(path, text(Msg::TableFieldsUnterminated)));
    }
    const std::uint64_t expected = kFileHeader + kFieldDescriptor * fields + 1;
    if (headerLength != expected) {
        throw ETableError(
            damaged(path, text(Msg::TableHeaderVsFields,
                               {std::to_string(headerLength), std::to_string(expected)})));
    }
    if (fieldBytes > recordLength) {
        throw ETableError(
            damaged(path, text(Msg::TableFieldsVsRecord,
                               {std::to_string(fieldBytes), std::to_string(recordLength)})));
    }
    if (records * recordLength > size - headerLength) {
        throw ETableError(damaged(path, text(Msg::TableRecordsVsFile,
                                             {std::to_string(records), std::to_string(recordLength),
                                              std::to_string(size)})));
    }
}

// The fields as shapelib reads them must lie inside the record.
void checkFields(DBFHandle h, const std::string& path) {
    for (int i = 0; i < h->nFields; ++i) {
        if (h->panFieldSize[i] < 0 || h->panFieldOffset[i] < 1 ||
            h->panFieldOffset[i] + h->panFieldSize[i] > h->nRecordLength) {
            throw ETableError(
                damaged(path, text(Msg::TableFieldOutsideRecord,
                                   {std::to_string(i + 1), std::to_string(h->nRecordLength)})));
        }
    }
}

// A number by the table's own rule: blanks around it, an optional sign, digits with at most one
// point, and an exponent (F fields write one); nothing else, so "1,5e5" or "*****" (dBASE's mark
// of a number that did not fit) is no number rather than the 1 or 0 the C library would read.
bool readTableNumber(const std::string& text, double& value) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto digits = [&] {
        const std::size_t start = i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
        return i - start;
    };
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < n && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    if (i != n) return false;
    value = strtod_l(text.c_str(), nullptr, cLocale());
    return true;
}

// The first control character of a UTF-8 text (C0, DEL, or C1 as U+0080 to U+009F), -1 when it
// has none: a grade name with one would act on a terminal or break a line where it is shown.
// The NUL (0) has a refusal of its own.
int firstControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) return c;
        if (c == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return next;
        }
    }
    return -1;
}

void stampDate(DBFHandle h, int year, int month, int day) {
    if (year != 0) {
        DBFSetLastModifiedDate(h, year - 1900, month, day);
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DBFSetLastModifiedDate(h, local.tm_year, local.tm_mon + 1, local.tm_mday);
}

std::string writeError(const std::string& path, const ReplaceResult& r) {
    Msg what = Msg::Plain;
    switch (r.step) {
        case ReplaceStep::Create:
            what = Msg::TableStepCreate;
            break;
        case ReplaceStep::Write:
            what = Msg::TableStepWrite;
            break;
        case ReplaceStep::Sync:
            what = Msg::TableStepSync;
            break;
        case ReplaceStep::Rename:
            what = Msg::TableStepRename;
            break;
        case ReplaceStep::SyncFolder:
            return text(Msg::TableFolderNotSynced, {path, systemErrorText(r.error)});
        case ReplaceStep::Check:
            if (r.found != 0) return text(Msg::TableWriteFailed, {path, notAFileText(r.found)});
            what = Msg::TableStepUnavailable;
            break;
    }
    return text(Msg::TableWriteStepFailed, {path, text(what), systemErrorText(r.error)});
}

// An exclusive lock on the table file for one change, held while the file is read back, the
// change applied and the result put in its place. The lock is on the file that has the table's
// name when it is taken: a program that waited on a file since replaced locks the new one.
class TableLock {
public:
    TableLock(const std::string& file, const std::string& shownPath) {
        const auto deadline = std::chrono::steady_clock::now() + kLockWait;
        for (;;) {
            fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd_ < 0) throw ETableError(notOpened(shownPath, errno));
            while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
                if (errno != EWOULDBLOCK && errno != EINTR) {
                    const int err = errno;
                    ::close(fd_);
                    throw ETableError(notOpened(shownPath, err));
                }
                if (std::chrono::steady_clock::now() > deadline) {
                    ::close(fd_);
                    throw ETableError(text(Msg::TableLocked, {shownPath}));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            struct stat locked {
            }, named{};
            if (::fstat(fd_, &locked) == 0 && ::stat(file.c_str(), &named) == 0 &&
                locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
                mode_ = locked.st_mode;
                return;
            }
            ::close(fd_);  // replaced while this program waited: lock the file there now
        }
    }
    ~TableLock() { ::close(fd_); }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

    int fd() const { return fd_; }
    mode_t mode() const { return mode_; }

private:
    int fd_ = -1;
    mode_t mode_ = 0644;
};

}  // namespace

// ---- the table --------------------------------------------------------------------------------

MaterialTable::MaterialTable() = default;

MaterialTable::~MaterialTable() {
    try {
        this->close();
    } catch (...) {
        // A destructor must not throw; close() reports nothing anyway.
    }
}

void MaterialTable::open(const std::string& path) {
    if (handle_ != nullptr) return;
    // Only a regular file is a table: a pipe would block the reading, a device never end it.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) throw ETableError(kordel::text(Msg::TableNotFound, {path}));
        throw ETableError(notOpened(path, errno));
    }
    if (!S_ISREG(st.st_mode)) throw ETableError(notOpened(path, notAFileText(st.st_mode)));
    // Changes replace the file that a link points to, not the link.
    std::string file;
    if (const int err = followLinks(path, file); err != 0) throw ETableError(notOpened(path, err));
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw ETableError(notOpened(path, errno));
    auto image = std::make_unique<TableImage>();
    try {
        image->files[kImageTable] = readAll(fd, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    bool hasCpg = false;
    std::string cpg = cpgBeside(file, hasCpg);
    if (hasCpg) image->files[kImageCpg] = std::move(cpg);

    checkHeader(image->files[kImageTable], path);
    DBFHandle h = openImage(*image, "rb");
    if (h == nullptr) throw ETableError(notATable(path));
    try {
        checkFields(h, path);
        if (DBFGetFieldCount(h) < 2) {
            throw ETableError(kordel::text(Msg::TableNeedsTwoFields));
        }
        const char type = DBFGetNativeFieldType(h, 1);
        if (type != 'N' && type != 'F') {
            throw ETableError(kordel::text(Msg::TableModulusNotNumeric));
        }
    } catch (...) {
        closeHandle(h);
        throw;
    }
    CodePage page = CodePage::Cp1251;
    if (const char* cp = DBFGetCodePage(h); cp != nullptr) {
        const std::string name = cp;
        page = name.rfind("LDID/", 0) == 0 ? codePageOfLanguageDriver(std::atoi(cp + 5))
                                           : codePageOfCpg(name);
    }
    // A change writes a new file beside the table: both the file and its folder must be writable.
    const std::string folder = std::filesystem::path(file).parent_path().string();
    const bool readOnly = ::access(file.c_str(), W_OK) != 0 ||
                          ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0;
    handle_ = h;
    image_ = std::move(image);
    path_ = path;
    file_ = file;
    readOnly_ = readOnly;
    codePage_ = page;
    rebuildRows();
}

void MaterialTable::close() {
    if (handle_ == nullptr) return;
    closeHandle(db(handle_));
    handle_ = nullptr;
    image_.reset();
    path_.clear();
    file_.clear();
    rows_.clear();
    readOnly_ = false;
}

void MaterialTable::reread() {
    if (handle_ == nullptr) throw ETableError(kordel::text(Msg::TableNotOpen));
    const std::string path = path_;
    this->close();
    this->open(path);
}

void MaterialTable::setStampDate(int year, int month, int day) {
    stampYear_ = year;
    stampMonth_ = month;
    stampDay_ = day;
}

void MaterialTable::rebuildRows() {
    rows_.clear();
    const int n = DBFGetRecordCount(db(handle_));
    for (int i = 0; i < n; ++i) {
        if (!DBFIsRecordDeleted(db(handle_), i)) rows_.push_back(i);
    }
}

int MaterialTable::fieldCount() const {
    if (handle_ == nullptr) throw ETableError(kordel::text(Msg::TableNotOpen));
    return DBFGetFieldCount(db(handle_));
}

void MaterialTable::checkField(int field) const {
    if (field < 0 || field >= fieldCount()) throw EListError(field);
}

std::string MaterialTable::fieldName(int field) const {
    checkField(field);
    return decodeText(fieldNameOf(db(handle_), field), codePage_);
}

bool MaterialTable::isNumericField(int field) const {
    checkField(field);
    const char type = DBFGetNativeFieldType(db(handle_), field);
    return type == 'N' || type == 'F';
}

int MaterialTable::fieldWidth(int field) const {
    checkField(field);
    int width = 0;
    DBFGetFieldInfo(db(handle_), field, nullptr, &width, nullptr);
    return width;
}

int MaterialTable::recordCount() const {
    if (handle_ == nullptr) throw ETableError(kordel::text(Msg::TableNotOpen));
    return static_cast<int>(rows_.size());
}

int MaterialTable::record(int row) const {
    if (row < 0 || row >= recordCount()) throw EListError(row);
    return rows_[static_cast<std::size_t>(row)];
}

std::string MaterialTable::text(int row, int field) const {
    const int rec = record(row);
    checkField(field);
    // The record's own bytes: shapelib's string reading would also cut leading blanks, which
    // count in a grade's name.
    const char* raw = DBFReadTuple(db(handle_), rec);
    if (raw == nullptr) throw ETableError(kordel::text(Msg::TableCannotRead, {path_}));
    const std::string bytes(raw + db(handle_)->panFieldOffset[field],
                            static_cast<std::size_t>(db(handle_)->panFieldSize[field]));
    return decodeText(trimmed(bytes, isNumericField(field)), codePage_);
}

double MaterialTable::number(int row, int field) const {
    const std::string text = this->text(row, field);
    if (text.empty()) return 0.0;
    if (!isNumericField(field)) return static_cast<double>(strToFloat(text, '.'));
    double value = 0.0;
    if (!readTableNumber(text, value)) {
        throw ETableError(
            kordel::text(Msg::TableFieldNotANumber, {inRecord(row), fieldName(field), text}));
    }
    if (!std::isfinite(value)) {
        throw ETableError(
            kordel::text(Msg::TableFieldOutOfRange, {inRecord(row), fieldName(field), text}));
    }
    return value;
}

double MaterialTable::modulus(int row) const {
    const double value = this->number(row, 1);
    // The model holds the modulus as a six-byte real: a larger one is refused here, where the
    // table and the record can still be named.
    try {
        (void)Real48(static_cast<long double>(value));
    } catch (const EMathError&) {
        throw ETableError(
            kordel::text(Msg::TableModulusOutOfRange, {inRecord(row), this->text(row, 1)}));
    }
    return value;
}

bool MaterialTable::hasValue(int row, int field) const { return !this->text(row, field).empty(); }

std::string MaterialTable::inRecord(int row) const {
    return kordel::text(Msg::TableInRecord,
                        {std::to_string(record(row) + 1), this->text(row, 0), path_});
}

int MaterialTable::locate(const std::string& grade) const {
    const int n = recordCount();
    for (int row = 0; row < n; ++row) {
        if (this->text(row, 0) == grade) return row;
    }
    return -1;
}

void MaterialTable::checkWritable() const {
    if (handle_ == nullptr) throw ETableError(kordel::text(Msg::TableNotOpen));
    if (readOnly_) {
        throw ETableError(kordel::text(Msg::TableReadOnly, {path_}));
    }
}

std::string MaterialTable::encodeForField(int field, const std::string& text, char decimalSeparator,
                                          bool& isNumber, double& number) const {
    checkField(field);
    const int width = fieldWidth(field);
    const std::string name = fieldName(field);
    isNumber = false;
    number = 0.0;
    if (isNumericField(field)) {
        const std::string value = trimmed(text, /*leading=*/true);
        if (value.empty()) return {};
        number = static_cast<double>(strToFloat(value, decimalSeparator));
        if (field == 1 && !(number > 0.0)) {
            throw ETableError(kordel::text(Msg::TableModulusNotPositive, {value}));
        }
        int decimals = 0;
        DBFGetFieldInfo(db(handle_), field, nullptr, nullptr, &decimals);
        char buffer[512];
        int length = 0;
        {
            CLocaleScope cLocaleScope;
            length = std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, number);
        }
        if (length < 0 || length > width) {
            throw ETableError(
                kordel::text(Msg::TableNumberTooWide, {value, name, std::to_string(width)}));
        }
        isNumber = true;
        return buffer;
    }
    if (const int control = firstControl(text); control > 0) {
        char code[16];
        std::snprintf(code, sizeof code, "%02X", static_cast<unsigned>(control));
        throw ETableError(kordel::text(Msg::TableControlCharacter, {name, code}));
    }
    std::string bytes = encodeText(text, codePage_);
    if (bytes.find('\0') != std::string::npos) {
        throw ETableError(kordel::text(Msg::TableNulCharacter, {name}));
    }
    if (static_cast<int>(bytes.size()) > width) {
        throw ETableError(kordel::text(Msg::TableTextTooWide, {text, name, std::to_string(width)}));
    }
    return bytes;
}

void MaterialTable::checkText(int field, const std::string& text, char decimalSeparator) const {
    checkWritable();
    bool isNumber = false;
    double number = 0.0;
    (void)encodeForField(field, text, decimalSeparator, isNumber, number);
}

void MaterialTable::change(const std::function<void(void*)>& apply,
                           const std::function<void()>& applied) {
    checkWritable();
    const TableLock lock(file_, path_);
    auto next = std::make_unique<TableImage>();
    next->files = image_->files;  // the .cpg as read at opening
    std::string& bytes = next->files[kImageTable];
    bytes = readAll(lock.fd(), path_);
    checkHeader(bytes, path_);
    // The records this program shows keep their places only while the layout is the one it read
    // and no record went away (a table rebuilt or packed by another program).
    const std::string& mine = image_->files[kImageTable];
    const std::size_t headerLength = littleEndian(mine, 8, 2);
    if (littleEndian(bytes, 8, 4) != littleEndian(mine, 8, 4) ||
        bytes.compare(32, headerLength - 32, mine, 32, headerLength - 32) != 0 ||
        littleEndian(bytes, 4, 4) < littleEndian(mine, 4, 4)) {
        throw ETableError(kordel::text(Msg::TableRebuilt, {path_}));
    }

    memoryFailed = false;
    DBFHandle h = openImage(*next, "rb+");
    if (h == nullptr) throw ETableError(notATable(path_));
    try {
        CLocaleScope cLocaleScope;
        stampDate(h, stampYear_, stampMonth_, stampDay_);
        apply(h);
        DBFUpdateHeader(h);
    } catch (...) {
        closeHandle(h);
        throw;
    }
    closeHandle(h);
    if (memoryFailed) {
        memoryFailed = false;
        throw ETableError(kordel::text(Msg::TableWriteFailed, {path_, systemErrorText(ENOMEM)}));
    }

    ReplaceOptions options;
    options.keepMode = lock.mode() & 07777;
    const ReplaceResult result = replaceFileContents(file_, bytes.data(), bytes.size(), options);
    if (!result && result.step != ReplaceStep::SyncFolder) {
        throw ETableError(writeError(path_, result));
    }
    // The file now holds the change: this program reads what it wrote from here on.
    DBFHandle reader = openImage(*next, "rb");
    if (reader == nullptr) throw ETableError(notATable(path_));
    closeHandle(db(handle_));
    handle_ = reader;
    image_ = std::move(next);
    if (applied) applied();
    // Only the folder's sync failed: the change is in the file, but may not survive a crash.
    if (!result) throw ETableError(writeError(path_, result));
}

void MaterialTable::setText(int row, int field, const std::string& text, char decimalSeparator) {
    checkWritable();
    const int rec = record(row);
    bool isNumber = false;
    double number = 0.0;
    const std::string bytes = encodeForField(field, text, decimalSeparator, isNumber, number);
    change([&](void* handle) {
        DBFHandle h = db(handle);
        if (DBFIsRecordDeleted(h, rec)) {
            throw ETableError(
                kordel::text(Msg::TableRecordDeleted, {std::to_string(rec + 1), path_}));
        }
        int ok = 0;
        if (isNumber) {
            ok = DBFWriteDoubleAttribute(h, rec, field, number);
        } else if (DBFGetNativeFieldType(h, field) == 'C') {
            ok = DBFWriteStringAttribute(h, rec, field, bytes.c_str());
        } else {
            // Blank numbers and fields of other types (date, logical): the bytes as they are.
            ok = DBFWriteAttributeDirectly(h, rec, field, bytesOf(bytes));
        }
        if (!ok) throw ETableError(kordel::text(Msg::TableWriteError, {path_}));
    });
}

void MaterialTable::setNumber(int row, int field, double value) {
    checkWritable();
    if (!isNumericField(field)) {
        throw ETableError(kordel::text(Msg::TableFieldNotNumeric, {fieldName(field)}));
    }
    char buffer[64];
    {
        CLocaleScope cLocaleScope;
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
    }
    setText(row, field, buffer, '.');
}

void MaterialTable::addNumericField(const std::string& name, int width, int decimals) {
    checkWritable();
    if (name.empty() || name.size() > 10) {
        throw ETableError("Имя поля «" + name +
                          "» не годится для таблицы материалов (от 1 до 10 "
                          "знаков)");
    }
    for (int field = 0; field < fieldCount(); ++field) {
        if (strcasecmp(fieldName(field).c_str(), name.c_str()) == 0) {
            throw ETableError("Поле «" + name + "» в таблице материалов " + path_ + " уже есть");
        }
    }
    change([&](void* handle) {
        DBFHandle h = db(handle);
        const int field = DBFAddField(h, name.c_str(), FTDouble, width, decimals);
        if (field < 0) {
            throw ETableError("Поле «" + name + "» не добавлено в таблицу материалов " + path_);
        }
        // shapelib fills a new field with the asterisks of a null value, which dBASE programs
        // show as an overflow: a value not given is blank here, as in a record appended.
        const std::string blanks(static_cast<std::size_t>(width), ' ');
        for (int rec = 0; rec < DBFGetRecordCount(h); ++rec) {
            if (!DBFWriteAttributeDirectly(h, rec, field, bytesOf(blanks))) {
                throw ETableError("Ошибка записи в таблицу материалов " + path_);
            }
        }
    });
}

int MaterialTable::appendBlank() {
    checkWritable();
    int rec = -1;
    change(
        [&](void* handle) {
            DBFHandle h = db(handle);
            rec = DBFGetRecordCount(h);  // after the records other programs may have added
            if (!DBFWriteAttributeDirectly(h, rec, 0, bytesOf(std::string()))) {
                throw ETableError(kordel::text(Msg::TableWriteError, {path_}));
            }
        },
        [&] { rows_.push_back(rec); });
    return static_cast<int>(rows_.size()) - 1;
}

void MaterialTable::Delete(int row) {
    checkWritable();
    const int rec = record(row);
    change(
        [&](void* handle) {
            if (!DBFMarkRecordDeleted(db(handle), rec, 1)) {
                throw ETableError(kordel::text(Msg::TableWriteError, {path_}));
            }
        },
        [&] { rows_.erase(rows_.begin() + row); });
}

// ---- creating and finding the table -----------------------------------------------------------

void createMaterialTable(const std::string& path, CodePage page,
                         const MaterialTableLayout& layout) {
    namespace fs = std::filesystem;
    const char* codePage = page == CodePage::Cp866    ? "LDID/38"   // 0x26
                           : page == CodePage::Cp1251 ? "LDID/201"  // 0xC9
                                                      : "UTF-8";    // a .cpg file
    TableImage image;
    SAHooks hooks = imageHooks();
    bool fieldsOk = false;
    memoryFailed = false;
    {
        CLocaleScope cLocaleScope;
        currentImage = &image;
        DBFHandle h = DBFCreateLL(kImageBase, codePage, &hooks);
        currentImage = nullptr;
        if (h != nullptr) {
            stampDate(h, 0, 0, 0);
            fieldsOk = DBFAddField(h, "Marka", FTString, layout.gradeWidth, 0) >= 0 &&
                       DBFAddField(h, layout.modulusName.c_str(), FTDouble, layout.modulusWidth,
                                   layout.modulusDecimals) >= 0;
            DBFClose(h);
        }
    }
    fs::path cpg = path;
    cpg.replace_extension(".cpg");
    bool written = fieldsOk && !memoryFailed && image.files.count(kImageTable) != 0;
    if (written) {
        const std::string& table = image.files[kImageTable];
        written = static_cast<bool>(replaceFileContents(path, table.data(), table.size()));
    }
    if (written) {
        if (const auto it = image.files.find(kImageCpg); it != image.files.end()) {
            written = static_cast<bool>(
                replaceFileContents(cpg.string(), it->second.data(), it->second.size()));
        } else {
            std::error_code ec;
            fs::remove(cpg, ec);
        }
    }
    if (!written) {
        memoryFailed = false;
        throw ETableError(text(Msg::TableCannotCreate, {path}));
    }
}

}  // namespace kordel
