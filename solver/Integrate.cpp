// The nine steps of the integration in as few passes over the points as their order of roundings
// allows: the loads lumped onto their points; the section properties of the segments and then the
// bores; both planes' moments and running integration together, a block of points at a time; and
// both planes' correction to the supports in a last pass. Every value is worked out in extended
// precision in exactly the order the steps give and rounded to the six-byte real where a step
// stores it; in between, a stored value waits as a double, which holds it exactly.
#include "solver/Integrate.h"

#include "model/ElementBlame.h"
#include "solver/Calculation.h"
#include "solver/Processors.h"
#include "solver/Scheme.h"
#include "solver/Stop.h"
#include "solver/StoredValue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kordel {

namespace {

using Field = Real48 TshemPoint::*;

// The checked point of a position (the calculation has already refused any position outside).
std::int64_t checkedPoint(long double z, long double h, std::int64_t n) {
    const std::int64_t k = pointOf(z, h);
    if (k < 0 || k >= n) throw EListError(k);
    return k;
}

template <Field F>
void lump(TshemPoint* p, std::int64_t n, long double h, const TforceRec& force) {
    Real48& slot = p[checkedPoint(force.Z, h, n)].*F;
    slot = slot + force.Value;
}

// Keeps a double in memory, read from there at each use inside a loop: x87 multiplies or adds a
// double in memory as cheaply as a register, where the compiler, short of x87 registers, would hold
// the value converted in an 80-bit spill slot, which is slow to load. Emits no instruction.
inline void fromMemory(double& v) { asm("" : "+m"(v)); }

// The points a pass works on at a time: its values wait in buffers of doubles on the stack, and
// a stop request is looked at once per block.
constexpr std::int64_t kBlock = 512;

// ---- The moments pass by pass, for loads so large that a partial sum of the single pass could
// leave the six-byte range: each store fails where it overflows, as the steps are written.

constexpr std::int64_t kBatch = 128;

// p[j].*M := value(j) for j in [from, to), value(j) in extended precision.
template <Field M, class Value>
void storeRange(TshemPoint* p, std::int64_t from, std::int64_t to, const Value& value) {
    long double buffer[kBatch];
    for (std::int64_t j0 = from; j0 < to; j0 += kBatch) {
        stopIfRequested();
        const std::int64_t count = std::min(kBatch, to - j0);
        for (std::int64_t t = 0; t < count; ++t) buffer[t] = value(j0 + t);
        for (std::int64_t t = 0; t < count; ++t) p[j0 + t].*M = buffer[t];
    }
}

// Step 3 for one moment: its value added from its point to the last one.
template <Field M>
void addMoment(TshemPoint* p, std::int64_t n, std::int64_t k, long double value) {
    storeRange<M>(p, k, n, [p, value](std::int64_t j) { return (p[j].*M) + value; });
}

// Steps 4 and 5: M(j) := M(j) - F * (j - i) * h for every loaded point i and every j >= i.
template <Field F, Field M>
void forceMoments(TshemPoint* p, std::int64_t n, long double h) {
    for (std::int64_t i = 0; i < n; ++i) {
        if ((p[i].*F).isZero()) continue;
        const long double force = p[i].*F;
        storeRange<M>(p, i, n, [p, i, h, force](std::int64_t j) {
            return (p[j].*M) - force * static_cast<long double>(j - i) * h;
        });
    }
}

// ---- The loads of one plane's moments.

// A load acting on the moments of one plane from point `from` on: a concentrated moment adds
// `value`; a lumped force subtracts value * (j - from) * h. The value is a six-byte real's, which
// a double holds exactly and x87 loads faster than an extended one.
struct PlaneLoad {
    std::int64_t from;
    double value;
};

// The loads on one plane's moments, from the left, with the largest moment they can build up.
struct PlaneLoads {
    std::vector<PlaneLoad> moments;
    std::vector<PlaneLoad> forces;
    long double bound = 0;

    bool none() const { return moments.empty() && forces.empty(); }
};

// The point of a concentrated moment, or -1 for one beyond the last point (no effect).
std::int64_t momentPoint(const TmiRec& m, std::int64_t n, long double h) {
    if (m.Z / h >= static_cast<long double>(n)) return -1;
    const std::int64_t k = pointOf(m.Z, h);
    if (k < 0) throw EListError(k);
    return k < n ? k : -1;
}

// The lumped forces of one plane from the left: the points the forces and reactions of the plane
// fell on, each with what was lumped there (forces that cancel leave none).
template <Field F>
std::vector<PlaneLoad> lumpedForces(const TshemPoint* p, std::int64_t n, long double h,
                                    std::vector<std::int64_t> points, long double& bound) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::vector<PlaneLoad> loads;
    for (const std::int64_t i : points) {
        if ((p[i].*F).isZero()) continue;
        const double f = (p[i].*F).exactDouble();
        loads.push_back(PlaneLoad{i, f});
        bound += std::fabs(f) * static_cast<long double>(n) * h;
    }
    return loads;
}

