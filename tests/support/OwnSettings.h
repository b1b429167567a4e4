// The settings file of a test program in a folder of its own, for the program and for the
// programs it starts. Qt's test mode keeps the settings of every test program in one folder of
// the user's (~/.qttest/config) whatever XDG_CONFIG_HOME says, so test programs run at the same
// time would read each other's recent files and chosen language.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

namespace kordel::test {

inline void keepSettingsIn(const QString& folder) {
    qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

}  // namespace kordel::test
