// The readout under the mouse: which point the pointer reads, the texts of both modes in the
// three angle units, the direction cases, the position, and the pointer outside the shaft.
#include "ViewsTestMain.h"
#include "ui/views/Readout.h"

#include <cmath>
#include <numbers>

using namespace kordel;

namespace {

// Results whose scheme has n points at step h, point i with TetaX = i / 1000 (so the readout
// tells the point by its slope) and the other values as given.
void makeScheme(WindowModel& model, int n, long double h) {
    Tshem& scheme = model.results.emplace().Shem;
    scheme.CreatePoints(n);
    scheme.step = h;
    for (int i = 0; i < n; ++i) scheme[static_cast<std::size_t>(i)].TetaX = i / 1000.0L;
}

TshemPoint& point(WindowModel& model, int i) {
    return model.results->Shem[static_cast<std::size_t>(i)];
}

ReadoutTexts readAt(const WindowModel& model, int x, long double pointStep,
                    const Settings& settings = {}) {
    ReadoutTexts texts;
    texts.fill("unchanged");
    cursorReadout(x, pointStep, settings, ',', model, texts);
    return texts;
}

QString text(const ReadoutTexts& t, int panel) {
    return QString::fromStdString(t[static_cast<std::size_t>(panel)]);
}

// The slope in radians at which the angle is `minutes` minutes of arc.
long double fromMinutes(long double minutes) {
    return minutes * std::numbers::pi_v<long double> / 10800;
}

}  // namespace

class TestReadout : public QObject {
    Q_OBJECT
private slots:
    void init() { model_ = test::emptyModel(); }

    void pointUnderThePointer_data();
    void pointUnderThePointer();
    void projectionTexts_data();
    void projectionTexts();
    void resultantTexts();
    void directions_data();
    void directions();
    void positionInWholeMillimetres_data();
    void positionInWholeMillimetres();
    void nothingWithoutSchemeOrStep();
    void furtherDiagramsAddTheirValues();

private:
    WindowModel model_;
};

void TestReadout::pointUnderThePointer_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("panel0");  // "unchanged" when the pointer reads no point
    // PointStep 4 over three points (x = 10, 14, 18).
    // clang-format off
    QTest::newRow("x 16: 1.5 halves to 2")     << 16 << "Teta X: 0,002 рад";
    QTest::newRow("x 20: 2.5 halves to 2")     << 20 << "Teta X: 0,002 рад";
    QTest::newRow("x 8: -0.5 halves to 0")     << 8  << "Teta X: 0 рад";
    QTest::newRow("x 7: left of the shaft")    << 7  << "unchanged";
    QTest::newRow("x 21: past the last point") << 21 << "unchanged";
    QTest::newRow("far right")                 << 100000 << "unchanged";
    QTest::newRow("far left")                  << -100000 << "unchanged";
    // clang-format on
}

void TestReadout::pointUnderThePointer() {
    QFETCH(int, x);
    QFETCH(QString, panel0);
    makeScheme(model_, 3, 1.0L);
    const ReadoutTexts t = readAt(model_, x, 4);
    QCOMPARE(text(t, 0), panel0);
    if (panel0 == "unchanged") {
        for (int i = 1; i < 5; ++i) QCOMPARE(text(t, i), QStringLiteral("unchanged"));
    }
}

void TestReadout::projectionTexts_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("slope");
    QTest::addColumn<QString>("panel0");
    const int rad = static_cast<int>(AngleUnit::Radians);
    const int dms = static_cast<int>(AngleUnit::DegMinSec);
    const int dmt = static_cast<int>(AngleUnit::DegMinTenths);
    // clang-format off
    QTest::newRow("radians")          << rad << -0.01 << "Teta X: -0,01 рад";
    QTest::newRow("seconds")          << dms << -0.01 << "Teta X: -0.34'23''";
    QTest::newRow("thousandths")      << dmt << -0.01 << "Teta X: -0.34,377";
    QTest::newRow("zero has a plus")  << dms <<  0.0  << "Teta X: +0.0'0''";
    QTest::newRow("thousandths 007")  << dmt << static_cast<double>(fromMinutes(1.007L)) << "Teta X: +0.1,007";
    QTest::newRow("thousandths 045")  << dmt << static_cast<double>(fromMinutes(2.045L)) << "Teta X: +0.2,045";
    QTest::newRow("60 seconds carried") << dms << static_cast<double>(fromMinutes(59.996L / 60)) << "Teta X: +0.1'0''";
    // clang-format on
}

void TestReadout::projectionTexts() {
    QFETCH(int, unit);
    QFETCH(double, slope);
    QFETCH(QString, panel0);
    makeScheme(model_, 1, 1.0L);
    point(model_, 0).TetaX = slope;
    point(model_, 0).FiX = 0.0125L;
    point(model_, 0).TetaY = 0.002L;
    point(model_, 0).FiY = -0.00003L;
    Settings settings;
    settings.angleUnit = static_cast<AngleUnit>(unit);
    const ReadoutTexts t = readAt(model_, 10, 1, settings);
    QCOMPARE(text(t, 0), panel0);
    QCOMPARE(text(t, 1), QStringLiteral("Fi X: 12,5мкм"));
    QCOMPARE(text(t, 3), QStringLiteral("Fi Y: -0,03мкм"));
    QCOMPARE(text(t, 4), QStringLiteral("Координата по Z: 0мм"));
    if (settings.angleUnit == AngleUnit::Radians)
        QCOMPARE(text(t, 2), QStringLiteral("Teta Y: 0,002 рад"));
}

