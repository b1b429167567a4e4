// Finds the installed data folder from the executable's own folder, so that an installation
// moved to another prefix still finds its files.
#include "ui/common/InstalledData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The build defines it: the data folder relative to the folder of the executables.
#ifndef KORDEL_BIN_TO_DATA
#define KORDEL_BIN_TO_DATA "../share/kordeld"
#endif

namespace kordel {

QString installedDataFile(const QString& name) {
    if (!QCoreApplication::instance()) return {};
    const QDir data(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KORDEL_BIN_TO_DATA)));
    const QString path = QDir::cleanPath(data.filePath(name));
    return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace kordel
