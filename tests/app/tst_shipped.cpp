// The shipped help document: the current folder's copy first, else the program's own copy placed
// in the user's data folder, where a browser can open it.
#include "ui/main/Main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace kordel;

class TestShipped : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    void shippedHelpIsAGenuineRussianDocument() {
        QFile shipped(QStringLiteral(":/help/help.htm"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(shipped.readAll());
        QVERIFY(text.contains(QStringLiteral("lang=\"ru\"")));
        // Every refusal of the calculation is explained.
        for (const char* refusal :
             {"У вала нет геометрии", "У вала нет опор", "Вал не нагружен",
              "У вала должно быть две опоры", "Опоры вала совпадают",
              "Не задан модуль упругости материала", "Слишком мелкий шаг для длины вала",
              "Опоры не удерживают вал"}) {
            QVERIFY2(text.contains(QString::fromUtf8(refusal)), refusal);
        }
    }

    void theHelpsFiguresAreTheDocumentsAndAreShown_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("drawing");
        // The signs and planes, as the README and the validation page show them.
        QTest::newRow("signs") << "signs-figure"
                               << "signs.svg";
        // The weight's direction with the further kinds as the views draw them.
        QTest::newRow("weight") << "weight-figure"
                                << "weight.svg";
    }

    void theHelpsFiguresAreTheDocumentsAndAreShown() {
        QFETCH(QString, id);
        QFETCH(QString, drawing);
        QFile shipped(QStringLiteral(":/help/help.htm"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(shipped.readAll());
        // Embedded, so that the one file of the help carries it wherever it is copied: the same
        // drawing as the one under docs/.
        const QRegularExpression figure(
            QStringLiteral("id=\"%1\"[^>]*src=\"data:image/svg\\+xml;base64,([^\"]+)\"").arg(id));
        const QRegularExpressionMatch m = figure.match(text);
        QVERIFY(m.hasMatch());
        QFile file(QStringLiteral(KORDEL_SOURCE_DIR "/docs/") + drawing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY2(QByteArray::fromBase64(m.captured(1).toLatin1()) == svg,
                 qPrintable(QStringLiteral("the help's figure differs from docs/%1: embed it anew")
                                .arg(drawing)));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
    }

    void theEndOfShaftRefusalIsExplainedWithItsWayAround() {
        QFile shipped(QStringLiteral(":/help/help.htm"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(shipped.readAll());
        QVERIFY(text.contains(QStringLiteral("id=\"end\"")));
        QVERIFY(text.contains(QStringLiteral("z = L − h")));
    }

    void withoutAHelpHereTheShippedCopyIsPlacedAndFound() {
        QTemporaryDir here;
        QDir::setCurrent(here.path());
        const QString found = TForm3::locateHelp();
        QVERIFY(!found.isEmpty());
        QVERIFY(!found.startsWith(here.path()));
        QFile placed(found), shipped(QStringLiteral(":/help/help.htm"));
        QVERIFY(placed.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
        QCOMPARE(placed.readAll(), shipped.readAll());
        placed.close();
        // A stale copy (an older program's) is replaced by the current one.
        QVERIFY(placed.open(QIODevice::WriteOnly | QIODevice::Truncate));
        placed.write("old");
        placed.close();
        QCOMPARE(TForm3::locateHelp(), found);
        QVERIFY(placed.open(QIODevice::ReadOnly));
        QVERIFY(placed.size() > 1000);
    }

    void theCurrentFoldersHelpComesFirst() {
        QTemporaryDir here;
        QDir::setCurrent(here.path());
        QFile own(QStringLiteral("help.htm"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("<html>own</html>");
        own.close();
        QCOMPARE(TForm3::locateHelp(),
                 QDir(here.path()).absoluteFilePath(QStringLiteral("help.htm")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KordelD"));
    QStandardPaths::setTestModeEnabled(true);
    TestShipped t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_shipped.moc"
