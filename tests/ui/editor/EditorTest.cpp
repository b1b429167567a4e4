// The element editor driven through its own controls beside the real main window: tables, delete
// and insert of every kind, the conversions and refusals, the key filter, and closing when another
// window of the program becomes active.
#include "model/ElementKinds.h"
#include "model/Objects.h"
#include "tests/support/FindChild.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShaftText.h"
#include "ui/editor/Editor.h"
#include "ui/main/Main.h"
#include "ui/main/ShaftHistory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <clocale>
#include <vector>

using namespace kordel;
using kordel::test::RecordingDialogs;

namespace {

// Replaces a field's text as the user would: select all, then type each character.
void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    for (QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void clickCell(StringGrid* grid, int col, int row) {
    const QRect cell = grid->visualItemRect(grid->item(row - 1, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

QStringList column(const StringGrid* grid, int col) {
    QStringList out;
    for (int r = 1; r < grid->rowCountWithTitle(); ++r) out << grid->cells(col, r);
    return out;
}

QStringList row(const StringGrid* grid, int r) {
    QStringList out;
    for (int c = 0; c < grid->colCount(); ++c) out << grid->cells(c, r);
    return out;
}

}  // namespace

class EditorTest : public QObject {
    Q_OBJECT

private:
    RecordingDialogs dialogs;  // every box of the suite, unless a test shows the real ones
    TForm3* window = nullptr;
    TForm6* editor = nullptr;
    int releases = 0;
    int verticalRepaints = 0;
    int horizontalRepaints = 0;

    QToolButton* editorButton() { return window->ToolButton14; }
    Shaft& shaft() { return window->model.shaft; }
    // Puts `shaft` in the window as a shaft built there, no undo step taken: the results go and
    // the commands that need a shaft follow its segments.
    void give(Shaft shaft) {
        window->model.shaft = std::move(shaft);
        window->model.results.reset();
        window->EnableCommands(!window->model.shaft.Cilinders.empty());
    }
    // The commands that need a shaft, as the tool bar and the menu show them.
    bool shaftCommandsEnabled() {
        return window->ToolButton9->isEnabled() && window->N6->isEnabled() &&
               window->ToolButton6->isEnabled() && window->N11->isEnabled();
    }
    bool shaftCommandsDisabled() {
        return !window->ToolButton9->isEnabled() && !window->N6->isEnabled() &&
               !window->ToolButton6->isEnabled() && !window->N11->isEnabled();
    }

    // The editor shown afresh as the user opens it: "Редактирование элементов" in the active main
    // window.
    void showEditor() {
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        QVERIFY(!editor->isVisible());
        QTest::mouseClick(editorButton(), Qt::LeftButton);
        QTRY_VERIFY(editor->isActiveWindow());
        QVERIFY(editorButton()->isDown());
        releases = verticalRepaints = horizontalRepaints = 0;
    }
    void showPage(int index) { editor->PageControl1->setCurrentIndex(index); }

private slots:
    void initTestCase() {
        window = new TForm3;
        window->show();
        editor = new TForm6;
        editor->attach(*window);
        // As the program's start-up links the two windows (raising aside: offscreen has none).
        window->showEditor = [this] {
            editor->show();
            editor->activateWindow();
        };
        // Counted on the way to the window.
        const auto release = editor->links.releaseEditorButton;
        editor->links.releaseEditorButton = [this, release] {
            ++releases;
            release();
        };
        const auto vertical = editor->links.repaintVertical;
        editor->links.repaintVertical = [this, vertical] {
            ++verticalRepaints;
            vertical();
        };
        const auto horizontal = editor->links.repaintHorizontal;
        editor->links.repaintHorizontal = [this, horizontal] {
            ++horizontalRepaints;
            horizontal();
        };
    }
    void cleanupTestCase() {
        delete editor;
        delete window;
    }
    void init() {
        give(Shaft{});
        dialogs.clear();
        showEditor();
    }
    void cleanup() { editor->hide(); }  // also after a failure, so the next test starts clean

    // ---- Window and tables

    void window_isTheFixedEditor() {
        QCOMPARE(editor->windowTitle(), QString("Редактор свойств объектов"));
        QCOMPARE(editor->size(), QSize(574, 348));
        QCOMPARE(editor->minimumSize(), editor->maximumSize());
        QStringList captions;
        for (int i = 0; i < editor->PageControl1->count(); ++i) {
            captions << editor->PageControl1->tabText(i);
        }
        // The written five first; the tabs of the further kinds follow them.
        QCOMPARE(captions.mid(0, 5), (QStringList{"Цилиндры/Конусы", "Силы", "Изгибающие моменты",
                                                  "Опоры", "Отверстия"}));
    }

    void tables_titles_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("titles");
        // clang-format off
        QTest::newRow("segments") << 0 << QStringList{"N Элемента", " Длинна, мм", "     D1, мм", "     D2, мм", "     Z, мм"};
        QTest::newRow("forces")   << 1 << QStringList{"N Элемента", "Величина, Н", "       Z, мм", "  Плоскоть"};
        QTest::newRow("moments")  << 2 << QStringList{"N Элемента", "Величина, Нмм", "       Z, мм", "  Плоскоть"};
        QTest::newRow("supports") << 3 << QStringList{"N Элемента", "      Z, мм"};
        QTest::newRow("bores")    << 4 << QStringList{"N Элемента", " Длинна, мм", "     D1, мм", "     D2, мм", "     Z, мм"};
        // clang-format on
    }
    void tables_titles() {
        QFETCH(int, page);
        QFETCH(QStringList, titles);
        showPage(page);
        StringGrid* grid = editor->grid(page);
        QCOMPARE(row(grid, 0), titles);
        // Every row, the title row included, 15 pixels high; every column 80 wide, or as wide as
        // its title needs where that is more ("Величина, Нмм" in some fonts), and no wider.
        QCOMPARE(grid->horizontalHeader()->height(), 15);
        QCOMPARE(grid->rowHeight(0), 15);
        const QHeaderView* header = grid->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < grid->colCount(); ++c) {
            const int needed =
                QFontMetrics(header->font()).horizontalAdvance(titles[c]) + 2 * margin;
            QCOMPARE(grid->columnWidth(c), std::max(80, needed));
        }
    }

    void fields_haveTheirDefaults() {
        const QList<QPair<QString, QString>> defaults = {
            {"Edit13", "1"},  {"Edit14", "80"}, {"Edit15", "10"}, {"Edit16", "10"}, {"Edit9", "1"},
            {"Edit10", "10"}, {"Edit11", "40"}, {"Edit5", "1"},   {"Edit6", "10"},  {"Edit7", "40"},
            {"Edit1", "1"},   {"Edit2", "10"},  {"Edit3", "1"},   {"Edit4", "80"},  {"Edit8", "10"},
            {"Edit12", "10"}, {"Edit17", "10"}};
        TForm6 fresh;
        for (const auto& [name, text] : defaults) {
            QCOMPARE(test::findByName<QLineEdit>(&fresh, name)->text(), text);
        }
        QVERIFY(fresh.RadioButton6->isChecked() && !fresh.RadioButton5->isChecked());
        QVERIFY(fresh.RadioButton4->isChecked() && !fresh.RadioButton3->isChecked());
        bool misspeltLabel = false;
        for (const QLabel* l : fresh.GroupBox3->findChildren<QLabel*>()) {
            misspeltLabel |= l->text() == "Эначение, Нмм:";
        }
        QVERIFY(misspeltLabel);
    }

    void fields_filterTypedKeys_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // clang-format off
        QTest::newRow("one comma")           << "Edit14" << "12,3,4" << "12,34";
        QTest::newRow("letters dropped")     << "Edit10" << "1a2Жb"  << "12";
        QTest::newRow("point taken as comma") << "Edit2" << "1.5"    << "1,5";
        QTest::newRow("minus anywhere")      << "Edit9"  << "-1-"    << "-1-";
        QTest::newRow("bore Z unfiltered")   << "Edit17" << "1.5x"   << "1.5x";
        // clang-format on
    }
    void fields_filterTypedKeys() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        auto* edit = test::findByName<QLineEdit>(editor, field);
        QVERIFY(edit);
        const QString before = edit->text();
        for (int i = 0; i < editor->PageControl1->count(); ++i) {
            if (editor->PageControl1->widget(i)->isAncestorOf(edit)) showPage(i);
        }
        typeInto(edit, typed);
        QCOMPARE(edit->text(), kept);
        edit->setText(before);
    }

