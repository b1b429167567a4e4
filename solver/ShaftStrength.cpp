// The strength check of a shaft: its checks, the loads along its axis, its geometry at any z and
// on either side of a shoulder, the dangerous sections and the check at every scheme point.
#include "solver/ShaftStrength.h"

#include "model/ElementKinds.h"
#include "solver/Fatigue.h"
#include "solver/Scheme.h"
#include "solver/StressConcentration.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace kordel {

namespace {

// A position within this of a load's or a step's is that position: the rounding of a scheme
// point's z = i * step, as the exact solution takes it.
long double nearLoad(long double z) { return 1e-11L * std::max(1.0L, std::fabs(z)); }

// A position for the values just left of z: far enough left that the exact solution does not take
// it for z itself, near enough that the moment differs only in the digits no check reads.
long double justLeft(long double z) { return z - 4 * nearLoad(z); }

// A concentrator this near a shoulder stands on it: the shoulder's position is a sum of stored
// lengths, the concentrator's a typed number, and they differ by the roundings of both.
long double nearShoulder(long double length) { return 1e-9L * std::max(1.0L, length); }

// Torques that balance when typed still sum to a little more than zero once each is rounded to the
// six-byte real (half a unit of its 40 bits each); twice that much is still balanced.
constexpr long double kBalanceRounding = 1.0L / (1ULL << 39);

// The segments laid end to end and the bores, as the check sees them: the outer diameter and the
// bore at z, on either side of a shoulder.
class Geometry {
public:
    explicit Geometry(const Shaft& shaft) : shaft_(shaft) {
        Real48 sum;
        for (const TcilinderRec& c : shaft.Cilinders) {
            sum = sum + c.L;  // stored at each step, as MeasureShaft sums them
            ends_.push_back(sum);
        }
    }

    long double length() const { return ends_.empty() ? 0 : ends_.back(); }
    std::size_t segments() const { return ends_.size(); }
    long double start(std::size_t k) const { return k == 0 ? 0 : ends_[k - 1]; }
    long double end(std::size_t k) const { return ends_[k]; }

    // The segment holding z: at a shoulder the one left of it (`left`) or right of it.
    std::size_t segmentAt(long double z, bool left) const {
        const long double eps = nearLoad(z);
        const auto it = std::lower_bound(ends_.begin(), ends_.end(), z - eps);
        std::size_t k = static_cast<std::size_t>(it - ends_.begin());
        if (it != ends_.end() && std::fabs(*it - z) <= eps && !left) ++k;
        return std::min(k, ends_.size() - 1);
    }

    double outer(long double z, bool left) const { return diameterIn(segmentAt(z, left), z); }

    double diameterIn(std::size_t k, long double z) const {
        const TcilinderRec& c = shaft_.Cilinders[k];
        const long double a = start(k), l = c.L;
        const long double u = std::clamp((z - a) / l, 0.0L, 1.0L);
        return static_cast<double>(c.D1 + (c.D2 - c.D1) * u);
    }

    // The bore at z: of one bore its diameter, of several overlapping ones the diameter of one
    // bore that takes out as much of the section's second moment (the calculation takes each
    // out). At a bore's end, whether it is there depends on the side.
    double bore(long double z, bool left) const {
        long double fourth = 0;
        for (const TotverRec& b : shaft_.Otver) {
            const long double a = b.Z, e = b.Z + b.L;
            const bool inside = left ? (z > a && z <= e) : (z >= a && z < e);
            if (!inside) continue;
            const long double d = b.D1 + (b.D2 - b.D1) * (z - a) / b.L;
            fourth += d * d * d * d;
        }
        return static_cast<double>(std::sqrt(std::sqrt(fourth)));
    }

