// The interface language as a user meets it: Russian as written at the first start, English chosen
// in "Настройки" and seen at the next start with not one Russian letter in any window, box,
// report or help, then Russian chosen back and every text as it was. And the command line's
// --language, in the real program.
#include "app/CommandLine.h"
#include "app/Program.h"
#include "print/ReportContent.h"
#include "tests/support/GearboxShaft.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/WindowTestFolder.h"
#include "ui/common/HelpViewer.h"
#include "ui/common/Language.h"
#include "ui/common/ProgramSettings.h"
#include "ui/editor/Editor.h"
#include "ui/main/EntryPanels.h"
#include "ui/main/MaterialsPanel.h"
#include "ui/main/StrengthWindow.h"
#include "ui/main/SummaryWindow.h"
#include "ui/views/PlaneViews.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <memory>

#ifndef KORDELD_EXE
#error "KORDELD_EXE must name the built program"
#endif

using namespace kordel;

namespace {

bool hasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// Everything a window shows or says of itself, one "where: text" line each: its own and its
// children's captions, hints, accessible names and descriptions, labels, buttons, group titles,
// fields, box items, tab titles, the cells and headings of its tables, its menus and actions.
class TextGatherer {
public:
    QStringList lines;

    void window(const QWidget* top) {
        QList<const QWidget*> widgets{top};
        for (const QWidget* w : top->findChildren<QWidget*>()) widgets << w;
        for (const QWidget* w : widgets) widget(w);
    }

