// The language of the program's texts: Russian, the texts as written, unless English is chosen
// (in "Настройки", kept in the settings file, or by --language for one run). It is chosen once, at
// the start; a choice made in the menu takes effect at the next start.
#pragma once

#include "model/Texts.h"

#include <QString>

#include <optional>

namespace kordel {

/// The language kept in the settings file; Russian when none is kept (whatever the locale).
Language storedLanguage();
/// Keeps `language` in the settings file for the next start.
void storeLanguage(Language language);

/// Makes `language` the language of every text made from here on: the core's texts, the
/// program's window texts (Russian is their source, English comes from the translation built into
/// the program's resources) and Qt's own texts of its dialogs. Meant for the start, before the
/// windows are made; called again, it replaces the previous choice.
void useLanguage(Language language);

/// The code of a language as the settings file and the command line name it: "ru", "en".
QString languageCode(Language language);

}  // namespace kordel