    struct Shoulder {
        long double z;
        double d, bigD;
    };
    // The shoulders between segments of different diameter, in order.
    std::vector<Shoulder> shoulders() const {
        std::vector<Shoulder> out;
        for (std::size_t k = 0; k + 1 < ends_.size(); ++k) {
            const double left = static_cast<double>(shaft_.Cilinders[k].D2);
            const double right = static_cast<double>(shaft_.Cilinders[k + 1].D1);
            if (left != right)
                out.push_back({ends_[k], std::min(left, right), std::max(left, right)});
        }
        return out;
    }

private:
    const Shaft& shaft_;
    std::vector<long double> ends_;  // the right end of each segment, mm
};

// A step function from loads (z, value) at or left of z: the sum of the values.
StepFunction stepsOf(std::vector<std::pair<long double, long double>> loads) {
    std::stable_sort(loads.begin(), loads.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    StepFunction f;
    long double sum = 0;
    for (const auto& [z, value] : loads) {
        sum += value;
        if (!f.z.empty() && f.z.back() == z) {
            f.value.back() = sum;
        } else {
            f.z.push_back(z);
            f.value.push_back(sum);
        }
    }
    return f;
}

// A refusal, with the numbers written with the separator asked.
class Refusals {
public:
    explicit Refusals(char sep) : sep_(sep) {}

    void add(const EStrengthError& e) { out_.push_back(e.messageWith(sep_)); }
    // Runs `check`, taking what it refuses; false when it refused.
    template <class F>
    bool run(F&& check) {
        try {
            check();
            return true;
        } catch (const EStrengthError& e) {
            add(e);
            return false;
        }
    }
    bool empty() const { return out_.empty(); }
    std::vector<Message> take() { return std::move(out_); }

private:
    char sep_;
    std::vector<Message> out_;
};

void checkGrade(const GradeStrength& g) {
    if (!(g.sigmaV > 0)) throw EStrengthError(Msg::StrengthUltimateNotPositive, {g.sigmaV});
    if (!(g.sigmaT > 0)) throw EStrengthError(Msg::StrengthYieldNotPositive, {g.sigmaT});
    if (!(g.sigmaM1 > 0)) throw EStrengthError(Msg::StrengthEnduranceSigma, {g.sigmaM1});
    if (!(g.tauM1 > 0)) throw EStrengthError(Msg::StrengthEnduranceTau, {g.tauM1});
    if (!(g.psiSigma >= 0)) throw EStrengthError(Msg::StrengthPsiSigma, {g.psiSigma});
    if (!(g.psiTau >= 0)) throw EStrengthError(Msg::StrengthPsiTau, {g.psiTau});
}

// An element beyond the shaft: "Крутящий момент 1 вне вала: Z = 260 мм при длине вала 240 мм".
template <class List, class Z>
void checkInside(const List& list, Msg kind, Z zOf, long double length) {
    for (int i = 0; i < list.count(); ++i) {
        const long double z = zOf(list[static_cast<std::size_t>(i)]);
        if (!(z >= 0 && z <= length)) {
            throw EStrengthError(Msg::StrengthElementOutside, {kind, std::to_string(i), z, length});
        }
    }
}

ConcentratorKind engineKind(ConcentratorType t) {
    switch (t) {
        case ConcentratorType::Fillet:
            return ConcentratorKind::Fillet;
        case ConcentratorType::KeywayEndMill:
            return ConcentratorKind::KeywayEndMill;
        case ConcentratorType::KeywayDiscMill:
            return ConcentratorKind::KeywayDiscMill;
        case ConcentratorType::PressFit:
            return ConcentratorKind::PressFit;
        case ConcentratorType::Groove:
            return ConcentratorKind::Groove;
        case ConcentratorType::Thread:
            return ConcentratorKind::Thread;
        case ConcentratorType::UserFactors:
            break;
    }
    return ConcentratorKind::UserFactors;
}

// The margin of a check: the smaller of s/[s] and sT/[sT] (below 1: not enough).
double margin(const SectionCheck& c, const StrengthSettings& s) {
    return std::min(c.fatigue.s / s.allowableFatigue, c.sT / s.allowableStatic);
}

class Checker {
public:
    Checker(const Shaft& shaft, const ExactSolution& exact, const AxialLoads& loads,
            const GradeStrength& grade, const StrengthSettings& settings, char sep)
        : shaft_(shaft),
          exact_(exact),
          loads_(loads),
          grade_(grade),
          settings_(settings),
          geometry_(shaft),
          refusals_(sep),
          shoulders_(geometry_.shoulders()),
          sep_(sep) {}

    // Everything the check needs of its inputs, before anything is computed.
    bool inputsOk() {
        refusals_.run([&] { checkSettings(settings_); });
        const bool gradeOk = refusals_.run([&] { checkGrade(grade_); });
        if (gradeOk && settings_.kf == 0) {
            refusals_.run([&] { surfaceFactorSigma(settings_.rz, grade_.sigmaV); });
        }
        const long double length = geometry_.length();
        refusals_.run([&] {
            checkInside(
                shaft_.torques, Msg::KindTorque, [](const TorqueRec& t) { return t.z; }, length);
        });
        refusals_.run([&] {
            checkInside(
                shaft_.axialForces, Msg::KindAxialForce, [](const AxialForceRec& f) { return f.z; },
                length);
        });
        const bool placed = refusals_.run([&] {
            checkInside(
                shaft_.concentrators, Msg::KindConcentrator,
                [](const ConcentratorRec& c) { return c.z; }, length);
        });
        refusals_.run([&] { checkBalance(); });
        if (placed && gradeOk) {
            refusals_.run([&] {
                for (int i = 0; i < shaft_.concentrators.count(); ++i) concentratorAt(i, false);
            });
        }
        return refusals_.empty();
    }

    std::vector<Message> refusals() { return refusals_.take(); }

    // The check at every scheme point: the section there without a concentrator, the loads at or
    // left of the point.
    bool points(ShaftStrength& out, const std::vector<ExactPoint>& at, long double h) {
        const std::size_t n = at.size();
        std::vector<double> d(n), d0(n), mx(n), my(n), t(n), axial(n);
        const StepFunction& torque = out.loads.torque;
        const StepFunction& force = out.loads.axial;
        std::size_t seg = 0, ti = 0, ni = 0;
        long double tv = 0, nv = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const long double z = static_cast<long double>(i) * h;
            const long double eps = nearLoad(z);
            while (seg + 1 < geometry_.segments() && geometry_.end(seg) <= z + eps) ++seg;
            while (ti < torque.z.size() && torque.z[ti] <= z + eps) tv = torque.value[ti++];
            while (ni < force.z.size() && force.z[ni] <= z + eps) nv = force.value[ni++];
            d[i] = geometry_.diameterIn(seg, z);
            d0[i] = shaft_.Otver.empty() ? 0 : geometry_.bore(z, false);
            mx[i] = static_cast<double>(at[i].Mx);
            my[i] = static_cast<double>(at[i].My);
            t[i] = static_cast<double>(tv);
            axial[i] = static_cast<double>(nv);
        }
        out.points.resize(n);
        return refusals_.run([&] {
            checkPoints({d, d0, mx, my, t, axial}, grade_, settings_, out.points);
        });
    }

    // The dangerous sections, each checked.
    bool sections(ShaftStrength& out) {
        std::vector<DangerousSection>& list = out.sections;
        const auto add = [&list](long double z, Message what, int concentrator) {
            DangerousSection s;
            s.z = z;
            s.what.push_back(std::move(what));
            s.concentrator = concentrator;
            list.push_back(std::move(s));
        };
        for (int i = 0; i < shaft_.concentrators.count(); ++i) {
            const ConcentratorRec& c = shaft_.concentrators[static_cast<std::size_t>(i)];
            add(c.z,
                Message(Msg::WhatConcentrator,
                        {std::to_string(i), text(concentratorKindName(engineKind(c.type())))}),
                i);
        }
        // What is there beside a concentrator goes to the first at its place (for a shoulder, the
        // fillet on it); anything else is a section of its own.
        const auto attach = [&](long double z, Message what, bool shoulder) {
            const long double eps = shoulder ? nearShoulder(geometry_.length()) : nearLoad(z);
            for (DangerousSection& s : list) {
                if (std::fabs(s.z - z) > eps) continue;
                if (shoulder && s.concentrator >= 0 &&
                    shaft_.concentrators[static_cast<std::size_t>(s.concentrator)].type() !=
                        ConcentratorType::Fillet) {
                    continue;
                }
                s.what.push_back(std::move(what));
                return;
            }
            add(z, std::move(what), -1);
        };
        for (const Geometry::Shoulder& s : shoulders_) {
            attach(s.z, Message(Msg::WhatShoulder, {g(s.d), g(s.bigD)}), true);
        }
        const auto loads = [&](const auto& elements, Msg kind, auto zOf) {
            for (int i = 0; i < elements.count(); ++i) {
                attach(zOf(elements[static_cast<std::size_t>(i)]),
                       Message(Msg::WhatElement, {lowerFirst(text(kind)), std::to_string(i)}),
                       false);
            }
        };
        loads(shaft_.Forces, Msg::KindForce, [](const TforceRec& f) { return f.Z.value(); });
        loads(shaft_.Mi, Msg::KindMoment, [](const TmiRec& m) { return m.Z.value(); });
        loads(shaft_.torques, Msg::KindTorque, [](const TorqueRec& t) { return t.z.value(); });
        loads(shaft_.axialForces, Msg::KindAxialForce,
              [](const AxialForceRec& f) { return f.z.value(); });
        const auto check = [&](DangerousSection& section) {
            return refusals_.run([&] {
                try {
                    checkBothSides(section);
                } catch (const EStrengthError& e) {
                    // The concentrators' own failures were refused before; what is left belongs
                    // to the section.
                    throw e.about(Msg::StrengthSectionSubject, {section.z});
                }
            });
        };
        for (DangerousSection& section : list) {
            if (!check(section)) return false;
        }
        // The largest stresses and the smallest safety factor along the shaft: at the section
        // checked that has them (its side checked), or at the scheme's point that has them, a
        // section of its own then.
        const std::vector<PointCheck>& p = out.points;
        if (!p.empty()) {
            std::size_t bending = 0, equivalent = 0, fatigue = 0;
            for (std::size_t i = 1; i < p.size(); ++i) {
                if (p[i].sigmaB > p[bending].sigmaB) bending = i;
                if (p[i].sigmaEq > p[equivalent].sigmaEq) equivalent = i;
                if (p[i].s < p[fatigue].s) fatigue = i;
            }
            std::stable_sort(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return a.z < b.z; });
            const auto label = [&](Msg what, std::size_t point, double pointValue,
                                   double (*of)(const SectionCheck&), bool largest) {
                // Values this close are one: the side just left of a load differs from the point
                // at it in the last digits.
                const auto better = [largest](double a, double b) {
                    return largest ? a >= b * (1 - 1e-9) : a <= b * (1 + 1e-9);
                };
                const long double z = static_cast<long double>(point) * out.step;
                for (DangerousSection& section : list) {
                    if (std::fabs(section.z - z) <= nearLoad(z)) {
                        section.what.emplace_back(what);
                        return true;
                    }
                }
                std::size_t best = list.size();
                for (std::size_t k = 0; k < list.size(); ++k) {
                    const double v = of(list[k].check);
                    if (better(v, pointValue) &&
                        (best == list.size() || !better(of(list[best].check), v))) {
                        best = k;
                    }
                }
                if (best < list.size()) {
                    list[best].what.emplace_back(what);
                    return true;
                }
                add(z, Message(what), -1);
                return check(list.back());
            };
            const bool ok = (!(p[bending].sigmaB > 0) ||
                             label(
                                 Msg::WhatMaxBending, bending, p[bending].sigmaB,
                                 [](const SectionCheck& c) { return c.nominal.sigmaB; }, true)) &&
                            (!(p[equivalent].sigmaEq > 0) ||
                             label(
                                 Msg::WhatMaxEquivalent, equivalent, p[equivalent].sigmaEq,
                                 [](const SectionCheck& c) { return c.nominal.sigmaEq; }, true)) &&
                            (!std::isfinite(p[fatigue].s) ||
                             label(
                                 Msg::WhatMinFatigue, fatigue, p[fatigue].s,
                                 [](const SectionCheck& c) { return c.fatigue.s; }, false));
            if (!ok) return false;
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.z < b.z; });
        for (std::size_t i = 0; i < list.size(); ++i) {
            const SectionCheck& c = list[i].check;
            out.staticOk = out.staticOk && c.staticOk;
            out.fatigueOk = out.fatigueOk && c.fatigueOk;
            if (c.sT < list[out.weakestStatic].check.sT) out.weakestStatic = i;
            if (c.fatigue.s < list[out.weakestFatigue].check.fatigue.s) out.weakestFatigue = i;
        }
        return true;
    }

