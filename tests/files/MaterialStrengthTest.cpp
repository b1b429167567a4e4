// The grades' strength data in the materials table: found by field name in a user's table, missing
// values named, a written two-field table still a table; the shipped table complete and its
// values those its sources give.
#include "files/MaterialStrength.h"
#include "files/MaterialTable.h"
#include "files/MaterialTableLocation.h"
#include "model/StrengthData.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>
#include <shapefil.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
using kordel::GradeValue;

namespace {

class StrengthFields : public ::testing::Test {
protected:
    void SetUp() override { dir_ = kordel::test::freshTestFolder("kordel-strength-fields"); }
    void TearDown() override { fs::remove_all(dir_); }

    // A table of the written two fields and the named numeric fields after them, in that order.
    std::string makeTable(const std::vector<std::string>& extra) {
        const std::string p = (dir_ / "material.dbf").string();
        kordel::createMaterialTable(p, kordel::CodePage::Cp1251);
        DBFHandle h = DBFOpen(p.c_str(), "rb+");
        for (const std::string& name : extra) DBFAddField(h, name.c_str(), FTDouble, 10, 3);
        DBFClose(h);
        return p;
    }

    fs::path dir_;
};

// A user's table: the fields in an order of its own, names in capitals, one more field between
// them, one value blank. The values are read by name, the blank one is missing.
TEST_F(StrengthFields, AreFoundByNameInAnyOrderAndCase) {
    kordel::MaterialTable t;
    t.open(makeTable({"DENSITY", "SIGMAT", "NOTE", "SigmaV", "sigmam1", "TAUM1", "PSISIGMA",
                      "PsiTau", "POISSON"}));
    const int row = t.appendBlank();
    t.setText(row, 0, "40Х");
    t.setText(row, 1, "214000", '.');
    const std::vector<std::pair<int, const char*>> values = {
        {2, "7820"}, {3, "785"}, {4, "1"}, {5, "980"}, {6, "392"}, {8, "0.216"}, {9, "0.108"}};
    for (const auto& [field, text] : values) t.setText(row, field, text, '.');

    const kordel::GradeStrengthRead read = kordel::readGradeStrength(t, row);
    EXPECT_EQ(read.missing, (std::vector<GradeValue>{GradeValue::TauM1, GradeValue::Poisson}));
    EXPECT_DOUBLE_EQ(read.data.sigmaV, 980);
    EXPECT_DOUBLE_EQ(read.data.sigmaT, 785);
    EXPECT_DOUBLE_EQ(read.data.sigmaM1, 392);
    EXPECT_DOUBLE_EQ(read.data.psiSigma, 0.216);
    EXPECT_DOUBLE_EQ(read.data.psiTau, 0.108);
    EXPECT_DOUBLE_EQ(read.data.density, 7820);
    EXPECT_EQ(read.data.tauM1, 0) << "a missing value reads as zero";

    try {
        kordel::requireGradeStrength(t, row);
        FAIL() << "a grade without τ-1 and ν has no complete data";
    } catch (const kordel::EStrengthError& e) {
        EXPECT_STREQ(e.what(), "Для марки «40Х» нет данных прочности: τ-1, ν");
    }
}

// The table of the written program: everything is missing, and the check says what.
TEST_F(StrengthFields, AWrittenTableHasNone) {
    kordel::MaterialTable t;
    t.open(makeTable({}));
    const int row = t.appendBlank();
    t.setText(row, 0, "Ст {}");
    t.setNumber(row, 1, 200000);
    const kordel::GradeStrengthRead read = kordel::readGradeStrength(t, row);
    EXPECT_EQ(read.missing.size(), kordel::kGradeValueCount);
    EXPECT_FALSE(read.complete());
    try {
        kordel::requireGradeStrength(t, row);
        FAIL();
    } catch (const kordel::EStrengthError& e) {
        // The grade's own braces stay text, as the user wrote them, and take no number.
        EXPECT_STREQ(e.what(),
                     "Для марки «Ст {}» нет данных прочности: σв, σт, σ-1, τ-1, ψσ, ψτ, ν, ρ");
    }
}

// Values entered for a grade go into its fields: a field the table has is written, one it lacks
// is added (blank in the other records, the grades' names and moduli kept), and what is written is
// read back as the same data; the file is a table any other program reads.
TEST_F(StrengthFields, AreWrittenIntoTheTableAddingTheFieldsItLacks) {
    kordel::MaterialTable t;
    const std::string path = makeTable({"SIGMAV"});
    t.open(path);
    for (const char* grade : {"Ст 45", "40Х"}) {
        const int row = t.appendBlank();
        t.setText(row, 0, grade);
        t.setNumber(row, 1, 206000);
    }
    t.setText(0, 2, "600", '.');
    kordel::GradeStrength entered;
    entered.sigmaV = 980;
    entered.sigmaT = 785;
    entered.tauM1 = 176.4;
    entered.psiTau = 0.108;
    const std::vector<GradeValue> written = {GradeValue::SigmaV, GradeValue::SigmaT,
                                             GradeValue::TauM1, GradeValue::PsiTau};
    kordel::writeGradeStrength(t, 1, entered, written);

    EXPECT_EQ(t.fieldCount(), 3 + 3) << "SigmaT, TauM1 and PsiTau added after SIGMAV";
    const kordel::GradeStrengthRead read = kordel::readGradeStrength(t, 1);
    EXPECT_EQ(read.missing, (std::vector<GradeValue>{GradeValue::SigmaM1, GradeValue::PsiSigma,
                                                     GradeValue::Poisson, GradeValue::Density}));
    EXPECT_DOUBLE_EQ(read.data.sigmaV, 980);
    EXPECT_DOUBLE_EQ(read.data.sigmaT, 785);
    EXPECT_DOUBLE_EQ(read.data.tauM1, 176.4);
    EXPECT_DOUBLE_EQ(read.data.psiTau, 0.108);
    // The other grade keeps its one value and has none of the new ones.
    const kordel::GradeStrengthRead other = kordel::readGradeStrength(t, 0);
    EXPECT_DOUBLE_EQ(other.data.sigmaV, 600);
    EXPECT_EQ(other.missing.size(), kordel::kGradeValueCount - 1);
    EXPECT_EQ(t.grade(0), "Ст 45");
    EXPECT_EQ(t.modulus(1), 206000);

    kordel::MaterialTable again;
    again.open(path);
    EXPECT_EQ(again.recordCount(), 2);
    EXPECT_DOUBLE_EQ(kordel::readGradeStrength(again, 1).data.tauM1, 176.4);

    // A field of that name exists already: refused, the table as it was.
    EXPECT_THROW(t.addNumericField("sigmat", 9, 2), kordel::ETableError);
    EXPECT_EQ(t.fieldCount(), 6);
}

// Every shipped grade has every value, and the values are those data/README.md derives: σв and
// σт of the steel standards, the estimates of GOST 25.504-82 (7), (8), (48), (49) from σв to the
// stored decimals, ν and ρ of carbon steel.
TEST_F(StrengthFields, TheShippedTableIsCompleteAndFollowsItsSources) {
    const fs::path p = dir_ / "shipped.dbf";
    kordel::ensureUserMaterialTable(p.string());
    kordel::MaterialTable t;
    t.open(p.string());
    ASSERT_EQ(t.recordCount(), 8);
    // clang-format off
    const std::vector<std::tuple<std::string, double, double>> standards = {
        {"Ст 25", 450, 275}, {"Ст 30", 490, 295}, {"Ст 35", 530, 315}, {"Ст 40", 570, 335},
        {"Ст 45", 600, 355}, {"35Г2",  620, 365}, {"45Г2",  690, 405}, {"30ХГС", 1080, 835},
    };
    // clang-format on
    for (int row = 0; row < t.recordCount(); ++row) {
        SCOPED_TRACE(t.grade(row));
        const kordel::GradeStrength g = kordel::requireGradeStrength(t, row);
        const auto& [grade, sigmaV, sigmaT] = standards[static_cast<std::size_t>(row)];
        EXPECT_EQ(t.grade(row), grade);
        EXPECT_EQ(g.sigmaV, sigmaV);
        EXPECT_EQ(g.sigmaT, sigmaT);
        const double sigmaM1 = (0.55 - 0.0001 * sigmaV) * sigmaV;
        EXPECT_NEAR(g.sigmaM1, sigmaM1, 0.005 + 1e-9);
        EXPECT_NEAR(g.tauM1, 0.6 * sigmaM1, 0.005 + 1e-9);
        EXPECT_NEAR(g.psiSigma, 0.02 + 2e-4 * sigmaV, 0.0005 + 1e-12);
        EXPECT_NEAR(g.psiTau, 0.01 + 1e-4 * sigmaV, 0.0005 + 1e-12);
        EXPECT_EQ(g.poisson, 0.292);
        EXPECT_EQ(g.density, 7800);
    }
}

}  // namespace