// Steps 1 and 2: the forces, then the four reactions, as ordinary lumped forces from here on.
// Gives the loads of each plane's moments (horizontal in `y`, vertical in `x`).
void lumpLoads(TshemPoint* p, std::int64_t n, long double h, const treact& react,
               const Shaft& shaft, PlaneLoads& x, PlaneLoads& y) {
    std::vector<std::int64_t> xPoints;
    std::vector<std::int64_t> yPoints;
    for (const TforceRec& f : shaft.Forces) {
        if (isHorizontal(f.Plane)) {
            lump<&TshemPoint::Fy>(p, n, h, f);
            yPoints.push_back(pointOf(f.Z, h));
        } else {
            lump<&TshemPoint::Fx>(p, n, h, f);
            xPoints.push_back(pointOf(f.Z, h));
        }
    }
    lump<&TshemPoint::Fy>(p, n, h, react.Ray);
    lump<&TshemPoint::Fy>(p, n, h, react.Rby);
    lump<&TshemPoint::Fx>(p, n, h, react.Rax);
    lump<&TshemPoint::Fx>(p, n, h, react.Rbx);
    yPoints.push_back(pointOf(react.Ray.Z, h));
    yPoints.push_back(pointOf(react.Rby.Z, h));
    xPoints.push_back(pointOf(react.Rax.Z, h));
    xPoints.push_back(pointOf(react.Rbx.Z, h));

    for (const TmiRec& m : shaft.Mi) {
        const std::int64_t k = momentPoint(m, n, h);
        if (k < 0) continue;
        PlaneLoads& plane = isHorizontal(m.Plane) ? y : x;
        plane.moments.push_back(PlaneLoad{k, m.Value.exactDouble()});
        plane.bound += std::fabs(m.Value);
    }
    y.forces = lumpedForces<&TshemPoint::Fy>(p, n, h, std::move(yPoints), y.bound);
    x.forces = lumpedForces<&TshemPoint::Fx>(p, n, h, std::move(xPoints), x.bound);
}

// Steps 3 to 5 one pass per load, the moments stored in the points.
void momentsPassByPass(TshemPoint* p, std::int64_t n, long double h, const Tmi& moments) {
    for (const TmiRec& m : moments) {
        const std::int64_t k = momentPoint(m, n, h);
        if (k < 0) continue;
        if (isHorizontal(m.Plane)) {
            addMoment<&TshemPoint::My>(p, n, k, m.Value);
        } else {
            addMoment<&TshemPoint::Mx>(p, n, k, m.Value);
        }
    }
    forceMoments<&TshemPoint::Fy, &TshemPoint::My>(p, n, h);
    forceMoments<&TshemPoint::Fx, &TshemPoint::Mx>(p, n, h);
}

// ---- Steps 6 and 7: the section properties.

// Each segment over its cumulative point range, then each bore's inertia taken off whatever its
// points hold. A point gets its segment's section and then each bore's in list order, whichever
// range of points it is worked out in; so ranges can go to several threads once every span lies
// in the scheme and no value can leave the six-byte range (`shareable`). Over the whole scheme on
// one thread it fails where the passes written out fail, naming the segment being worked on.
class Sections {
public:
    Sections(const Tcilinders& segments, const totver& bores, std::int64_t n, long double h)
        : segments_(segments), bores_(bores), n_(n), h_(h), spans_(segmentSpans(segments, h)) {
        bool inside = true;
        // Below 2^30 mm the fourth power stays below 2^120: nothing overflows.
        const auto small = [](Real48 d) { return std::fabs(d) < 0x1p30L; };
        bool bounded = true;
        for (std::size_t k = 0; k < spans_.size(); ++k) {
            inside = inside && spans_[k].first >= 0 && spans_[k].end <= n;
            bounded = bounded && small(segments[k].D1) && small(segments[k].D2);
        }
        try {
            for (const TotverRec& bore : bores) {
                const BoreSpan span = boreSpanOf(bore, h);
                boreSpans_.push_back(span);
                inside = inside && (span.first > span.last || (span.first >= 0 && span.last < n));
                bounded = bounded && small(bore.D1) && small(bore.D2);
            }
        } catch (const KordelError&) {
            inside = false;  // all() fails on it in its turn, after the segments
        }
        shareable_ = inside && bounded;
    }

    bool shareable() const { return shareable_; }

    // A point left at zero or less: the bores' check refuses it, and it would make an unloaded
    // plane's integration fail too.
    bool notPositive() const { return notPositive_.load(std::memory_order_relaxed); }

    // The whole scheme on this thread, failing as the passes written out fail.
    void all(TshemPoint* p) {
        for (std::size_t k = 0; k < spans_.size(); ++k) {
            const ElementBlame blame(Msg::KindSegment, static_cast<int>(k));
            const SegmentSpan& s = spans_[k];
            if (s.first < 0 || s.end > n_) throw EListError(s.end - 1);
            segment(p, k, s.first, s.end);
        }
        for (std::size_t k = 0; k < static_cast<std::size_t>(bores_.count()); ++k) {
            const BoreSpan s = boreSpanOf(bores_[k], h_);
            if (s.first > s.last) continue;
            if (s.first < 0) throw EListError(s.first);
            if (s.last >= n_) throw EListError(s.last);
            bore(p, bores_[k], s, s.first, s.last + 1);
        }
        check();
    }

    // Points [from, to), when shareable.
    void range(TshemPoint* p, std::int64_t from, std::int64_t to) {
        auto k = static_cast<std::size_t>(
            std::upper_bound(spans_.begin(), spans_.end(), from,
                             [](std::int64_t i, const SegmentSpan& s) { return i < s.end; }) -
            spans_.begin());
        for (; k < spans_.size() && spans_[k].first < to; ++k) {
            segment(p, k, std::max(from, spans_[k].first), std::min(to, spans_[k].end));
        }
        for (std::size_t b = 0; b < boreSpans_.size(); ++b) {
            const BoreSpan& s = boreSpans_[b];
            const std::int64_t first = std::max(from, s.first);
            const std::int64_t end = std::min(to, s.last + 1);
            if (first < end) bore(p, bores_[b], s, first, end);
        }
    }

    // After every range: the bores' check.
    void check() const {
        // Values only fall as bores are taken off, so a point is left at zero or less exactly
        // when a segment or a bore left it there.
        if (!bores_.empty() && notPositive()) throw ESolveError(Message(Msg::BoreNotSmaller));
    }

private:
    void markNotPositive() { notPositive_.store(true, std::memory_order_relaxed); }

