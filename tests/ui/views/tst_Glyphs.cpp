// The glyphs of the shaft and its loads, the axes, the scale and the paint order, checked line by
// line through the recording canvas.
#include "ViewsTestMain.h"
#include "solver/Calculation.h"
#include "ui/views/Glyphs.h"
#include "ui/views/RecordingCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

using namespace kordel;
using Line = RecordingCanvas::Line;
using Lines = std::vector<Line>;

// Runs the drawing functions on a canvas that keeps lines, texts and operations, and compares
// these with pixel lists worked out by hand. The tests share model_, which init() renews, and add
// to it the shaft parts they need. They then either call a drawing function directly with a state
// from stateAt(), or let paintPlaneView() work out axis and scale. A position z lands at x = z ×
// scale + 10, and y grows downwards from the axis at 150. Lines is registered with Qt's meta types
// because one data table has a column of that type.
Q_DECLARE_METATYPE(Lines)

namespace {

constexpr int kAxis = 150;  // AxisY of a 300-pixel box
// The two boxes differ only in the plane flag, so a glyph that belongs to both views must give the
// same pixels in either.
const ViewBox kVerticalBox{600, 300, true};
const ViewBox kHorizontalBox{600, 300, false};

// Fills in by hand the axis and scale that paintPlaneView() would otherwise set, for tests that
// call a drawing function directly. ChosenScale gets the same value as ViewScale, so the two
// cannot disagree.
ViewState stateAt(long double scale) {
    ViewState s;
    s.ViewScale = scale;
    s.ChosenScale = scale;
    s.AxisY = kAxis;
    return s;
}

// The lines of an outline drawn with one pen, from (x, y) through the points in order.
Lines polyline(Rgb color, int width, std::initializer_list<std::pair<int, int>> points) {
    // The first point only sets the start, so n points give n - 1 lines and a closed outline has
    // to repeat its first point. The list must not be empty, as its first element is read
    // unconditionally.
    Lines out;
    auto it = points.begin();
    auto prev = *it;
    for (++it; it != points.end(); ++it) {
        out.push_back(
            {prev.first, prev.second, it->first, it->second, color, width, PenStyle::Solid});
        prev = *it;
    }
    return out;
}

// Joins outlines in drawing order. A jump of the pen between two of them leaves no line, so the
// joined list equals what the canvas records.
Lines concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The arrow of a force or reaction at x: head up for a positive value, at the axis otherwise.
Lines arrowAt(int x, bool positive, Rgb color) {
    // Both forms rise 40 pixels from the axis and take 4 lines, so counts of lines do not depend
    // on the sign. Only the head's place differs: its tip is at a - 40 for a positive value and at
    // a otherwise.
    const int a = kAxis;
    if (positive) {
        return polyline(color, 1,
                        {{x, a}, {x, a - 40}, {x + 5, a - 30}, {x - 5, a - 30}, {x, a - 40}});
    }
    // The head at the axis is an outline of its own, because the pen has to jump back from the top
    // of the shaft to the axis.
    return concat({polyline(color, 1, {{x, a}, {x, a - 40}}),
                   polyline(color, 1, {{x, a}, {x + 5, a - 10}, {x - 5, a - 10}, {x, a}})});
}

}  // namespace

// Qt Test runs the private slots as tests and takes a slot named like a test plus _data as its
// table of rows, so a new test has to be declared among these slots to run.
class TestGlyphs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so nothing
    // added to the model by one row reaches the next.
    void init() { model_ = test::emptyModel(); }

    void segmentChainAccumulatesRoundedLengths();
    void coneAtScaleTwo();
    void boresArePurpleTrapezoidsAtTheirOwnStart();
    void forceHeadsBySign_data();
    void forceHeadsBySign();
    void momentFlagsBySign_data();
    void momentFlagsBySign();
    void reactionsOfTheViewsPlaneOnlyAndNotZero();
    void loadsStayInTheirPlane();
    void axes();
    void pixelCoordinatesRoundHalvesToEven();
    void productsRoundAsInExtendedPrecision();
    void viewScale_data();
    void viewScale();
    void paintOrderAndColours();
    void blackAndWhiteDrawsEverythingBlack();
    void withoutSegmentsTheLastScaleStays();
    // The further kinds.
    void furtherSupportsAreTrianglesWithASpringWhenElastic();
    void supportsAAndBGetTheirSpringsByPosition();
    void distributedLoadIsAHatchedBandWithItsIntensity();
    void massesAreDiscsInBothViews();
    void furtherReactionsAndTheWeightsDirection();
    void theFurtherKindsAreBlackInBlackAndWhite();
    // The strength check's elements.
    void strengthLoadsAlongTheAxisBySign_data();
    void strengthLoadsAlongTheAxisBySign();
    void concentratorsAreMarkedWithTheirKindsLetter();

private:
    // Tests add to it freely and never clean up, relying on init() to replace it.
    WindowModel model_;
};

