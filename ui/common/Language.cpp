// Choosing the language: the settings file's entry and the translators of the application.
#include "ui/common/Language.h"

#include "ui/common/ProgramSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kordel {

namespace {

const QString kLanguageKey = QStringLiteral("language");

// The program's English texts, made from translations/kordeld_en.ts at build time.
const QString kEnglishTranslation = QStringLiteral(":/i18n/kordeld_en.qm");

// The application's translators, installed while their language is the chosen one.
QTranslator& programTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& qtTranslator() {
    static QTranslator translator;
    return translator;
}

}  // namespace

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

Language storedLanguage() {
    const QSettings s(kSettingsOrganisation, kSettingsApplication);
    return languageNamed(s.value(kLanguageKey).toString().toStdString())
        .value_or(Language::Russian);
}

void storeLanguage(Language language) {
    QSettings s(kSettingsOrganisation, kSettingsApplication);
    s.setValue(kLanguageKey, languageCode(language));
    s.sync();
}

void useLanguage(Language language) {
    setTextLanguage(language);
    QCoreApplication::removeTranslator(&programTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
    if (language == Language::English) {
        // Qt's own texts are English already.
        if (programTranslator().load(kEnglishTranslation)) {
            QCoreApplication::installTranslator(&programTranslator());
        }
        return;
    }
    // The program's texts are Russian as written. Qt's dialogs speak the user's language where Qt
    // has a translation for it (package qt6-translations-l10n), as they always have.
    if (qtTranslator().load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTranslator());
    }
}

}  // namespace kordel
