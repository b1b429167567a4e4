// The exact solution, the summary and the stiffness check in kordeld-calc's three formats.
#include "cli/ExactOutput.h"

#include "cli/ResultWriters.h"
#include "model/Numbers.h"
#include "model/Objects.h"
#include "model/TextEscape.h"

#include <charconv>
#include <cmath>

namespace kordel {

namespace {

// A number as JSON and CSV write it: the shortest text that reads back as the same double.
void appendNumber(std::string& out, long double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
    out.append(buf, r.ptr);
}

void appendOptional(std::string& out, const std::optional<long double>& v) {
    if (v) {
        appendNumber(out, *v);
    } else {
        out += "null";
    }
}

void appendEntry(std::string& out, const SummaryEntry& e) {
    out += "{\"z\":";
    appendNumber(out, e.z);
    out += ",\"value\":";
    appendNumber(out, e.value);
    out += ",\"exact\":";
    appendNumber(out, e.exact);
    if (e.withShear) {
        out += ",\"with_shear\":";
        appendNumber(out, *e.withShear);
    }
    out += '}';
}

void appendPlane(std::string& out, const PlaneSummary& p, bool withMoment) {
    out += "{\"max_deflection\":";
    appendEntry(out, p.maxDeflection);
    if (withMoment) {
        out += ",\"max_moment\":";
        appendEntry(out, p.maxMoment);
    }
    out += ",\"slope_A\":";
    appendEntry(out, p.slopeA);
    out += ",\"slope_B\":";
    appendEntry(out, p.slopeB);
    out += ",\"at_forces\":[";
    for (std::size_t k = 0; k < p.atForces.size(); ++k) {
        const ForceEntry& f = p.atForces[k];
        out += k ? "," : "";
        out += "{\"force\":" + std::to_string(f.force) + ",\"deflection\":";
        appendEntry(out, f.deflection);
        out += ",\"slope\":";
        appendEntry(out, f.slope);
        out += '}';
    }
    out += "]}";
}

void appendStepError(std::string& out, const StepError& x, const StepError& y) {
    const std::pair<const char*, const std::optional<long double>*> items[] = {
        {"Mx", &x.M}, {"TetaX", &x.Teta}, {"FiX", &x.Fi},
        {"My", &y.M}, {"TetaY", &y.Teta}, {"FiY", &y.Fi}};
    out += '{';
    bool first = true;
    for (const auto& [key, v] : items) {
        out += first ? "\"" : ",\"";
        first = false;
        out += key;
        out += "\":";
        appendOptional(out, *v);
    }
    out += '}';
}

BearingKind bearingOf(const std::string& v, long double& freeSlope) {
    if (v == "ball") return BearingKind::DeepGrooveBall;
    if (v == "roller") return BearingKind::CylindricalRoller;
    if (v == "tapered") return BearingKind::TaperedRoller;
    if (v == "self") return BearingKind::SelfAligning;
    long double x = 0;
    if (!tryStrToFloat(v, '.', x) || !(x > 0)) {
        throw ExactUsageError(text(Msg::CliLimitsBearing, {cutForMessage(v)}));
    }
    freeSlope = x;
    return BearingKind::Free;
}

long double positive(const std::string& key, const std::string& v) {
    long double x = 0;
    if (!tryStrToFloat(v, '.', x) || !(x > 0)) {
        throw ExactUsageError(text(Msg::CliLimitsPositive, {cutForMessage(key), cutForMessage(v)}));
    }
    return x;
}

std::string percent(const std::optional<long double>& v, char sep) {
    return v ? formatGeneral(*v * 100, 3, sep) + " %" : text(Msg::CliNone);
}

}  // namespace

StiffnessLimits parseLimits(const std::string& limitsText) {
    StiffnessLimits l;
    if (limitsText == "default") return l;
    std::size_t at = 0;
    while (at <= limitsText.size()) {
        const std::size_t end = std::min(limitsText.find(',', at), limitsText.size());
        const std::string item = limitsText.substr(at, end - at);
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) {
            throw ExactUsageError(text(Msg::CliLimitsKeyValue, {cutForMessage(item)}));
        }
        const std::string key = item.substr(0, eq), v = item.substr(eq + 1);
        if (key == "span") {
            l.spanFraction = positive(key, v);
        } else if (key == "force") {
            l.underForce = positive(key, v);
        } else if (key == "A") {
            l.bearingA = bearingOf(v, l.freeSlopeA);
        } else if (key == "B") {
            l.bearingB = bearingOf(v, l.freeSlopeB);
        } else if (key == "judge") {
            if (v != "bending" && v != "shear") {
                throw ExactUsageError(text(Msg::CliLimitsJudge, {cutForMessage(v)}));
            }
            l.withShear = v == "shear";
        } else {
            throw ExactUsageError(text(Msg::CliLimitsUnknownKey, {cutForMessage(key)}));
        }
        at = end + 1;
    }
    return l;
}