private:
    std::string g(double v) const { return formatGeneral(v, 4, sep_); }

    void checkBalance() const {
        long double sum = 0, scale = 0;
        for (const TorqueRec& t : shaft_.torques) {
            sum += t.value;
            scale += std::fabs(t.value);
        }
        if (std::fabs(sum) > scale * kBalanceRounding) {
            throw EStrengthError(Msg::StrengthTorquesUnbalanced, {sum});
        }
    }

    // Concentrator i as the engine takes it, on the side asked of its position (the left one at
    // the shaft's right end); throws what the engine refuses of it, named by its number and kind.
    Concentrator concentratorAt(int i, bool left) const {
        const ConcentratorRec& rec = shaft_.concentrators[static_cast<std::size_t>(i)];
        if (rec.kind >= kConcentratorTypes) {
            throw EStrengthError(Msg::StrengthConcentratorKind,
                                 {std::to_string(i), std::to_string(rec.kind)});
        }
        Concentrator c;
        c.kind = engineKind(rec.type());
        c.number = i;
        c.z = static_cast<double>(rec.z);
        const auto refuse = [&](const EStrengthError& e) {
            return e.about(Msg::StrengthConcentratorSubject,
                           {std::to_string(i), concentratorKindName(c.kind)});
        };
        const long double z = rec.z;
        const bool side = left || z >= geometry_.length();
        switch (rec.type()) {
            case ConcentratorType::Fillet: {
                if (!rec.hasR) throw refuse(EStrengthError(Msg::StrengthFilletRadiusMissing));
                const Geometry::Shoulder* nearest = nullptr;
                const Geometry::Shoulder* at = shoulderAt(z, nearest);
                if (!at) {
                    throw refuse(nearest
                                     ? EStrengthError(Msg::StrengthNotAtShoulder, {z, nearest->z})
                                     : EStrengthError(Msg::StrengthNoShoulders, {z}));
                }
                c.d = at->d;
                c.bigD = at->bigD;
                c.r = static_cast<double>(rec.r);
                break;
            }
            case ConcentratorType::Groove: {
                if (!rec.hasR || !rec.hasT)
                    throw refuse(EStrengthError(Msg::StrengthGrooveMissing));
                c.bigD = geometry_.outer(z, side);
                const double t = static_cast<double>(rec.t);
                if (!(t > 0 && 2 * t < c.bigD)) {
                    throw refuse(EStrengthError(Msg::StrengthGrooveDepth, {t, c.bigD / 2}));
                }
                c.d = c.bigD - 2 * t;
                c.r = static_cast<double>(rec.r);
                break;
            }
            default:
                c.d = geometry_.outer(z, side);
                c.kSigma = rec.hasKSigma ? static_cast<double>(rec.kSigma) : 0;
                c.kTau = rec.hasKTau ? static_cast<double>(rec.kTau) : 0;
                c.includesSize = rec.type() == ConcentratorType::PressFit;
                break;
        }
        // The engine names the concentrator itself.
        concentrationFactors(c, grade_.sigmaV);
        return c;
    }

    // The shoulder at z, or none (with the nearest one in `nearest`, if the shaft has any).
    const Geometry::Shoulder* shoulderAt(long double z, const Geometry::Shoulder*& nearest) const {
        nearest = nullptr;
        for (const Geometry::Shoulder& s : shoulders_) {
            if (!nearest || std::fabs(s.z - z) < std::fabs(nearest->z - z)) nearest = &s;
        }
        if (nearest && std::fabs(nearest->z - z) <= nearShoulder(geometry_.length())) {
            return nearest;
        }
        return nullptr;
    }

    // The section checked on the side of its position where the margin is smaller.
    void checkBothSides(DangerousSection& s) const {
        const long double length = geometry_.length();
        const bool hasLeft = s.z > 0, hasRight = s.z < length;
        std::optional<DangerousSection> best;
        // The side right of the position first: of two sides alike it is kept, as the values at
        // a load's position are those right of it.
        for (const bool left : {false, true}) {
            if ((left && !hasLeft) || (!left && !hasRight && hasLeft)) continue;
            DangerousSection side = s;
            side.leftSide = left;
            const long double at = left ? justLeft(s.z) : s.z;
            side.section = {geometry_.outer(s.z, left), geometry_.bore(s.z, left)};
            const ExactPoint p = exact_.at(at);
            side.forces.mx = static_cast<double>(p.Mx);
            side.forces.my = static_cast<double>(p.My);
            const AxialLoads& loads = loads_;
            side.forces.t =
                static_cast<double>(left ? loads.torque.leftOf(s.z) : loads.torque.at(s.z));
            side.forces.n =
                static_cast<double>(left ? loads.axial.leftOf(s.z) : loads.axial.at(s.z));
            std::optional<Concentrator> c;
            if (s.concentrator >= 0) c = concentratorAt(s.concentrator, left);
            side.check =
                checkSection(side.section, side.forces, c ? &*c : nullptr, grade_, settings_);
            // A fillet's and a groove's stresses are those of their smaller diameter.
            if (c && (c->kind == ConcentratorKind::Fillet || c->kind == ConcentratorKind::Groove)) {
                side.section.d = c->d;
            }
            if (!c && isShoulder(s)) side.check.factors.source = Msg::SourceShoulderWithoutFillet;
            if (!best || margin(side.check, settings_) < margin(best->check, settings_)) {
                best = std::move(side);
            }
        }
        s = std::move(*best);
    }

    static bool isShoulder(const DangerousSection& s) {
        return std::any_of(s.what.begin(), s.what.end(),
                           [](const Message& m) { return m.id == Msg::WhatShoulder; });
    }

    const Shaft& shaft_;
    const ExactSolution& exact_;
    const AxialLoads& loads_;
    const GradeStrength& grade_;
    const StrengthSettings& settings_;
    Geometry geometry_;
    Refusals refusals_;
    std::vector<Geometry::Shoulder> shoulders_;
    char sep_;
};

}  // namespace

