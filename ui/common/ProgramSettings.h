// The program's settings file: ~/.config/KordelD/kordeld.conf ($XDG_CONFIG_HOME when set), where
// the recent files and the interface language are kept between runs.
#pragma once

#include <QSettings>
#include <QString>

namespace kordel {

inline const QString kSettingsOrganisation = QStringLiteral("KordelD");
inline const QString kSettingsApplication = QStringLiteral("kordeld");

}  // namespace kordel
