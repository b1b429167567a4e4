// The files the program ships beside its executable once installed: share/kordeld/ of the same
// prefix as bin/ (the materials table and the help document).
#pragma once

#include <QString>

namespace kordel {

/// The installed copy of `name` (for instance "help.htm"), or an empty string when the program
/// runs from its build folder or the file is missing.
QString installedDataFile(const QString& name);

}  // namespace kordel