long double StepFunction::at(long double zAt) const {
    const auto it = std::upper_bound(z.begin(), z.end(), zAt + nearLoad(zAt));
    return it == z.begin() ? 0 : value[static_cast<std::size_t>(it - z.begin()) - 1];
}

long double StepFunction::leftOf(long double zAt) const {
    const auto it = std::lower_bound(z.begin(), z.end(), zAt - nearLoad(zAt));
    return it == z.begin() ? 0 : value[static_cast<std::size_t>(it - z.begin()) - 1];
}

AxialLoads axialLoads(const Shaft& shaft, long double axialSupportZ) {
    AxialLoads out;
    out.axialSupportZ = axialSupportZ;
    std::vector<std::pair<long double, long double>> torques, forces;
    for (const TorqueRec& t : shaft.torques) torques.emplace_back(t.z, t.value);
    out.torque = stepsOf(std::move(torques));
    // N(z) = -(the axial forces at or left of z, the support's reaction among them).
    long double total = 0;
    for (const AxialForceRec& f : shaft.axialForces) {
        forces.emplace_back(f.z, -f.value.value());
        total += f.value;
    }
    if (!shaft.axialForces.empty()) forces.emplace_back(axialSupportZ, total);
    out.axial = stepsOf(std::move(forces));
    return out;
}