    void show_startsOnSegmentsFreshlyFilled() {
        showPage(3);
        editor->hide();
        give(sampleShaft(1));
        showEditor();
        QCOMPARE(editor->PageControl1->currentIndex(), 0);
        QCOMPARE(editor->StringGrid1->rowCountWithTitle(), shaft().Cilinders.count() + 1);
    }

    void emptyKind_showsOneBlankRowAndDeleteDoesNothing() {
        QPushButton* deletes[] = {editor->Button7, editor->Button5, editor->Button3,
                                  editor->Button1, editor->Button9};
        for (int page = 0; page < 5; ++page) {
            showPage(page);
            StringGrid* grid = editor->grid(page);
            QCOMPARE(grid->rowCountWithTitle(), 2);
            QCOMPARE(row(grid, 1), QStringList(grid->colCount(), QString()));
            QTest::mouseClick(deletes[page], Qt::LeftButton);
            QCOMPARE(grid->rowCountWithTitle(), 2);
        }
        QCOMPARE(shaft(), Shaft{});
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(shaftCommandsDisabled());
    }

    void table_showsEveryElementOnce() {
        editor->hide();
        give(sampleShaft(1));
        showEditor();
        for (int page = 0; page < 5; ++page) {
            showPage(page);
            const int count = page == 0   ? shaft().Cilinders.count()
                              : page == 1 ? shaft().Forces.count()
                              : page == 2 ? shaft().Mi.count()
                              : page == 3 ? shaft().Opor.count()
                                          : shaft().Otver.count();
            StringGrid* grid = editor->grid(page);
            QCOMPARE(grid->rowCountWithTitle(), std::max(count, 1) + 1);
            for (int i = 0; i < count; ++i) QCOMPARE(grid->cells(0, i + 1), QString::number(i));
        }
    }