void TestGlyphs::segmentChainAccumulatesRoundedLengths() {
    // The length 10.4 tells two ways of placing segments apart. Rounding each length gives starts
    // at 10, 20 and 30, while rounding the exact sums would put the third at 30.8, so at 31.
    for (int i = 0; i < 3; ++i) model_.shaft.Cilinders.Add(0, 10.4L, 20.0L, 20.0L, 0.0L);
    model_.shaft.Opor.Add(31.2L);
    ViewState state = stateAt(1);
    RecordingCanvas canvas;
    draw(canvas, model_.shaft.Cilinders, state, kVerticalBox);
    const Rgb k = colors::kBlack;
    const int a = kAxis;
    QCOMPARE(
        canvas.lines,
        concat(
            {polyline(k, 2,
                      {{10, a}, {10, a + 10}, {20, a + 10}, {20, a - 10}, {10, a - 10}, {10, a}}),
             polyline(k, 2,
                      {{20, a}, {20, a + 10}, {30, a + 10}, {30, a - 10}, {20, a - 10}, {20, a}}),
             polyline(
                 k, 2,
                 {{30, a}, {30, a + 10}, {40, a + 10}, {40, a - 10}, {30, a - 10}, {30, a}})}));
    // The outline is drawn with a pen of width 2, which must be set back, or the glyphs drawn next
    // would come out thick.
    QCOMPARE(canvas.penWidth(), 1);
    // The segment drawing measured the shaft: 31.2 mm, as stored sums.
    QCOMPARE(static_cast<double>(state.extent.ShaftLength),
             static_cast<double>(Real48(Real48(Real48(10.4L) + Real48(10.4L)) + Real48(10.4L))));

    // The state is kept while the canvas is emptied, so the support is drawn at the scale the
    // segments used.
    canvas.clear();
    // A support is placed by its own position: 31.2 + 10 = 41.2 gives 41, one pixel to the right
    // of the segment chain's end at 40.
    draw(canvas, model_.shaft.Opor, state, kVerticalBox);
    QCOMPARE(canvas.lines, polyline(k, 1, {{41, a}, {36, a + 10}, {46, a + 10}, {41, a}}));
}

void TestGlyphs::coneAtScaleTwo() {
    // At scale 2 the length 50 becomes 100 pixels, from x = 10 to 110, and the diameters 40 and 20
    // become radii of 40 and 20 pixels at the left and right ends.
    model_.shaft.Cilinders.Add(0, 50.0L, 40.0L, 20.0L, 0.0L);
    ViewState state = stateAt(2);
    RecordingCanvas canvas;
    draw(canvas, model_.shaft.Cilinders, state, kVerticalBox);
    const int a = kAxis;
    QCOMPARE(
        canvas.lines,
        polyline(colors::kBlack, 2,
                 {{10, a}, {10, a + 40}, {110, a + 20}, {110, a - 20}, {10, a - 40}, {10, a}}));
}

void TestGlyphs::boresArePurpleTrapezoidsAtTheirOwnStart() {
    // There is no segment in the model, so the bore's place can come only from its own Z and not
    // from a chain of lengths.
    model_.shaft.Otver.Add(30.0L, 10.0L, 6.0L, 12.5L);  // L, D1, D2, Z
    ViewState state = stateAt(2);
    RecordingCanvas canvas;
    draw(canvas, model_.shaft.Otver, state, kHorizontalBox);
    const int a = kAxis;
    // x0 = Round(12.5 × 2 + 10) = 35, l = 60, r1 = 10, r2 = 6.
    QCOMPARE(canvas.lines,
             polyline(colors::kPurple, 1,
                      {{35, a}, {35, a + 10}, {95, a + 6}, {95, a - 6}, {35, a - 10}, {35, a}}));
}

void TestGlyphs::forceHeadsBySign_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("headUp");
    QTest::newRow("positive") << 500.0 << true;
    // Zero falls on the side of the negative values: a force of 0 is still drawn, with its head at
    // the axis, unlike a reaction of 0.
    QTest::newRow("zero") << 0.0 << false;
    QTest::newRow("negative") << -500.0 << false;
}

void TestGlyphs::forceHeadsBySign() {
    QFETCH(double, value);
    QFETCH(bool, headUp);
    model_.shaft.Forces.Add(kVertical, value, 25.0L);
    ViewState state = stateAt(2);
    RecordingCanvas canvas;
    draw(canvas, model_.shaft.Forces, state, kVerticalBox);
    // The position 25 at scale 2 gives x = 25 × 2 + 10 = 60. The value 500 does not enter the
    // arrow's length, which stays 40 pixels.
    QCOMPARE(canvas.lines, arrowAt(60, headUp, colors::kRed));
}

void TestGlyphs::momentFlagsBySign_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("lowerFlag");  // x offset of the lower flag's end; the upper is opposite
    // A positive moment has its lower flag to the right and its upper flag to the left. The other
    // two rows mirror this, and zero again goes with the negative values.
    QTest::newRow("positive") << 6000.0 << 30;
    QTest::newRow("zero") << 0.0 << -30;
    QTest::newRow("negative") << -2500.0 << -30;
}

void TestGlyphs::momentFlagsBySign() {
    QFETCH(double, value);
    QFETCH(int, lowerFlag);
    model_.shaft.Mi.Add(kHorizontal, value, 150.0L);
    ViewState state = stateAt(1);
    RecordingCanvas canvas;
    draw(canvas, model_.shaft.Mi, state, kHorizontalBox);
    // x = 150 × 1 + 10. The stem runs 50 pixels to either side of the axis.
    const int x = 160;
    const int a = kAxis;
    const Rgb r = colors::kRed;
    // The upper flag is a second outline that starts again from the top of the stem, so it is
    // recorded after the lower one.
    QCOMPARE(canvas.lines,
             concat({polyline(r, 1, {{x, a - 50}, {x, a + 50}, {x + lowerFlag, a + 50}}),
                     polyline(r, 1, {{x, a - 50}, {x - lowerFlag, a - 50}})}));
}