    // Segment k's points [from, to).
    void segment(TshemPoint* p, std::size_t k, std::int64_t from, std::int64_t to) {
        const TcilinderRec& c = segments_[k];
        const SegmentSpan& s = spans_[k];
        if (c.D1 == c.D2) {
            const Real48 inertia = circleInertia(c.D1);
            if (from < to && inertia <= 0.0L) markNotPositive();
            for (std::int64_t i = from; i < to; ++i) p[i].Inertia = inertia;
            return;
        }
        double values[kBlock];
        for (std::int64_t i0 = from; i0 < to; i0 += kBlock) {
            stopIfRequested();
            const std::int64_t count = std::min(kBlock, to - i0);
            for (std::int64_t t = 0; t < count; ++t) {
                values[t] =
                    storedDouble(circleInertia(segmentDiameter(c, s.slope, i0 + t - s.first, h_)));
            }
            bool low = false;
            for (std::int64_t t = 0; t < count; ++t) {
                low = low || values[t] <= 0.0;
                p[i0 + t].Inertia = Real48::fromExact(values[t]);
            }
            if (low) markNotPositive();
        }
    }

    // The points [from, to) of bore b, of span s. A straight bore takes the same off every point,
    // so along a run of equal sections it leaves equal ones, worked out once.
    void bore(TshemPoint* p, const TotverRec& b, const BoreSpan& s, std::int64_t from,
              std::int64_t to) {
        const bool straight = b.D1 == b.D2;
        const long double full = circleInertia(b.D1);
        Real48 before;  // the section the last straight result was worked out from
        Real48 after;
        bool known = false;
        bool low = false;
        double values[kBlock];
        for (std::int64_t i0 = from; i0 < to; i0 += kBlock) {
            stopIfRequested();
            const std::int64_t count = std::min(kBlock, to - i0);
            if (straight) {
                for (std::int64_t t = 0; t < count; ++t) {
                    Real48& inertia = p[i0 + t].Inertia;
                    if (!known || !sameBits(inertia, before)) {
                        before = inertia;
                        after = Real48::fromExact(storedDouble(inertia - full));
                        low = low || after <= 0.0L;
                        known = true;
                    }
                    inertia = after;
                }
                continue;
            }
            for (std::int64_t t = 0; t < count; ++t) {
                const long double hole = circleInertia(boreDiameter(b, s.slope, i0 + t, h_));
                values[t] = storedDouble(p[i0 + t].Inertia - hole);
            }
            for (std::int64_t t = 0; t < count; ++t) {
                low = low || values[t] <= 0.0;
                p[i0 + t].Inertia = Real48::fromExact(values[t]);
            }
        }
        if (low) markNotPositive();
    }

    const Tcilinders& segments_;
    const totver& bores_;
    std::int64_t n_;
    long double h_;
    std::vector<SegmentSpan> spans_;
    std::vector<BoreSpan> boreSpans_;
    bool shareable_ = false;
    std::atomic<bool> notPositive_{false};
};

// ---- Steps 3 to 5 and the running integration of steps 8 and 9, one plane a block at a time.

// The moments' part of a point's sequence of updates, from a start of zero: the same at every
// point with the same concentrated moments at or left of it, so worked out once per such
// stretch. Stretch k begins at starts[k] (the first at 0) and holds values[k].
struct MomentStretches {
    std::vector<std::int64_t> starts;
    std::vector<double> values;
};

MomentStretches momentStretches(const std::vector<PlaneLoad>& moments) {
    MomentStretches s;
    s.starts.push_back(0);
    for (const PlaneLoad& l : moments) s.starts.push_back(std::max<std::int64_t>(l.from, 0));
    std::sort(s.starts.begin(), s.starts.end());
    s.starts.erase(std::unique(s.starts.begin(), s.starts.end()), s.starts.end());
    for (const std::int64_t start : s.starts) {
        long double m = 0;  // the moments' updates in list order, each rounded as it is stored
        for (const PlaneLoad& l : moments) {
            if (l.from <= start) m = storedValue(m + l.value);
        }
        s.values.push_back(static_cast<double>(m));
    }
    return s;
}

// Below this many points a force's value (40 significant bits) times a point distance (fewer than
// 24) is exact in the 64-bit mantissa, which the running lever below relies on. The calculation
// refuses any larger scheme.
constexpr std::int64_t kExactLevers = std::int64_t{1} << 24;
static_assert(kMaxPoints < kExactLevers, "the running lever of the moments needs exact products");

// ---- Threads.

// Threads working beside the calling one. The first failure of any of them, the calling one
// included, is kept; the others give up at their next wait, and finish() throws it on the calling
// thread once all are joined. Each thread stops at the request the calling thread stops at.
class Team {
public:
    Team() : stopRequest_(detail::stopRequest) {}
    ~Team() {
        failed_.store(true);
        changed();
        for (std::thread& t : threads_) {
            if (t.joinable()) t.join();
        }
    }
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    template <class Work>
    void start(Work work) {
        threads_.emplace_back([this, work]() mutable {
            std::optional<StopOnRequest> stoppable;
            if (stopRequest_ != nullptr) stoppable.emplace(*stopRequest_);
            run(work);
        });
    }

    // Runs `work` on this thread, its failure kept as a helper's is.
    template <class Work>
    void run(Work& work) {
        try {
            work();
        } catch (const GaveUp&) {
            // another thread failed first
        } catch (...) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (!error_) error_ = std::current_exception();
            }
            failed_.store(true, std::memory_order_release);
            changed();
        }
    }

    // Something another thread may wait for has happened (after the store that made it so).
    void changed() const {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (sleepers_.load(std::memory_order_relaxed) > 0) {
            changes_.fetch_add(1, std::memory_order_release);
            changes_.notify_all();
        }
    }

    // Waits until ready() holds, which a change() announces: spins for a while, as the ends of
    // the phases come close together and a thread woken from sleep starts late, then sleeps until
    // the next change. Gives up when another thread has failed.
    template <class Ready>
    void waitUntil(const Ready& ready) const {
        const auto until = std::chrono::steady_clock::now() + kSpinning;
        for (int spins = 0;; ++spins) {
            if (ready()) return;
            if (failed_.load(std::memory_order_acquire)) throw GaveUp();
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
            if (spins % 64 == 63 && std::chrono::steady_clock::now() > until) break;
        }
        sleepers_.fetch_add(1);
        const struct Leave {
            std::atomic<int>& sleepers;
            ~Leave() { sleepers.fetch_sub(1); }
        } leave{sleepers_};
        std::atomic_thread_fence(std::memory_order_seq_cst);
        for (;;) {
            const int seen = changes_.load(std::memory_order_acquire);
            if (ready()) return;
            if (failed_.load(std::memory_order_acquire)) throw GaveUp();
            changes_.wait(seen, std::memory_order_acquire);
        }
    }

    // Gives up when another thread has failed, for a thread that waits by other means.
    void check() const {
        if (failed_.load(std::memory_order_acquire)) throw GaveUp();
    }

    // Joins every thread; throws the first failure.
    void finish() {
        for (std::thread& t : threads_) t.join();
        threads_.clear();
        if (error_) std::rethrow_exception(error_);
    }