    void add(const QString& where, const QString& text) {
        if (!text.isEmpty()) lines << where + QStringLiteral(": ") + text;
    }

private:
    void widget(const QWidget* w) {
        const QString where =
            QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + w->objectName();
        add(where, w->windowTitle());
        add(where, w->toolTip());
        add(where, w->statusTip());
        add(where, w->whatsThis());
        add(where, w->accessibleName());
        add(where, w->accessibleDescription());
        if (const auto* l = qobject_cast<const QLabel*>(w)) add(where, l->text());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) add(where, b->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) add(where, g->title());
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            add(where, e->text());
            add(where, e->placeholderText());
        }
        if (const auto* t = qobject_cast<const QTextBrowser*>(w)) add(where, t->toPlainText());
        if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) add(where, c->itemText(i));
        }
        if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i) add(where, t->tabText(i));
        }
        if (const auto* v = qobject_cast<const QAbstractItemView*>(w)) table(where, *v);
        for (const QAction* a : w->actions()) action(where, a);
        if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
            for (const QAction* a : bar->actions()) action(where, a);
        }
    }

    void action(const QString& where, const QAction* a) {
        const QString at = where + QLatin1Char('/') + a->objectName();
        add(at, a->text());
        add(at,
            a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
        add(at, a->statusTip());
        if (const QMenu* m = a->menu()) {
            add(at, m->title());
            for (const QAction* item : m->actions()) action(at, item);
        }
    }

    void table(const QString& where, const QAbstractItemView& v) {
        const QAbstractItemModel* m = v.model();
        if (!m) return;
        for (int c = 0; c < m->columnCount(); ++c)
            add(where, m->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < m->rowCount(); ++r) {
            add(where, m->headerData(r, Qt::Vertical).toString());
            for (int c = 0; c < m->columnCount(); ++c) {
                add(where, m->data(m->index(r, c)).toString());
                add(where, m->data(m->index(r, c), Qt::ToolTipRole).toString());
            }
        }
    }
};

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDialogs> dialogs_;
    std::unique_ptr<ProgramWindows> program_;
    QStringList grades_;  // the materials table's names: data, shown as the table holds them

    // The program's start as kordeld makes it: the language of the run, then its windows.
    void start() {
        program_.reset();
        dialogs_.reset();  // before the next one is installed: it takes its place away
        useLanguage(startLanguage(parseCommandLine({})));
        dialogs_ = std::make_unique<test::RecordingDialogs>();
        program_ = std::make_unique<ProgramWindows>();
        program_->form3.openDocument = [](const QUrl&) { return false; };  // the program's viewer
        program_->show();
        QVERIFY(QTest::qWaitForWindowExposed(&program_->form3));
    }

    // What a user does in one run: sample 3 calculated, every panel, the summary, the materials,
    // the readout, the questions and refusals of the commands, the file dialogs, a missing and a
    // broken file, undo and redo, the help, the about box, the report with its summary page and
    // its preview, and the editor with each of its tables. Then every text of every window and
    // box, the report's lines and the help's text.
    QStringList run() {
        TForm3& w = program_->form3;
        test::RecordingDialogs& d = *dialogs_;
        TextGatherer texts;
        // The strength check of a gearbox's shaft in its window, with its panels and the three
        // further diagrams under the pointer; then sample 3 as below.
        w.model.shaft = test::gearboxShaft();
        w.ToolButton6->click();
        w.strengthItem->trigger();
        for (QAction* a : {w.torquesItem, w.axialForcesItem, w.concentratorsItem,
                           w.shearDiagramsItem, w.torqueDiagramsItem, w.stressDiagramsItem}) {
            a->trigger();
        }
        QMouseEvent over(QEvent::MouseMove, QPointF(120, 60),
                         w.Panel2->PaintBox1->mapToGlobal(QPointF(120, 60)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.Panel2->PaintBox1, &over);
        texts.window(w.strengthWindow);
        texts.window(w.StatusBar2);
        w.N310->trigger();
        w.ToolButton6->click();
        w.summaryItem->trigger();
        for (QToolButton* b :
             {w.ToolButton1, w.ToolButton10, w.ToolButton8, w.ToolButton2, w.ToolButton4}) {
            b->click();
        }
        w.N45->trigger();
        w.N22->trigger();
        // The readout under the pointer: a move of its own, wherever the pointer was before.
        QMouseEvent move(QEvent::MouseMove, QPointF(200, 60),
                         w.Panel2->PaintBox1->mapToGlobal(QPointF(200, 60)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.Panel2->PaintBox1, &move);

        d.confirmAnswers = {false, false, false};
        w.ToolButton16->click();          // "Удалить всё?", No
        w.ToolButton11->click();          // "   Выйти?", No
        w.Panel7->deleteButton->click();  // "Удалить запись?", No
        w.Panel1->Edit4->setText(QStringLiteral("10"));
        w.Panel1->Button5->click();  // a third support
        w.Panel1->Edit5->setText(QStringLiteral("-100"));
        w.Panel1->Edit6->setText(QStringLiteral("1000"));
        w.Panel1->Button3->click();     // a force beyond the shaft ...
        w.ToolButton6->click();         // ... which the calculation refuses
        texts.window(w.summaryWindow);  // the summary says why there are no results
        w.undoAction->trigger();
        texts.add(QStringLiteral("redo"), w.redoAction->text());
        w.ToolButton6->click();
        w.openNamedFile(QStringLiteral("missing.val"));
        QFile broken(QStringLiteral("broken.val"));
        if (broken.open(QIODevice::WriteOnly)) broken.write("xyz");
        broken.close();
        w.openNamedFile(QStringLiteral("broken.val"));
        w.ToolButton9->click();   // the save dialog, cancelled
        w.ToolButton15->click();  // the open dialog, cancelled
        w.N50->trigger();         // the help, in the program's own viewer
        w.N19->trigger();

        // The report: the print selection's "Просмотр" with the summary page and a point.
        TForm9& print = program_->form9;
        w.N28->trigger();
        print.Memo1->setPlainText(QStringLiteral("65"));
        print.CheckBox4->setChecked(true);
        print.CheckBox5->setChecked(true);
        texts.window(&print);
        QTimer::singleShot(0, this, [&] {
            if (QPrintPreviewDialog* preview = program_->quickReport10.previewDialog()) {
                texts.window(preview);
                preview->reject();
            }
        });
        print.Button1->click();
        const ReportContent& report = program_->quickReport10.content;
        for (const QStringList* column :
             {&report.QRRichText1, &report.QRRichText2, &report.QRRichText3}) {
            for (const QString& line : *column) texts.add(QStringLiteral("report"), line);
        }
        texts.add(QStringLiteral("report footer"), report.footer);
        for (const SummaryPage* page : {&report.summaryPage, &report.strengthPage}) {
            texts.add(QStringLiteral("summary page"), page->heading);
            for (const QString& line : page->lines) texts.add(QStringLiteral("summary page"), line);
            for (const ReportTable& t : page->tables) {
                texts.add(QStringLiteral("summary table"), t.title);
                for (const QString& c : t.columns) texts.add(QStringLiteral("summary table"), c);
                for (const QStringList& row : t.rows) {
                    texts.add(QStringLiteral("summary table"), row.join(QLatin1Char('|')));
                }
            }
        }

        // The editor, each of its tables filled.
        w.ToolButton14->click();
        TForm6& editor = program_->form6;
        for (int tab = 0; tab < editor.PageControl1->count(); ++tab) {
            editor.PageControl1->setCurrentIndex(tab);
            texts.window(&editor);
        }

        for (QWidget* top : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&program_->aboutBox),
                             static_cast<QWidget*>(&program_->form6),
                             static_cast<QWidget*>(&program_->quickReport10)}) {
            texts.window(top);
        }
        for (const test::Shown& s : d.shown) {
            texts.add(QStringLiteral("box ") + s.kind, s.text);
            for (const QString& filter : s.request.filters) {
                texts.add(QStringLiteral("box ") + s.kind, filter);
            }
        }
        return texts.lines;
    }

    // The lines that hold a Russian letter, the materials table's grade names (data) left out.
    QStringList russianIn(const QStringList& lines) const {
        QStringList found;
        for (QString line : lines) {
            for (const QString& grade : grades_) line.replace(grade, QStringLiteral("<grade>"));
            if (hasCyrillic(line)) found << line;
        }
        return found;
    }

    // Chooses a language in "Настройки" as a user does: the item of its submenu.
    void choose(const char* item) {
        QMenu* languages = program_->form3.findChild<QMenu*>(QStringLiteral("LanguageMenu"));
        QVERIFY(languages);
        for (QAction* a : languages->actions()) {
            if (a->objectName() == QLatin1String(item)) a->trigger();
        }
    }

    static QString kept() {
        const QSettings s(kSettingsOrganisation, kSettingsApplication);
        return s.value(QStringLiteral("language")).toString();
    }