const ExactPoint& ExactPointReader::operator()(std::int64_t i) {
    if (i < first_ || i >= first_ + count_) {
        // Values past the six-byte range were refused by the summary's walk of every point.
        batch_.resize(static_cast<std::size_t>(kBatch));
        first_ = i;
        count_ = std::min(kBatch, results_.points - i);
        results_.solution.atPoints(results_.step, first_, count_, batch_.data());
    }
    return batch_[static_cast<std::size_t>(i - first_)];
}

std::optional<ExactResults> computeExact(const Shaft& shaft, const Results& results,
                                         const ExactRequest& request,
                                         std::vector<std::string>& refusals) {
    const Tshem& shem = results.Shem;
    ExactOutcome outcome = solveExact(shaft, CalcSettings{shem.step, results.ModulUpr});
    if (!outcome.solution) {
        refusals = texts(outcome.refusals);
        return std::nullopt;
    }
    ExactResults r{shem.step, shem.count(), std::move(*outcome.solution), {}, {}};
    if (!request.summary) {
        // The step's error alone: the summary without its values with shear.
        r.summary = summarize(shaft, shem, r.solution);
        return r;
    }
    ExactOutcome shear = solveExact(shaft, CalcSettings{shem.step, results.ModulUpr},
                                    BeamTheory::WithShear, request.poisson);
    if (!shear.solution) {
        refusals = texts(shear.refusals);
        return std::nullopt;
    }
    r.summary = summarize(shaft, shem, r.solution, *shear.solution, request.poisson);
    if (request.limits) {
        r.checks = checkStiffness(r.summary, *request.limits, r.solution.za(), r.solution.zb());
    }
    return r;
}