private:
    struct GaveUp {};
    static constexpr std::chrono::microseconds kSpinning{500};

    const std::atomic<bool>* stopRequest_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::exception_ptr error_;
    std::atomic<bool> failed_{false};
    // Threads asleep in waitUntil, and the count of changes they wake at.
    mutable std::atomic<int> sleepers_{0};
    mutable std::atomic<int> changes_{0};
};

// One plane's moments, a block of points at a time, in any order of blocks: each point's moment is
// the stored sequence of its updates, the concentrated moments in list order, then the lumped
// forces from the left, each rounded as it is stored.
class PlaneMoments {
public:
    PlaneMoments(const PlaneLoads& loads, long double h)
        : forces_(loads.forces),
          stretches_(momentStretches(loads.moments)),
          step_(static_cast<double>(h)) {}

    // The moments of points j0 .. j0 + count - 1 into m.
    void block(std::int64_t j0, std::int64_t count, double* m) const {
        const std::vector<std::int64_t>& starts = stretches_.starts;
        // The stretch holding point j0, then each stretch over its part of the block.
        auto k = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), j0) -
                                          starts.begin() - 1);
        for (std::int64_t t = 0; t < count; ++k) {
            const std::int64_t end =
                k + 1 < starts.size() ? std::min(count, starts[k + 1] - j0) : count;
            std::fill(m + t, m + end, stretches_.values[k]);
            t = end;
        }
        double step = step_;
        std::int64_t rare[kBlock];  // points whose update storedFromNearest left to storedValue
        double before[kBlock];
        for (const PlaneLoad& f : forces_) {
            if (f.from >= j0 + count) break;  // the forces come from the left
            const std::int64_t t0 = std::max<std::int64_t>(f.from - j0, 0);
            const std::int64_t d0 = j0 + t0 - f.from;  // the distance of point t0 from the force
            double value = f.value;
            double twice = 2 * value;
            // value * distance is exact, so carried on by adding the value: two levers, for the
            // even and the odd points, so that the additions do not wait for each other.
            long double even = value * static_cast<long double>(d0);
            long double odd = value * static_cast<long double>(d0 + 1);
            std::int64_t rares = 0;
            const auto update = [&](std::int64_t t, long double lever) {
                const double m0 = m[t];
                if (!storedFromNearest(m0 - lever * step, m[t])) [[unlikely]] {
                    rare[rares] = t;
                    before[rares++] = m0;
                }
            };
            std::int64_t t = t0;
            for (; t + 1 < count; t += 2) {
                fromMemory(twice);
                fromMemory(step);
                update(t, even);
                update(t + 1, odd);
                even += twice;
                odd += twice;
            }
            if (t < count) update(t, even);
            for (std::int64_t r = 0; r < rares; ++r) {
                const long double lever = value * static_cast<long double>(d0 + rare[r] - t0);
                m[rare[r]] = static_cast<double>(storedValue(before[r] - lever * step));
            }
        }
    }

private:
    const std::vector<PlaneLoad>& forces_;
    MomentStretches stretches_;
    double step_;
};

// One plane's running integration with the weights h/3, 2h/3, 4h/3, 2h/3 ..., from point 0 to the
// last, a block after the other: each step goes on with the value just stored, taken from the
// registers (storedValue).
class PlaneChain {
public:
    PlaneChain(long double h, double e) : e_(e) {
        a_ = h * kOneThird;
        const Real48 b = a_ * 2;
        const Real48 c = a_ * 4;
        wb_ = b.exactDouble();
        wc_ = c.exactDouble();
    }

    // Points j0 .. j0 + count - 1 (j0 even: a block boundary) right after the block before them,
    // from their moments and sections to their slopes and deflections as integrated.
    void block(std::int64_t j0, std::int64_t count, const double* m, const double* inertia,
               double* tetas, double* fis) {
        std::int64_t t = 0;
        if (j0 == 0) {
            const long double kappa0 = m[0] / (e_ * static_cast<long double>(inertia[0]));
            const Real48 teta0 = kappa0 * a_;
            const Real48 fi0 = teta0 * a_;
            teta_ = teta0;
            fi_ = fi0;
            tetas[0] = teta0.exactDouble();
            fis[0] = fi0.exactDouble();
            t = 1;
        }
        // Point i takes b when i is odd, c when it is even; j0 is even.
        const std::int64_t stopped = steps(t, count, m, inertia, tetas, fis);
        if (stopped < count) carefully(stopped, count, m, inertia, tetas, fis);
    }

private:
    // The steps from point t on, until one of them needs the exact rule (a value on a tie between
    // two six-byte reals, or below 2^-128 but not zero): its point is returned, nothing of it
    // stored; count when all are through. Each slope and deflection is carried on as the split
    // leaves it in the registers, and stored as the same value worked out from the double of the
    // value before the split, by integer operations.
    std::int64_t steps(std::int64_t t, std::int64_t count, const double* m, const double* inertia,
                       double* tetas, double* fis) {
        long double teta = teta_;
        long double fi = fi_;
        double e = e_;
        double wb = wb_;
        double wc = wc_;
        double split = static_cast<double>(detail::kSplit40);
        // A step with the weight w: false where the exact rule is needed.
        const auto step = [&](std::int64_t k, double w) {
            const long double kappa = m[k] / (e * static_cast<long double>(inertia[k]));
            const long double vt = teta - kappa * w;
            std::uint64_t bits = 0;
            if (!nearestIsSettled(vt, bits)) return false;
            const long double gt = split * vt;
            const long double newTeta = gt - (gt - vt);
            const long double vf = fi + newTeta * w;
            std::uint64_t fiBits = 0;
            if (!nearestIsSettled(vf, fiBits)) return false;
            const long double gf = split * vf;
            teta = newTeta;
            fi = gf - (gf - vf);
            storeRounded(bits, tetas[k]);
            storeRounded(fiBits, fis[k]);
            return true;
        };
        if (t == 0 && count > 0) {
            fromMemory(wc);
            if (!step(0, wc)) return 0;
            t = 1;
        }
        // Where a step needs the exact rule, the values carried on so far and its point.
        const auto stopAt = [&](std::int64_t k) {
            teta_ = teta;
            fi_ = fi;
            return k;
        };
        for (; t + 1 < count; t += 2) {
            fromMemory(e);
            fromMemory(wb);
            fromMemory(wc);
            fromMemory(split);
            if (!step(t, wb)) return stopAt(t);
            if (!step(t + 1, wc)) return stopAt(t + 1);
        }
        if (t + 1 == count) {  // an odd point last
            fromMemory(wb);
            if (!step(t, wb)) return stopAt(t);
            ++t;
        }
        return stopAt(t);
    }

