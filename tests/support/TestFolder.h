// A fresh folder for one GoogleTest case in the system's temporary folder, named after the program
// run and the case, so that cases and builds testing side by side never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace kordel::test {

/// Makes (anew) and returns "<tmp>/<prefix>-<pid>-<case name>", with a parameterised case's "/"
/// written as "_". The caller removes it when done.
inline std::filesystem::path freshTestFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    const fs::path dir =
        fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace kordel::test