void appendExactJson(std::string& out, const ExactRequest& request, const ExactResults& r,
                     const std::vector<std::int64_t>& pts) {
    if (request.exact) {
        out += ",\"exact\":{\"points\":[";
        const long double h = r.step;
        ExactPointReader exact(r);
        for (std::size_t k = 0; k < pts.size(); ++k) {
            const std::int64_t i = pts[k];
            const ExactPoint& p = exact(i);
            out += k ? ",\n{\"i\":" : "\n{\"i\":";
            out += std::to_string(i);
            const std::pair<const char*, long double> cells[] = {
                {"z", static_cast<long double>(i) * h},
                {"Mx", p.Mx},
                {"TetaX", p.TetaX},
                {"FiX", p.FiX},
                {"My", p.My},
                {"TetaY", p.TetaY},
                {"FiY", p.FiY}};
            for (const auto& [key, v] : cells) {
                out += ",\"";
                out += key;
                out += "\":";
                appendNumber(out, v);
            }
            out += '}';
        }
        out += "],\"step_error\":";
        if (r.summary.exactPoints) {
            out += "null";
        } else {
            appendStepError(out, r.summary.errorX, r.summary.errorY);
        }
        out += '}';
    }
    if (request.summary) {
        out += ",\"summary\":{\"X\":";
        appendPlane(out, r.summary.x, true);
        out += ",\"Y\":";
        appendPlane(out, r.summary.y, true);
        out += ",\"total\":";
        appendPlane(out, r.summary.total, false);
        if (r.summary.maxSpanDeflectionWithShear) {
            out += ",\"shear\":{\"poisson\":";
            appendNumber(out, *r.summary.poisson);
            out += ",\"max_span_deflection\":";
            appendEntry(out, *r.summary.maxSpanDeflectionWithShear);
            out += '}';
        }
        if (request.limits) {
            out += ",\"checks\":[";
            for (std::size_t k = 0; k < r.checks.size(); ++k) {
                const StiffnessCheck& c = r.checks[k];
                out += k ? ",\n{\"name\":" : "\n{\"name\":";
                appendJsonString(out, c.name.text());
                out += ",\"unit\":";
                appendJsonString(out, c.unit.text());
                out += ",\"z\":";
                appendNumber(out, c.z);
                out += ",\"exact\":";
                appendNumber(out, c.exact);
                out += ",\"stepwise\":";
                appendNumber(out, c.stepwise);
                if (c.withShear) {
                    out += ",\"with_shear\":";
                    appendNumber(out, *c.withShear);
                }
                out += c.judgedWithShear ? ",\"judged\":\"shear\"" : ",\"judged\":\"bending\"";
                out += ",\"allowable\":";
                appendNumber(out, c.allowable);
                out += ",\"margin\":";
                appendOptional(out, c.margin);
                out += ",\"verdict\":";
                appendJsonString(out, c.verdict().text());
                out += '}';
            }
            out += ']';
        }
        out += '}';
    }
}

void appendExactCsvHeader(std::string& out) {
    out += ",exact_Mx,exact_TetaX,exact_FiX,exact_My,exact_TetaY,exact_FiY";
}

void appendExactCsvCells(std::string& out, ExactPointReader& exact, std::int64_t i) {
    const ExactPoint& p = exact(i);
    for (long double v : {p.Mx, p.TetaX, p.FiX, p.My, p.TetaY, p.FiY}) {
        out += ',';
        appendNumber(out, v);
    }
}

