// The strength data of the grades in the materials table: further numeric fields after the
// grade's name and its modulus, found by their names. A table without them (every table the
// written program knows) works for everything else; the strength check then asks for the values.
#pragma once

#include "files/MaterialTable.h"
#include "model/StrengthData.h"

#include <array>
#include <vector>

namespace kordel {

/// A strength field of the table: its name, and its width and decimals in the shipped table.
struct StrengthField {
    GradeValue value;
    const char* name;
    int width;
    int decimals;
};

/// The eight fields in the order of GradeValue: SigmaV, SigmaT, SigmaM1, TauM1 (N/mm²), PsiSigma,
/// PsiTau, Poisson (dimensionless), Density (kg/m³).
const std::array<StrengthField, kGradeValueCount>& strengthFields();

/// What the table holds of a grade's strength data.
struct GradeStrengthRead {
    GradeStrength data;               ///< the values found; 0 where missing
    std::vector<GradeValue> missing;  ///< in the order of GradeValue
    bool complete() const { return missing.empty(); }
};

/// Reads the strength data of a row. A field is found by its name, whatever the letters' case
/// (dBASE programs store field names in capitals) and wherever it stands after the first two; a
/// value is missing when its field is absent or blank. A value that is not a number throws as
/// MaterialTable::number does.
GradeStrengthRead readGradeStrength(const MaterialTable& table, int row);

/// Writes the values `values` of `data` into the grade of `row`, each into its field as
/// readGradeStrength finds it, through the table's safe writes. A field the table lacks is added
/// first (of the shipped table's width and decimals, blank in every other record), so a table
/// made before the strength data takes them too. Throws what the table's writes throw (a value
/// too wide for its field named); the values written before a failure stay written.
void writeGradeStrength(MaterialTable& table, int row, const GradeStrength& data,
                        const std::vector<GradeValue>& values);

/// The complete data of a row, or EStrengthError naming the grade and the missing values:
/// "Для марки «Ст 45» нет данных прочности: σ-1, τ-1".
GradeStrength requireGradeStrength(const MaterialTable& table, int row);

}  // namespace kordel
