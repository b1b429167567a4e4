// The command line of the desktop program, read before and after the application object exists.
#include "app/CommandLine.h"

#include "ui/common/Dialogs.h"
#include "ui/common/Language.h"
#include "ui/main/Main.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#ifndef KORDEL_VERSION
#define KORDEL_VERSION "unknown"
#endif

namespace kordel {

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool options = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (options && a == QLatin1String("--")) {
            options = false;
        } else if (options && (a == QLatin1String("-h") || a == QLatin1String("--help"))) {
            line.help = true;
        } else if (options && (a == QLatin1String("-v") || a == QLatin1String("--version"))) {
            line.version = true;
        } else if (options && (a == QLatin1String("--language") ||
                               a.startsWith(QLatin1String("--language=")))) {
            const bool inLine = a.contains(QLatin1Char('='));
            if (!inLine && ++i >= arguments.size()) {
                line.error = CommandLine::tr("ключ --language без значения: ru или en");
                return line;
            }
            const QString name = inLine ? a.mid(a.indexOf(QLatin1Char('=')) + 1) : arguments[i];
            line.language = languageNamed(name.toStdString());
            if (!line.language) {
                line.error = CommandLine::tr("неизвестный язык %1: ru или en").arg(name);
                return line;
            }
        } else if (options && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            line.error = CommandLine::tr("неизвестный ключ %1").arg(a);
            return line;
        } else if (!line.file.isEmpty()) {
            line.error = CommandLine::tr("можно открыть только один файл вала");
            return line;
        } else {
            line.file = a;
        }
    }
    return line;
}

Language startLanguage(const CommandLine& line) {
    return line.language ? *line.language : storedLanguage();
}

QString helpText() {
    return CommandLine::tr(
        "Использование: kordeld [КЛЮЧ] [ФАЙЛ]\n"
        "Расчет деформаций ступенчатых валов под нагрузкой.\n"
        "\n"
        "Без файла программа начинает с демовала 1; с файлом вала (*.val) или описанием\n"
        "вала (*.json) открывает его после запуска, как команда \"Открыть\".\n"
        "\n"
        "  --language ru|en  язык программы в этот раз: русский или английский (иначе\n"
        "                    язык, выбранный в меню \"Настройки\", по умолчанию русский)\n"
        "  -h, --help        показать эту справку и выйти\n"
        "  -v, --version     показать версию и выйти\n"
        "\n"
        "Расчет без окна: kordeld-calc --help. Справка по программе: меню \"Справка\" "
        "(F1).\n");
}

QString versionText() { return QStringLiteral("kordeld " KORDEL_VERSION "\n"); }

std::optional<int> answerWithoutWindow(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options (-platform, -style, …) are taken off later by the application object;
    // only a line asking for help or the version is answered here.
    const CommandLine line = parseCommandLine(arguments);
    if (line.help) {
        // The help comes in the run's language: the translation is at hand without a window.
        QCoreApplication app(argc, argv);
        useLanguage(startLanguage(line));
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (line.version) {
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> refuseUsageError(const QStringList& arguments) {
    const CommandLine line = parseCommandLine(arguments.mid(1));
    if (line.error.isEmpty()) return std::nullopt;
    std::fprintf(stderr, "kordeld: %s\n%s\n", line.error.toLocal8Bit().constData(),
                 CommandLine::tr("Подробнее: kordeld --help").toLocal8Bit().constData());
    return 2;
}

void openFromCommandLine(TForm3& window, const QStringList& arguments) {
    const CommandLine line = parseCommandLine(arguments.mid(1));
    if (!line.error.isEmpty() || line.file.isEmpty()) return;
    const QString file = line.file;
    QTimer::singleShot(
        0, &window, [&window, file] { guarded([&window, &file] { window.openNamedFile(file); }); });
}

}  // namespace kordel