void appendExactText(std::string& out, const ExactRequest& request, const ExactResults& r,
                     const std::vector<std::int64_t>& pts, char sep) {
    const auto g = [sep](long double v) { return formatGeneral(v, 6, sep); };
    if (request.exact && r.summary.exactPoints) {
        out += "\n" + text(Msg::NoStepError) + "\n";
    } else if (request.exact) {
        out += "\n" +
               text(Msg::CliStepError,
                    {percent(r.summary.errorX.M, sep), percent(r.summary.errorX.Teta, sep),
                     percent(r.summary.errorX.Fi, sep), percent(r.summary.errorY.M, sep),
                     percent(r.summary.errorY.Teta, sep), percent(r.summary.errorY.Fi, sep)}) +
               "\n";
        if (!pts.empty()) {
            out += "\n" + text(Msg::CliExactTable) + "\n";
            const long double h = r.step;
            ExactPointReader exact(r);
            for (const std::int64_t i : pts) {
                const ExactPoint& p = exact(i);
                std::string line;
                for (long double v : {static_cast<long double>(i) * h, p.Mx, p.TetaX,
                                      p.FiX * 1000.0L, p.My, p.TetaY, p.FiY * 1000.0L}) {
                    std::string cell = g(v);
                    line += std::string(cell.size() < 12 ? 12 - cell.size() : 0, ' ') + cell;
                }
                out += line + "\n";
            }
        }
    }
    if (!request.summary) return;
    // Bending alone first, then with shear and the shear's share where the summary has them.
    const std::string micrometres = text(Msg::UnitMicrometre);
    const std::string radians = text(Msg::UnitRadian);
    const auto entry = [&](const std::string& name, const SummaryEntry& e, long double scale,
                           const std::string& unit) {
        std::string shear;
        if (e.withShear && *e.withShear != e.exact) {
            const std::optional<long double> share = shearShare(e);
            shear = text(Msg::CliWithShear, {g(*e.withShear * scale), unit}) +
                    (share ? text(Msg::CliShearShare, {formatGeneral(*share * 100, 3, sep)})
                           : std::string());
        }
        out += "  " +
               text(Msg::CliSummaryEntry,
                    {name, g(e.exact * scale), unit, g(e.value * scale), g(e.z), shear}) +
               "\n";
    };
    const std::pair<Msg, const PlaneSummary*> planes[] = {{Msg::CliPlaneX, &r.summary.x},
                                                          {Msg::CliPlaneY, &r.summary.y},
                                                          {Msg::CliResultants, &r.summary.total}};
    out += "\n" + text(Msg::CliSummaryHeading) + "\n";
    for (const auto& [title, p] : planes) {
        out += text(title) + ":\n";
        entry(text(Msg::CliMaxDeflection), p->maxDeflection, 1000, micrometres);
        if (p != &r.summary.total) {
            entry(text(Msg::CliMaxMoment), p->maxMoment, 1, text(Msg::UnitNewtonMillimetre));
        }
        entry(text(Msg::CliSlopeAtA), p->slopeA, 1, radians);
        entry(text(Msg::CliSlopeAtB), p->slopeB, 1, radians);
        for (const ForceEntry& f : p->atForces) {
            const std::string n = std::to_string(f.force);
            entry(text(Msg::CliDeflectionUnderForce, {n}), f.deflection, 1000, micrometres);
            entry(text(Msg::CliSlopeUnderForce, {n}), f.slope, 1, radians);
        }
    }
    if (r.summary.maxSpanDeflectionWithShear) {
        out += text(Msg::CliShearHeading, {g(*r.summary.poisson)}) + "\n";
        entry(text(Msg::CliMaxSpanDeflection), *r.summary.maxSpanDeflectionWithShear, 1000,
              micrometres);
    }
    if (!request.limits) return;
    out += "\n" + text(Msg::CliCheckHeading) + "\n";
    for (const StiffnessCheck& c : r.checks) {
        const std::string unit = c.unit.text();
        const std::string shear =
            c.withShear ? text(c.judgedWithShear ? Msg::CliWithShearJudged : Msg::CliWithShear,
                               {g(*c.withShear), unit})
                        : std::string();
        out += "  " +
               text(Msg::CliCheckEntry,
                    {c.name.text(), g(c.exact), unit, g(c.stepwise), g(c.allowable),
                     c.margin ? formatGeneral(*c.margin, 3, sep) : std::string("-"),
                     c.verdict().text(), shear}) +
               "\n";
    }
}

void appendCriticalSpeedJson(std::string& out, const CriticalSpeed& speed) {
    out += ",\"critical_speed\":{\"rayleigh_rpm\":";
    appendNumber(out, speed.rayleighRpm);
    out += ",\"dunkerley_rpm\":";
    appendNumber(out, speed.dunkerleyRpm);
    out += '}';
}

void appendCriticalSpeedText(std::string& out, const CriticalSpeed& speed, long double density,
                             char sep) {
    const auto g = [sep](long double v) { return formatGeneral(v, 6, sep); };
    const std::string rpm = text(Msg::UnitRpm);
    out += "\n" + text(Msg::CriticalSpeedRayleigh) + ": " + g(speed.rayleighRpm) + " " + rpm +
           "\n" + text(Msg::CriticalSpeedDunkerley) + ": " + g(speed.dunkerleyRpm) + " " + rpm +
           "\n" + text(Msg::CliDensity, {g(density)}) + "\n";
}

void appendExtraReactionsJson(std::string& out, const Results& results) {
    if (results.extraReactions.empty()) return;
    out += ",\"extra_reactions\":[";
    bool first = true;
    for (const ExtraReaction& r : results.extraReactions) {
        out += first ? "{\"Z\":" : ",{\"Z\":";
        first = false;
        appendNumber(out, r.Z);
        out += ",\"Rx\":";
        appendNumber(out, r.Rx);
        out += ",\"Ry\":";
        appendNumber(out, r.Ry);
        out += '}';
    }
    out += ']';
}

