// The result diagrams: extremes and factors, the pixel mapping, the toggles, black-and-white,
// the empty range, and the conditions under which nothing is plotted.
#include "ViewsTestMain.h"
#include "solver/Calculation.h"
#include "ui/views/Diagrams.h"
#include "ui/views/ImageCanvas.h"
#include "ui/views/Parts.h"
#include "ui/views/RecordingCanvas.h"

#include <QImage>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <vector>

using namespace kordel;
using Pixel = RecordingCanvas::Pixel;

namespace {

// Results whose scheme has the given slopes, deflections and moments of the vertical plane (the
// horizontal plane all zero), with the step h; loads and supports such that the diagrams run.
void makeScheme(WindowModel& model, const std::vector<long double>& slopes,
                const std::vector<long double>& deflections,
                const std::vector<long double>& moments, long double h) {
    Tshem& scheme = model.results.emplace().Shem;
    scheme.CreatePoints(static_cast<std::int64_t>(slopes.size()));
    scheme.step = h;
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        scheme[i].TetaX = slopes[i];
        scheme[i].FiX = deflections[i];
        scheme[i].Mx = moments[i];
    }
    if (model.shaft.Opor.empty()) model.shaft.Opor.Add(0.0L);
    if (model.shaft.Forces.empty()) model.shaft.Forces.Add(kVertical, 1.0L, 0.0L);
}

std::vector<Pixel> ofColor(const RecordingCanvas& c, Rgb color) {
    std::vector<Pixel> out;
    std::copy_if(c.pixels.begin(), c.pixels.end(), std::back_inserter(out),
                 [&](const Pixel& p) { return p.color == color; });
    return out;
}

const ViewBox kBox300{400, 300, true};

}  // namespace

class TestDiagrams : public QObject {
    Q_OBJECT
private slots:
    void init() { model_ = test::emptyModel(); }
    void slopesScaleToAThirdOfTheHeight();
    void pointsAreSpacedByTheResultsStep();
    void allPositiveRisesAllNegativeHangs();
    void togglesAndBlackAndWhite();
    void emptyRangeDrawsNothing_data();
    void emptyRangeDrawsNothing();
    void nothingWithoutSchemeSupportsOrLoads();
    void printedDiagramsAreLinesToldApartByPattern();
    void screenImageIsTheOnePassImage_data();
    void screenImageIsTheOnePassImage();
    void everyPartRunsOnce();
    void theFurtherLoadsAloneAreLoads_data();
    void theFurtherLoadsAloneAreLoads();
    void furtherDiagramsFollowTheirItems_data();
    void furtherDiagramsFollowTheirItems();

private:
    WindowModel model_;
};

void TestDiagrams::slopesScaleToAThirdOfTheHeight() {
    // H = 300, slopes from -0.002 to 0.001: kT = 100 / 0.003.
    makeScheme(model_, {0.001L, -0.002L, 0.0L}, {1, 2, 3}, {1, -1, 0}, 1.0L);
    ViewState state;
    state.ViewScale = 1;
    RecordingCanvas canvas;
    QCOMPARE(DrawDiagrams(canvas, state, Settings{}, kBox300, 150, model_), DiagramOutcome::Drawn);
    const std::vector<Pixel> red = ofColor(canvas, colors::kRed);
    QCOMPARE(red, (std::vector<Pixel>{{10, 150 - 33, colors::kRed},
                                      {11, 150 + 67, colors::kRed},
                                      {12, 150, colors::kRed}}));
    // Deflections 1..3 against 0: the largest is 100 pixels above the axis.
    QCOMPARE(ofColor(canvas, colors::kBlue).back(), (Pixel{12, 50, colors::kBlue}));
    // Moments -1..1: 50 pixels each way.
    QCOMPARE(ofColor(canvas, colors::kAqua),
             (std::vector<Pixel>{
                 {10, 100, colors::kAqua}, {11, 200, colors::kAqua}, {12, 150, colors::kAqua}}));
    // Slope, deflection, moment for each point in turn.
    QCOMPARE(canvas.pixels[0].color, colors::kRed);
    QCOMPARE(canvas.pixels[1].color, colors::kBlue);
    QCOMPARE(canvas.pixels[2].color, colors::kAqua);
}