void TestGlyphs::reactionsOfTheViewsPlaneOnlyAndNotZero() {
    treact react;
    // Each reaction carries its plane, value and position, so 65 gives x = 75 and 225 gives x =
    // 235. The four values cover a positive, a zero and a negative case, with both planes in use.
    react.Rax = {kVertical, 662.5L, 65.0L, 0.0L};
    react.Rbx = {kVertical, 0.0L, 225.0L, 160.0L};
    react.Ray = {kHorizontal, -718.75L, 65.0L, 0.0L};
    react.Rby = {kHorizontal, 3.0L, 225.0L, 160.0L};
    ViewState state = stateAt(1);
    RecordingCanvas vertical;
    draw(vertical, react, state, kVerticalBox);
    QCOMPARE(vertical.lines, arrowAt(75, true, colors::kGreen));  // Rbx = 0 is not drawn
    RecordingCanvas horizontal;
    draw(horizontal, react, state, kHorizontalBox);
    // Ray is negative and has its head at the axis, while Rby is small but not zero and still gets
    // a full arrow.
    QCOMPARE(horizontal.lines,
             concat({arrowAt(75, false, colors::kGreen), arrowAt(235, true, colors::kGreen)}));
}

void TestGlyphs::loadsStayInTheirPlane() {
    model_.shaft.Forces.Add(kVertical, 100.0L, 10.0L);
    model_.shaft.Forces.Add(kHorizontal, 100.0L, 20.0L);
    model_.shaft.Forces.Add(7, 100.0L, 30.0L);  // any non-zero plane byte is horizontal
    model_.shaft.Mi.Add(kVertical, 100.0L, 40.0L);
    model_.shaft.Mi.Add(kHorizontal, 100.0L, 50.0L);
    ViewState state = stateAt(1);
    auto xs = [&](const ViewBox& box) {
        RecordingCanvas canvas;
        draw(canvas, model_.shaft.Forces, state, box);
        draw(canvas, model_.shaft.Mi, state, box);
        std::set<int> out;
        // Only the start of each line is collected. The upper flag of the vertical moment at x =
        // 50 ends at 20, the x of the vertical force, so taking line ends as well could hide a
        // force that was not drawn.
        for (const Line& l : canvas.lines) out.insert(l.x0);
        return out;
    };
    // Each glyph starts at its own x; the heads and flags add x ± 5 and x ± 30 around it.
    const std::set<int> vertical = xs(kVerticalBox);
    const std::set<int> horizontal = xs(kHorizontalBox);
    QVERIFY(vertical.count(20) && vertical.count(50) && !vertical.count(30) && !vertical.count(60));
    // The force with plane byte 7 stands at 30 + 10 = 40 and must show here beside the one stored
    // with kHorizontal.
    QVERIFY(horizontal.count(30) && horizontal.count(40) && horizontal.count(60));
    QVERIFY(!horizontal.count(20) && !horizontal.count(50));
}

void TestGlyphs::axes() {
    for (const ViewBox& box : {kVerticalBox, kHorizontalBox}) {
        RecordingCanvas canvas;
        DrawAxes(canvas, box, kAxis);
        const Rgb k = colors::kBlack;
        // The shaft's axis spans the full width of the box in dash-dot, while the upright axis
        // keeps 10 pixels from the left, top and bottom edges.
        QCOMPARE(canvas.lines, (Lines{{0, kAxis, 600, kAxis, k, 1, PenStyle::DashDot},
                                      {10, 10, 10, 290, k, 1, PenStyle::Solid}}));
        QCOMPARE(canvas.texts.size(), std::size_t{2});
        QCOMPARE(canvas.texts[0].text, QStringLiteral("Z"));
        QCOMPARE(canvas.texts[0].x, 585);
        QCOMPARE(canvas.texts[0].y, kAxis - 15);
        // The letter is the only thing that differs between the two views' axes.
        QCOMPARE(canvas.texts[1].text, box.vertical ? QStringLiteral("X") : QStringLiteral("Y"));
        QCOMPARE(canvas.texts[1].x, 20);
        QCOMPARE(canvas.texts[1].y, 10);
        // The dash-dot style must not outlast the shaft's axis, or the glyphs that follow would be
        // drawn with it.
        QCOMPARE(canvas.penStyle(), PenStyle::Solid);
    }
}

void TestGlyphs::pixelCoordinatesRoundHalvesToEven() {
    // clang-format off
    const long double values[] = {0.0L, 0.5L, 1.5L, 2.5L, -0.5L, -1.5L, -2.5L, 2.4999999999L,
                                  2.5000000001L, 33.333L, -66.667L, 1e6L + 0.5L, 536870911.5L,
                                  -536870911.5L, 0.49999999999999999995L};
    // clang-format on
    for (long double v : values) QCOMPARE(pixelOf(v), static_cast<int>(Round(v)));
    // Values far outside the range are held at ±2^29 = ±536870912, since converting 1e30 to int
    // directly is undefined. The two halves just inside this limit, ±536870911.5, round to the
    // same numbers.
    QCOMPARE(pixelOf(1e30L), 536870912);
    QCOMPARE(pixelOf(-1e30L), -536870912);
}

