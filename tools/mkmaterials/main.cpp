// mkmaterials SOURCE.csv OUTPUT.dbf: builds the shipped materials table from its readable source.
// The source is UTF-8 text: '#' lines are comments, the first other line names the two fields
// ("Marka;ModulUpr"), each further line is "grade;modulus" with the modulus in N/mm² (point as
// decimal separator). The table gets the names in cp866, marked by its language driver byte.
#include "files/MaterialTable.h"
#include "model/Errors.h"
#include "model/Numbers.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The date in the table's header. It is fixed, not today's, so that the same source always
// gives the same bytes (the tests compare the committed table with a fresh build).
constexpr int kStampYear = 2026;
constexpr int kStampMonth = 12;
constexpr int kStampDay = 18;

// Field sizes: grade names of up to 20 characters; moduli up to 999999999.99 N/mm².
constexpr int kGradeWidth = 20;
constexpr int kModulusWidth = 12;
constexpr int kModulusDecimals = 2;

struct Grade {
    std::string name;
    std::string modulus;  // as written in the source
};

std::string stripped(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
    return s.substr(b);
}

bool split(const std::string& line, std::string& first, std::string& second) {
    const std::size_t sep = line.find(';');
    if (sep == std::string::npos || line.find(';', sep + 1) != std::string::npos) return false;
    first = stripped(line.substr(0, sep));
    second = stripped(line.substr(sep + 1));
    return !first.empty() && !second.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkmaterials SOURCE.csv OUTPUT.dbf\n");
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mkmaterials: cannot read %s\n", source.c_str());
        return 1;
    }
    std::string gradeField, modulusField;
    std::vector<Grade> grades;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a BOM
        line = stripped(line);
        if (line.empty() || line[0] == '#') continue;
        std::string a, b;
        if (!split(line, a, b)) {
            std::fprintf(stderr, "%s:%d: expected \"grade;modulus\"\n", source.c_str(), lineNo);
            return 1;
        }
        if (gradeField.empty()) {
            gradeField = a;
            modulusField = b;
            if (gradeField != "Marka") {
                std::fprintf(stderr, "%s:%d: the first field must be named Marka\n", source.c_str(),
                             lineNo);
                return 1;
            }
            continue;
        }
        long double value = 0;
        if (!kordel::tryStrToFloat(b, '.', value) || value <= 0) {
            std::fprintf(stderr, "%s:%d: modulus \"%s\" is not a positive number\n", source.c_str(),
                         lineNo, b.c_str());
            return 1;
        }
        grades.push_back({a, b});
    }
    if (gradeField.empty()) {
        std::fprintf(stderr, "%s: no field names\n", source.c_str());
        return 1;
    }

    // Built beside the output and moved over it only when complete.
    const std::string temporary = output + ".new.dbf";
    try {
        kordel::createMaterialTable(temporary, kordel::CodePage::Cp866,
                                    {kGradeWidth, modulusField, kModulusWidth, kModulusDecimals});
        kordel::MaterialTable table;
        table.setStampDate(kStampYear, kStampMonth, kStampDay);
        table.open(temporary);
        for (const Grade& g : grades) {
            const int row = table.appendBlank();
            table.setText(row, 0, g.name);
            table.setText(row, 1, g.modulus, '.');
        }
        table.close();
        std::filesystem::rename(temporary, output);
    } catch (const std::exception& e) {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        std::fprintf(stderr, "mkmaterials: %s\n", e.what());
        return 1;
    }
    std::printf("%s: %zu grades\n", output.c_str(), grades.size());
    return 0;
}