void TestDiagrams::pointsAreSpacedByTheResultsStep() {
    // ViewScale 2 and the step 0.5 mm: PointStep 1, point 3 at x = 13. A step chosen after the
    // calculation (Shag) does not move the points.
    makeScheme(model_, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, 0.5L);
    model_.Shag = 0.1L;
    ViewState state;
    state.ViewScale = 2;
    RecordingCanvas canvas;
    DrawDiagrams(canvas, state, Settings{}, kBox300, 150, model_);
    QCOMPARE(static_cast<double>(state.PointStep[kVerticalView]), 1.0);
    QCOMPARE(static_cast<double>(state.PointStep[kHorizontalView]), 0.0);  // other view untouched
    const std::vector<Pixel> red = ofColor(canvas, colors::kRed);
    QCOMPARE(red[0].x, 10);
    QCOMPARE(red[3].x, 13);

    // PointStep 0.4: points share columns by Round (halves to even).
    state.ViewScale = 0.8L;
    canvas.clear();
    DrawDiagrams(canvas, state, Settings{}, kBox300, 150, model_);
    std::vector<int> xs;
    for (const Pixel& p : ofColor(canvas, colors::kRed)) xs.push_back(p.x);
    QCOMPARE(xs, (std::vector<int>{10, 10, 11, 11, 12}));
}

void TestDiagrams::allPositiveRisesAllNegativeHangs() {
    makeScheme(model_, {0.5L, 2.0L, 1.0L}, {-1, -4, -2}, {3, 6, 0}, 1.0L);
    ViewState state;
    state.ViewScale = 1;
    RecordingCanvas canvas;
    DrawDiagrams(canvas, state, Settings{}, kBox300, 150, model_);
    std::vector<int> slopeY, deflectionY;
    for (const Pixel& p : ofColor(canvas, colors::kRed)) slopeY.push_back(p.y);
    for (const Pixel& p : ofColor(canvas, colors::kBlue)) deflectionY.push_back(p.y);
    QCOMPARE(slopeY, (std::vector<int>{150 - 25, 150 - 100, 150 - 50}));
    QCOMPARE(deflectionY, (std::vector<int>{150 + 25, 150 + 100, 150 + 50}));
}

void TestDiagrams::togglesAndBlackAndWhite() {
    makeScheme(model_, {1, -1}, {1, -1}, {1, -1}, 1.0L);
    ViewState state;
    state.ViewScale = 1;
    Settings settings;
    settings.deflectionDiagrams = false;
    RecordingCanvas canvas;
    DrawDiagrams(canvas, state, settings, kBox300, 150, model_);
    QCOMPARE(ofColor(canvas, colors::kRed).size(), std::size_t{2});
    QCOMPARE(ofColor(canvas, colors::kBlue).size(), std::size_t{0});
    QCOMPARE(ofColor(canvas, colors::kAqua).size(), std::size_t{2});

    settings = Settings{};
    state.BlackAndWhite = true;
    canvas.clear();
    DrawDiagrams(canvas, state, settings, kBox300, 150, model_);
    QCOMPARE(canvas.pixels.size(), std::size_t{6});
    QCOMPARE(ofColor(canvas, colors::kBlack).size(), std::size_t{6});

    settings.slopeDiagrams = settings.deflectionDiagrams = settings.momentDiagrams = false;
    canvas.clear();
    QCOMPARE(DrawDiagrams(canvas, state, settings, kBox300, 150, model_), DiagramOutcome::Drawn);
    QVERIFY(canvas.pixels.empty());
}

