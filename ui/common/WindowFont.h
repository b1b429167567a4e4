// The font the program's windows were laid out for.
#pragma once

#include <QFont>

namespace kordel {

/// "MS Sans Serif" 8 pt, with metric-compatible faces standing in where it is missing: every
/// window's controls were placed for it, and a larger font would widen them past their sizes.
QFont windowFont();

}  // namespace kordel