    // The steps from point t to the end of the block, each value rounded by storedValue.
    [[gnu::noinline]] void carefully(std::int64_t t, std::int64_t count, const double* m,
                                     const double* inertia, double* tetas, double* fis) {
        long double teta = teta_;
        long double fi = fi_;
        for (; t < count; ++t) {
            const long double weight = t % 2 != 0 ? wb_ : wc_;  // j0 is even
            const long double kappa = m[t] / (e_ * static_cast<long double>(inertia[t]));
            teta = storedValue(teta - kappa * weight);
            tetas[t] = static_cast<double>(teta);
            fi = storedValue(fi + teta * weight);
            fis[t] = static_cast<double>(fi);
        }
        teta_ = teta;
        fi_ = fi;
    }

    double e_;
    Real48 a_;
    double wb_ = 0;
    double wc_ = 0;
    // Carried from block to block: the last stored slope and deflection.
    long double teta_ = 0;
    long double fi_ = 0;
};

static_assert(kBlock % 2 == 0, "the weights alternate with the parity of the point");

// What a block of points passes from its moments to the integration and from the integration
// back to the points.
struct BlockValues {
    double mx[kBlock];
    double my[kBlock];
    double inertia[kBlock];
    double tx[kBlock];  // slopes and deflections as integrated, before the correction
    double fx[kBlock];
    double ty[kBlock];
    double fy[kBlock];
};

// Blocks of points handed to whichever thread asks next, each known to be done once it is.
class Blocks {
public:
    Blocks(std::int64_t blocks, std::int64_t size)
        : size_(size), chunks_((blocks + size - 1) / size), done_(new std::atomic<bool>[chunks_]) {
        for (std::int64_t c = 0; c < chunks_; ++c) done_[c].store(false, std::memory_order_relaxed);
    }

    // Runs work(block) on the blocks of chunks until none is left; `team` hears of each done.
    template <class Work>
    void take(std::int64_t blocks, const Work& work, const Team& team) {
        for (;;) {
            const std::int64_t c = next_.fetch_add(1);
            if (c >= chunks_) return;
            for (std::int64_t b = c * size_; b < std::min((c + 1) * size_, blocks); ++b) work(b);
            done_[c].store(true, std::memory_order_release);
            finished_.fetch_add(1, std::memory_order_acq_rel);
            team.changed();
        }
    }
    bool done(std::int64_t block) const {
        return done_[block / size_].load(std::memory_order_acquire);
    }
    bool finished() const { return finished_.load(std::memory_order_acquire) == chunks_; }

private:
    std::int64_t size_;
    std::int64_t chunks_;
    std::unique_ptr<std::atomic<bool>[]> done_;
    std::atomic<std::int64_t> next_{0};
    std::atomic<std::int64_t> finished_{0};
};

// Steps 3 to 5 and the integration of steps 8 and 9 for both planes, block by block. A block's
// moments need nothing of any other block, while each plane's integration runs through the
// blocks in order; so helpers can work out and store the moments ahead of the integration, which
// takes them from the points where they are done and works them out itself where not yet.
class Sweep {
public:
    Sweep(TshemPoint* p, std::int64_t n, long double h, double e, const PlaneLoads& x,
          const PlaneLoads& y, bool formed)
        : p_(p),
          n_(n),
          blocks_((n + kBlock - 1) / kBlock),
          formed_(formed),
          momentsX_(x, h),
          momentsY_(y, h),
          chainX_(h, e),
          chainY_(h, e) {}

    // Which planes are integrated; an unloaded one keeps its zeros.
    void activate(bool x, bool y) {
        activeX_ = x;
        activeY_ = y;
    }
    bool any() const { return activeX_ || activeY_; }
    bool activeX() const { return activeX_; }
    bool activeY() const { return activeY_; }
    bool formed() const { return formed_; }
    std::int64_t blocks() const { return blocks_; }

    // All on this thread, one block after the other; with `stored`, the moments of the blocks it
    // says are done are taken from the points, and the others are left for it to store.
    // retired(points) hears of each block stored, with how many points are through.
    void run(const Blocks* stored = nullptr) {
        run(stored, [](std::int64_t) {});
    }
    template <class Retired>
    void run(const Blocks* stored, const Retired& retired) {
        BlockValues v;  // on the stack: a small scheme takes no more memory than its points
        for (std::int64_t b = 0; b < blocks_; ++b) {
            stopIfRequested();
            reachedPoint(b, blocks_);
            if (formed_ || (stored != nullptr && stored->done(b))) {
                fromPoints(b, v);
            } else {
                produce(b, v, stored == nullptr);
            }
            if (activeX_) integrateX(b, v);
            if (activeY_) integrateY(b, v);
            retire(b, v);
            retired(first(b) + count(b));
        }
    }