void appendExtraReactionsText(std::string& out, const Results& results, bool resultants, char sep) {
    const std::vector<std::pair<std::string, std::string>> texts =
        extraReactionTexts(results.extraReactions, resultants, sep);
    for (std::size_t j = 0; j < texts.size(); ++j) {
        out += "  " +
               text(Msg::CliExtraReaction, {text(Msg::KindExtraSupport), std::to_string(j),
                                            formatGeneral(results.extraReactions[j].Z, 6, sep),
                                            texts[j].first, texts[j].second}) +
               "\n";
    }
}

std::string exactUsage() {
    if (textLanguage() == Language::English) return exactUsageEnglish();
    return R"(Точное решение и сводка:
  --exact               точное решение того же вала в теории изгиба без сдвига (Эйлер -
                        Бернулли, как и расчет по шагу: нагрузки на своих местах, момент точный
                        между нагрузками, кривизна M/(E·I) проинтегрирована точно) в тех же
                        точках, что и результаты, и погрешность шага:
                        json - "exact": {"points": [{"i", "z", "Mx", "TetaX", "FiX", "My", "TetaY",
                          "FiY"}], "step_error": {"Mx", "TetaX", "FiX", "My", "TetaY", "FiY"}};
                          step_error - наибольшее |шаг - точно| по точкам схемы, деленное на
                          наибольшее |точно| (null, если точное значение везде ноль);
                        csv - столбцы exact_Mx, exact_TetaX, exact_FiX, exact_My, exact_TetaY,
                          exact_FiY; text - таблица точного решения и "Погрешность шага".
                        У вала, решенного точно (промежуточные или упругие опоры,
                        распределенные нагрузки, массы, собственный вес), погрешности шага нет:
                        "step_error": null.
  --summary             сводка результатов: json - "summary": {"X": {...}, "Y": {...},
                          "total": {...}, "shear": {...}} (total - векторная сумма плоскостей),
                          в каждой "max_deflection", "max_moment" (кроме total), "slope_A",
                          "slope_B" - {"z", "value", "exact", "with_shear"} (value - по шагу в
                          точке Round(z / шаг), exact - точно в z без учета сдвига, with_shear -
                          точно в z с деформацией сдвига по Тимошенко, коэффициент сдвига
                          Коупера, G = E/(2(1 + ν)); угол - наклон линии прогиба), и
                          "at_forces": [{"force", "deflection", "slope"}] для каждой силы по
                          порядку списка; "shear": {"poisson", "max_span_deflection"} - ν и
                          наибольший прогиб в пролете со сдвигом там, где он наибольший со
                          сдвигом. Доля сдвига - (with_shear - exact) / with_shear.
  --limits ДОПУСКИ      проверка жесткости (включает --summary): ДОПУСКИ - default или через
                        запятую span=ДОЛЯ (наибольший прогиб в пролете, доля пролета, 0.0002),
                        force=ММ (прогиб под силой, 0.03), A=ВИД и B=ВИД (угол в опоре: ball
                        0.005, roller 0.0025, tapered 0.0016, self 0.05 рад или свое значение
                        в рад; по умолчанию ball), judge=bending|shear (проверяются значения
                        без сдвига, по умолчанию, или со сдвигом). json - "summary": {...,
                        "checks": [{"name", "unit", "z", "exact", "stepwise", "with_shear",
                        "judged", "allowable", "margin", "verdict"}]}, judged - "bending" или
                        "shear", margin = allowable / |проверяемое значение|, verdict -
                        "в норме" или "превышено". Единицы: мм, рад, Н·мм.
  --critical-speed      первая критическая частота вращения (изгибные колебания) вала с его
                        опорами, массами и собственной массой при плотности марки: оценка Рэлея
                        по статической линии прогиба под весами (сверху) и оценка Донкерли
                        (снизу), об/мин; нагрузки вала в нее не входят. json -
                        "critical_speed": {"rayleigh_rpm", "dunkerley_rpm"}; text - строка
                        "Критическая частота вращения"; в csv не выводится.
)";
}

}  // namespace kordel