// The diagrams' quick rounding of a point's x and y against the product rounded in extended
// precision: point numbers times pixels per point, six-byte values times their factor, with
// exact halves (a factor of few bits) and near ones among them.
void TestGlyphs::productsRoundAsInExtendedPrecision() {
    // The fixed seed repeats the same random numbers on each run with the same standard library,
    // so a mismatch can be reproduced.
    std::mt19937_64 random(20261223);
    // An exponent of ten, so the factors spread evenly over the orders of magnitude from 1e-12 to
    // 1e12 instead of crowding at the large end.
    std::uniform_real_distribution<double> magnitude(-12, 12);
    // Draws in extended precision and then rounds to a six-byte value. It shares the generator
    // with magnitude, so changing the order of calls changes the values tested.
    const auto sixByte = [&](double from, double to) {
        return Real48(std::uniform_real_distribution<long double>(from, to)(random)).value();
    };
    int mismatches = 0;
    // valueBits tells RoundedProducts how many significant bits a value may have: 21 is enough for
    // whole numbers below 2^20, and 40 is the precision of a six-byte real. Such values fit a
    // double exactly, so the cast loses nothing.
    const auto check = [&](long double factor, int valueBits, long double v) {
        const int quick = RoundedProducts(factor, valueBits)(static_cast<double>(v));
        const int extended = roundedInRange(v * factor);
        // The count is raised for each mismatch but only the first 10 are printed. The increment
        // stands after &&, so matching products leave it alone.
        if (quick != extended && ++mismatches <= 10) {
            qWarning("%.21Lg × %.21Lg: %d, not %d", v, factor, quick, extended);
        }
    };
    // x: points 0..2^20 at a few spacings, halves of a pixel among them.
    for (const long double step : {0.5L, 0.25L, 1.5L, Real48(0.0026L).value(),
                                   Real48(0.5L + 0x1p-40L).value(), sixByte(0.001, 3)}) {
        // The stride is 1 up to 64 and then grows with i, for example by 17 at i = 1024. This
        // covers the range up to 2^20 with several hundred points instead of a million.
        for (std::int64_t i = 0; i < (1 << 20); i += 1 + i / 64) {
            check(step, 21, static_cast<long double>(i));
        }
    }
    // y: six-byte values times six-byte factors, the products within the view.
    for (int n = 0; n < 200000; ++n) {
        const long double factor = Real48(std::pow(10.0L, magnitude(random)));
        // Dividing by the factor first brings the product back to about -300 to 300, whatever the
        // factor's magnitude, so it stays in the range of pixels.
        const long double v = Real48(sixByte(-300, 300) / factor);
        check(factor, 40, v);
        // An odd whole number times 0.5 always ends in .5. For example, 7 gives 15 × 0.5 = 7.5,
        // which goes to 8, and 6 gives 13 × 0.5 = 6.5, which goes to 6.
        check(0.5L, 40, 2 * std::round(sixByte(-300, 300)) + 1);  // an exact half
    }
    // Compared once at the end, so a failing run still tries the remaining products and reports
    // the total.
    QCOMPARE(mismatches, 0);
}

void TestGlyphs::viewScale_data() {
    QTest::addColumn<double>("chosen");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("expected");
    // A 520 × 300 box: sx = 500 / length, sy = 140 / (diameter / 2).
    // clang-format off
    QTest::newRow("length decides")   << 0.0 << 250.0 << 50.0 << 2.0;
    // The smaller of the two scales is taken so that the shaft fits both ways: 500 / 100 = 5 along
    // the axis, but 140 / 35 = 4 across it.
    QTest::newRow("diameter decides") << 0.0 << 100.0 << 70.0 << 4.0;
    // The chosen scale is used even though the shaft then no longer fits the box, where the
    // computed scale would be 2.
    QTest::newRow("chosen wins")      << 8.0 << 250.0 << 50.0 << 8.0;
    // A measure of 0 is left out rather than divided by, so the other one decides alone. With
    // neither, the scale is 1.
    QTest::newRow("no length")        << 0.0 << 0.0   << 70.0 << 4.0;
    QTest::newRow("no diameter")      << 0.0 << 250.0 << 0.0  << 2.0;
    QTest::newRow("neither")          << 0.0 << 0.0   << 0.0  << 1.0;
    // A negative length counts as no length and must not lead to a negative scale.
    QTest::newRow("negative length")  << 0.0 << -5.0  << 0.0  << 1.0;
    // clang-format on
}

void TestGlyphs::viewScale() {
    QFETCH(double, chosen);
    QFETCH(double, length);
    QFETCH(double, diameter);
    QFETCH(double, expected);
    ViewState state;
    // No segments are drawn here, so the extent that drawing them would have measured is set by
    // hand.
    state.extent.ShaftLength = length;
    state.extent.MaxDiameter = diameter;
    state.ChosenScale = chosen;
    state.AutoScale = chosen == 0;  // the test is on ChosenScale, not on AutoScale
    ComputeViewScale(state, 520, 300);
    QCOMPARE(static_cast<double>(state.ViewScale), static_cast<double>(Real48(expected)));
}

