// The main() of a QtTest executable that opens the main window: a Russian locale pinned, Qt's
// test-mode folders, and a temporary working folder (and user data folder) of its own holding a
// copy of the shipped materials table, where the window looks for it first.
#pragma once

#include "tests/support/OwnSettings.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

// The target defines it: KORDEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}".
#ifndef KORDEL_SOURCE_DIR
#error "KORDEL_SOURCE_DIR must name the source tree (for data/material.dbf)"
#endif

namespace kordel::test {

/// Sets up the process as above, then runs each test class of `Tests` in turn with
/// QTest::qExec; returns the number of failed tests (1 when the folder cannot be made).
template <class... Tests>
int execInWindowTestFolder(int argc, char** argv) {
    // The user's own data folder is one of ours too: no copy of a table from elsewhere.
    QTemporaryDir dataHome;
    if (!dataHome.isValid()) return 1;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    // And its settings (the recent files, the language): never the real user's, nor another
    // test program's.
    QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    // Qt took the C library's locale from the environment; the Russian one is active, as for
    // the user the program is made for.
    std::setlocale(LC_ALL, "ru_RU.UTF-8");
    QStandardPaths::setTestModeEnabled(true);
    keepSettingsIn(configHome.path());
    QTemporaryDir folder;
    if (!folder.isValid() || !QFile::copy(QStringLiteral(KORDEL_SOURCE_DIR "/data/material.dbf"),
                                          folder.filePath(QStringLiteral("material.dbf")))) {
        return 1;
    }
    QDir::setCurrent(folder.path());
    int failed = 0;
    const auto run = [&](auto&& test) { failed += QTest::qExec(&test, argc, argv); };
    (run(Tests{}), ...);
    return failed;
}

}  // namespace kordel::test