    // ---- Insert

    void insert_atZeroRenumbers() {
        for (int z : {10, 20, 30}) shaft().Forces.Add(kVertical, Real48(100), Real48(z));
        showPage(1);
        typeInto(editor->Edit9, "0");
        typeInto(editor->Edit11, "5");
        QTest::mouseClick(editor->Button6, Qt::LeftButton);
        QCOMPARE(column(editor->StringGrid2, 0), (QStringList{"0", "1", "2", "3"}));
        QCOMPARE(column(editor->StringGrid2, 2), (QStringList{"5", "10", "20", "30"}));
        QCOMPARE(static_cast<long double>(shaft().Forces.items(0).Z), 5.0L);
        // Both views: the horizontal one must not keep showing the shaft as it was.
        QCOMPARE(verticalRepaints, 1);
        QCOMPARE(horizontalRepaints, 1);
    }

    void insert_atOrPastCountAppends_data() {
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("at");
        // clang-format off
        QTest::newRow("empty list, 1")  << 0 << "1"  << 0;
        QTest::newRow("empty list, 0")  << 0 << "0"  << 0;
        QTest::newRow("3, at 3")        << 3 << "3"  << 3;
        QTest::newRow("3, at 7")        << 3 << "7"  << 3;
        QTest::newRow("3, at 1")        << 3 << "1"  << 1;
        QTest::newRow("1,5 is 2")       << 3 << "1,5" << 2;
        QTest::newRow("2,5 is 2")       << 3 << "2,5" << 2;
        QTest::newRow("-0,5 is 0")      << 3 << "-0,5" << 0;
        QTest::newRow("far past the end") << 3 << "99999999999" << 3;
        // clang-format on
    }
    void insert_atOrPastCountAppends() {
        QFETCH(int, existing);
        QFETCH(QString, number);
        QFETCH(int, at);
        for (int i = 0; i < existing; ++i) shaft().Opor.Add(Real48(10 * (i + 1)));
        showPage(3);
        typeInto(editor->Edit1, number);
        typeInto(editor->Edit2, "7");
        QTest::mouseClick(editor->Button2, Qt::LeftButton);
        QCOMPARE(shaft().Opor.count(), existing + 1);
        QCOMPARE(static_cast<long double>(shaft().Opor.items(at).Z), 7.0L);
        QCOMPARE(editor->StringGrid4->cells(1, at + 1), QString("7"));
    }