    // The moments of block b into the points.
    void storeMoments(std::int64_t b) {
        const std::int64_t j0 = first(b);
        const std::int64_t c = count(b);
        TshemPoint* const pt = p_ + j0;
        double m[kBlock];
        if (activeX_) {
            momentsX_.block(j0, c, m);
            for (std::int64_t t = 0; t < c; ++t) pt[t].Mx = Real48::fromExact(m[t]);
        }
        if (activeY_) {
            momentsY_.block(j0, c, m);
            for (std::int64_t t = 0; t < c; ++t) pt[t].My = Real48::fromExact(m[t]);
        }
    }

private:
    std::int64_t first(std::int64_t b) const { return b * kBlock; }
    std::int64_t count(std::int64_t b) const { return std::min(kBlock, n_ - first(b)); }

    void inertia(std::int64_t b, BlockValues& v) const {
        const TshemPoint* const pt = p_ + first(b);
        const std::int64_t c = count(b);
        for (std::int64_t t = 0; t < c; ++t) v.inertia[t] = pt[t].Inertia.exactDouble();
    }

    // The sections and the moments of block b, stored before, into v.
    void fromPoints(std::int64_t b, BlockValues& v) const {
        inertia(b, v);
        const TshemPoint* const pt = p_ + first(b);
        const std::int64_t c = count(b);
        for (std::int64_t t = 0; t < c; ++t) {
            v.mx[t] = pt[t].Mx.exactDouble();
            v.my[t] = pt[t].My.exactDouble();
        }
    }

    // The sections of block b and its moments as worked out into v; the moments stored in the
    // points with `store`.
    void produce(std::int64_t b, BlockValues& v, bool store) {
        inertia(b, v);
        const std::int64_t j0 = first(b);
        const std::int64_t c = count(b);
        TshemPoint* const pt = p_ + j0;
        if (activeX_) {
            momentsX_.block(j0, c, v.mx);
            if (store) {
                for (std::int64_t t = 0; t < c; ++t) pt[t].Mx = Real48::fromExact(v.mx[t]);
            }
        }
        if (activeY_) {
            momentsY_.block(j0, c, v.my);
            if (store) {
                for (std::int64_t t = 0; t < c; ++t) pt[t].My = Real48::fromExact(v.my[t]);
            }
        }
    }

    void integrateX(std::int64_t b, BlockValues& v) {
        chainX_.block(first(b), count(b), v.mx, v.inertia, v.tx, v.fx);
    }
    void integrateY(std::int64_t b, BlockValues& v) {
        chainY_.block(first(b), count(b), v.my, v.inertia, v.ty, v.fy);
    }

    // The slopes and deflections of block b as integrated, into the points.
    void retire(std::int64_t b, const BlockValues& v) {
        TshemPoint* const pt = p_ + first(b);
        const std::int64_t c = count(b);
        if (activeX_) {
            for (std::int64_t t = 0; t < c; ++t) {
                pt[t].TetaX = Real48::fromExact(v.tx[t]);
                pt[t].FiX = Real48::fromExact(v.fx[t]);
            }
        }
        if (activeY_) {
            for (std::int64_t t = 0; t < c; ++t) {
                pt[t].TetaY = Real48::fromExact(v.ty[t]);
                pt[t].FiY = Real48::fromExact(v.fy[t]);
            }
        }
    }

    TshemPoint* p_;
    std::int64_t n_;
    std::int64_t blocks_;
    bool formed_;
    bool activeX_ = false;
    bool activeY_ = false;
    PlaneMoments momentsX_;
    PlaneMoments momentsY_;
    PlaneChain chainX_;
    PlaneChain chainY_;
};

// ---- The last part of steps 8 and 9: every slope turned by the angle of the straight line
// through the two support deflections, and that line taken off every deflection.

struct Correction {
    bool active = false;  // an unloaded plane keeps its zeros
    double fiA = 0;       // the deflection at support A
    double angle = 0;     // the stored angle phi
};

template <Field Fi>
Correction correctionOf(const TshemPoint* p, std::int64_t n, long double h, Real48 Za, Real48 Zb) {
    const std::int64_t kA = checkedPoint(Za, h, n);
    const std::int64_t kB = checkedPoint(Zb, h, n);
    const Real48 yA = p[kA].*Fi;
    const Real48 phi = std::atan(((p[kB].*Fi) - yA) / (Zb - Za));
    return Correction{true, yA.exactDouble(), phi.exactDouble()};
}

