// The command line of kordeld: "kordeld [FILE.val]", "--language ru|en", "--help", "--version".
#pragma once

#include "model/Texts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace kordel {

class TForm3;

struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    QString file;                      // a shaft file to open after the start-up, or empty
    std::optional<Language> language;  // --language: this run's language, not kept
    bool help = false;
    bool version = false;
    QString error;  // a usage error, in the user's language; empty when the line is good
};

/// Reads the arguments after the program's name (Qt's own options already taken off).
CommandLine parseCommandLine(const QStringList& arguments);

/// The language of this run: the command line's, else the one kept in the settings file, else
/// Russian.
Language startLanguage(const CommandLine& line);

/// The texts of --help (in the chosen language) and --version.
QString helpText();
QString versionText();

/// For --help and --version, which need neither a window nor a display: prints the text (the help
/// in the language of the run) and gives the exit code 0; nothing for any other line.
std::optional<int> answerWithoutWindow(int argc, char** argv);

/// For a usage error in the application's arguments (Qt's own options taken off): prints it to
/// standard error with a pointer to --help and gives the exit code 2; nothing for a good line.
std::optional<int> refuseUsageError(const QStringList& arguments);

/// Opens the file of the command line in the window once the message loop runs, as
/// "Открыть" would: a file that cannot be read shows its message and the start's shaft stays.
void openFromCommandLine(TForm3& window, const QStringList& arguments);

}  // namespace kordel