void TestGlyphs::paintOrderAndColours() {
    model_.shaft.Cilinders.Add(0, 100.0L, 40.0L, 40.0L, 0.0L);
    model_.shaft.Otver.Add(20.0L, 10.0L, 10.0L, 10.0L);
    model_.shaft.Forces.Add(kVertical, 100.0L, 50.0L);
    model_.shaft.Mi.Add(kVertical, 100.0L, 60.0L);
    model_.shaft.Opor.Add(10.0L);
    // A second support gives the calculation the pair it needs for two reactions.
    model_.shaft.Opor.Add(90.0L);
    // The reactions come with the results of a calculation, whose diagrams are painted last.
    model_.results = calculate(model_.shaft, CalcSettings{model_.Shag, model_.ModulUpr}).results;
    QVERIFY(model_.results);
    ViewState state;
    // Only the chosen scale is given. AxisY and ViewScale are left for paintPlaneView() to set,
    // which is checked below.
    state.ChosenScale = 2;
    RecordingCanvas canvas;
    Settings settings;
    QCOMPARE(paintPlaneView(canvas, state, settings, kVerticalBox, model_), DiagramOutcome::Drawn);
    QCOMPARE(state.AxisY, 150);
    QCOMPARE(static_cast<double>(state.ViewScale), 2.0);
    // Runs of one pen, in drawing order: axes, segment, bore, force, moment, supports, reactions.
    std::vector<std::pair<Rgb, int>> runs;
    // Neighbouring lines of the same colour and width are folded into one run, so the order can be
    // compared without coordinates.
    for (const Line& l : canvas.lines) {
        if (runs.empty() || !(runs.back().first == l.color) || runs.back().second != l.width) {
            runs.push_back({l.color, l.width});
        }
    }
    // The force and the moment share a red pen and fold into one run, so this list does not tell
    // their order. The axes and the supports also share a pen but stay apart because other runs
    // lie between them.
    const std::vector<std::pair<Rgb, int>> expected{{colors::kBlack, 1},  {colors::kBlack, 2},
                                                    {colors::kPurple, 1}, {colors::kRed, 1},
                                                    {colors::kBlack, 1},  {colors::kGreen, 1}};
    QCOMPARE(runs, expected);
    // The terms are the axes, segment, bore, force, moment, two supports of 3 lines and two
    // reactions of 4.
    QCOMPARE(canvas.lines.size(), std::size_t{2 + 5 + 5 + 4 + 3 + 2 * 3 + 2 * 4});
    using Op = RecordingCanvas::Op;
    const auto firstPixel = std::find(canvas.ops.begin(), canvas.ops.end(), Op::SetPixel);
    QVERIFY(firstPixel != canvas.ops.end());
    // The diagrams are set pixel by pixel, so finding no LineTo after the first SetPixel shows
    // that the glyphs were finished before them.
    QVERIFY(std::find(firstPixel, canvas.ops.end(), Op::LineTo) == canvas.ops.end());
}

void TestGlyphs::blackAndWhiteDrawsEverythingBlack() {
    model_.shaft.Cilinders.Add(0, 100.0L, 40.0L, 40.0L, 0.0L);
    model_.shaft.Otver.Add(20.0L, 10.0L, 10.0L, 10.0L);
    model_.shaft.Forces.Add(kHorizontal, 100.0L, 50.0L);
    model_.shaft.Mi.Add(kHorizontal, 100.0L, 60.0L);
    model_.shaft.Opor.Add(10.0L);
    // Results are made by hand without a calculation, so the single reaction set below is the only
    // one to draw, which accounts for the last 4 in the count.
    model_.results.emplace();
    model_.results->React.Ray = {kHorizontal, 5.0L, 10.0L, 0.0L};
    ViewState state;
    state.BlackAndWhite = true;
    RecordingCanvas canvas;
    paintPlaneView(canvas, state, Settings{}, kHorizontalBox, model_);
    // The count is checked before the colours, because a glyph left out in black and white would
    // otherwise pass unnoticed.
    QCOMPARE(canvas.lines.size(), std::size_t{2 + 5 + 5 + 4 + 3 + 3 + 4});
    for (const Line& l : canvas.lines) QCOMPARE(l.color, colors::kBlack);
}

void TestGlyphs::withoutSegmentsTheLastScaleStays() {
    model_.shaft.Opor.Add(20.0L);
    ViewState state;  // ViewScale 0 before any shaft was drawn: everything at x = 10
    RecordingCanvas canvas;
    paintPlaneView(canvas, state, Settings{}, kVerticalBox, model_);
    // The last line is the one that closes the support's triangle, from its right foot back to the
    // tip: at scale 0, from 10 + 5 to 10.
    QCOMPARE(canvas.lines.back(), (Line{15, 160, 10, 150, colors::kBlack, 1, PenStyle::Solid}));
    // Stands for a scale kept from an earlier paint. With no segments it must survive, so the
    // support moves to 20 × 3 + 10 = 70.
    state.ViewScale = 3;
    canvas.clear();
    paintPlaneView(canvas, state, Settings{}, kVerticalBox, model_);
    QCOMPARE(canvas.lines.back(), (Line{75, 160, 70, 150, colors::kBlack, 1, PenStyle::Solid}));
}

namespace {

// The spring under a support triangle at x, then its ground line.
Lines springAt(int x) {
    // The spring begins at a + 10, the base of the triangle, and zigzags 4 pixels to each side
    // down to the ground line at a + 27.
    const int a = kAxis;
    const Rgb k = colors::kBlack;
    return concat({polyline(k, 1,
                            {{x, a + 10},
                             {x, a + 12},
                             {x - 4, a + 14},
                             {x + 4, a + 17},
                             {x - 4, a + 20},
                             {x + 4, a + 23},
                             {x, a + 25},
                             {x, a + 27}}),
                   polyline(k, 1, {{x - 6, a + 27}, {x + 7, a + 27}})});
}

Lines triangleAt(int x) {
    // The outline goes to the left foot first. The direction matters because lines are compared
    // with their start and end.
    const int a = kAxis;
    return polyline(colors::kBlack, 1, {{x, a}, {x - 5, a + 10}, {x + 5, a + 10}, {x, a}});
}

}  // namespace

