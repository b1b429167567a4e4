// The materials table's lookup: the current folder, then the user's data folder, whose copy is made
// from the table built into the program the first time it is needed.
#include "files/MaterialTableLocation.h"

#include "model/Errors.h"

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kordel {

// Generated from data/material.dbf at build time (files/EmbedFile.cmake).
extern const unsigned char kShippedMaterialTable[];
extern const std::size_t kShippedMaterialTableSize;

std::string userMaterialTablePath() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return (base / "KordelD" / kMaterialTableName).string();
}

std::string locateMaterialTable(
    const std::function<void(const std::string& userPath)>& createUserCopy) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* name : {kMaterialTableName, "MATERIAL.DBF"}) {
        if (fs::is_regular_file(name, ec)) return fs::absolute(name, ec).string();
    }
    const std::string user = userMaterialTablePath();
    if (user.empty()) return fs::absolute(kMaterialTableName, ec).string();
    if (!fs::exists(user, ec) && createUserCopy) createUserCopy(user);
    return user;
}

std::string_view shippedMaterialTable() {
    return {reinterpret_cast<const char*>(kShippedMaterialTable), kShippedMaterialTableSize};
}

void ensureUserMaterialTable(const std::string& userPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(userPath);
    if (fs::exists(target, ec)) return;
    const auto failed = [&userPath] {
        return ETableError(text(Msg::TableCannotCreate, {userPath}));
    };
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) throw failed();
    }
    // Written beside the target and renamed into place, so that a failed write leaves no
    // truncated table for the next start to find.
    fs::path partial = target;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const std::string_view bytes = shippedMaterialTable();
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            fs::remove(partial, ec);
            throw failed();
        }
    }
    fs::rename(partial, target, ec);
    if (ec) {
        fs::remove(partial, ec);
        throw failed();
    }
}

std::string findMaterialTable() { return locateMaterialTable(ensureUserMaterialTable); }

}  // namespace kordel
