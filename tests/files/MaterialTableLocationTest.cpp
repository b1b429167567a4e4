// The first-run copy of the shipped materials table, which the desktop program and kordeld-calc
// both make through ensureUserMaterialTable().
#include "files/MaterialTable.h"
#include "files/MaterialTableLocation.h"
#include "model/Errors.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#ifndef KORDEL_SOURCE_DIR
#error "KORDEL_SOURCE_DIR must name the source tree (for data/material.dbf)"
#endif

namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FirstRun : public ::testing::Test {
protected:
    void SetUp() override { dir_ = kordel::test::freshTestFolder("kordel-first-run"); }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

// The bytes built into the programs are those of the table in the source tree, and the copy made
// from them is a table the program reads.
TEST_F(FirstRun, TheCopyIsTheShippedTableInANewFolder) {
    const std::string source = readBytes(KORDEL_SOURCE_DIR "/data/material.dbf");
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(kordel::shippedMaterialTable(), source);

    const fs::path user = dir_ / "share" / "KordelD" / "material.dbf";
    kordel::ensureUserMaterialTable(user.string());
    EXPECT_EQ(readBytes(user), source);
    EXPECT_EQ(std::distance(fs::directory_iterator(user.parent_path()), fs::directory_iterator()),
              1)
        << "nothing but the table is left in the folder";
    kordel::MaterialTable table;
    table.open(user.string());
    EXPECT_FALSE(table.isReadOnly()) << "the user's copy is there to be edited";
    EXPECT_EQ(table.recordCount(), 8);
}

TEST_F(FirstRun, AnExistingFileIsKept) {
    const fs::path user = dir_ / "material.dbf";
    std::ofstream(user, std::ios::binary) << "the user's own";
    kordel::ensureUserMaterialTable(user.string());
    EXPECT_EQ(readBytes(user), "the user's own");
}

// Both programs report a copy that cannot be made in the same words.
TEST_F(FirstRun, ACopyThatCannotBeMadeFailsWithOneText) {
    std::ofstream(dir_ / "plain") << "a file where the folder should be";
    for (const fs::path& user :
         {dir_ / "plain" / "KordelD" / "material.dbf", dir_ / "plain" / "material.dbf"}) {
        try {
            kordel::ensureUserMaterialTable(user.string());
            ADD_FAILURE() << "no error for " << user;
        } catch (const kordel::ETableError& e) {
            EXPECT_STREQ(e.what(),
                         ("Не удается создать таблицу материалов " + user.string()).c_str());
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
