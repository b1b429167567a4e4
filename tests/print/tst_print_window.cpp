// The print window driven by its controls: its start state, keeping the choices between uses, and
// "Просмотр" building the report of the main window's shaft, opening the preview (closed by the
// test, never printed) and restoring the views afterwards.
#include "model/Objects.h"
#include "print/PPrint.h"
#include "print/Viewing.h"
#include "solver/Calculation.h"
#include "tests/print/FakeCapture.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/WindowTestFolder.h"
#include "ui/main/Main.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace kordel;

namespace {

template <class T>
T* child(QObject* root, const char* name) {
    T* w = root->findChild<T*>(QString::fromLatin1(name));
    if (!w) qWarning("no child named %s", name);
    return w;
}

class CaptureThatFails final : public ViewCapture {
public:
    QStringList log;
    void prepare() override { log << "prepare"; }
    QImage capture(bool, QSize) override { throw EMathError("capture failed"); }
    void restore() override { log << "restore"; }
};

}  // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TQuickReport10> report_;
    std::unique_ptr<TForm3> main_;  // the window whose shaft and results are printed
    std::unique_ptr<TForm9> form_;
    std::unique_ptr<test::RecordingDialogs> dialogs_;

    // Calculates the main window's shaft and shows the results: true when it was solved.
    bool calculated() {
        WindowModel& model = main_->model;
        CalcOutcome outcome = calculate(model.shaft, CalcSettings{model.Shag, model.ModulUpr});
        model.results = std::move(outcome.results);
        return outcome.solved;
    }

    // Presses "Просмотр"; `whileOpen` runs once the preview is up, which is then closed.
    // Answers whether a preview was open.
    bool pressPreview(const std::function<void(QPrintPreviewDialog&)>& whileOpen = {}) {
        bool opened = false;
        // Owned here, so it never fires after a build that failed before its preview.
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [&] {
            QPrintPreviewDialog* preview = report_->previewDialog();
            if (!preview) return;
            opened = true;
            if (whileOpen) whileOpen(*preview);
            preview->reject();
        });
        timer.start(0);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        return opened;
    }

    void typePoints(const QString& text) {
        form_->Memo1->setFocus();
        form_->Memo1->selectAll();
        for (const QChar ch : text) {
            if (ch == '\n') {
                QTest::keyClick(form_->Memo1, Qt::Key_Return);
            } else {
                QTest::sendKeyEvent(QTest::Click, form_->Memo1, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
            }
        }
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void init() {
        dialogs_ = std::make_unique<test::RecordingDialogs>();
        report_ = std::make_unique<TQuickReport10>();
        main_ = std::make_unique<TForm3>();
        QVERIFY2(dialogs_->shown.isEmpty(), "the main window started with a failure");
        form_ = std::make_unique<TForm9>();
        form_->setMainWindow(main_.get());
        form_->setReport(report_.get());
        LoadSampleShaft(main_->model.shaft, 1);
        main_->model.Shag = 1;
        main_->model.ModulUpr = 2.1e5L;
    }
    void cleanup() {
        form_.reset();
        main_.reset();
        report_.reset();
        dialogs_.reset();
    }

    void startState() {
        QCOMPARE(form_->windowTitle(), QString("Печатаемые элементы"));
        // Shown, so that the layout's minimum size has had its say: the controls fit 227 pixels.
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The written 227 x 382, grown by the heights of the fourth and fifth check boxes below
        // the three.
        auto* fourth = child<QCheckBox>(form_->GroupBox1, "CheckBox4");
        auto* fifth = child<QCheckBox>(form_->GroupBox1, "CheckBox5");
        QVERIFY(fourth && fifth);
        QCOMPARE(form_->size(),
                 QSize(227, 382 + fourth->sizeHint().height() + fifth->sizeHint().height() +
                                2 * form_->GroupBox1->layout()->spacing()));
        QCOMPARE(fourth->text(), QString("Сводку результатов"));
        QCOMPARE(fifth->text(), QString("Проверку прочности"));
        // The written one-page report is the default.
        QVERIFY(!fourth->isChecked() && !fifth->isChecked());
        QVERIFY(fourth->y() > form_->CheckBox3->y());
        QVERIFY(fifth->y() > fourth->y());
        QVERIFY(!form_->selection().summary);
        QVERIFY(!form_->selection().strength);
        QCOMPARE(form_->font().pointSize(), 8);
        QVERIFY(form_->minimumSize() != form_->maximumSize());  // sizeable
        QCOMPARE(child<QGroupBox>(form_.get(), "GroupBox1")->title(), QString("Печатать:"));
        const char* const boxes[] = {"CheckBox1", "CheckBox2", "CheckBox3"};
        const QString texts[] = {"Геометрическую схему", "геометрические элементы", "Нагрузки"};
        for (int i = 0; i < 3; ++i) {
            auto* box = child<QCheckBox>(form_->GroupBox1, boxes[i]);
            QVERIFY(box);
            QCOMPARE(box->text(), texts[i]);
            QVERIFY(box->isChecked());
        }
        QCOMPARE(child<QPushButton>(form_.get(), "Button1")->text(), QString("Просмотр"));
        QCOMPARE(child<QPushButton>(form_.get(), "Button2")->text(), QString("Закрыть"));
        QCOMPARE(child<QLabel>(form_.get(), "Label1")->text(),
                 QString("Список точек (не более 11), мм"));
        auto* memo = child<QPlainTextEdit>(form_.get(), "Memo1");
        QCOMPARE(memo->blockCount(), 1);  // one empty line
        QVERIFY(memo->toPlainText().isEmpty());
        QCOMPARE(form_->selection().points, QStringList({""}));
    }

    void closingAndShowingAgainKeepsTheChoices() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTest::mouseClick(form_->CheckBox2, Qt::LeftButton);
        typePoints("10\n<b>20</b>\n\n40.5");
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QVERIFY(form_->isHidden());
        form_->show();
        QVERIFY(form_->CheckBox1->isChecked());
        QVERIFY(!form_->CheckBox2->isChecked());
        QVERIFY(form_->CheckBox3->isChecked());
        // The list is kept as typed, markup and all, as plain text.
        QCOMPARE(form_->selection().points, QStringList({"10", "<b>20</b>", "", "40.5"}));
        form_->close();  // the window's own close hides it the same way
        QVERIFY(form_->isHidden());
        form_->show();
        QCOMPARE(form_->Memo1->toPlainText(), QString("10\n<b>20</b>\n\n40.5"));
    }

    // Tab walks the window from the top down and round again (the point list does not keep it);
    // Esc closes it as "Закрыть" does.
    void tabWalksDownwardAndEscCloses() {
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        const QList<QWidget*> order = {form_->CheckBox1, form_->CheckBox2, form_->CheckBox3,
                                       form_->CheckBox4, form_->CheckBox5, form_->Button1,
                                       form_->Button2,   form_->Memo1,     form_->CheckBox1};
        order.first()->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
        QCOMPARE(form_->Memo1->toPlainText(), QString());  // no tab typed into the list
        typePoints("65");
        QTest::keyClick(form_->Memo1, Qt::Key_Escape);
        QVERIFY(form_->isHidden());
        QCOMPARE(form_->selection().points, QStringList{"65"});
    }

    void previewShowsTheReportAndRestoresTheViewsAfterwards() {
        QVERIFY(calculated());
        test::FakeCapture capture;
        form_->setCapture(&capture);
        form_->show();
        typePoints("0\n65\nabc");

        QTemporaryDir dir;
        const QString pdf = dir.filePath("report");
        dialogs_->fileAnswers.push_back(pdf + ".pdf");
        QStringList logWhileOpen;
        const bool opened = pressPreview([&](QPrintPreviewDialog& preview) {
            QCOMPARE(preview.windowTitle(), QString("Предобзор"));
            QVERIFY(form_->isHidden());  // hidden before the build
            logWhileOpen = capture.log;
            auto* pages = preview.findChild<QPrintPreviewWidget*>();
            QVERIFY(pages);
            QCOMPARE(pages->pageCount(), 1);  // the page was painted for the preview
            auto* save = preview.findChild<QAction*>("SavePdfAction");
            QVERIFY(save);
            save->trigger();
        });
        QVERIFY(opened);
        QCOMPARE(logWhileOpen,
                 QStringList({"prepare", "capture V 4509x2083", "capture H 4509x2083"}));
        QCOMPARE(capture.log.last(), QString("restore"));  // only after the preview closed
        QVERIFY(form_->isHidden());

        QCOMPARE(report_->printer().docName(), QString("Предобзор"));
        QCOMPARE(report_->printer().copyCount(), 1);
        QCOMPARE(report_->printer().pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(report_->printer().pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(report_->printer().pageLayout().margins(QPageLayout::Millimeter),
                 QMarginsF(10, 10, 10, 10));
        const ReportContent& c = report_->content;
        QCOMPARE(c.QRRichText1.first(), QString("Геометрическая схема:"));
        QCOMPARE(c.QRRichText3.size(), 5);
        QVERIFY(c.QRRichText3.at(3).startsWith("65 TetaX: "));
        QVERIFY(!c.QRImage1.isNull());

        // The PDF copy from the preview's own button.
        QCOMPARE(dialogs_->texts("save"), QStringList({"Сохранить в PDF"}));
        QFile file(pdf + ".pdf");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(dialogs_->texts("failure").isEmpty());
    }

    void clearedSchemeBoxBlanksPicturesOfAnEarlierPreview() {
        test::FakeCapture capture;
        form_->setCapture(&capture);
        QVERIFY(pressPreview());
        QVERIFY(!report_->content.QRImage1.isNull());
        form_->CheckBox1->setChecked(false);
        capture.log.clear();
        QVERIFY(pressPreview());
        QVERIFY(report_->content.QRImage1.isNull() && report_->content.QRImage2.isNull());
        QCOMPARE(capture.log, QStringList({"restore"}));
        // Without results the right column stays empty, not even "По точкам:".
        QVERIFY(report_->content.QRRichText3.isEmpty());
    }

    void allBoxesClearedStillPrintTheResults() {
        QVERIFY(calculated());
        form_->CheckBox1->setChecked(false);
        form_->CheckBox2->setChecked(false);
        form_->CheckBox3->setChecked(false);
        typePoints("100");
        QVERIFY(pressPreview());
        QVERIFY(report_->content.QRRichText1.isEmpty() && report_->content.QRRichText2.isEmpty());
        QCOMPARE(report_->content.QRRichText3.size(), 3);
    }

    void failedBuildStillRestoresTheViews() {
        CaptureThatFails capture;
        form_->setCapture(&capture);
        form_->show();
        QVERIFY(!pressPreview());  // the failure ends the command before the preview
        QCOMPARE(capture.log, QStringList({"prepare", "restore"}));
        QCOMPARE(dialogs_->texts("failure"), QStringList({"capture failed"}));
        QVERIFY(form_->isHidden());
    }

    void previewShowsThePictureFrameUpToItsRightEdge() {
        // The framed picture reaches 1.5 mm into the right margin (to 201.5 mm); the preview must
        // not cut the page off at the margin.
        test::FakeCapture capture;
        form_->setCapture(&capture);
        QImage shot;
        QVERIFY(pressPreview([&](QPrintPreviewDialog& preview) {
            preview.resize(1000, 800);
            auto* pages = preview.findChild<QPrintPreviewWidget*>();
            pages->fitToWidth();
            QApplication::processEvents();
            shot = pages->grab().toImage();
        }));
        const auto white = [&](int x, int y) { return shot.pixel(x, y) == qRgb(255, 255, 255); };
        const auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 80; };
        // The page: from the first to the last white pixel of the middle row (margins are white).
        const int midRow = shot.height() / 2;
        int left = 0;
        while (left < shot.width() && !white(left, midRow)) ++left;
        int right = shot.width() - 1;
        while (right > left && !white(right, midRow)) --right;
        const double pxPerMm = (right - left + 1) / 210.0;
        QVERIFY2(pxPerMm > 3, qPrintable(QString::number(pxPerMm)));
        const int marginColumn = left + qRound(5 * pxPerMm);
        int top = 0;
        while (top < shot.height() && !white(marginColumn, top)) ++top;
        // At 50 mm down, the last dark pixel of the row is the frame's right side.
        const int row = top + qRound(50 * pxPerMm);
        int lastDark = right;
        while (lastDark > left && !dark(lastDark, row)) --lastDark;
        const double frameRightMm = (lastDark + 1 - left) / pxPerMm;
        QVERIFY2(std::abs(frameRightMm - 201.5) < 0.5, qPrintable(QString::number(frameRightMm)));
        QVERIFY(dark(left + qRound(200.9 * pxPerMm), row));
    }

    void pdfThatCannotBeWrittenIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing/report.pdf");  // a folder that is not there
        dialogs_->fileAnswers.push_back(path);
        QVERIFY(pressPreview([](QPrintPreviewDialog& preview) {
            preview.findChild<QAction*>("SavePdfAction")->trigger();
        }));
        QCOMPARE(dialogs_->texts("failure"), QStringList({"Не удалось записать файл " + path}));
    }
};

int main(int argc, char** argv) {
    return kordel::test::execInWindowTestFolder<PrintWindowTest>(argc, argv);
}
#include "tst_print_window.moc"