void TestReadout::resultantTexts() {
    makeScheme(model_, 1, 1.0L);
    point(model_, 0).TetaX = 0.003L;
    point(model_, 0).TetaY = -0.004L;
    point(model_, 0).FiX = -0.03L;
    point(model_, 0).FiY = 0.04L;
    Settings settings;
    settings.resultants = true;
    ReadoutTexts t = readAt(model_, 10, 1, settings);
    QCOMPARE(text(t, 0), QStringLiteral("Teta: 0,005 рад"));
    QCOMPARE(text(t, 1), QStringLiteral("Угол: 143 град"));  // 180 - 36.87
    QCOMPARE(text(t, 2), QStringLiteral("Fi: 50мкм"));
    QCOMPARE(text(t, 3), QStringLiteral("Угол: 323 град"));  // 360 - 36.87
    // The resultant carries no sign in the degree units.
    settings.angleUnit = AngleUnit::DegMinSec;
    t = readAt(model_, 10, 1, settings);
    QCOMPARE(text(t, 0), QStringLiteral("Teta: 0.17'11''"));
}

void TestReadout::directions_data() {
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("h");
    QTest::addColumn<QString>("panel1");
    // clang-format off
    QTest::newRow("V > 0, H = 0")    <<  0.001 <<  0.0   << "Угол: 90 град";
    QTest::newRow("V = H > 0")       <<  0.001 <<  0.001 << "Угол: 45 град";
    QTest::newRow("V > 0 > H")       <<  0.001 << -0.001 << "Угол: 135 град";
    QTest::newRow("both negative")   << -0.001 << -0.001 << "Угол: 225 град";
    QTest::newRow("V < 0 < H")       << -0.001 <<  0.001 << "Угол: 315 град";
    QTest::newRow("V = 0, H < 0")    <<  0.0   << -0.001 << "Угол: 180 град";
    QTest::newRow("V = 0, H = 0")    <<  0.0   <<  0.0   << "Угол: 270 град";
    // clang-format on
}

void TestReadout::directions() {
    QFETCH(double, v);
    QFETCH(double, h);
    QFETCH(QString, panel1);
    makeScheme(model_, 1, 1.0L);
    point(model_, 0).TetaX = v;
    point(model_, 0).TetaY = h;
    point(model_, 0).FiX = v;
    point(model_, 0).FiY = h;
    Settings settings;
    settings.resultants = true;
    const ReadoutTexts t = readAt(model_, 10, 1, settings);
    QCOMPARE(text(t, 1), panel1);
    QCOMPARE(text(t, 3), panel1);
}

void TestReadout::positionInWholeMillimetres_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("panel4");
    // Step 0.5 mm, PointStep 1: point i under x = 10 + i.
    QTest::newRow("point 5: 2.5 halves to 2") << 15 << "Координата по Z: 2мм";
    QTest::newRow("point 3: 1.5 halves to 2") << 13 << "Координата по Z: 2мм";
    QTest::newRow("point 7: 3.5 halves to 4") << 17 << "Координата по Z: 4мм";
}

void TestReadout::positionInWholeMillimetres() {
    QFETCH(int, x);
    QFETCH(QString, panel4);
    makeScheme(model_, 10, 0.5L);
    model_.Shag = 1.0L;  // chosen after the calculation: the position keeps the results' step
    QCOMPARE(text(readAt(model_, x, 1), 4), panel4);
}

void TestReadout::nothingWithoutSchemeOrStep() {
    QCOMPARE(text(readAt(model_, 10, 1), 0), QStringLiteral("unchanged"));
    makeScheme(model_, 3, 1.0L);
    QCOMPARE(text(readAt(model_, 10, 0), 0), QStringLiteral("unchanged"));
    QCOMPARE(text(readAt(model_, 10, 1), 0), QStringLiteral("Teta X: 0 рад"));
}

// The further diagrams shown add their values at the point to the position's text; the shear
// force is that of the view under the pointer.
void TestReadout::furtherDiagramsAddTheirValues() {
    makeScheme(model_, 3, 1.0L);
    auto along = std::make_shared<AlongShaft>();
    along->Qx = {1, 2.5, 3};
    along->Qy = {-4, -5, -6};
    along->T = {0, 150000, 0};
    along->sigmaEq = {0, 12.25, 0};
    model_.along = along;
    ReadoutTexts texts;
    std::string further = "unchanged";
    Settings settings;
    QVERIFY(cursorReadout(11, 1, settings, ',', model_, texts, /*vertical=*/true, &further));
    QCOMPARE(further, std::string());  // none shown
    settings.shearDiagrams = settings.torqueDiagrams = settings.stressDiagrams = true;
    QVERIFY(cursorReadout(11, 1, settings, ',', model_, texts, /*vertical=*/true, &further));
    QCOMPARE(QString::fromStdString(further),
             QStringLiteral("Q X: 2,5Н; T: 150000Н·мм; σэкв: 12,25Н/мм²"));
    QCOMPARE(text(texts, 4), QStringLiteral("Координата по Z: 1мм"));  // the panel as it is
    settings.torqueDiagrams = settings.stressDiagrams = false;
    QVERIFY(cursorReadout(11, 1, settings, ',', model_, texts, /*vertical=*/false, &further));
    QCOMPARE(QString::fromStdString(further), QStringLiteral("Q Y: -5Н"));
}

KORDEL_VIEWS_TEST_MAIN(TestReadout)
#include "tst_Readout.moc"