void TestGlyphs::furtherSupportsAreTrianglesWithASpringWhenElastic() {
    model_.shaft.extraSupports.append({50.0L, 0.0L, 0});
    // The last field marks the support as elastic and brings the spring; the first support has 0
    // there and gets the triangle alone.
    model_.shaft.extraSupports.append({80.0L, 1000.0L, 1});
    const ViewState state = stateAt(1);
    for (const ViewBox& box : {kVerticalBox, kHorizontalBox}) {
        RecordingCanvas canvas;
        draw(canvas, model_.shaft.extraSupports, state, box);
        QCOMPARE(canvas.lines, concat({triangleAt(60), triangleAt(90), springAt(90)}));
    }
}

void TestGlyphs::supportsAAndBGetTheirSpringsByPosition() {
    // A is the smaller position of the first two supports, whatever their order in the list.
    model_.shaft.Opor.Add(70.0L);
    // The smaller position is added second on purpose, so taking the list's order for A and B
    // would put the springs at the wrong supports.
    model_.shaft.Opor.Add(20.0L);
    const ViewState state = stateAt(1);
    struct Case {
        SupportStiffness stiffness;
        Lines springs;
    };
    // The two flags belong to A and B in that order. A is at 20, so its spring is at x = 30, and
    // B's is at 80. The last case has no flag set and must draw nothing.
    const Case cases[] = {
        {{1, 0, 5000.0L, 0.0L}, springAt(30)},
        {{0, 1, 0.0L, 5000.0L}, springAt(80)},
        {{1, 1, 5000.0L, 7000.0L}, concat({springAt(30), springAt(80)})},
        {{}, {}},
    };
    for (const Case& c : cases) {
        model_.shaft.supportStiffness = c.stiffness;
        RecordingCanvas canvas;
        // This function draws the springs without the triangles, which belong to the drawing of
        // the supports themselves.
        drawSupportSprings(canvas, model_.shaft, state, kHorizontalBox);
        QCOMPARE(canvas.lines, c.springs);
    }
}

void TestGlyphs::distributedLoadIsAHatchedBandWithItsIntensity() {
    // -1 N/mm at z = 20 to -2 N/mm at z = 40: 10 and 20 pixels high at the ends (scale 1), the
    // hatch every 5 pixels at the heights in between (12.5 and 17.5 halve to even), and the
    // heads at the axis pointing down, as a negative force's.
    model_.shaft.distributedLoads.append({kVertical, 20.0L, 20.0L, -1.0L, -2.0L});
    ViewState state = stateAt(1);
    const Rgb r = colors::kRed;
    const int a = kAxis;
    // The outline starts at the axis and is closed along it, then come the hatch lines from left
    // to right, and the heads at both ends last.
    const Lines expected = concat({
        polyline(r, 1, {{30, a}, {30, a - 10}, {50, a - 20}, {50, a}, {30, a}}),
        polyline(r, 1, {{35, a}, {35, a - 12}}),
        polyline(r, 1, {{40, a}, {40, a - 15}}),
        polyline(r, 1, {{45, a}, {45, a - 18}}),
        polyline(r, 1, {{30, a}, {33, a - 5}, {27, a - 5}, {30, a}}),
        polyline(r, 1, {{50, a}, {53, a - 5}, {47, a - 5}, {50, a}}),
    });
    RecordingCanvas canvas;
    draw(canvas, model_.shaft.distributedLoads, state, kVerticalBox);
    QCOMPARE(canvas.lines, expected);
    QCOMPARE(canvas.texts.size(), std::size_t{1});
    QCOMPARE(canvas.texts[0].text, QStringLiteral("-1…-2 Н/мм"));
    QCOMPARE(canvas.texts[0].x, 30);
    // The text stands 16 pixels above the band's highest point, which is 20 pixels over the axis,
    // and begins at the band's left edge.
    QCOMPARE(canvas.texts[0].y, a - 36);
    // Only in the view of its plane.
    canvas.clear();
    draw(canvas, model_.shaft.distributedLoads, state, kHorizontalBox);
    QVERIFY(canvas.lines.empty() && canvas.texts.empty());

    // A positive uniform load: heads at the top pointing up, one intensity written once.
    model_.shaft.distributedLoads = {};
    // The band is 4 pixels long, shorter than the hatch spacing of 5, so no hatch line falls
    // inside it. Its height is 20 pixels for 2.5 N/mm, as it was for the -2 above: the larger end
    // sets the height's scale.
    model_.shaft.distributedLoads.append({kHorizontal, 0.0L, 4.0L, 2.5L, 2.5L});
    canvas.clear();
    draw(canvas, model_.shaft.distributedLoads, state, kHorizontalBox);
    QCOMPARE(canvas.lines,
             concat({polyline(r, 1, {{10, a}, {10, a - 20}, {14, a - 20}, {14, a}, {10, a}}),
                     polyline(r, 1, {{10, a - 20}, {13, a - 15}, {7, a - 15}, {10, a - 20}}),
                     polyline(r, 1, {{14, a - 20}, {17, a - 15}, {11, a - 15}, {14, a - 20}})}));
    // Equal intensities at both ends are written once, with a decimal comma.
    QCOMPARE(canvas.texts[0].text, QStringLiteral("2,5 Н/мм"));
}

