// The result diagrams of one plane view.
#include "ui/views/Diagrams.h"

#include "model/Objects.h"
#include "ui/views/ImageCanvas.h"
#include "ui/views/Parts.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kordel {

namespace {

// Largest and smallest value of one quantity over the scheme, both starting from 0. They are
// values of the points, which a double holds exactly, so storing them would change nothing.
struct Extremes {
    double largest = 0.0;
    double smallest = 0.0;
    void take(double v) {
        if (v > largest) largest = v;
        if (v < smallest) smallest = v;
    }
    bool empty() const { return largest == smallest; }
};

// What the pixel pass needs: per diagram (slopes, deflections, moments) the field of the view's
// plane, its factor, colour and toggle.
struct Plot {
    std::array<Real48 TshemPoint::*, 3> fields{};
    std::array<long double, 3> factors{};
    std::array<Rgb, 3> colors{};
    std::array<bool, 3> shown{};
    long double pointStep = 0;
    int axisY = 0;
};

// Point i at x = Round(PointStep × i) + 10, each shown diagram at AxisY − Round(value × k).
// Points whose column lies outside the clip rectangle are passed over: nothing of them would show.
template <class CanvasType>
void plotPoints(CanvasType& canvas, const std::vector<TshemPoint>& points, const Plot& plot,
                std::size_t first, std::size_t last) {
    const PixelRect clip = canvas.clipRect();
    const std::size_t n = points.size();
    // Each value lies within its range, so value × k lies within H / 3 of the axis (k rounded to a
    // six-byte real adds a part in 2^40); x lies within PointStep × n of the margin. When that
    // fits, no coordinate needs the clamp of pixelOf.
    const bool xFits =
        std::fabs(plot.pointStep) * static_cast<long double>(n) < kPixelCoordinateLimit;
    const int indexBits = std::bit_width(n);
    const RoundedProducts xOf(plot.pointStep, indexBits);
    constexpr int kStoredBits = Real48::kFractionBits + 1;
    const RoundedProducts yT(plot.factors[0], kStoredBits);
    const RoundedProducts yF(plot.factors[1], kStoredBits);
    const RoundedProducts yM(plot.factors[2], kStoredBits);
    Real48 TshemPoint::*const fT = plot.fields[0];
    Real48 TshemPoint::*const fF = plot.fields[1];
    Real48 TshemPoint::*const fM = plot.fields[2];
    const bool showT = plot.shown[0], showF = plot.shown[1], showM = plot.shown[2];
    const int a = plot.axisY;
    for (std::size_t i = first; i < last; ++i) {
        const int x = (xFits ? xOf(static_cast<double>(i))
                             : pixelOf(plot.pointStep * static_cast<long double>(i))) +
                      kLeftMargin;
        if (x < clip.left || x >= clip.right) continue;
        const TshemPoint& p = points[i];
        if (showT) canvas.setPixel(x, a - yT((p.*fT).exactDouble()), plot.colors[0]);
        if (showF) canvas.setPixel(x, a - yF((p.*fF).exactDouble()), plot.colors[1]);
        if (showM) canvas.setPixel(x, a - yM((p.*fM).exactDouble()), plot.colors[2]);
    }
}

// Fewer points than this a part are not worth a thread of their own.
constexpr std::size_t kPointsPerPart = 16384;

// Parts of a scheme for threads: two a thread, so that a thread that starts late leaves its
// second part to the others, and none below kPointsPerPart.
std::size_t partsFor(std::size_t points) {
    return std::clamp<std::size_t>(points / kPointsPerPart, 1, 2 * partThreads());
}

// The screen's pixels of the diagrams, the points shared out among threads in runs of whole
// columns: a pixel is then only ever set by one thread, in the order of the points, so the
// image is the one a single pass gives.
void plotOnThreads(ImageCanvas& canvas, const std::vector<TshemPoint>& points, const Plot& plot) {
    const std::size_t n = points.size();
    const bool xFits =
        std::fabs(plot.pointStep) * static_cast<long double>(n) < kPixelCoordinateLimit;
    const std::size_t parts = xFits ? partsFor(n) : 1;
    if (parts == 1) {
        plotPoints(canvas, points, plot, 0, n);
        return;
    }
    // A part starts at the first point of a column: x never falls as i grows (PointStep is not
    // negative), so the first point whose x is past that of the point before the even share.
    const RoundedProducts xOf(plot.pointStep, std::bit_width(n));
    std::vector<std::size_t> starts(parts + 1, n);
    starts[0] = 0;
    for (std::size_t part = 1; part < parts; ++part) {
        const std::size_t share = std::max(starts[part - 1], n / parts * part);
        std::size_t low = share, high = n;  // the answer lies in [low, high]
        const int before = xOf(static_cast<double>(share - 1));
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (xOf(static_cast<double>(middle)) > before) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        starts[part] = low;
    }
    runParts(parts, [&](std::size_t part) {
        plotPoints(canvas, points, plot, starts[part], starts[part + 1]);
    });
}

// Where the diagrams are drawn as lines, each has a pattern of its own, so that the three stay
// told apart in black and white: slopes dashed, deflections solid, moments dotted.
constexpr std::array<PenStyle, 3> kLinePatterns{PenStyle::Dash, PenStyle::Solid, PenStyle::Dot};
// Points closer than this in x (paint-box pixels) share one stretch of the line, which keeps its
// first and last point and its lowest and highest: a fine step then costs a few thousand points,
// not a quarter of a million, and no peak is lost.
constexpr double kLineBucket = 0.125;

// One diagram as a line through its points, x = PointStep × i + 10, y = AxisY − value × k.
std::vector<PointF> diagramLine(const std::vector<TshemPoint>& points, Real48 TshemPoint::*field,
                                long double k, long double pointStep, int axisY) {
    std::vector<PointF> line;
    struct Mark {
        std::size_t i;
        PointF p;
    };
    Mark first{}, last{}, low{}, high{};
    bool open = false;
    long long bucket = 0;
    auto flush = [&] {
        Mark marks[] = {first, low, high, last};
        std::sort(std::begin(marks), std::end(marks),
                  [](const Mark& a, const Mark& b) { return a.i < b.i; });
        for (std::size_t m = 0; m < 4; ++m) {
            if (m > 0 && marks[m].i == marks[m - 1].i) continue;
            line.push_back(marks[m].p);
        }
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PointF p{static_cast<double>(pointStep * static_cast<long double>(i)) + kLeftMargin,
                       static_cast<double>(axisY - (points[i].*field).value() * k)};
        const auto b = static_cast<long long>(std::floor(p.x / kLineBucket));
        const Mark mark{i, p};
        if (open && b == bucket) {
            last = mark;
            if (p.y < low.p.y) low = mark;
            if (p.y > high.p.y) high = mark;
            continue;
        }
        if (open) flush();
        first = last = low = high = mark;
        bucket = b;
        open = true;
    }
    if (open) flush();
    return line;
}

void drawLines(Canvas& canvas, const std::vector<TshemPoint>& points, const Plot& plot) {
    for (std::size_t d = 0; d < 3; ++d) {
        if (!plot.shown[d]) continue;
        canvas.setPenColor(plot.colors[d]);
        canvas.setPenStyle(kLinePatterns[d]);
        canvas.polyline(
            diagramLine(points, plot.fields[d], plot.factors[d], plot.pointStep, plot.axisY));
    }
    canvas.setPenStyle(PenStyle::Solid);
}

// True when the plane holds a load of some value (a force, a moment, a distributed load; in the
// vertical plane also a mass or the own weight): a plane without one has nothing to plot, which
// is an ordinary shaft loaded in the other plane, not an error.
bool planeLoaded(const Shaft& shaft, bool vertical) {
    auto inPlane = [vertical](const auto& load) {
        return isHorizontal(load.Plane) != vertical && !load.Value.isZero();
    };
    if (std::any_of(shaft.Forces.begin(), shaft.Forces.end(), inPlane)) return true;
    if (std::any_of(shaft.Mi.begin(), shaft.Mi.end(), inPlane)) return true;
    const auto distributed = [vertical](const DistributedLoadRec& q) {
        return isHorizontal(q.plane) != vertical && !(q.q1.isZero() && q.q2.isZero());
    };
    if (std::any_of(shaft.distributedLoads.begin(), shaft.distributedLoads.end(), distributed)) {
        return true;
    }
    if (!vertical) return false;
    const auto weighs = [](const MassRec& m) { return !m.mass.isZero(); };
    return shaft.selfWeight || std::any_of(shaft.masses.begin(), shaft.masses.end(), weighs);
}

// The shaft carries a load of any kind: the diagrams have something to show.
bool anyLoad(const Shaft& shaft) {
    return !shaft.Forces.empty() || !shaft.Mi.empty() || !shaft.distributedLoads.empty() ||
           !shaft.masses.empty() || shaft.selfWeight;
}

// The further diagrams: values along the shaft beside the results (the shear force of the view's
// plane, the torque, the equivalent stress), each scaled by itself to a third of the view's height
// as the written ones are, drawn after them in colours and patterns of their own.
struct FurtherDiagram {
    const std::vector<double>* values;
    Rgb color;
    PenStyle pattern;
};

std::vector<FurtherDiagram> furtherDiagrams(const Settings& settings, const AlongShaft& along,
                                            bool vertical, std::size_t points) {
    std::vector<FurtherDiagram> out;
    const auto take = [&](bool shown, const std::vector<double>& v, Rgb color, PenStyle pattern) {
        if (shown && v.size() == points) out.push_back({&v, color, pattern});
    };
    take(settings.shearDiagrams, vertical ? along.Qx : along.Qy, colors::kOlive,
         PenStyle::DashDotDot);
    take(settings.torqueDiagrams, along.T, colors::kFuchsia, PenStyle::LongDash);
    take(settings.stressDiagrams, along.sigmaEq, colors::kOrange, PenStyle::LongDashDot);
    return out;
}

void drawFurther(Canvas& canvas, const ViewState& state, const ViewBox& box, int axisY,
                 const std::vector<FurtherDiagram>& diagrams, long double pointStep) {
    const long double third = box.height * 1.0L / 3.0L;
    const PixelRect clip = canvas.clipRect();
    for (const FurtherDiagram& d : diagrams) {
        const std::vector<double>& v = *d.values;
        Extremes e;
        for (const double x : v) e.take(x);
        // A quantity that is zero all along (no torque on the shaft) shows as its axis.
        const long double k =
            e.empty() ? 0.0L : third / (static_cast<long double>(e.largest) - e.smallest);
        const Rgb color = state.BlackAndWhite ? colors::kBlack : d.color;
        if (canvas.diagramsAsLines()) {
            // One stretch per kLineBucket of x keeping its first, last, lowest and highest point,
            // as the written diagrams' lines do.
            std::vector<PointF> line;
            std::size_t i = 0;
            while (i < v.size()) {
                const double x0 =
                    static_cast<double>(pointStep * static_cast<long double>(i)) + kLeftMargin;
                const auto bucket = static_cast<long long>(std::floor(x0 / kLineBucket));
                std::size_t low = i, high = i, last = i;
                for (std::size_t j = i; j < v.size(); ++j) {
                    const double xj =
                        static_cast<double>(pointStep * static_cast<long double>(j)) + kLeftMargin;
                    if (static_cast<long long>(std::floor(xj / kLineBucket)) != bucket) break;
                    last = j;
                    if (v[j] < v[low]) low = j;
                    if (v[j] > v[high]) high = j;
                }
                std::size_t marks[] = {i, low, high, last};
                std::sort(std::begin(marks), std::end(marks));
                for (std::size_t m = 0; m < 4; ++m) {
                    if (m > 0 && marks[m] == marks[m - 1]) continue;
                    const std::size_t at = marks[m];
                    line.push_back(
                        {static_cast<double>(pointStep * static_cast<long double>(at)) +
                             kLeftMargin,
                         static_cast<double>(axisY - static_cast<long double>(v[at]) * k)});
                }
                i = last + 1;
            }
            canvas.setPenColor(color);
            canvas.setPenStyle(d.pattern);
            canvas.polyline(line);
            canvas.setPenStyle(PenStyle::Solid);
            continue;
        }
        for (std::size_t i = 0; i < v.size(); ++i) {
            const int x = pixelOf(pointStep * static_cast<long double>(i)) + kLeftMargin;
            if (x < clip.left || x >= clip.right) continue;
            canvas.setPixel(x, axisY - pixelOf(static_cast<long double>(v[i]) * k), color);
        }
    }
}

}  // namespace

