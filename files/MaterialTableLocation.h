// Where the program finds its materials table, and the first-run copy of the table it ships with:
// the same rules for the desktop program and for kordeld-calc.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kordel {

/// The name of the table looked up in the current folder.
inline constexpr const char* kMaterialTableName = "material.dbf";

/// The user's own copy of the table: $XDG_DATA_HOME/KordelD/material.dbf, or
/// ~/.local/share/KordelD/material.dbf; empty when neither variable is set.
std::string userMaterialTablePath();

/// The table to open: "material.dbf" of the current folder (as an absolute path) when it exists;
/// otherwise the user's copy. When that copy is absent, `createUserCopy(path)` is called first.
/// The result may name a missing file (Open then says so).
std::string locateMaterialTable(
    const std::function<void(const std::string& userPath)>& createUserCopy = {});

/// The bytes of the table shipped with the program (data/material.dbf, built in).
std::string_view shippedMaterialTable();

/// The first run: writes the shipped table to `userPath`, creating its folder, when no file is
/// there; the copy is the user's, readable and writable. Throws ETableError
/// "Не удается создать таблицу материалов <path>" when it cannot be made, and leaves no partial
/// file behind.
void ensureUserMaterialTable(const std::string& userPath);

/// The table both programs open by default: locateMaterialTable(ensureUserMaterialTable).
std::string findMaterialTable();

}  // namespace kordel