void TestDiagrams::emptyRangeDrawsNothing_data() {
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("toggles");
    QTest::addColumn<bool>("horizontalLoad");  // a horizontal force (of no effect) besides
    QTest::addColumn<DiagramOutcome>("outcome");
    QTest::newRow("horizontal plane loaded, empty")
        << false << true << true << DiagramOutcome::EmptyRange;
    QTest::newRow("toggles off still check")
        << false << false << true << DiagramOutcome::EmptyRange;
    QTest::newRow("vertical plane, zero moments")
        << true << true << false << DiagramOutcome::EmptyRange;
    // A plane that carries no load is no error: nothing to plot, no box.
    QTest::newRow("horizontal plane unloaded")
        << false << true << false << DiagramOutcome::NotDrawn;
}

void TestDiagrams::emptyRangeDrawsNothing() {
    QFETCH(bool, vertical);
    QFETCH(bool, toggles);
    QFETCH(bool, horizontalLoad);
    QFETCH(DiagramOutcome, outcome);
    if (horizontalLoad) model_.shaft.Forces.Add(kHorizontal, 1.0L, 0.0L);
    makeScheme(model_, {1, -1}, {1, -1}, {0, 0}, 1.0L);
    ViewState state;
    state.ViewScale = 2;
    Settings settings;
    settings.slopeDiagrams = settings.deflectionDiagrams = settings.momentDiagrams = toggles;
    RecordingCanvas canvas;
    QCOMPARE(DrawDiagrams(canvas, state, settings, {400, 300, vertical}, 150, model_), outcome);
    QVERIFY(canvas.pixels.empty());
    QVERIFY(canvas.ops.empty());
    // The readout still gets its spacing.
    QCOMPARE(static_cast<double>(state.PointStep[viewIndex(vertical)]), 2.0);
    QCOMPARE(QString::fromUtf8(internalErrorText(vertical)),
             vertical ? QStringLiteral("Внутренняя ошибка. Код 1")
                      : QStringLiteral("Внутренняя ошибка. Код 2"));
}

void TestDiagrams::nothingWithoutSchemeSupportsOrLoads() {
    makeScheme(model_, {1, -1}, {1, -1}, {1, -1}, 1.0L);
    ViewState state;
    state.ViewScale = 1;
    RecordingCanvas canvas;
    model_.shaft.Forces = {};  // supports without any force or moment
    QCOMPARE(DrawDiagrams(canvas, state, Settings{}, kBox300, 150, model_),
             DiagramOutcome::NotDrawn);
    model_.shaft.Mi.Add(kHorizontal, 1.0L, 0.0L);  // a moment of either plane is enough
    QCOMPARE(DrawDiagrams(canvas, state, Settings{}, kBox300, 150, model_), DiagramOutcome::Drawn);
    canvas.clear();
    model_.shaft.Opor = {};
    QCOMPARE(DrawDiagrams(canvas, state, Settings{}, kBox300, 150, model_),
             DiagramOutcome::NotDrawn);
    model_.shaft.Opor.Add(0.0L);
    model_.results.reset();
    state.PointStep = {};
    QCOMPARE(DrawDiagrams(canvas, state, Settings{}, kBox300, 150, model_),
             DiagramOutcome::NotDrawn);
    QVERIFY(canvas.pixels.empty());
    QCOMPARE(static_cast<double>(state.PointStep[kVerticalView]), 0.0);
}