void TestGlyphs::massesAreDiscsInBothViews() {
    model_.shaft.masses.append({40.0L, 3.0L});
    const ViewState state = stateAt(1);
    // Half widths of the rows of a disc of radius 5, from the top row down.
    const int halfWidth[] = {0, 3, 4, 5, 5, 5, 5, 5, 4, 3, 0};
    Lines disc;
    for (int dy = -5; dy <= 5; ++dy) {
        const int w = halfWidth[dy + 5];
        // Each row ends at 51 + w, one past its last pixel, so that with the end left out a half
        // width of 3 covers 7 pixels, 47 to 53. The row of half width 0 still needs a line, from
        // 50 to 51.
        disc.push_back({50 - w, kAxis + dy, 51 + w, kAxis + dy, kMassColor, 1, PenStyle::Solid});
    }
    for (const ViewBox& box : {kVerticalBox, kHorizontalBox}) {
        RecordingCanvas canvas;
        draw(canvas, model_.shaft.masses, state, box);
        QCOMPARE(canvas.lines, disc);
    }
}

void TestGlyphs::furtherReactionsAndTheWeightsDirection() {
    model_.shaft.Cilinders.Add(0, 100.0L, 40.0L, 40.0L, 0.0L);
    model_.shaft.Opor.Add(10.0L);
    model_.shaft.Opor.Add(90.0L);
    model_.shaft.selfWeight = true;
    model_.results.emplace();
    // Each entry holds the position, then the reaction in the vertical plane, then the one in the
    // horizontal plane.
    model_.results->extraReactions = {{50.0L, 5.0L, 0.0L}, {70.0L, -3.0L, 2.0L}};
    ViewState state;
    state.ChosenScale = 1;
    RecordingCanvas canvas;
    // The vertical view takes the first of the two components: 5 points up at x = 60, and -3 has
    // its head at the axis at x = 80.
    drawExtraReactions(canvas, model_.results->extraReactions, stateAt(1), kVerticalBox);
    QCOMPARE(canvas.lines,
             concat({arrowAt(60, true, colors::kGreen), arrowAt(80, false, colors::kGreen)}));
    canvas.clear();
    drawExtraReactions(canvas, model_.results->extraReactions, stateAt(1), kHorizontalBox);
    QCOMPARE(canvas.lines, arrowAt(80, true, colors::kGreen));  // Ry 0 is not drawn

    // The weight's arrow points down, at the top right of the vertical view only.
    canvas.clear();
    paintPlaneView(canvas, state, Settings{}, kVerticalBox, model_);
    const Lines weight =
        polyline(colors::kRed, 1, {{570, 12}, {570, 40}, {566, 32}, {574, 32}, {570, 40}});
    // Searches for the five lines as an unbroken run, so the check does not depend on how many
    // lines other glyphs draw before or after them.
    QVERIFY(std::search(canvas.lines.begin(), canvas.lines.end(), weight.begin(), weight.end()) !=
            canvas.lines.end());
    QCOMPARE(canvas.texts.back().text, QStringLiteral("g"));
    // The same model and state are painted again, so only the plane of the box can be the reason
    // for the missing arrow.
    canvas.clear();
    paintPlaneView(canvas, state, Settings{}, kHorizontalBox, model_);
    QVERIFY(std::search(canvas.lines.begin(), canvas.lines.end(), weight.begin(), weight.end()) ==
            canvas.lines.end());
}

void TestGlyphs::theFurtherKindsAreBlackInBlackAndWhite() {
    model_.shaft.Cilinders.Add(0, 100.0L, 40.0L, 40.0L, 0.0L);
    model_.shaft.Opor.Add(10.0L);
    model_.shaft.Opor.Add(90.0L);
    // Both supports are elastic, so that their springs are among the lines checked for colour.
    model_.shaft.supportStiffness = {1, 1, 1000.0L, 1000.0L};
    model_.shaft.extraSupports.append({50.0L, 100.0L, 1});
    model_.shaft.distributedLoads.append({kVertical, 20.0L, 30.0L, -1.0L, -1.0L});
    model_.shaft.masses.append({60.0L, 2.0L});
    model_.shaft.selfWeight = true;
    model_.results.emplace();
    model_.results->extraReactions = {{50.0L, 5.0L, 1.0L}};
    ViewState state;
    state.BlackAndWhite = true;
    RecordingCanvas colour, bw;
    paintPlaneView(bw, state, Settings{}, kVerticalBox, model_);
    // Only this flag changes between the two paints, so equal line counts mean that black and
    // white leaves nothing out.
    state.BlackAndWhite = false;
    paintPlaneView(colour, state, Settings{}, kVerticalBox, model_);
    QCOMPARE(bw.lines.size(), colour.lines.size());
    for (const Line& l : bw.lines) QCOMPARE(l.color, colors::kBlack);
    // The texts have colours of their own, so they are checked apart from the lines.
    for (const auto& t : bw.texts) QCOMPARE(t.color, colors::kBlack);
    // In colour the masses are brown, the load red, the further reaction green.
    const auto has = [&colour](Rgb c) {
        // Looks for at least one line of the colour. Without this, a painter that drew everything
        // black in both modes would pass the checks above.
        return std::any_of(colour.lines.begin(), colour.lines.end(),
                           [c](const Line& l) { return l.color == c; });
    };
    QVERIFY(has(kMassColor) && has(colors::kRed) && has(colors::kGreen));
}