// Points i0 .. i0 + count - 1 of the planes that are `active`, both in one loop: the distance
// from support A, (i - Za / h), is the same for both.
template <bool X, bool Y>
void correctBlock(TshemPoint* p, std::int64_t i0, std::int64_t count, double h, long double startA,
                  const Correction& cx, const Correction& cy) {
    double tx[kBlock];  // the slopes and deflections as integrated, then as corrected
    double fx[kBlock];
    double ty[kBlock];
    double fy[kBlock];
    for (std::int64_t t = 0; t < count; ++t) {
        const TshemPoint& pt = p[i0 + t];
        if constexpr (X) {
            tx[t] = pt.TetaX.exactDouble();
            fx[t] = pt.FiX.exactDouble();
        }
        if constexpr (Y) {
            ty[t] = pt.TetaY.exactDouble();
            fy[t] = pt.FiY.exactDouble();
        }
    }
    double angleX = cx.angle;
    double fiAX = cx.fiA;
    double angleY = cy.angle;
    double fiAY = cy.fiA;
    std::int64_t rare[4 * kBlock];  // 4 * point + value, where storedFromNearest left it
    double before[4 * kBlock];
    std::int64_t rares = 0;
    const auto correct = [&](std::int64_t code, double& value, long double v) {
        const double v0 = value;
        if (!storedFromNearest(v, value)) [[unlikely]] {
            rare[rares] = code;
            before[rares++] = v0;
        }
    };
    for (std::int64_t t = 0; t < count; ++t) {
        fromMemory(h);
        const long double distance = static_cast<long double>(i0 + t) - startA;
        if constexpr (X) {
            fromMemory(angleX);
            fromMemory(fiAX);
            correct(4 * t, tx[t], tx[t] - static_cast<long double>(angleX));
            correct(4 * t + 1, fx[t],
                    (fx[t] - static_cast<long double>(fiAX)) - angleX * distance * h);
        }
        if constexpr (Y) {
            fromMemory(angleY);
            fromMemory(fiAY);
            correct(4 * t + 2, ty[t], ty[t] - static_cast<long double>(angleY));
            correct(4 * t + 3, fy[t],
                    (fy[t] - static_cast<long double>(fiAY)) - angleY * distance * h);
        }
    }
    for (std::int64_t r = 0; r < rares; ++r) {
        const std::int64_t t = rare[r] / 4;
        const long double distance = static_cast<long double>(i0 + t) - startA;
        const long double v0 = before[r];
        switch (rare[r] % 4) {
            case 0:
                tx[t] = static_cast<double>(storedValue(v0 - static_cast<long double>(angleX)));
                break;
            case 1:
                fx[t] = static_cast<double>(
                    storedValue((v0 - static_cast<long double>(fiAX)) - angleX * distance * h));
                break;
            case 2:
                ty[t] = static_cast<double>(storedValue(v0 - static_cast<long double>(angleY)));
                break;
            default:
                fy[t] = static_cast<double>(
                    storedValue((v0 - static_cast<long double>(fiAY)) - angleY * distance * h));
                break;
        }
    }
    for (std::int64_t t = 0; t < count; ++t) {
        TshemPoint& pt = p[i0 + t];
        if constexpr (X) {
            pt.TetaX = Real48::fromExact(tx[t]);
            pt.FiX = Real48::fromExact(fx[t]);
        }
        if constexpr (Y) {
            pt.TetaY = Real48::fromExact(ty[t]);
            pt.FiY = Real48::fromExact(fy[t]);
        }
    }
}

// Points from .. to - 1 of both planes.
void correctToSupports(TshemPoint* p, std::int64_t from, std::int64_t to, long double h, Real48 Za,
                       const Correction& x, const Correction& y) {
    const long double startA = Za / h;
    const auto step = static_cast<double>(h);  // a six-byte real's value: exact
    for (std::int64_t i0 = from; i0 < to; i0 += kBlock) {
        stopIfRequested();
        const std::int64_t count = std::min(kBlock, to - i0);
        if (x.active && y.active) {
            correctBlock<true, true>(p, i0, count, step, startA, x, y);
        } else if (x.active) {
            correctBlock<true, false>(p, i0, count, step, startA, x, y);
        } else if (y.active) {
            correctBlock<false, true>(p, i0, count, step, startA, x, y);
        }
    }
}

// Chunks of points handed to whichever thread asks next.
class Chunks {
public:
    Chunks(std::int64_t n, std::int64_t size) : n_(n), size_(size) {}

    // Runs work(from, to) on chunks until none is left; `team` hears of each one done.
    template <class Work>
    void take(const Work& work, const Team* team = nullptr) {
        for (;;) {
            const std::int64_t from = next_.fetch_add(size_);
            if (from >= n_) return;
            const std::int64_t to = std::min(from + size_, n_);
            work(from, to);
            done_.fetch_add(to - from, std::memory_order_acq_rel);
            if (team != nullptr) team->changed();
        }
    }
    bool finished() const { return done_.load(std::memory_order_acquire) == n_; }

    // Runs work(from, to) on the chunks that end at `ready` or before, until none is left;
    // false while there are chunks left beyond it. `team` hears of each one done.
    template <class Work>
    bool takeBelow(const Work& work, std::int64_t ready, const Team& team) {
        std::int64_t from = next_.load();
        for (;;) {
            if (from >= n_) return true;
            const std::int64_t to = std::min(from + size_, n_);
            if (to > ready) return false;
            if (!next_.compare_exchange_weak(from, from + size_)) continue;
            work(from, to);
            done_.fetch_add(to - from, std::memory_order_acq_rel);
            team.changed();
            from = next_.load();
        }
    }

private:
    std::int64_t n_;
    std::int64_t size_;
    std::atomic<std::int64_t> next_{0};
    std::atomic<std::int64_t> done_{0};
};

// Steps 6 to 9 after the moments' loads are known (and the moments formed, when `formed`): the
// sections, both planes' moments and integration, the correction to the supports.
class Steps {
public:
    Steps(TshemPoint* p, std::int64_t n, long double h, double e, const Shaft& shaft,
          const PlaneLoads& x, const PlaneLoads& y, bool formed, const WorkingValues& working)
        : p_(p),
          n_(n),
          h_(h),
          x_(x),
          y_(y),
          working_(working),
          sections_(shaft.Cilinders, shaft.Otver, n, h),
          sweep_(p, n, h, e, x, y, formed),
          sectionChunks_(n, 16 * kBlock),
          momentBlocks_(sweep_.blocks(), 8),
          correctionChunks_(n, 8 * kBlock) {}

    // All on this thread.
    void here() {
        sections_.all(p_);
        activate();
        if (!sweep_.any()) return;
        sweep_.run();
        corrections();
        takeCorrections(nullptr);
    }

