// The canvas over an image: which pixels its lines cover, wide pens, dash-dot, clipping, and the
// origin of a canvas covering part of a paint box.
#include "ViewsTestMain.h"
#include "ui/views/ImageCanvas.h"

#include <QImage>

#include <set>
#include <utility>

using namespace kordel;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

QImage whiteImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The pixels of `image` that are not white, as paint-box coordinates.
PixelSet inked(const QImage& image, int originX = 0, int originY = 0) {
    PixelSet out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) out.insert({x + originX, y + originY});
        }
    }
    return out;
}

}  // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void lineCoversStartNotEnd_data();
    void lineCoversStartNotEnd();
    void closedOutlineHasEveryCorner();
    void widePenPaintsSquares();
    void dashDotLeavesGaps();
    void pixelsAndLinesAreClipped();
    void originShiftsTheSurface();
    void farLinesCostOnlyTheSurface();
    void colorsAreStoredExactly();
};

void TestCanvas::lineCoversStartNotEnd_data() {
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<PixelSet>("pixels");
    // clang-format off
    QTest::newRow("horizontal") << 2 << 3 << 6 << 3 << PixelSet{{2, 3}, {3, 3}, {4, 3}, {5, 3}};
    QTest::newRow("leftward")   << 6 << 3 << 3 << 3 << PixelSet{{6, 3}, {5, 3}, {4, 3}};
    QTest::newRow("vertical")   << 4 << 1 << 4 << 4 << PixelSet{{4, 1}, {4, 2}, {4, 3}};
    QTest::newRow("diagonal")   << 1 << 1 << 4 << 4 << PixelSet{{1, 1}, {2, 2}, {3, 3}};
    // 5 across, 2 up: minor offsets round(k * 2 / 5), a half away from the start.
    QTest::newRow("shallow")    << 0 << 5 << 5 << 3 << PixelSet{{0, 5}, {1, 5}, {2, 4}, {3, 4}, {4, 3}};
    QTest::newRow("empty")      << 3 << 3 << 3 << 3 << PixelSet{};
    // clang-format on
}

void TestCanvas::lineCoversStartNotEnd() {
    QFETCH(int, x0);
    QFETCH(int, y0);
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(PixelSet, pixels);
    QImage image = whiteImage(10, 10);
    ImageCanvas canvas(image, 0, 0, QFont());
    canvas.moveTo(x0, y0);
    canvas.lineTo(x1, y1);
    QCOMPARE(inked(image), pixels);
}

void TestCanvas::closedOutlineHasEveryCorner() {
    QImage image = whiteImage(10, 10);
    ImageCanvas canvas(image, 0, 0, QFont());
    canvas.moveTo(2, 2);
    canvas.lineTo(2, 5);
    canvas.lineTo(6, 5);
    canvas.lineTo(6, 2);
    canvas.lineTo(2, 2);
    const PixelSet got = inked(image);
    QCOMPARE(got.size(), std::size_t{14});  // the perimeter of a 5 × 4 rectangle
    for (auto corner : PixelSet{{2, 2}, {2, 5}, {6, 5}, {6, 2}}) QVERIFY(got.count(corner));
}

void TestCanvas::widePenPaintsSquares() {
    QImage image = whiteImage(10, 10);
    ImageCanvas canvas(image, 0, 0, QFont());
    canvas.setPenWidth(2);
    canvas.moveTo(3, 4);
    canvas.lineTo(6, 4);
    // Width 2 covers the line's pixels and the next row and column.
    QCOMPARE(inked(image),
             (PixelSet{{3, 4}, {4, 4}, {5, 4}, {6, 4}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}));
}

void TestCanvas::dashDotLeavesGaps() {
    QImage image = whiteImage(40, 3);
    ImageCanvas canvas(image, 0, 0, QFont());
    canvas.setPenStyle(PenStyle::DashDot);
    canvas.moveTo(0, 1);
    canvas.lineTo(40, 1);
    PixelSet expected;
    for (int x = 0; x < 40; ++x) {
        const int p = x % 24;
        if (p < 9 || (p >= 15 && p < 18)) expected.insert({x, 1});
    }
    QCOMPARE(inked(image), expected);
}

void TestCanvas::pixelsAndLinesAreClipped() {
    QImage image = whiteImage(10, 10);
    ImageCanvas canvas(image, 0, 0, QFont());
    canvas.setClipRect({2, 2, 5, 5});
    QCOMPARE(canvas.clipRect(), (PixelRect{2, 2, 5, 5}));
    canvas.setPixel(1, 1, colors::kRed);
    canvas.setPixel(-3, 40, colors::kRed);
    canvas.setPixel(3, 3, colors::kRed);
    canvas.moveTo(0, 4);
    canvas.lineTo(10, 4);
    QCOMPARE(inked(image), (PixelSet{{3, 3}, {2, 4}, {3, 4}, {4, 4}}));
}

void TestCanvas::originShiftsTheSurface() {
    // The image stands for the paint-box pixels 100..109 × 50..59.
    QImage image = whiteImage(10, 10);
    ImageCanvas canvas(image, 100, 50, QFont());
    QCOMPARE(canvas.clipRect(), (PixelRect{100, 50, 110, 60}));
    canvas.setPixel(5, 5, colors::kBlue);  // outside: not drawn
    canvas.setPixel(101, 52, colors::kBlue);
    canvas.moveTo(90, 55);
    canvas.lineTo(103, 55);
    QCOMPARE(inked(image, 100, 50), (PixelSet{{101, 52}, {100, 55}, {101, 55}, {102, 55}}));
}

void TestCanvas::farLinesCostOnlyTheSurface() {
    // A line of a billion pixels is visited only where it crosses the surface.
    QImage image = whiteImage(20, 20);
    ImageCanvas canvas(image, 0, 0, QFont());
    canvas.moveTo(-1000000000, 10);
    canvas.lineTo(1000000000, 10);
    canvas.moveTo(5, -2147483647);
    canvas.lineTo(5, 2147483647);
    PixelSet expected;
    for (int i = 0; i < 20; ++i) {
        expected.insert({i, 10});
        expected.insert({5, i});
    }
    QCOMPARE(inked(image), expected);
}

void TestCanvas::colorsAreStoredExactly() {
    QImage image = whiteImage(4, 1);
    ImageCanvas canvas(image, 0, 0, QFont());
    canvas.setPixel(0, 0, colors::kAqua);
    canvas.setPenColor(colors::kPurple);
    canvas.moveTo(1, 0);
    canvas.lineTo(2, 0);
    canvas.setPixel(2, 0, colors::kGreen);
    QCOMPARE(image.pixel(0, 0), qRgb(0, 255, 255));
    QCOMPARE(image.pixel(1, 0), qRgb(128, 0, 128));
    QCOMPARE(image.pixel(2, 0), qRgb(0, 128, 0));
    QCOMPARE(image.pixel(3, 0), qRgb(255, 255, 255));
}

KORDEL_VIEWS_TEST_MAIN(TestCanvas)
#include "tst_Canvas.moc"