// The printed pictures draw each diagram as one line through its points, in black with a pattern
// of its own, so the three stay told apart on black-and-white paper; the fine step's points are
// thinned to a few per pixel without losing a peak.
void TestDiagrams::printedDiagramsAreLinesToldApartByPattern() {
    std::vector<long double> slopes, deflections, moments;
    const int n = 40001;
    for (int i = 0; i < n; ++i) {
        slopes.push_back(std::sin(i * 0.0005L));
        deflections.push_back(-std::cos(i * 0.0003L));
        moments.push_back(i == 30000 ? 5.0L : 1.0L);  // one narrow peak
    }
    makeScheme(model_, slopes, deflections, moments, 0.001L);
    ViewState state;
    state.ViewScale = 1;  // PointStep 0.001: a thousand points to a pixel
    state.BlackAndWhite = true;
    RecordingCanvas canvas;
    canvas.asLines = true;
    QCOMPARE(DrawDiagrams(canvas, state, Settings{}, kBox300, 150, model_), DiagramOutcome::Drawn);
    QVERIFY(canvas.pixels.empty());
    QCOMPARE(canvas.polylines.size(), std::size_t{3});
    std::set<int> styles;
    for (const RecordingCanvas::Polyline& line : canvas.polylines) {
        QCOMPARE(line.color, colors::kBlack);
        styles.insert(static_cast<int>(line.style));
        QVERIFY(line.points.size() < std::size_t(n) / 10);  // thinned
        QCOMPARE(line.points.front().x, 10.0);
        QVERIFY(std::abs(line.points.back().x - (10.0 + 0.001 * (n - 1))) < 1e-6);
    }
    QCOMPARE(styles.size(), std::size_t{3});
    // The moments' peak (5 of a range 0..5: a third of 300 above the axis) is kept.
    double top = 1e9;
    for (const PointF& p : canvas.polylines[2].points) top = std::min(top, p.y);
    QVERIFY(std::abs(top - (150 - 100)) < 1e-6);
}

void TestDiagrams::screenImageIsTheOnePassImage_data() {
    QTest::addColumn<double>("viewScale");
    QTest::addColumn<bool>("blackAndWhite");
    QTest::newRow("hundreds of points a column") << 2.5 << false;
    QTest::newRow("in black and white") << 2.5 << true;
    QTest::newRow("a few points a column") << 400.0 << false;
}

// The screen's image, its points shared out among threads, against the recorded pixels of one
// pass set in their order: the same image, pixel for pixel.
void TestDiagrams::screenImageIsTheOnePassImage() {
    QFETCH(double, viewScale);
    QFETCH(bool, blackAndWhite);
    std::vector<long double> slopes, deflections, moments;
    const int n = 250000;
    for (int i = 0; i < n; ++i) {
        // Values that jump from point to point, so that the diagrams cross in every column and
        // the last of the points that set a pixel decides its colour.
        slopes.push_back(std::sin(i * 0.37L) * 0.002L);
        deflections.push_back(std::cos(i * 0.91L) * 0.5L);
        moments.push_back((i * 7919 % 1000 - 500) * 0.75L);
    }
    slopes.back() = 0.004L;  // the largest slope at the last point
    makeScheme(model_, slopes, deflections, moments, 0.001L);
    ViewState state;
    state.ViewScale = static_cast<long double>(viewScale);
    state.BlackAndWhite = blackAndWhite;
    const ViewBox box{656, 287, true};
    QImage screen(box.width, box.height, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        ImageCanvas canvas(screen, 0, 0, QFont());
        QCOMPARE(DrawDiagrams(canvas, state, Settings{}, box, 143, model_), DiagramOutcome::Drawn);
    }
    RecordingCanvas recording;
    QCOMPARE(DrawDiagrams(recording, state, Settings{}, box, 143, model_), DiagramOutcome::Drawn);
    QImage onePass(box.width, box.height, QImage::Format_RGB32);
    onePass.fill(Qt::white);
    for (const Pixel& p : recording.pixels) {
        if (onePass.rect().contains(p.x, p.y))
            onePass.setPixel(p.x, p.y, qRgb(p.color.r, p.color.g, p.color.b));
    }
    QVERIFY(recording.pixels.size() > std::size_t{3 * n / 2});
    QCOMPARE(screen, onePass);
    if (viewScale < 10) {
        // The largest slope, at the last point, is drawn a third of the height from the smallest.
        const long double smallest = Real48(*std::min_element(slopes.begin(), slopes.end()));
        const Real48 kT = 287 * 1.0L / 3.0L / (Real48(0.004L) - smallest);
        const Pixel last = recording.pixels[3 * (n - 1)];
        QCOMPARE(last.x, 10 + 625);
        QCOMPARE(last.y, 143 - static_cast<int>(std::lround(Real48(0.004L) * kT.value())));
    }
}