    void segments_deleteLastDisablesInsertEnables() {
        editor->hide();
        Shaft one;
        one.Cilinders.Add(3, Real48(50), Real48(20), Real48(20), Real48(0));
        give(one);
        showEditor();
        QVERIFY(shaftCommandsEnabled());
        QTest::mouseClick(editor->Button7, Qt::LeftButton);
        QVERIFY(shaft().Cilinders.empty());
        QVERIFY(shaftCommandsDisabled());
        QCOMPARE(row(editor->StringGrid1, 1), (QStringList{"", "", "", "", ""}));
        QCOMPARE(verticalRepaints, 1);
        QCOMPARE(horizontalRepaints, 1);

        typeInto(editor->Edit14, "12345");
        QTest::mouseClick(editor->Button8, Qt::LeftButton);
        QCOMPARE(shaft().Cilinders.count(), 1);
        QVERIFY(shaftCommandsEnabled());
        QCOMPARE(shaft().Cilinders.items(0).Kind, 0);
        QVERIFY(shaft().Cilinders.items(0).Z.isZero());
        QCOMPARE(row(editor->StringGrid1, 1), (QStringList{"0", "1,235E4", "10", "10", "0"}));
    }

    void bores_insertTakesFieldsInOrder() {
        showPage(4);
        typeInto(editor->Edit4, "30");
        typeInto(editor->Edit8, "4");
        typeInto(editor->Edit12, "6");
        editor->Edit17->setText("2,5");
        QTest::mouseClick(editor->Button10, Qt::LeftButton);
        QCOMPARE(row(editor->StringGrid5, 1), (QStringList{"0", "30", "4", "6", "2,5"}));
    }

