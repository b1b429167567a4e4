// What an independent reader of a dBASE table sees: shapelib opened anew on the file, deleted
// records included. The tests' check that a change reached the disk (and nothing else did).
#pragma once

#include <shapefil.h>

#include <string>
#include <vector>

namespace kordel::test {

struct DbfRecord {
    bool deleted;
    std::string grade;    // bytes of field 0, trailing blanks cut
    std::string modulus;  // bytes of field 1, blanks cut
};

/// The records of the table at `path`; none when it cannot be opened.
inline std::vector<DbfRecord> dbfRecords(const std::string& path) {
    std::vector<DbfRecord> out;
    DBFHandle h = DBFOpen(path.c_str(), "rb");
    if (h == nullptr) return out;
    for (int i = 0; i < DBFGetRecordCount(h); ++i) {
        const char* rec = DBFReadTuple(h, i);
        if (rec == nullptr) break;
        std::string grade(rec + h->panFieldOffset[0], static_cast<std::size_t>(h->panFieldSize[0]));
        std::string modulus(rec + h->panFieldOffset[1],
                            static_cast<std::size_t>(h->panFieldSize[1]));
        while (!grade.empty() && grade.back() == ' ') grade.pop_back();
        modulus.erase(0, modulus.find_first_not_of(' '));
        while (!modulus.empty() && modulus.back() == ' ') modulus.pop_back();
        out.push_back({rec[0] == '*', grade, modulus});
    }
    DBFClose(h);
    return out;
}

}  // namespace kordel::test