void TestDiagrams::everyPartRunsOnce() {
    for (const std::size_t parts :
         {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{200}}) {
        std::vector<std::atomic<int>> runs(parts);
        for (int call = 0; call < 20; ++call)
            runParts(parts, [&](std::size_t part) { ++runs[part]; });
        for (const std::atomic<int>& r : runs) QCOMPARE(r.load(), 20);
    }
}

// A shaft loaded by a distributed load, a mass or its own weight alone (no force, no moment) is
// calculated exactly; its diagrams are drawn in the plane of its load, and the other plane, which
// carries nothing, draws none and is no error.
void TestDiagrams::theFurtherLoadsAloneAreLoads_data() {
    QTest::addColumn<Shaft>("shaft");
    QTest::addColumn<DiagramOutcome>("vertical");
    QTest::addColumn<DiagramOutcome>("horizontal");
    Shaft base;
    base.Cilinders.Add(0, 100.0L, 20.0L, 20.0L, 0.0L);
    base.Opor.Add(10.0L);
    base.Opor.Add(90.0L);
    Shaft s = base;
    s.distributedLoads.append({kVertical, 20.0L, 30.0L, -1.0L, -2.0L});
    QTest::newRow("vertical distributed load")
        << s << DiagramOutcome::Drawn << DiagramOutcome::NotDrawn;
    s = base;
    s.distributedLoads.append({kHorizontal, 20.0L, 30.0L, 1.0L, 1.0L});
    QTest::newRow("horizontal distributed load")
        << s << DiagramOutcome::NotDrawn << DiagramOutcome::Drawn;
    s = base;
    s.masses.append({30.0L, 2.0L});
    QTest::newRow("a mass") << s << DiagramOutcome::Drawn << DiagramOutcome::NotDrawn;
    s = base;
    s.selfWeight = true;
    QTest::newRow("the own weight") << s << DiagramOutcome::Drawn << DiagramOutcome::NotDrawn;
}

void TestDiagrams::theFurtherLoadsAloneAreLoads() {
    QFETCH(Shaft, shaft);
    QFETCH(DiagramOutcome, vertical);
    QFETCH(DiagramOutcome, horizontal);
    model_.shaft = shaft;
    CalcOutcome outcome = calculate(shaft, CalcSettings{1.0L, 210000.0L});
    QVERIFY(outcome.solved);
    model_.results = std::move(outcome.results);
    ViewState state;
    state.ViewScale = 3;
    Settings settings;
    RecordingCanvas canvas;
    QCOMPARE(DrawDiagrams(canvas, state, settings, {400, 300, true}, 150, model_), vertical);
    QCOMPARE(canvas.pixels.empty(), vertical != DiagramOutcome::Drawn);
    canvas.clear();
    QCOMPARE(DrawDiagrams(canvas, state, settings, {400, 300, false}, 150, model_), horizontal);
    QCOMPARE(canvas.pixels.empty(), horizontal != DiagramOutcome::Drawn);
}