    // This thread and `helpers` more, in three phases that need nothing of each other's timing:
    // the sections shared out by ranges; the integration on this thread while the helpers store
    // the moments ahead of it; the corrections shared out by ranges. A helper late to start or
    // held up by the system costs the integration nothing but the moments it works out itself.
    void shared(int helpers) {
        Team team;  // declared after everything its threads use: they are joined first
        const bool split = sections_.shareable();
        for (int k = 0; k < helpers; ++k) {
            team.start([this, &team, split] {
                if (split) takeSections(&team);
                team.waitUntil([this] { return phase_.load(std::memory_order_acquire) >= 1; });
                if (!sweep_.any()) return;
                if (!sweep_.formed()) takeMoments(team);
                team.waitUntil([this] { return phase_.load(std::memory_order_acquire) >= 2; });
                // The points the integration is through, as it goes on: looked at now and then,
                // so that it never has to wake anyone.
                while (!correctionChunks_.takeBelow(
                    [this](std::int64_t from, std::int64_t to) { correct(from, to); },
                    retired_.load(std::memory_order_acquire), team)) {
                    team.check();
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
            });
        }
        auto main = [this, &team, split] {
            if (split) {
                takeSections(&team);
                team.waitUntil([this] { return sectionChunks_.finished(); });
                sections_.check();
            } else {
                sections_.all(p_);
            }
            activate();
            phase_.store(1, std::memory_order_release);
            team.changed();
            if (!sweep_.any()) return;
            // Once the integration is through both supports, the corrections are known, and the
            // helpers correct the points behind it.
            const std::int64_t supports = supportsThrough();
            const auto retired = [this, &team, supports](std::int64_t through) {
                if (through > supports && phase_.load(std::memory_order_relaxed) < 2) {
                    corrections();
                    phase_.store(2, std::memory_order_release);
                    team.changed();
                }
                retired_.store(through, std::memory_order_release);
            };
            sweep_.run(sweep_.formed() ? nullptr : &momentBlocks_, retired);
            if (!sweep_.formed()) team.waitUntil([this] { return momentBlocks_.finished(); });
            if (phase_.load(std::memory_order_relaxed) < 2) {
                corrections();
                phase_.store(2, std::memory_order_release);
                team.changed();
            }
            takeCorrections(&team);
            team.waitUntil([this] { return correctionChunks_.finished(); });
        };
        team.run(main);
        team.finish();
    }

private:
    void takeSections(const Team* team) {
        sectionChunks_.take(
            [this](std::int64_t from, std::int64_t to) { sections_.range(p_, from, to); }, team);
    }
    void takeMoments(const Team& team) {
        momentBlocks_.take(
            sweep_.blocks(),
            [this](std::int64_t b) {
                stopIfRequested();
                sweep_.storeMoments(b);
            },
            team);
    }
    void correct(std::int64_t from, std::int64_t to) {
        correctToSupports(p_, from, to, h_, working_.Za, cx_, cy_);
    }
    void takeCorrections(const Team* team) {
        correctionChunks_.take([this](std::int64_t from, std::int64_t to) { correct(from, to); },
                               team);
    }

    // The points the integration must be through for the corrections: past both supports, or
    // all of them where a support is outside the scheme (the corrections then fail, after the
    // integration, as on one thread).
    std::int64_t supportsThrough() const {
        const std::int64_t kA = pointOf(working_.Za, h_);
        const std::int64_t kB = pointOf(working_.Zb, h_);
        if (kA < 0 || kA >= n_ || kB < 0 || kB >= n_) return n_;
        return std::max(kA, kB);
    }

    // 8, 9. A plane without loads keeps the zeros it was created with, unless a section of zero
    // makes its integration fail.
    void activate() {
        sweep_.activate(!x_.none() || sections_.notPositive(),
                        !y_.none() || sections_.notPositive());
    }

    void corrections() {
        if (sweep_.activeX())
            cx_ = correctionOf<&TshemPoint::FiX>(p_, n_, h_, working_.Za, working_.Zb);
        if (sweep_.activeY())
            cy_ = correctionOf<&TshemPoint::FiY>(p_, n_, h_, working_.Za, working_.Zb);
    }
    TshemPoint* p_;
    std::int64_t n_;
    long double h_;
    const PlaneLoads& x_;
    const PlaneLoads& y_;
    const WorkingValues& working_;
    Sections sections_;
    Sweep sweep_;
    Chunks sectionChunks_;
    Blocks momentBlocks_;
    Chunks correctionChunks_;
    Correction cx_;
    Correction cy_;
    // 0: sections; 1: the moments and the integration (the planes known); 2: the corrections
    // (known).
    std::atomic<int> phase_{0};
    std::atomic<std::int64_t> retired_{0};  // the points the integration is through
};

}  // namespace

void Integrate(Tshem& shem, const treact& react, const Shaft& shaft, const WorkingValues& working,
               Real48 ModulUpr, const IntegrateThreads& threads) {
    TshemPoint* const p = shem.records().data();
    const std::int64_t n = shem.count();
    const long double h = shem.step;
    if (n <= 0) return;

    PlaneLoads x;
    PlaneLoads y;
    lumpLoads(p, n, h, react, shaft, x, y);  // 1, 2
    // 3 to 5. Far inside the range (by a factor of 2^8 for the roundings), a single pass per plane
    // gives the same stored values; otherwise the passes run one by one and a store that
    // overflows fails where it happens.
    constexpr long double kSafe = 0x1p119L;
    const bool formed = !(x.bound < kSafe && y.bound < kSafe);
    if (formed) momentsPassByPass(p, n, h, shaft.Mi);
    // 6 to 9.
    const double e = ModulUpr.exactDouble();  // as a double, the loops take it from memory
    Steps steps(p, n, h, e, shaft, x, y, formed, working);
    const SpareProcessors helpers(n >= threads.fromPoints ? threads.helpers : 0);
    if (helpers.count() == 0) {
        steps.here();
    } else {
        steps.shared(helpers.count());
    }
}

void sectionProperties(Tshem& shem, const Shaft& shaft) {
    TshemPoint* const p = shem.records().data();
    const std::int64_t n = shem.count();
    const long double h = shem.step;
    if (n <= 0) return;
    Sections(shaft.Cilinders, shaft.Otver, n, h).all(p);
}

}  // namespace kordel