Message strengthVerdict(const SectionCheck& c) {
    if (c.staticOk && c.fatigueOk) return Message(Msg::VerdictOk);
    if (c.staticOk) return Message(Msg::StrengthVerdictFatigue);
    if (c.fatigueOk) return Message(Msg::StrengthVerdictStatic);
    return Message(Msg::StrengthVerdictBoth);
}

StrengthOutcome checkShaftStrength(const Shaft& shaft, const ExactSolution& exact,
                                   const std::vector<ExactPoint>& atPoints, long double step,
                                   const GradeStrength& grade, const StrengthSettings& strength,
                                   char decimalSeparator) {
    StrengthOutcome out;
    ShaftStrength result;
    result.step = step;
    result.loads =
        axialLoads(shaft, shaft.axialSupport == AxialSupport::A ? exact.za() : exact.zb());
    Checker checker(shaft, exact, result.loads, grade, strength, decimalSeparator);
    if (!checker.inputsOk()) {
        out.refusals = checker.refusals();
        return out;
    }
    if (!checker.points(result, atPoints, step) || !checker.sections(result)) {
        out.refusals = checker.refusals();
        return out;
    }
    out.strength = std::move(result);
    return out;
}

StrengthOutcome checkShaftStrength(const Shaft& shaft, const CalcSettings& settings,
                                   const GradeStrength& grade, const StrengthSettings& strength) {
    StrengthOutcome out;
    ExactOutcome exact = solveExact(shaft, settings);
    if (!exact.solution) {
        out.refusals = std::move(exact.refusals);
        return out;
    }
    ShaftExtent extent;
    MeasureShaft(shaft, extent);
    const std::vector<ExactPoint> at =
        exact.solution->atPoints(settings.Shag, pointCount(extent.ShaftLength, settings.Shag));
    return checkShaftStrength(shaft, *exact.solution, at, settings.Shag, grade, strength,
                              settings.decimalSeparator);
}

}  // namespace kordel