private slots:
    void init() {
        // Each test starts as a first start does: no language kept.
        QSettings(kSettingsOrganisation, kSettingsApplication).remove(QStringLiteral("language"));
    }

    void cleanup() {
        program_.reset();
        dialogs_.reset();
        useLanguage(Language::Russian);
    }

    void englishChosenInTheMenuSpeaksEnglishEverywhereFromTheNextStart() {
        start();
        for (int i = 0; i < program_->form3.ComboBox1->count(); ++i) {
            grades_ << program_->form3.ComboBox1->itemText(i);
        }
        QVERIFY(!grades_.isEmpty());
        const QStringList russian = run();
        QVERIFY(russian.size() > 300);
        // The first start is Russian, whatever the locale: it holds the written texts.
        QVERIFY(russian.contains(QStringLiteral("kordel::TForm3/Form3: Расчет валов")));
        QVERIFY(program_->form3.languageRussian->isChecked());

        dialogs_->clear();
        choose("LanguageEnglish");
        QCOMPARE(kept(), QStringLiteral("en"));
        // Said in the language chosen, while the window stays Russian until the next start.
        QCOMPARE(
            dialogs_->texts("message"),
            QStringList{"The interface will be in English from the next start of the program."});
        QVERIFY(program_->form3.languageEnglish->isChecked());
        QCOMPARE(program_->form3.windowTitle(), QStringLiteral("Расчет валов"));

        start();
        QVERIFY(program_->form3.languageEnglish->isChecked());
        const QStringList english = run();
        QCOMPARE(english.size(), russian.size());
        const QStringList left = russianIn(english);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        QVERIFY(english.contains(QStringLiteral("kordel::TForm3/Form3: Shaft calculation")));
        // The help is the English document.
        QVERIFY(TForm3::locateHelp().endsWith(QStringLiteral("help_en.htm")));

        dialogs_->clear();
        choose("LanguageRussian");
        QCOMPARE(kept(), QStringLiteral("ru"));
        QCOMPARE(dialogs_->texts("message"),
                 QStringList{"Интерфейс будет на русском языке со следующего запуска программы."});

        start();
        const QStringList again = run();
        QCOMPARE(again, russian);
    }

    void aChoiceOfTheLanguageInUseSaysNothing() {
        start();
        dialogs_->clear();
        choose("LanguageRussian");
        QVERIFY2(dialogs_->shown.isEmpty(), qPrintable(dialogs_->shown.value(0).text));
        QCOMPARE(kept(), QStringLiteral("ru"));
    }

    void theCommandLineChoosesTheLanguageOfOneRun() {
        // A settings folder of its own, so that the kept language is the one written here.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        const auto runProgram = [&env](const QStringList& arguments, int& code, QString& err) {
            QProcess program;
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(KORDELD_EXE), arguments);
            program.waitForFinished(30000);
            code = program.exitCode();
            err = QString::fromLocal8Bit(program.readAllStandardError());
            return QString::fromLocal8Bit(program.readAllStandardOutput());
        };
        int code = -1;
        QString err;
        QString help = runProgram({QStringLiteral("--help")}, code, err);
        QCOMPARE(code, 0);
        QVERIFY(help.startsWith(QStringLiteral("Использование: kordeld")));
        help = runProgram(
            {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")}, code,
            err);
        QCOMPARE(code, 0);
        QVERIFY(help.startsWith(QStringLiteral("Usage: kordeld")));
        QVERIFY2(!hasCyrillic(help), qPrintable(help));
        // The language kept in the settings is the one of a run without the option.
        {
            QSettings s(config.path() + QStringLiteral("/KordelD/kordeld.conf"),
                        QSettings::IniFormat);
            s.setValue(QStringLiteral("language"), QStringLiteral("en"));
        }
        help = runProgram({QStringLiteral("--help")}, code, err);
        QVERIFY(help.startsWith(QStringLiteral("Usage: kordeld")));
        help = runProgram({QStringLiteral("--language=ru"), QStringLiteral("--help")}, code, err);
        QVERIFY(help.startsWith(QStringLiteral("Использование: kordeld")));
        // A language the program does not speak is a usage error.
        runProgram({QStringLiteral("--language"), QStringLiteral("de")}, code, err);
        QCOMPARE(code, 2);
        QVERIFY2(err.contains(QStringLiteral("kordeld: unknown language de: ru or en\n")),
                 qPrintable(err));
    }

    void theEnglishHelpExplainsTheCoresTextsAndShowsItsOwnFigure() {
        QFile help(QStringLiteral(":/help/help_en.htm"));
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(help.readAll());
        QVERIFY(text.contains(QStringLiteral("lang=\"en\"")));
        QTextBrowser shown;
        shown.setHtml(text);
        QVERIFY2(!hasCyrillic(shown.toPlainText()), "the English help shows a Russian letter");
        // Every refusal of the calculation is explained, in the words the program says it.
        for (const Msg refusal :
             {Msg::NoGeometry, Msg::NoSupports, Msg::NotLoaded, Msg::TwoSupportsNeeded,
              Msg::SupportsCoincide, Msg::NoModulus, Msg::StepTooFine, Msg::ShaftShorterThanStep,
              Msg::NoStep, Msg::SupportsDoNotHold}) {
            const QString said = QString::fromStdString(Message(refusal).text(Language::English));
            QVERIFY2(text.contains(said), qPrintable(said));
        }
        // The figures of the signs and of the weight's direction are docs/signs_en.svg and
        // docs/weight_en.svg, embedded, with no Russian word in them.
        for (const char* name : {"signs", "weight"}) {
            const QRegularExpression figure(
                QStringLiteral("id=\"%1-figure\"[^>]*src=\"data:image/svg\\+xml;base64,([^\"]+)\"")
                    .arg(QLatin1String(name)));
            const QRegularExpressionMatch m = figure.match(text);
            QVERIFY2(m.hasMatch(), name);
            QFile drawing(
                QStringLiteral(KORDEL_SOURCE_DIR "/docs/%1_en.svg").arg(QLatin1String(name)));
            QVERIFY2(drawing.open(QIODevice::ReadOnly), name);
            const QByteArray svg = drawing.readAll();
            QVERIFY2(QByteArray::fromBase64(m.captured(1).toLatin1()) == svg,
                     qPrintable(QStringLiteral("the English help's figure differs from "
                                               "docs/%1_en.svg: embed it anew")
                                    .arg(QLatin1String(name))));
            QVERIFY2(!hasCyrillic(QString::fromUtf8(svg)), name);
        }
    }
};

int main(int argc, char** argv) {
    return kordel::test::execInWindowTestFolder<TestLanguage>(argc, argv);
}

#include "tst_language.moc"