Real48 resultStep(const WindowModel& model) {
    return model.results ? model.results->Shem.step : model.Shag;
}

const char* internalErrorText(bool vertical) {
    return vertical ? QT_TRANSLATE_NOOP("kordel::PlaneViews", "Внутренняя ошибка. Код 1")
                    : QT_TRANSLATE_NOOP("kordel::PlaneViews", "Внутренняя ошибка. Код 2");
}

DiagramOutcome DrawDiagrams(Canvas& canvas, ViewState& state, const Settings& settings,
                            const ViewBox& box, int AxisY, const WindowModel& model) {
    const Shaft& shaft = model.shaft;
    if (!model.results || shaft.Opor.empty()) return DiagramOutcome::NotDrawn;
    const std::vector<TshemPoint>& points = model.results->Shem.records();
    const bool vertical = box.vertical;
    // The further diagrams chosen, drawn after the written ones (and without them where the shaft
    // has no load to bend it: a torque alone).
    const std::vector<FurtherDiagram> further =
        model.alongShaft() ? furtherDiagrams(settings, *model.alongShaft(), vertical, points.size())
                           : std::vector<FurtherDiagram>{};
    if (!anyLoad(shaft)) {
        if (further.empty()) return DiagramOutcome::NotDrawn;
        const Real48 pointStep = state.ViewScale * resultStep(model);
        state.PointStep[viewIndex(vertical)] = pointStep;
        drawFurther(canvas, state, box, AxisY, further, pointStep);
        return DiagramOutcome::Drawn;
    }

    // The extremes of each part of the scheme, then of the parts: the largest and the smallest of
    // all the values whatever the order they are looked at in.
    const std::size_t parts = partsFor(points.size());
    std::vector<std::array<Extremes, 3>> ofPart(parts);
    runParts(parts, [&](std::size_t part) {
        Extremes slope, deflection, moment;
        const std::size_t first = points.size() / parts * part;
        const std::size_t last = part + 1 == parts ? points.size() : first + points.size() / parts;
        for (std::size_t i = first; i < last; ++i) {
            const TshemPoint& p = points[i];
            slope.take((vertical ? p.TetaX : p.TetaY).exactDouble());
            deflection.take((vertical ? p.FiX : p.FiY).exactDouble());
            moment.take((vertical ? p.Mx : p.My).exactDouble());
        }
        ofPart[part] = {slope, deflection, moment};
    });
    Extremes slope, deflection, moment;
    for (const auto& [s, f, m] : ofPart) {
        slope.take(s.largest);
        slope.take(s.smallest);
        deflection.take(f.largest);
        deflection.take(f.smallest);
        moment.take(m.largest);
        moment.take(m.smallest);
    }

    const Real48 pointStep = state.ViewScale * resultStep(model);
    state.PointStep[viewIndex(vertical)] = pointStep;

    if (slope.empty() || deflection.empty() || moment.empty()) {
        return planeLoaded(shaft, vertical) ? DiagramOutcome::EmptyRange : DiagramOutcome::NotDrawn;
    }

    const long double third = box.height * 1.0L / 3.0L;
    auto range = [](const Extremes& e) {
        return static_cast<long double>(e.largest) - static_cast<long double>(e.smallest);
    };
    const Real48 kT = third / range(slope);
    const Real48 kF = third / range(deflection);
    const Real48 kM = third / range(moment);

    const bool bw = state.BlackAndWhite;
    Plot plot;
    plot.fields = vertical ? std::array{&TshemPoint::TetaX, &TshemPoint::FiX, &TshemPoint::Mx}
                           : std::array{&TshemPoint::TetaY, &TshemPoint::FiY, &TshemPoint::My};
    plot.factors = {kT, kF, kM};
    plot.colors = {bw ? colors::kBlack : colors::kRed, bw ? colors::kBlack : colors::kBlue,
                   bw ? colors::kBlack : colors::kAqua};
    plot.shown = {settings.slopeDiagrams, settings.deflectionDiagrams, settings.momentDiagrams};
    plot.pointStep = pointStep;
    plot.axisY = AxisY;
    if (canvas.diagramsAsLines()) {
        drawLines(canvas, points, plot);
    } else if (auto* image = dynamic_cast<ImageCanvas*>(&canvas)) {
        // The screen's canvas gets the loop with its pixel writes inlined, on several threads.
        plotOnThreads(*image, points, plot);
    } else {
        plotPoints(canvas, points, plot, 0, points.size());
    }
    drawFurther(canvas, state, box, AxisY, further, pointStep);
    return DiagramOutcome::Drawn;
}

}  // namespace kordel
