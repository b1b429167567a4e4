// The plane views inside the main window: the scale box on the tool bar, the layout following the
// window and the settings, the readout into StatusBar2, and the internal error once per
// calculation, driven through the window's controls by name.
#include "model/Objects.h"
#include "tests/support/FindChild.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/WindowTestFolder.h"
#include "ui/main/Main.h"
#include "ui/views/PlaneViews.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace kordel;
using kordel::test::findByName;

class TestViewsInWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RecordingDialogs> dialogs_;
    std::unique_ptr<TForm3> form_;
    PlaneViews* views_ = nullptr;

    template <class T>
    T* w(const char* name) {
        return findByName<T>(form_.get(), QString::fromLatin1(name));
    }
    void click(const char* button) { QTest::mouseClick(w<QToolButton>(button), Qt::LeftButton); }

private slots:
    void init() {
        dialogs_ = std::make_unique<test::RecordingDialogs>();
        form_ = std::make_unique<TForm3>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        views_ = w<PlaneViews>("Panel2");
        QVERIFY(views_);
    }
    void cleanup() {
        form_.reset();
        QCoreApplication::processEvents();
        dialogs_.reset();
    }

    void scaleBoxStandsOnTheToolBarAfterTheStepBox() {
        auto* scale = w<QComboBox>("ComboBox3");
        QCOMPARE(scale, views_->ComboBox3);
        QCOMPARE(scale->parentWidget(), static_cast<QWidget*>(w<QToolBar>("ToolBar1")));
        QVERIFY(scale->isVisible());
        const QRect step = w<QComboBox>("ComboBox2")->geometry();
        const QRect box = scale->geometry();
        const QRect progress = w<QProgressBar>("ProgressBar1")->geometry();
        QVERIFY(step.right() + 8 < box.left());  // a gap between them
        QVERIFY(box.right() + 8 < progress.left());
        QCOMPARE(scale->currentText(), QStringLiteral("Авто"));
        QVERIFY(views_->AutoScale);
    }

    void viewsFollowTheWindowAndTheSettings() {
        const QRect area = views_->rect();
        QCOMPARE(views_->ScrollBox1->geometry(),
                 QRect(0, 0, area.width(), int(Round(area.height() * 0.5L))));
        form_->resize(900, 721);
        QCoreApplication::processEvents();
        QCOMPARE(views_->ScrollBox1->width(), views_->width());
        QCOMPARE(views_->ScrollBox2->y(), views_->ScrollBox1->height());

        w<QAction>("N41")->trigger();  // hide the horizontal plane
        QVERIFY(!views_->planeShown(false));
        QCOMPARE(views_->ScrollBox1->geometry(), views_->rect());
        w<QAction>("N41")->trigger();
        QCOMPARE(views_->ScrollBox2->height(), int(Round(views_->height() * 0.5L)));

        const int before = views_->height();
        w<QAction>("N37")->trigger();  // the tool bar hidden: the views grow
        QCoreApplication::processEvents();
        QVERIFY(views_->height() > before);
        QCOMPARE(views_->ScrollBox1->height(), int(Round(views_->height() * 0.5L)));
        w<QAction>("N37")->trigger();

        w<QAction>("N20")->trigger();  // captions off and on
        QVERIFY(views_->Label6->isHidden() && views_->Label7->isHidden());
        w<QAction>("N20")->trigger();
        QVERIFY(!views_->Label6->isHidden() && !views_->Label7->isHidden());
    }

    void deleteAllResetsTheScale() {
        views_->ComboBox3->setCurrentIndex(5);
        QVERIFY(!views_->AutoScale);
        dialogs_->confirmAnswers = {true};
        click("ToolButton16");
        QCOMPARE(views_->ComboBox3->currentText(), QStringLiteral("Авто"));
        QVERIFY(views_->AutoScale);
    }

    void typedScaleIsNoChoiceUntilItIsAnItem() {
        // Typed with the focus in the box: "2" begins the item "2 : 1" but is not that item.
        auto* scale = views_->ComboBox3;
        QApplication::setActiveWindow(form_.get());
        scale->lineEdit()->setFocus();
        QTRY_VERIFY(scale->lineEdit()->hasFocus());
        const Real48 before = views_->ChosenScale;
        scale->lineEdit()->clear();
        QTest::keyClicks(scale->lineEdit(), "2");
        QCOMPARE(scale->lineEdit()->text(), QStringLiteral("2"));
        QVERIFY(sameBits(views_->ChosenScale, before));
        // The whole text of an item is that item.
        QTest::keyClicks(scale->lineEdit(), " : 1");
        QVERIFY(sameBits(views_->ChosenScale, Real48(2)));
    }

    void activationClearsBlackAndWhite() {
        views_->BlackAndWhite = true;
        form_->FormActivate();
        QVERIFY(!views_->BlackAndWhite);
    }

    void readoutWritesTheLowerStatusBar() {
        click("ToolButton6");  // sample 1 at 1 mm
        views_->PaintBox1->repaint();
        const long double step = views_->PointStep[kVerticalView];
        QVERIFY(step > 0);
        QTest::mouseMove(views_->PaintBox1, QPoint(10 + int(Round(150 * step)), 30));
        QCOMPARE(form_->StatusBar2->panelText(4), QStringLiteral("Координата по Z: 150мм"));
        QVERIFY(form_->StatusBar2->panelText(0).startsWith(QStringLiteral("Teta X: ")));
        w<QAction>("N26")->trigger();  // resultants, read at the next move
        QTest::mouseMove(views_->PaintBox2, QPoint(10 + int(Round(150 * step)), 40));
        QVERIFY(form_->StatusBar2->panelText(0).startsWith(QStringLiteral("Teta: ")));
        QVERIFY(form_->StatusBar2->panelText(1).startsWith(QStringLiteral("Угол: ")));
    }

    // The further diagrams' items stand after the written three, unchecked; a checked one adds its
    // value under the pointer after the readout's panels, which stay as they are.
    void furtherDiagramsFromTheMenuWithTheirReadout() {
        auto* menu = w<QMenu>("N21");
        const QList<QAction*> items = menu->actions();
        const qsizetype moments = items.indexOf(w<QAction>("N48"));
        QVERIFY(moments >= 0 && moments + 3 < items.size());
        const char* further[] = {"ShearDiagramsItem", "TorqueDiagramsItem", "StressDiagramsItem"};
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(items[moments + 1 + k]->objectName(), QString::fromLatin1(further[k]));
            QVERIFY(items[moments + 1 + k]->isCheckable() && !items[moments + 1 + k]->isChecked());
        }
        click("ToolButton6");  // sample 1 at 1 mm, without a torque: T = 0 all along
        views_->PaintBox1->repaint();
        const long double step = views_->PointStep[kVerticalView];
        const QPoint at(10 + int(Round(150 * step)), 30);
        QTest::mouseMove(views_->PaintBox1, at);
        QVERIFY(!form_->StatusBar2->findChild<QLabel*>(QStringLiteral("FurtherReadout")));
        w<QAction>("TorqueDiagramsItem")->trigger();
        w<QAction>("ShearDiagramsItem")->trigger();
        QTest::mouseMove(views_->PaintBox1, at + QPoint(1, 0));
        QTest::mouseMove(views_->PaintBox1, at);
        auto* label = form_->StatusBar2->findChild<QLabel*>(QStringLiteral("FurtherReadout"));
        QVERIFY(label);
        QVERIFY2(label->text().startsWith(QStringLiteral("Q X: ")), qPrintable(label->text()));
        QVERIFY(label->text().endsWith(QStringLiteral("; T: 0Н·мм")));
        QCOMPARE(form_->StatusBar2->panelText(4), QStringLiteral("Координата по Z: 150мм"));
        QCOMPARE(form_->StatusBar2->panelCount(), 5);
        w<QAction>("TorqueDiagramsItem")->trigger();
        w<QAction>("ShearDiagramsItem")->trigger();
        QTest::mouseMove(views_->PaintBox1, at + QPoint(1, 0));
        QCOMPARE(label->text(), QString());
    }

    void internalErrorOncePerCalculation() {
        // The horizontal plane's only force stands over a support: every value there is 0.
        Shaft& shaft = form_->model.shaft;
        ClearAll(shaft);
        shaft.Cilinders.Add(0, 100.0L, 20.0L, 20.0L, 0.0L);
        shaft.Opor.Add(10.0L);
        shaft.Opor.Add(90.0L);
        shaft.Forces.Add(kVertical, -500.0L, 50.0L);
        shaft.Forces.Add(kHorizontal, 300.0L, 10.0L);
        click("ToolButton6");
        for (int i = 0; i < 3; ++i) {
            views_->PaintBox1->repaint();
            views_->PaintBox2->repaint();
            QCoreApplication::processEvents();
        }
        QCOMPARE(dialogs_->texts("message"), QStringList{"Внутренняя ошибка. Код 2"});
        click("ToolButton6");
        views_->PaintBox2->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(dialogs_->texts("message").size(), 2);
    }
};

int main(int argc, char** argv) {
    return kordel::test::execInWindowTestFolder<TestViewsInWindow>(argc, argv);
}

#include "tst_views_in_window.moc"