// The further diagrams come from the values along the shaft beside the results, each scaled by
// itself to a third of the height, after the written ones and only when chosen; the shear force is
// that of the view's plane. Printed, each is a black line with a pattern none of the others has.
void TestDiagrams::furtherDiagramsFollowTheirItems_data() {
    QTest::addColumn<int>("which");  // 0 shear, 1 torque, 2 equivalent stress
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QList<int>>("ys");  // of points 0, 1, 2 on the axis at 150, H = 300
    QTest::newRow("shear, vertical plane") << 0 << true << QList<int>{150 - 67, 150, 150 + 33};
    QTest::newRow("shear, horizontal plane") << 0 << false << QList<int>{150, 150 - 100, 150};
    QTest::newRow("torque in both") << 1 << false << QList<int>{150, 150 - 100, 150 - 100};
    QTest::newRow("equivalent stress") << 2 << true << QList<int>{150 - 25, 150 - 100, 150};
}
void TestDiagrams::furtherDiagramsFollowTheirItems() {
    QFETCH(int, which);
    QFETCH(bool, vertical);
    QFETCH(QList<int>, ys);
    makeScheme(model_, {1, -1, 0}, {1, -1, 0}, {1, -1, 0}, 1.0L);
    model_.shaft.Forces.Add(kHorizontal, 1.0L, 0.0L);  // both planes loaded
    for (TshemPoint& p : model_.results->Shem.records()) {
        p.TetaY = p.TetaX;
        p.FiY = p.FiX;
        p.My = p.Mx;
    }
    auto along = std::make_shared<AlongShaft>();
    along->Qx = {200, 0, -100};
    along->Qy = {0, 7, 0};
    along->T = {0, 150000, 150000};
    along->sigmaEq = {10, 40, 0};
    model_.along = along;
    const Rgb colours[] = {colors::kOlive, colors::kFuchsia, colors::kOrange};
    const Rgb written[] = {colors::kRed, colors::kBlue, colors::kAqua};
    ViewState state;
    state.ViewScale = 1;
    const ViewBox box{400, 300, vertical};
    RecordingCanvas canvas;
    // Off by default: the written diagrams alone.
    DrawDiagrams(canvas, state, Settings{}, box, 150, model_);
    for (const Rgb c : colours) QVERIFY(ofColor(canvas, c).empty());

    Settings settings;
    bool* items[] = {&settings.shearDiagrams, &settings.torqueDiagrams, &settings.stressDiagrams};
    *items[which] = true;
    canvas.clear();
    QCOMPARE(DrawDiagrams(canvas, state, settings, box, 150, model_), DiagramOutcome::Drawn);
    const std::vector<Pixel> drawn = ofColor(canvas, colours[which]);
    QCOMPARE(int(drawn.size()), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(drawn[std::size_t(i)].x, 10 + i);
        QCOMPARE(drawn[std::size_t(i)].y, ys[i]);
    }
    // Drawn after the written ones, which are as they were.
    for (const Rgb c : written) QCOMPARE(int(ofColor(canvas, c).size()), 3);
    QCOMPARE(canvas.pixels.size(), std::size_t{3 * 3 + 3});
    QCOMPARE(canvas.pixels[9].color, colours[which]);
    // Results without the values along the shaft (none yet): nothing of them.
    model_.along.reset();
    canvas.clear();
    DrawDiagrams(canvas, state, settings, box, 150, model_);
    QVERIFY(ofColor(canvas, colours[which]).empty());

    // Printed: all six as black lines, six patterns.
    model_.along = along;
    settings.shearDiagrams = settings.torqueDiagrams = settings.stressDiagrams = true;
    state.BlackAndWhite = true;
    canvas.clear();
    canvas.asLines = true;
    DrawDiagrams(canvas, state, settings, box, 150, model_);
    QCOMPARE(canvas.polylines.size(), std::size_t{6});
    std::set<int> styles;
    for (const RecordingCanvas::Polyline& line : canvas.polylines) {
        QCOMPARE(line.color, colors::kBlack);
        styles.insert(static_cast<int>(line.style));
    }
    QCOMPARE(styles.size(), std::size_t{6});
    const std::vector<PointF>& mine = canvas.polylines[std::size_t(3 + which)].points;
    QCOMPARE(int(mine.size()), 3);
    QCOMPARE(mine[1].y, double(ys[1]));
}

KORDEL_VIEWS_TEST_MAIN(TestDiagrams)
#include "tst_Diagrams.moc"
