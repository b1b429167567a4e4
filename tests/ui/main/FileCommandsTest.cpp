// The main window's "Сохранить" and "Открыть" driven through its tool buttons and menu items, the
// file dialogs answered by the recorder (and once by Qt's own dialog), in a temporary folder.
#include "files/ShaftFile.h"
#include "model/Objects.h"
#include "tests/support/OwnSettings.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShaftText.h"
#include "ui/common/Dialogs.h"
#include "ui/main/Main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <memory>
#include <new>
#include <stdexcept>

using namespace kordel;
using kordel::test::RecordingDialogs;
using kordel::test::Shown;

namespace {
// A shaft with every kind, values that need all 40 bits, a horizontal load and three supports.
Shaft richShaft() {
    Shaft s;
    s.Cilinders.Add(0, Real48(80.1L / 3), Real48(20.0L / 7), Real48(-1e-30L), Real48(5.5L));
    // Together with -1e-30 in the first segment, 1e30 takes the saved values close to both ends of
    // the exponent range, and the zeros cover the value that has no exponent at all.
    s.Cilinders.Add(0, Real48(1e30L), Real48(0), Real48(40), Real48(0));
    s.Opor.Add(Real48(10));
    s.Opor.Add(Real48(1.0L / 3));
    s.Opor.Add(Real48(-7));
    s.Forces.Add(kHorizontal, Real48(-150), Real48(40));
    s.Forces.Add(kVertical, Real48(2.0L / 3), Real48(0.001L));
    s.Mi.Add(kHorizontal, Real48(12345.678L), Real48(100));
    s.Otver.Add(Real48(30), Real48(4), Real48(6), Real48(2.5L));
    return s;
}

// A file that can't be opened gives the same empty array as an empty file, so callers compare the
// size or the content and a missing file then fails the check.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// QVERIFY and QCOMPARE return only from this helper: a failed write marks the test as failed, but
// the calling test still runs on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Whether files can still be created in `folder` (permissions do not bind a superuser).
bool canCreateIn(const QString& folder) {
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    const bool ok = probe.open(QIODevice::WriteOnly);
    // The probe has to go again, because a test later compares the listing of the probed folder
    // and expects only its own file there.
    if (ok) probe.remove();
    return ok;
}

}  // namespace

// All tests share one window, so whatever init() doesn't reset, such as the names the dialogs
// remember, carries over from one test to the next. QtTest runs initTestCase() once, then init()
// before each test and each data row.
class FileCommandsTest : public QObject {
    Q_OBJECT

private:
    // Stands in for the real dialogs: tests queue answers in fileAnswers and read back what was
    // asked or reported. A test that calls setDialogs(nullptr) must put this object back, or the
    // tests after it would meet real modal dialogs.
    RecordingDialogs dialogs;
    // Replaced before each test; destroying the old object deletes its folder with everything in
    // it, so no file survives into the next test.
    std::unique_ptr<QTemporaryDir> folder;
    TForm3* window = nullptr;