// A torque is a double arrow along the axis above it, an axial force a single arrow below it, each
// pointing by its sign (the torque's vector by the right-hand rule), in both views, black in black
// and white; a value of 0 draws nothing.
void TestGlyphs::strengthLoadsAlongTheAxisBySign_data() {
    QTest::addColumn<bool>("torque");
    QTest::addColumn<double>("value");
    QTest::addColumn<Lines>("expected");  // at z = 50, scale 1: x = 60
    const Rgb f = colors::kFuchsia, r = colors::kRed;
    // The torque's line lies above the axis and the axial force's below it, so the two do not
    // cover each other at the same position.
    const int t = kAxis - kTorqueOffset, n = kAxis + kAxialOffset;
    // A short upright stroke marks the load's place at x = 60. The arrow leads 30 pixels away from
    // it and carries two heads 5 pixels apart.
    QTest::newRow("torque to larger z")
        << true << 150000.0
        << concat({polyline(f, 1, {{60, t - 5}, {60, t + 6}}), polyline(f, 1, {{60, t}, {90, t}}),
                   polyline(f, 1, {{84, t - 4}, {90, t}, {84, t + 5}}),
                   polyline(f, 1, {{79, t - 4}, {85, t}, {79, t + 5}})});
    QTest::newRow("torque to smaller z")
        << true << -150000.0
        << concat({polyline(f, 1, {{60, t - 5}, {60, t + 6}}), polyline(f, 1, {{60, t}, {30, t}}),
                   polyline(f, 1, {{36, t - 4}, {30, t}, {36, t + 5}}),
                   polyline(f, 1, {{41, t - 4}, {35, t}, {41, t + 5}})});
    // Here the tip is at the load's place, not the tail: the shaft comes from x = 30 for a
    // positive force and from x = 90 for a negative one.
    QTest::newRow("axial force to larger z")
        << false << 2000.0
        << concat({polyline(r, 1, {{30, n}, {60, n}}),
                   polyline(r, 1, {{54, n - 4}, {60, n}, {54, n + 5}})});
    QTest::newRow("axial force to smaller z")
        << false << -2000.0
        << concat({polyline(r, 1, {{90, n}, {60, n}}),
                   polyline(r, 1, {{66, n - 4}, {60, n}, {66, n + 5}})});
    QTest::newRow("torque of 0") << true << 0.0 << Lines{};
}
void TestGlyphs::strengthLoadsAlongTheAxisBySign() {
    QFETCH(bool, torque);
    QFETCH(double, value);
    QFETCH(Lines, expected);
    if (torque) {
        model_.shaft.torques.append({Real48(50), Real48(value)});
    } else {
        model_.shaft.axialForces.append({Real48(50), Real48(value)});
    }
    // The expected lines name no plane, since both views must show the load alike.
    for (const ViewBox& box : {kVerticalBox, kHorizontalBox}) {
        ViewState state = stateAt(1);
        RecordingCanvas canvas;
        if (torque) {
            draw(canvas, model_.shaft.torques, state, box);
        } else {
            draw(canvas, model_.shaft.axialForces, state, box);
        }
        QCOMPARE(canvas.lines, expected);
        state.BlackAndWhite = true;
        canvas.clear();
        if (torque) {
            draw(canvas, model_.shaft.torques, state, box);
        } else {
            draw(canvas, model_.shaft.axialForces, state, box);
        }
        // For the torque of 0 the canvas stays empty and this loop has nothing to compare; that
        // row is settled by the comparison of lines above.
        for (const Line& l : canvas.lines) QCOMPARE(l.color, colors::kBlack);
    }
}

void TestGlyphs::concentratorsAreMarkedWithTheirKindsLetter() {
    // The two keyway kinds share a letter, so the mark alone does not tell them apart.
    const struct {
        ConcentratorType type;
        const char* letter;
    } kinds[] = {{ConcentratorType::Fillet, "Г"},         {ConcentratorType::KeywayEndMill, "Ш"},
                 {ConcentratorType::KeywayDiscMill, "Ш"}, {ConcentratorType::PressFit, "П"},
                 {ConcentratorType::Groove, "К"},         {ConcentratorType::Thread, "Р"},
                 {ConcentratorType::UserFactors, "Kσ"}};
    for (const auto& [type, letter] : kinds) {
        ConcentratorRec c;
        c.z = 40;
        c.kind = static_cast<std::uint8_t>(type);
        // Emptied for each kind, because init() does not run between the turns of this loop and
        // the earlier marks would add to the counts.
        model_.shaft.concentrators = {};
        model_.shaft.concentrators.append(c);
        ViewState state = stateAt(2);
        RecordingCanvas canvas;
        draw(canvas, model_.shaft.concentrators, state, kVerticalBox);
        const int y = kAxis + kConcentratorOffset;
        // z = 40 at scale 2 gives x = 90. The triangle has its tip there and its base 5 pixels
        // lower, and the letter starts 4 pixels to the right of the tip.
        QCOMPARE(canvas.lines,
                 polyline(colors::kBlack, 1, {{87, y + 5}, {90, y}, {93, y + 5}, {87, y + 5}}));
        QCOMPARE(canvas.texts.size(), std::size_t{1});
        QCOMPARE(canvas.texts[0].text, QString::fromUtf8(letter));
        QCOMPARE(canvas.texts[0].x, 94);
        QCOMPARE(canvas.texts[0].y, y - 2);
    }
}

// The test class is declared in a .cpp file, so moc's output for it has to be included after the
// class, in the line below.
KORDEL_VIEWS_TEST_MAIN(TestGlyphs)
#include "tst_Glyphs.moc"