    void values_inTheGeneralFormat_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("12345")    << "12345" << "1,235E4";
        QTest::newRow("80")       << "80"    << "80";
        QTest::newRow("0,5")      << "0,5"   << "0,5";
        QTest::newRow("negative") << "-150"  << "-150";
        // clang-format on
    }
    void values_inTheGeneralFormat() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        showPage(2);
        typeInto(editor->Edit6, typed);
        QTest::mouseClick(editor->Button4, Qt::LeftButton);
        QCOMPARE(editor->StringGrid3->cells(1, 1), shown);
    }

    void values_underAnEnglishLocale_useThePoint() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        showPage(2);
        // The comma is taken as this locale's point, and a second separator is dropped.
        typeInto(editor->Edit6, "0,5.25");
        const QString typed = editor->Edit6->text();
        QTest::mouseClick(editor->Button4, Qt::LeftButton);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(typed, QString("0.525"));
        QCOMPARE(editor->StringGrid3->cells(1, 1), QString("0.525"));
        QVERIFY(dialogs.shown.isEmpty());
        typeInto(editor->Edit6, "10");
    }

    void planes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QString>("shown");
        QTest::newRow("force, Гор-ая пл-ть") << 1 << true << "Гор-ая";
        QTest::newRow("force, default") << 1 << false << "Вер-ая";
        QTest::newRow("moment, Гор-ая пл-ть") << 2 << true << "Гор-ая";
        QTest::newRow("moment, default") << 2 << false << "Вер-ая";
    }
    void planes() {
        QFETCH(int, page);
        QFETCH(bool, horizontal);
        QFETCH(QString, shown);
        showPage(page);
        QRadioButton* choice = page == 1
                                   ? (horizontal ? editor->RadioButton5 : editor->RadioButton6)
                                   : (horizontal ? editor->RadioButton3 : editor->RadioButton4);
        QTest::mouseClick(choice, Qt::LeftButton);
        QTest::mouseClick(page == 1 ? editor->Button6 : editor->Button4, Qt::LeftButton);
        QCOMPARE(editor->grid(page)->cells(3, 1), shown);
        const std::uint8_t plane =
            page == 1 ? shaft().Forces.items(0).Plane : shaft().Mi.items(0).Plane;
        QCOMPARE(plane, horizontal ? kHorizontal : kVertical);
        editor->RadioButton6->setChecked(true);
        editor->RadioButton4->setChecked(true);
    }

    void insert_badFieldStopsBeforeTheModel_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("empty value")       << ""    << "40" << "1"  << "'' is not a valid floating point value";
        QTest::newRow("lone minus")        << "-"   << "40" << "1"  << "'-' is not a valid floating point value";
        QTest::newRow("minus inside")      << "1-2" << "40" << "1"  << "'1-2' is not a valid floating point value";
        QTest::newRow("lone comma")        << ","   << "40" << "1"  << "',' is not a valid floating point value";
        QTest::newRow("first bad field")   << "--"  << "-"  << "x"  << "'--' is not a valid floating point value";
        QTest::newRow("Z before number")   << "10"  << "4-" << "-"  << "'4-' is not a valid floating point value";
        QTest::newRow("bad number")        << "10"  << "40" << ""   << "'' is not a valid floating point value";
        QTest::newRow("negative position") << "10"  << "40" << "-1" << "List index out of bounds (-1)";
        QTest::newRow("-1,5 is -2")        << "10"  << "40" << "-1,5" << "List index out of bounds (-2)";
        // clang-format on
    }
    void insert_badFieldStopsBeforeTheModel() {
        QFETCH(QString, value);
        QFETCH(QString, z);
        QFETCH(QString, number);
        QFETCH(QString, message);
        for (const bool withForces : {false, true}) {
            give(Shaft{});
            if (withForces) shaft().Forces.Add(kHorizontal, Real48(-150), Real48(40));
            const Shaft before = shaft();
            showPage(1);
            dialogs.clear();
            editor->Edit10->setText(value);
            editor->Edit11->setText(z);
            editor->Edit9->setText(number);
            QTest::mouseClick(editor->Button6, Qt::LeftButton);
            QCOMPARE(dialogs.texts("failure"), QStringList{message});
            QCOMPARE(shaft(), before);
        }
    }

    // ---- Delete

    void delete_takesTheSelectedRow() {
        for (int z : {10, 20, 30, 40}) shaft().Opor.Add(Real48(z));
        showPage(3);
        clickCell(editor->StringGrid4, 1, 3);
        QCOMPARE(editor->StringGrid4->dataRow(), 3);
        typeInto(editor->Edit1, "0");
        QTest::mouseClick(editor->Button1, Qt::LeftButton);
        QCOMPARE(column(editor->StringGrid4, 1), (QStringList{"10", "20", "40"}));
        QCOMPARE(verticalRepaints, 1);
        QCOMPARE(horizontalRepaints, 1);
        // The selection stays on the same row: the next delete takes the element after it, and
        // at the end of the list the last row.
        QCOMPARE(editor->StringGrid4->dataRow(), 3);
        QTest::mouseClick(editor->Button1, Qt::LeftButton);
        QCOMPARE(column(editor->StringGrid4, 1), (QStringList{"10", "20"}));
        QCOMPARE(editor->StringGrid4->dataRow(), 2);
        QTest::mouseClick(editor->Button1, Qt::LeftButton);
        QCOMPARE(column(editor->StringGrid4, 1), (QStringList{"10"}));
    }

    void delete_clickOnTheNumberColumnSelectsNothing() {
        for (int z : {10, 20, 30}) shaft().Opor.Add(Real48(z));
        showPage(3);
        clickCell(editor->StringGrid4, 0, 3);
        QTest::mouseClick(editor->Button1, Qt::LeftButton);
        QCOMPARE(column(editor->StringGrid4, 1), (QStringList{"20", "30"}));
    }

    void typingIntoATable_changesNothing() {
        for (int z : {10, 20, 30}) shaft().Forces.Add(kVertical, Real48(5), Real48(z));
        showPage(1);
        clickCell(editor->StringGrid2, 2, 2);
        for (const QString& s : {QString("1"), QString("a"), QString("Ж"), QString(" ")}) {
            QTest::sendKeyEvent(QTest::Click, editor->StringGrid2, Qt::Key_unknown, s,
                                Qt::NoModifier);
        }
        QCOMPARE(editor->StringGrid2->dataRow(), 2);
        QCOMPARE(column(editor->StringGrid2, 2), (QStringList{"10", "20", "30"}));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // ---- Closing

    void clickIntoTheMainWindow_closesAndReleases() {
        // The click activates the main window, as the window system does.
        QTest::mouseClick(window->centralWidget(), Qt::LeftButton);
        window->activateWindow();
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(releases, 1);
        QVERIFY(!editorButton()->isDown());
    }

    void closeBox_releasesTheButtonToo() {
        editor->close();
        QVERIFY(!editor->isVisible());
        QCOMPARE(releases, 1);
        QVERIFY(!editorButton()->isDown());
    }

    void reopening_discardsResultsAndKeepsTheFields() {
        typeInto(editor->Edit14, "33");
        window->activateWindow();
        QTRY_VERIFY(!editor->isVisible());
        window->model.results.emplace();
        showEditor();
        QVERIFY(!window->model.results);
        QCOMPARE(editor->Edit14->text(), QString("33"));
        typeInto(editor->Edit14, "80");
    }

    void ownErrorBox_keepsTheEditorOpen() {
        // The real boxes: the failure box of a refused insert is the editor's own window.
        setDialogs(nullptr);
        QString boxText;
        QTimer::singleShot(0, this, [&boxText] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            boxText = box->text();
            box->buttons().constFirst()->click();
        });
        showPage(1);
        editor->Edit10->setText("-");
        QTest::mouseClick(editor->Button6, Qt::LeftButton);
        setDialogs(&dialogs);
        QCOMPARE(boxText, QString("'-' is not a valid floating point value"));
        QVERIFY(editor->isVisible());
        QCOMPARE(releases, 0);
        QVERIFY(editorButton()->isDown());
        editor->Edit10->setText("10");
        // Still the active editor: the main window taking over closes it as usual.
        window->activateWindow();
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(releases, 1);
    }

    // ---- The tabs of the further kinds, built from the kinds' table

    // After the written five, one tab per further kind in the table's order: its title, its
    // columns and titles, one field per column named from the kind's JSON key.
    void furtherTabs_areTheKindsTables() {
        int tab = 5;
        forEachKind([&](const auto& kind) {
            if (kind.editorTab < 5) return;
            QCOMPARE(kind.editorTab, tab);
            QCOMPARE(
                editor->PageControl1->tabText(tab),
                QString::fromUtf8(kind.editorTitle.data(), qsizetype(kind.editorTitle.size())));
            showPage(tab);
            QStringList titles{"N Элемента"};
            for (const EditorColumn& c : kind.editorColumns) {
                titles << QString::fromUtf8(c.title.data(), qsizetype(c.title.size()));
            }
            QCOMPARE(row(editor->grid(tab), 0), titles);
            ++tab;
        });
        QCOMPARE(editor->PageControl1->count(), tab);
        // The distributed loads' tab as the user reads it.
        auto* page = editor->PageControl1->widget(8);
        QCOMPARE(page->objectName(), QStringLiteral("DistributedLoadsTab"));
        QStringList fields;
        for (const char* name : {"DistributedLoadsNumber", "DistributedLoadsZ", "DistributedLoadsL",
                                 "DistributedLoadsQ1", "DistributedLoadsQ2"}) {
            fields << test::findByName<QLineEdit>(page, QString::fromLatin1(name))->text();
        }
        QCOMPARE(fields, (QStringList{"1", "40", "20", "-1", "-1"}));
        QVERIFY(test::findByName<QRadioButton>(page, "DistributedLoadsVertical")->isChecked());
        QVERIFY(!test::findByName<QRadioButton>(page, "DistributedLoadsHorizontal")->isChecked());
        QCOMPARE(editor->grid(8)->columnWidth(1), 71);  // six columns share the width
    }

    // "Вставить" and "Удалить" of a further kind: the fields in the columns' order, the plane
    // from its radio buttons, each change one step named from the kinds' table; Enter in a field
    // inserts, Delete in the table deletes.
    void furtherTab_insertsAndDeletesAsSteps() {
        showPage(8);
        auto* page = editor->PageControl1->widget(8);
        const auto field = [page](const char* name) {
            return test::findByName<QLineEdit>(page, QString::fromLatin1(name));
        };
        field("DistributedLoadsZ")->setText("30");
        field("DistributedLoadsL")->setText("12,5");
        field("DistributedLoadsQ1")->setText("-2");
        field("DistributedLoadsQ2")->setText("4");
        test::findByName<QRadioButton>(page, "DistributedLoadsHorizontal")->setChecked(true);
        QTest::mouseClick(test::findByName<QPushButton>(page, "DistributedLoadsInsert"),
                          Qt::LeftButton);
        QCOMPARE(shaft().distributedLoads.count(), 1);
        QCOMPARE(shaft().distributedLoads[0], (DistributedLoadRec{kHorizontal, 30, 12.5L, -2, 4}));
        QCOMPARE(row(editor->grid(8), 1), (QStringList{"0", "30", "12,5", "-2", "4", "Гор-ая"}));
        QCOMPARE(window->history->stack()->undoText(),
                 QStringLiteral("вставку распределенной нагрузки"));
        QCOMPARE(verticalRepaints, 1);
        QCOMPARE(horizontalRepaints, 1);

        // Enter in a field: a second one, put before the first.
        field("DistributedLoadsNumber")->setText("0");
        field("DistributedLoadsZ")->setText("5");
        test::findByName<QRadioButton>(page, "DistributedLoadsVertical")->setChecked(true);
        field("DistributedLoadsZ")->setFocus();
        QTest::keyClick(field("DistributedLoadsZ"), Qt::Key_Return);
        QCOMPARE(shaft().distributedLoads.count(), 2);
        QCOMPARE(column(editor->grid(8), 1), (QStringList{"5", "30"}));
        QCOMPARE(column(editor->grid(8), 5), (QStringList{"Вер-ая", "Гор-ая"}));

        // Delete in the table takes the selected row.
        clickCell(editor->grid(8), 1, 2);
        QTest::keyClick(editor->grid(8), Qt::Key_Delete);
        QCOMPARE(column(editor->grid(8), 1), (QStringList{"5"}));
        QCOMPARE(window->history->stack()->undoText(),
                 QStringLiteral("удаление распределенной нагрузки"));
        window->undoAction->trigger();
        QCOMPARE(shaft().distributedLoads.count(), 2);

        // A negative position is refused as in the written tabs; the shaft stays.
        const Shaft before = shaft();
        field("DistributedLoadsNumber")->setText("-1");
        dialogs.clear();
        QTest::mouseClick(test::findByName<QPushButton>(page, "DistributedLoadsInsert"),
                          Qt::LeftButton);
        QCOMPARE(dialogs.texts("failure"), QStringList{"List index out of bounds (-1)"});
        QCOMPARE(shaft(), before);
    }

    // An optional number is given by its check box: without it the element has none (a rigid
    // further support, "жесткая" in its cell) and the field is not read at all.
    void furtherTab_optionalNumberByItsCheckBox() {
        showPage(7);
        auto* page = editor->PageControl1->widget(7);
        auto* given = test::findByName<QCheckBox>(page, "ExtraSupportsStiffnessGiven");
        auto* stiffness = test::findByName<QLineEdit>(page, "ExtraSupportsStiffness");
        auto* insert = test::findByName<QPushButton>(page, "ExtraSupportsInsert");
        QVERIFY(!given->isChecked() && !stiffness->isEnabled());
        test::findByName<QLineEdit>(page, "ExtraSupportsZ")->setText("120");
        stiffness->setText("x");
        QTest::mouseClick(insert, Qt::LeftButton);
        QCOMPARE(shaft().extraSupports.count(), 1);
        QCOMPARE(shaft().extraSupports[0], (ExtraSupportRec{120, 0, 0}));
        given->setChecked(true);
        QVERIFY(stiffness->isEnabled());
        dialogs.clear();
        QTest::mouseClick(insert, Qt::LeftButton);
        QCOMPARE(dialogs.texts("failure"), QStringList{"'x' is not a valid floating point value"});
        QCOMPARE(shaft().extraSupports.count(), 1);
        stiffness->setText("2500,5");
        QTest::mouseClick(insert, Qt::LeftButton);
        QCOMPARE(shaft().extraSupports[1], (ExtraSupportRec{120, 2500.5L, 1}));
        QCOMPARE(column(editor->grid(7), 2), (QStringList{"жесткая", "2501"}));
    }

    // A concentrator's kind is chosen among the kinds' texts, shown by its text in the table;
    // only the numbers given are present.
    void furtherTab_concentratorKindChosenByItsText() {
        showPage(10);
        auto* page = editor->PageControl1->widget(10);
        QCOMPARE(page->objectName(), QStringLiteral("ConcentratorsTab"));
        auto* kind = test::findByName<QComboBox>(page, "ConcentratorsKind");
        QCOMPARE(kind->count(), int(kinds::kConcentratorTypeTexts.size()));
        QCOMPARE(kind->itemText(4), QStringLiteral("канавка"));
        kind->setCurrentIndex(4);
        test::findByName<QLineEdit>(page, "ConcentratorsZ")->setText("30");
        test::findByName<QCheckBox>(page, "ConcentratorsRGiven")->setChecked(true);
        test::findByName<QLineEdit>(page, "ConcentratorsR")->setText("0,5");
        test::findByName<QCheckBox>(page, "ConcentratorsTGiven")->setChecked(true);
        test::findByName<QLineEdit>(page, "ConcentratorsT")->setText("0,3");
        QTest::mouseClick(test::findByName<QPushButton>(page, "ConcentratorsInsert"),
                          Qt::LeftButton);
        QCOMPARE(shaft().concentrators.count(), 1);
        const ConcentratorRec& c = shaft().concentrators[0];
        QCOMPARE(c.type(), ConcentratorType::Groove);
        QVERIFY(c.hasR && c.hasT && !c.hasKSigma && !c.hasKTau);
        QCOMPARE(row(editor->grid(10), 1),
                 (QStringList{"0", "30", "канавка", "0,5", "0,3", "-", "-"}));
    }
};

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QStandardPaths::setTestModeEnabled(true);
    // A working folder of our own: the window looks for its files there first.
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    QDir::setCurrent(folder.path());
    EditorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EditorTest.moc"
