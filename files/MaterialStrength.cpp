// Reading the grades' strength fields of the materials table by their names.
#include "files/MaterialStrength.h"

#include <cctype>
#include <string>

namespace kordel {

namespace {

bool sameName(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

const std::array<StrengthField, kGradeValueCount>& strengthFields() {
    // Stresses to 0.01 N/mm² (the estimates of GOST 25.504-82 come out with two decimals), the
    // ratios to 0.001 as the formulas give them, the density to 1 kg/m³.
    static const std::array<StrengthField, kGradeValueCount> kFields = {{
        {GradeValue::SigmaV, "SigmaV", 9, 2},
        {GradeValue::SigmaT, "SigmaT", 9, 2},
        {GradeValue::SigmaM1, "SigmaM1", 9, 2},
        {GradeValue::TauM1, "TauM1", 9, 2},
        {GradeValue::PsiSigma, "PsiSigma", 6, 3},
        {GradeValue::PsiTau, "PsiTau", 6, 3},
        {GradeValue::Poisson, "Poisson", 6, 3},
        {GradeValue::Density, "Density", 6, 0},
    }};
    return kFields;
}

namespace {

// The field of a strength value, after the grade's name and its modulus; -1 when there is none.
int fieldOf(const MaterialTable& table, const StrengthField& f) {
    for (int field = 2; field < table.fieldCount(); ++field) {
        if (sameName(table.fieldName(field), f.name)) return field;
    }
    return -1;
}

}  // namespace

GradeStrengthRead readGradeStrength(const MaterialTable& table, int row) {
    GradeStrengthRead out;
    for (const StrengthField& f : strengthFields()) {
        const int found = fieldOf(table, f);
        if (found < 0 || blank(table.text(row, found))) {
            out.missing.push_back(f.value);
            continue;
        }
        out.data[f.value] = table.number(row, found);
    }
    return out;
}

void writeGradeStrength(MaterialTable& table, int row, const GradeStrength& data,
                        const std::vector<GradeValue>& values) {
    for (const GradeValue v : values) {
        const StrengthField& f = strengthFields()[static_cast<std::size_t>(v)];
        int field = fieldOf(table, f);
        if (field < 0) {
            table.addNumericField(f.name, f.width, f.decimals);
            field = table.fieldCount() - 1;
        }
        table.setNumber(row, field, data[v]);
    }
}

GradeStrength requireGradeStrength(const MaterialTable& table, int row) {
    GradeStrengthRead read = readGradeStrength(table, row);
    if (!read.complete()) {
        std::string names;
        for (GradeValue v : read.missing) {
            if (!names.empty()) names += ", ";
            names += gradeValueSymbol(v);
        }
        throw EStrengthError(Msg::StrengthGradeMissing, {table.grade(row), names});
    }
    return read.data;
}

}  // namespace kordel