    QString path(const QString& name) const { return folder->filePath(name); }
    // The answer is queued before the click because the dialog is asked for while the click is
    // being handled. An empty answer stands for a cancelled dialog. The button is disabled for a
    // shaft without segments, so tests give the window a shaft first.
    void save(const QString& answer) {
        dialogs.fileAnswers.push_back(answer);
        QTest::mouseClick(window->ToolButton9, Qt::LeftButton);
    }
    void open(const QString& answer) {
        dialogs.fileAnswers.push_back(answer);
        QTest::mouseClick(window->ToolButton15, Qt::LeftButton);
    }
    // This refers to the window's live shaft, so a test that needs the earlier state must take a
    // copy before it runs a command.
    Shaft& shaft() { return window->model.shaft; }
    // Puts `shaft` in the window as a shaft built there, no undo step taken: the results go and
    // the commands that need a shaft follow its segments.
    void give(Shaft shaft) {
        window->model.shaft = std::move(shaft);
        window->model.results.reset();
        // The check reads the window's copy, since the parameter has already been moved from.
        window->EnableCommands(!window->model.shaft.Cilinders.empty());
    }

private slots:
    void initTestCase() {
        window = new TForm3;
        window->show();
    }
    void cleanupTestCase() { delete window; }
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        // A failure inside init() makes QtTest skip the test function, so no test runs without its
        // folder.
        QVERIFY(folder->isValid());
        // The file dialogs start in the current folder, which two tests below check against this
        // path.
        QDir::setCurrent(folder->path());
        give(Shaft{});
        dialogs.clear();
        // An answer left over from a test that stopped early would otherwise be taken by the first
        // dialog of the next one.
        dialogs.fileAnswers.clear();
    }

    void saveThenOpen_givesTheSameListsBitForBit() {
        give(richShaft());
        shaft().Cilinders.items(1).Kind = 7;  // written, never read back
        save(path("rich.val"));
        QVERIFY(dialogs.texts("failure").isEmpty());
        // richShaft() holds 2 segments, 3 supports, 2 forces, 1 moment and 1 entry in Otver: 9
        // records of 44 bytes, 396 in all.
        QCOMPARE(readAll(path("rich.val")).size(), 9 * 44);
        // The expected copy carries 0 where the file was written with 7, because opening is not
        // meant to bring the 7 back.
        shaft().Cilinders.items(1).Kind = 0;
        const Shaft saved = shaft();

        // A different shaft and a filled results field go in first, so the checks below can pass
        // only if opening replaced the one and dropped the other.
        give(sampleShaft(2));
        window->model.results.emplace();
        open(path("rich.val"));
        QCOMPARE(shaft(), saved);
        QVERIFY(!window->model.results);
        QVERIFY(window->ToolButton9->isEnabled() && window->ToolButton6->isEnabled());
        QCOMPARE(dialogs.texts("message"), QStringList());
    }

    void menuItems_runTheSameCommands() {
        give(sampleShaft(1));
        const Shaft sample = shaft();
        // The answers are queued by hand here because save() and open() would click the tool
        // buttons instead of the menu items.
        dialogs.fileAnswers.push_back(path("menu.val"));
        window->N6->trigger();
        QVERIFY(QFile::exists(path("menu.val")));
        give(Shaft{});
        dialogs.fileAnswers.push_back(path("menu.val"));
        window->N7->trigger();
        QCOMPARE(shaft(), sample);
        QCOMPARE(dialogs.texts("save"), QStringList{"Сохранить"});
        QCOMPARE(dialogs.texts("open"), QStringList{"Открыть"});
    }

    void dialogs_askAsTheProgramDoes() {
        give(sampleShaft(1));
        save({});
        open({});
        for (const Shown& s : dialogs.shown) {
            QCOMPARE(s.request.filters,
                     (QStringList{"Файлы валов *.val (*.val)", "Все файлы *.* (*)",
                                  "Описания валов *.json (*.json)"}));
            QCOMPARE(s.request.defaultSuffix, QString("val"));
            // Comparing QDir objects rather than strings lets two spellings of the same folder
            // count as equal.
            QCOMPARE(QDir(s.request.directory), QDir(folder->path()));
        }
        // Without this count the loop above would also pass if no dialog had been recorded at all.
        QCOMPARE(dialogs.shown.size(), 2);
    }

    void eachDialog_remembersItsOwnLastName() {
        give(sampleShaft(1));
        save(path("a.val"));
        save({});  // cancelled: the name stays
        save(path("b.val"));
        open(path("a.val"));
        open({});
        open(path("b.val"));
        QStringList offered;
        for (const Shown& s : dialogs.shown) offered << s.kind + ":" + s.request.fileName;
        // Entry 0 is skipped because the first save offers whatever an earlier test left in the
        // shared window. Entries 1 and 2 both offer a.val: the first follows the save to it, the
        // second follows the cancelled dialog.
        QCOMPARE(offered.mid(1, 2),
                 (QStringList{"save:" + path("a.val"), "save:" + path("a.val")}));
        // The open dialog offers its own last name, not the one saved just before.
        QVERIFY(offered[3] != "open:" + path("b.val"));
        // Entries 4 and 5 come after opening a.val and after cancelling, so both offer a.val,
        // although b.val was the last name saved.
        QCOMPARE(offered.mid(4), (QStringList{"open:" + path("a.val"), "open:" + path("a.val")}));
    }

    void cancelledDialogs_changeNothing() {
        give(sampleShaft(3));
        const Shaft before = shaft();
        save({});
        open({});
        QCOMPARE(shaft(), before);
        // The listing shows that a cancelled save doesn't create a file under some default name
        // either.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
        QCOMPARE(dialogs.texts("message") + dialogs.texts("failure"), QStringList());
    }

    void fileThatFailsToRead_keepsTheShaft_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("45 bytes") << 45;
        QTest::newRow("43 bytes") << 43;
        QTest::newRow("one record and a byte") << 89;
    }
    // A record takes 44 bytes, so a length that isn't a multiple of 44 can't be a whole file: 43
    // is one byte short of a record and 45 one byte over.
    void fileThatFailsToRead_keepsTheShaft() {
        QFETCH(int, length);
        QByteArray bytes(length, '\0');
        bytes[0] = 'c';
        writeAll(path("short.val"), bytes);
        give(sampleShaft(2));
        const Shaft before = shaft();
        open(path("short.val"));
        QCOMPARE(dialogs.texts("message"), QStringList{"Ошибка чтения"});
        QCOMPARE(shaft(), before);
        QVERIFY(window->ToolButton9->isEnabled());
    }

    // Zero bytes are zero whole records, so this is a valid file and not a read error. Saving is
    // then disabled, as for any shaft without segments, while opening stays available.
    void emptyFile_opensAsAnEmptyShaft() {
        writeAll(path("empty.val"), {});
        give(sampleShaft(1));
        open(path("empty.val"));
        QCOMPARE(shaft(), Shaft{});
        QVERIFY(!window->ToolButton9->isEnabled() && !window->N6->isEnabled());
        QVERIFY(window->ToolButton15->isEnabled());
        QVERIFY(dialogs.texts("message").isEmpty() && dialogs.texts("failure").isEmpty());
    }

    void fileGoneWhenTheDialogCloses_changesNothing() {
        give(sampleShaft(1));
        const Shaft before = shaft();
        open(path("never-there.val"));
        QCOMPARE(shaft(), before);
        QVERIFY(dialogs.texts("message").isEmpty() && dialogs.texts("failure").isEmpty());
    }

    // A folder, a device that never ends and a pipe nobody writes: each the file error naming
    // it, at once, with the shaft kept.
    void somethingThatIsNoFile_isTheFileErrorNamed() {
        // Mode 0600 lets the owner read and write the pipe, so a refusal comes from its being a
        // pipe and not from permissions. Opening a pipe for reading normally waits for a writer,
        // which would hang the test.
        QVERIFY(::mkfifo(path("pipe.val").toLocal8Bit().constData(), 0600) == 0);
        QVERIFY(::mkfifo(path("pipe.json").toLocal8Bit().constData(), 0600) == 0);
        QVERIFY(QDir(folder->path()).mkdir("folder.json"));
        give(sampleShaft(1));
        const Shaft before = shaft();
        // The pipe and the folder appear with the .json extension as well, because the extension
        // selects the JSON format and both ways of reading must refuse them.
        const QList<QPair<QString, QString>> names = {
            {folder->path(), QStringLiteral("(папка, а не файл)")},
            {QStringLiteral("/dev/zero"), QStringLiteral("(устройство, а не файл)")},
            {path("pipe.val"), QStringLiteral("(канал, а не файл)")},
            {path("pipe.json"), QStringLiteral("(канал, а не файл)")},  // it used to block
            {path("folder.json"), QStringLiteral("(папка, а не файл)")}};
        for (const auto& [name, reason] : names) {
            dialogs.clear();
            open(name);
            // Comparing the whole list also proves that one attempt reports exactly one failure.
            QCOMPARE(dialogs.texts("failure"),
                     QStringList{QStringLiteral("Ошибка ввода-вывода: %1 %2").arg(name, reason)});
            QVERIFY(dialogs.texts("message").isEmpty());
            QCOMPARE(shaft(), before);
        }
        // Saving onto a pipe is refused too: it stays the pipe it was.
        dialogs.clear();
        save(path("pipe.val"));
        QCOMPARE(dialogs.texts("failure"),
                 QStringList{QStringLiteral("Ошибка ввода-вывода: %1 (канал, а не файл)")
                                 .arg(path("pipe.val"))});
        // A save that wrote a new file and renamed it over the target would leave an ordinary file
        // here, which isFile() would show.
        QVERIFY(QFileInfo(path("pipe.val")).isFile() == false &&
                QFileInfo(path("pipe.val")).exists());
    }

    // The standard library's failures reach the box in the program's words, never as
    // "std::bad_alloc".
    void aFailureOfTheLibrary_isSaidInTheProgramsWords() {
        // guarded() is called directly, with no window command involved: it must catch the
        // exception and report it through the dialogs. The text carried by length_error must not
        // show up in the message.
        guarded([] { throw std::bad_alloc(); });
        guarded([] { throw std::length_error("vector::_M_default_append"); });
        QCOMPARE(
            dialogs.texts("failure"),
            (QStringList{QStringLiteral("Не хватает памяти: команда не выполнена"),
                         QStringLiteral("Внутренняя ошибка программы: команда не выполнена")}));
    }

    void fileThatCannotBeOpened_isReportedAndKeepsTheShaft() {
        give(sampleShaft(1));
        save(path("locked.val"));
        QFile::setPermissions(path("locked.val"), QFileDevice::Permissions());
        QFile probe(path("locked.val"));
        // A superuser can read the file in spite of its permissions, so the failure this test
        // needs can't be produced.
        if (probe.open(QIODevice::ReadOnly)) QSKIP("permissions do not bind this user");
        // The window gets a shaft unlike the one in the file, so a load that went through by
        // mistake would show in the comparison.
        give(sampleShaft(2));
        const Shaft before = shaft();
        open(path("locked.val"));
        QCOMPARE(dialogs.texts("failure").size(), 1);
        QVERIFY(dialogs.texts("failure")[0].contains(path("locked.val")));
        QCOMPARE(shaft(), before);
    }

    void controlCharactersOfAFileName_reachTheMessageEscaped() {
        // A folder that does not exist, its name with an escape sequence that would clear a
        // terminal and a bell.
        give(sampleShaft(1));
        save(path(QStringLiteral("gone\x1b[2J\a/new.val")));
        const QStringList failures = dialogs.texts("failure");
        QCOMPARE(failures.size(), 1);
        // Each control character becomes a backslash, an x and two uppercase hex digits: the
        // escape character 0x1B turns into \x1B and the bell into \x07, while the printable [2J
        // stays as it is.
        QVERIFY2(failures[0].contains(QStringLiteral("gone\\x1B[2J\\x07/new.val")),
                 qPrintable(failures[0]));
        for (const QChar c : failures[0]) QVERIFY(c.unicode() >= 0x20 && c.unicode() != 0x7F);
    }

    void saveIntoAFolderThatCannotBeWritten_keepsTheOldFile() {
        QDir(folder->path()).mkdir("shut");
        const QString shut = path("shut");
        const QString target = shut + "/old.val";
        give(sampleShaft(1));
        save(target);
        const QByteArray old = readAll(target);
        // The size is worked out from the object counts at 44 bytes each, which proves the first
        // save complete before its bytes serve as the reference.
        QCOMPARE(old.size(),
                 44 * (shaft().Cilinders.count() + shaft().Opor.count() + shaft().Forces.count() +
                       shaft().Mi.count() + shaft().Otver.count()));

        // Read and execute are kept so the old file can still be reached and read; without write
        // permission nothing can be created, renamed or removed in the folder.
        QFile::setPermissions(shut, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        bool immutable = false;
        if (canCreateIn(shut)) {
            // A superuser ignores permissions; an immutable folder holds for it too.
            immutable = QProcess::execute("chattr", {"+i", shut}) == 0 && !canCreateIn(shut);
            if (!immutable) {
                // Write permission comes back before QSKIP leaves the function, or the temporary
                // folder could not be cleaned up.
                QFile::setPermissions(
                    shut, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("no way to make a folder unwritable for this user");
            }
        }
        give(sampleShaft(3));
        save(target);
        // Everything is collected first and checked only after the folder is unlocked, because a
        // failed check returns at once and would leave the folder locked.
        const QStringList failures = dialogs.texts("failure");
        const QStringList left = QDir(shut).entryList(QDir::Files);
        const QByteArray now = readAll(target);
        // The immutable flag must go first, since permissions of an immutable folder can't be
        // changed.
        if (immutable) QProcess::execute("chattr", {"-i", shut});
        QFile::setPermissions(
            shut, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures[0].contains(target), qPrintable(failures[0]));
        QCOMPARE(now, old);
        // A leftover temporary file from the failed save would show up in this listing.
        QCOMPARE(left, QStringList{"old.val"});
        QCOMPARE(shaft(), sampleShaft(3));  // the shaft is not touched
    }

    // ---- Qt's own dialog behind the seam

    void realSaveDialog_addsTheSuffixAndStartsInTheCurrentFolder() {
        give(sampleShaft(1));
        setDialogs(nullptr);
        QString title;
        QString startFolder;
        QStringList filterNames;
        // The click below doesn't return until the modal dialog closes, so the work on the dialog
        // is queued beforehand and runs in the dialog's own event loop. That also keeps the
        // captured locals alive. The lambda only collects values, since a failed QVERIFY inside it
        // would leave just the lambda.
        QTimer::singleShot(0, this, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            title = dlg->windowTitle();
            startFolder = dlg->directory().absolutePath();
            // fileTypeCombo and fileNameEdit are the object names of the child widgets in Qt's own
            // file dialog; a native system dialog has no such children.
            if (auto* types = dlg->findChild<QComboBox*>("fileTypeCombo")) {
                for (int i = 0; i < types->count(); ++i) filterNames << types->itemText(i);
            }
            auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
            if (name) name->setText("typed");
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dlg, "accept");
        });
        QTest::mouseClick(window->ToolButton9, Qt::LeftButton);
        // The recorder goes back before the first check, because a failed check returns and would
        // leave later tests with the real dialog.
        setDialogs(&dialogs);
        QCOMPARE(title, QString("Сохранить"));
        QCOMPARE(QDir(startFolder), QDir(folder->path()));
        // The dialog hides the pattern in parentheses, so "Файлы валов *.val (*.val)" is listed as
        // "Файлы валов *.val".
        QCOMPARE(filterNames,
                 (QStringList{"Файлы валов *.val", "Все файлы *.*", "Описания валов *.json"}));
        QVERIFY(QFile::exists(path("typed.val")));
        QVERIFY(!QFile::exists(path("typed")));
    }

    void jsonByItsExtension_savesAndOpensTheSameLists() {
        give(richShaft());
        const Shaft rich = shaft();
        save(path("rich.json"));
        QVERIFY(dialogs.texts("failure").isEmpty());
        const QByteArray text = readAll(path("rich.json"));
        QVERIFY2(text.startsWith("{\n  \"format\": \"kordeld-shaft\""), text.constData());
        give(sampleShaft(2));
        open(path("rich.json"));
        QCOMPARE(shaft(), rich);
        QCOMPARE(dialogs.texts("message"), QStringList());

        // A faulty description is named with its place and leaves the shaft on screen.
        writeAll(path("bad.json"),
                 R"({"format": "kordeld-shaft", "version": 1, "supports": [{"Z": true}]})");
        open(path("bad.json"));
        QCOMPARE(dialogs.texts("message"), QStringList{"supports[0].Z: ожидается число"});
        QCOMPARE(shaft(), rich);
    }

    void realSaveDialog_givesATypedNameTheChosenFiltersExtension() {
        give(sampleShaft(1));
        setDialogs(nullptr);
        QTimer::singleShot(0, this, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            if (auto* types = dlg->findChild<QComboBox*>("fileTypeCombo")) {
                // Index 2 is the third filter, the JSON one.
                types->setCurrentIndex(2);
                // Changing the index from code doesn't emit activated() or textActivated(), which
                // report a user's choice, so both are emitted by hand to make the dialog act on
                // the new filter.
                Q_EMIT types->activated(2);
                Q_EMIT types->textActivated(types->itemText(2));
            }
            auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
            if (name) name->setText("typed");
            QMetaObject::invokeMethod(dlg, "accept");
        });
        QTest::mouseClick(window->ToolButton9, Qt::LeftButton);
        setDialogs(&dialogs);
        QVERIFY2(QFile::exists(path("typed.json")),
                 qPrintable(QDir(folder->path()).entryList(QDir::Files).join(",")));
        QVERIFY(readAll(path("typed.json")).startsWith("{"));
    }

    void realSaveDialog_refusesAFolderThatDoesNotExist() {
        give(sampleShaft(1));
        setDialogs(nullptr);
        QString warning;
        bool stayedOpen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            dlg->findChild<QLineEdit*>("fileNameEdit")->setText("missing/typed");
            // The box comes up inside accept(): answer it from the event loop it runs.
            QTimer::singleShot(0, this, [&, dlg] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                warning = box->text();
                box->buttons().constFirst()->click();
                // The click only starts closing the box. Queuing the next step lets the box go
                // away first, so isVisible() tells whether the file dialog outlived the warning.
                // reject() then ends the dialog and lets the outer mouse click return.
                QTimer::singleShot(0, this, [&, dlg] {
                    stayedOpen = dlg->isVisible();
                    dlg->reject();
                });
            });
            QMetaObject::invokeMethod(dlg, "accept");
        });
        QTest::mouseClick(window->ToolButton9, Qt::LeftButton);
        setDialogs(&dialogs);
        QVERIFY2(warning.contains("Папка не существует"), qPrintable(warning));
        QVERIFY(stayedOpen);
        // The refused name must not lead to the folder being created.
        QVERIFY(!QDir(path("missing")).exists());
        QCOMPARE(dialogs.shown.size(), 0);
    }
};

int main(int argc, char** argv) {
    // Saving and opening note recent files in the settings: ours, never the real user's, nor
    // another test program's.
    QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    // On Unix QApplication takes the C locale from the environment, so this must come after it; a
    // Russian locale would make C functions read and print numbers with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    QStandardPaths::setTestModeEnabled(true);
    // The settings are redirected before qExec(), since the window is created only in
    // initTestCase().
    kordel::test::keepSettingsIn(configHome.path());
    FileCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FileCommandsTest.moc"
