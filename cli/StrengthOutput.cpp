// The strength check's options and its output in kordeld-calc's three formats.
#include "cli/StrengthOutput.h"

#include "cli/ResultWriters.h"
#include "model/Numbers.h"
#include "model/TextEscape.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace kordel {

namespace {

// The options with a value, and the keys of --strength-data in the order of GradeValue (the
// values the check needs; ν and ρ it does not).
constexpr const char* kValueOptions[] = {
    "--overload",  "--allowable-static", "--allowable-fatigue", "--equivalent",    "--torsion",
    "--roughness", "--surface-factor",   "--hardening",         "--strength-data", "--poisson"};
constexpr std::pair<const char*, GradeValue> kDataKeys[] = {
    {"sigma_b", GradeValue::SigmaV},     {"sigma_t", GradeValue::SigmaT},
    {"sigma_-1", GradeValue::SigmaM1},   {"tau_-1", GradeValue::TauM1},
    {"psi_sigma", GradeValue::PsiSigma}, {"psi_tau", GradeValue::PsiTau}};

double number(const std::string& option, const std::string& text) {
    long double v = 0;
    if (!tryStrToFloat(text, '.', v)) {
        throw StrengthUsageError(
            kordel::text(Msg::CliStrengthNotANumber, {option, cutForMessage(text)}));
    }
    return static_cast<double>(v);
}

void parseData(const std::string& list, StrengthRequest& r) {
    std::size_t at = 0;
    while (at <= list.size()) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, end - at);
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) {
            throw StrengthUsageError(text(Msg::CliStrengthDataKeyValue, {cutForMessage(item)}));
        }
        const std::string key = item.substr(0, eq);
        bool known = false;
        for (const auto& [name, value] : kDataKeys) {
            if (key != name) continue;
            r.values[static_cast<std::size_t>(value)] =
                number("--strength-data: " + key, item.substr(eq + 1));
            known = true;
        }
        if (!known) {
            throw StrengthUsageError(text(Msg::CliStrengthDataUnknownKey, {cutForMessage(key)}));
        }
        at = end + 1;
    }
}

// A number as JSON and CSV write it: the shortest text that reads back as the same double; an
// infinite safety factor (no stress of its kind) is null in JSON and an empty cell in CSV.
void appendNumber(std::string& out, double v, const char* infinite = "null") {
    if (!std::isfinite(v)) {
        out += infinite;
        return;
    }
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void member(std::string& out, const char* key, double v, bool first = false) {
    out += first ? "\"" : ",\"";
    out += key;
    out += "\":";
    appendNumber(out, v);
}

std::string joined(const std::vector<Message>& what) {
    std::string out;
    for (const Message& m : what) out += (out.empty() ? "" : ", ") + m.text();
    return out;
}

void appendStresses(std::string& out, const Stresses& s, bool first) {
    member(out, "sigma_b", s.sigmaB, first);
    member(out, "tau", s.tau);
    member(out, "sigma_N", s.sigmaN);
    member(out, "sigma_eq", s.sigmaEq);
}

const char* equivalentName(EquivalentStress e) {
    return e == EquivalentStress::Tresca ? "tresca" : "mises";
}
const char* torsionName(TorsionCycle t) {
    return t == TorsionCycle::Reversed ? "reversed" : "pulsating";
}

// The values of point i written: z, T, N, Qx, Qy and the check.
struct PointValues {
    double z, t, n, qx, qy;
    const PointCheck* check;
};
PointValues pointValues(const StrengthResults& r, std::int64_t i) {
    const ShaftStrength& s = r.strength;
    const long double z = static_cast<long double>(i) * s.step;
    const ShearPoint q = r.exact->shearAt(z);
    return {static_cast<double>(z),
            static_cast<double>(s.loads.torque.at(z)),
            static_cast<double>(s.loads.axial.at(z)),
            static_cast<double>(q.Qx),
            static_cast<double>(q.Qy),
            &s.points[static_cast<std::size_t>(i)]};
}

}  // namespace

bool isStrengthFlag(const std::string& arg) { return arg == "--strength"; }

bool strengthTakesValue(const std::string& arg) {
    for (const char* option : kValueOptions) {
        if (arg == option) return true;
    }
    return false;
}

void parseStrengthOption(const std::string& arg, const std::string& value, StrengthRequest& r) {
    StrengthSettings& s = r.settings;
    if (arg != "--poisson") r.check = true;
    if (arg == "--strength") {
        return;
    } else if (arg == "--overload") {
        s.kp = number(arg, value);
    } else if (arg == "--allowable-static") {
        s.allowableStatic = number(arg, value);
    } else if (arg == "--allowable-fatigue") {
        s.allowableFatigue = number(arg, value);
    } else if (arg == "--equivalent") {
        if (value != "mises" && value != "tresca") {
            throw StrengthUsageError(text(Msg::CliEquivalentExpected, {cutForMessage(value)}));
        }
        s.equivalent = value == "tresca" ? EquivalentStress::Tresca : EquivalentStress::VonMises;
    } else if (arg == "--torsion") {
        if (value != "pulsating" && value != "reversed") {
            throw StrengthUsageError(text(Msg::CliTorsionExpected, {cutForMessage(value)}));
        }
        s.torsion = value == "reversed" ? TorsionCycle::Reversed : TorsionCycle::Pulsating;
    } else if (arg == "--roughness" || arg == "--surface-factor") {
        const bool other = arg == "--roughness" ? r.surfaceFactor.has_value() : r.roughnessGiven;
        if (other) throw StrengthUsageError(text(Msg::CliRoughnessWithSurfaceFactor));
        if (arg == "--roughness") {
            s.rz = number(arg, value);
            r.roughnessGiven = true;
        } else {
            r.surfaceFactor = number(arg, value);
        }
    } else if (arg == "--hardening") {
        s.kv = number(arg, value);
    } else if (arg == "--strength-data") {
        parseData(value, r);
    } else if (arg == "--poisson") {
        r.poisson = number(arg, value);
    }
}

StrengthSettings settingsOf(const StrengthRequest& request) {
    StrengthSettings s = request.settings;
    if (request.surfaceFactor) {
        // The settings' 0 stands for no factor given: a given 0 is refused as the check refuses
        // any other factor outside (0, 1].
        if (*request.surfaceFactor == 0) {
            throw EStrengthError(Msg::StrengthSurfaceSigma, {*request.surfaceFactor});
        }
        s.kf = *request.surfaceFactor;
    }
    return s;
}

GradeStrength strengthOfGrade(const StrengthRequest& request, const GradeStrength& fromTable,
                              const std::vector<GradeValue>& missing, std::string& lacking) {
    GradeStrength g = fromTable;
    lacking.clear();
    for (std::size_t k = 0; k < kGradeValueCount; ++k) {
        const auto v = static_cast<GradeValue>(k);
        if (request.values[k]) {
            g[v] = *request.values[k];
            continue;
        }
        // The check does without the density and Poisson's ratio.
        if (v == GradeValue::Poisson || v == GradeValue::Density) continue;
        if (std::find(missing.begin(), missing.end(), v) != missing.end()) {
            lacking += (lacking.empty() ? "" : ", ") + std::string(gradeValueSymbol(v));
        }
    }
    return g;
}

void appendStrengthJson(std::string& out, const StrengthResults& r,
                        const std::vector<std::int64_t>& pts) {
    const ShaftStrength& s = r.strength;
    const GradeStrength& g = r.grade;
    const StrengthSettings& st = r.settings;
    out += ",\"strength\":{\"grade\":{";
    member(out, "sigma_b", g.sigmaV, true);
    member(out, "sigma_t", g.sigmaT);
    member(out, "sigma_-1", g.sigmaM1);
    member(out, "tau_-1", g.tauM1);
    member(out, "psi_sigma", g.psiSigma);
    member(out, "psi_tau", g.psiTau);
    out += "},\"settings\":{";
    member(out, "overload", st.kp, true);
    member(out, "allowable_static", st.allowableStatic);
    member(out, "allowable_fatigue", st.allowableFatigue);
    out += ",\"equivalent\":\"";
    out += equivalentName(st.equivalent);
    out += "\",\"torsion\":\"";
    out += torsionName(st.torsion);
    out += '"';
    if (st.kf > 0) {
        out += ",\"roughness\":null";
        member(out, "surface_factor", st.kf);
    } else {
        member(out, "roughness", st.rz);
        out += ",\"surface_factor\":null";
    }
    member(out, "hardening", st.kv);
    out += "},\"sections\":[";
    for (std::size_t k = 0; k < s.sections.size(); ++k) {
        const DangerousSection& d = s.sections[k];
        const SectionCheck& c = d.check;
        out += k ? ",\n{" : "\n{";
        member(out, "z", static_cast<double>(d.z), true);
        out += ",\"what\":";
        appendJsonString(out, joined(d.what));
        out += ",\"side\":";
        out += d.leftSide ? "\"left\"" : "\"right\"";
        member(out, "d", d.section.d);
        member(out, "d0", d.section.d0);
        member(out, "Mx", d.forces.mx);
        member(out, "My", d.forces.my);
        member(out, "T", d.forces.t);
        member(out, "N", d.forces.n);
        appendStresses(out, c.nominal, false);
        out += ",\"peak\":{";
        appendStresses(out, c.peak, true);
        out += '}';
        member(out, "s_T", c.sT);
        member(out, "s_sigma", c.fatigue.sSigma);
        member(out, "s_tau", c.fatigue.sTau);
        member(out, "s", c.fatigue.s);
        out += c.staticOk ? ",\"static_ok\":true" : ",\"static_ok\":false";
        out += c.fatigueOk ? ",\"fatigue_ok\":true" : ",\"fatigue_ok\":false";
        out += ",\"verdict\":";
        appendJsonString(out, strengthVerdict(c).text());
        out += ",\"factors\":{\"concentrator\":";
        out += d.concentrator >= 0 ? std::to_string(d.concentrator) : std::string("null");
        member(out, "alpha_sigma", c.factors.alphaSigma);
        member(out, "alpha_tau", c.factors.alphaTau);
        member(out, "alpha_N", c.factors.alphaN);
        member(out, "K_sigma_over_Kd", c.factors.kSigmaOverKd);
        member(out, "K_tau_over_Kd", c.factors.kTauOverKd);
        member(out, "KF_sigma", c.kfSigma);
        member(out, "KF_tau", c.kfTau);
        member(out, "KV", st.kv);
        member(out, "KA", c.ka);
        member(out, "K_sigma_D", c.endurance.kSigmaD);
        member(out, "K_tau_D", c.endurance.kTauD);
        out += ",\"source\":";
        appendJsonString(out, text(c.factors.source));
        out += "}}";
    }
    const auto verdict = [&](const char* key, const char* factor, double value, long double z,
                             double allowable, bool ok) {
        out += ",\"";
        out += key;
        out += "\":{";
        member(out, factor, value, true);
        member(out, "z", static_cast<double>(z));
        member(out, "allowable", allowable);
        out += ok ? ",\"ok\":true" : ",\"ok\":false";
        out += '}';
    };
    out += ']';
    if (!s.sections.empty()) {
        const DangerousSection& ws = s.sections[s.weakestStatic];
        const DangerousSection& wf = s.sections[s.weakestFatigue];
        verdict("static", "s_T", ws.check.sT, ws.z, st.allowableStatic, s.staticOk);
        verdict("fatigue", "s", wf.check.fatigue.s, wf.z, st.allowableFatigue, s.fatigueOk);
    }
    out += ",\"points\":[";
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const PointValues p = pointValues(r, pts[k]);
        out += k ? ",\n{\"i\":" : "\n{\"i\":";
        out += std::to_string(pts[k]);
        member(out, "z", p.z);
        member(out, "T", p.t);
        member(out, "N", p.n);
        member(out, "Qx", p.qx);
        member(out, "Qy", p.qy);
        member(out, "sigma_b", p.check->sigmaB);
        member(out, "tau", p.check->tau);
        member(out, "sigma_N", p.check->sigmaN);
        member(out, "sigma_eq", p.check->sigmaEq);
        member(out, "s_T", p.check->sT);
        member(out, "s", p.check->s);
        out += '}';
    }
    out += "]}";
}

void appendStrengthCsvHeader(std::string& out) {
    out += ",T,N,Qx,Qy,sigma_b,tau,sigma_N,sigma_eq,s_T,s";
}

void appendStrengthCsvCells(std::string& out, const StrengthResults& r, std::int64_t i) {
    const PointValues p = pointValues(r, i);
    for (const double v : {p.t, p.n, p.qx, p.qy, p.check->sigmaB, p.check->tau, p.check->sigmaN,
                           p.check->sigmaEq, p.check->sT, p.check->s}) {
        out += ',';
        appendNumber(out, v, "");
    }
}

void appendStrengthText(std::string& out, const StrengthResults& r,
                        const std::vector<std::int64_t>& pts, char sep) {
    const auto g = [sep](double v, int digits = 4) {
        return std::isfinite(v) ? formatGeneral(v, digits, sep) : std::string("-");
    };
    const auto cell = [](const std::string& s, std::size_t w) {
        std::size_t n = 0;
        for (const char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        return std::string(n < w ? w - n : 0, ' ') + s;
    };
    const ShaftStrength& s = r.strength;
    const GradeStrength& gr = r.grade;
    const StrengthSettings& st = r.settings;
    const std::string mm = text(Msg::UnitMillimetre), sigmaB = text(Msg::CliSigmaBending),
                      sigmaEq = text(Msg::CliSigmaEquivalent);
    out +=
        "\n" + text(Msg::CliStrengthHeading) + "\n  " +
        text(Msg::CliStrengthGrade, {g(gr.sigmaV), g(gr.sigmaT), g(gr.sigmaM1), g(gr.tauM1),
                                     g(gr.psiSigma), g(gr.psiTau)}) +
        "\n  " +
        text(Msg::CliStrengthSettings,
             {g(st.kp), g(st.allowableStatic), g(st.allowableFatigue),
              text(st.equivalent == EquivalentStress::Tresca ? Msg::CliByTresca : Msg::CliByMises),
              text(st.torsion == TorsionCycle::Reversed ? Msg::CliTorsionReversed
                                                        : Msg::CliTorsionPulsating),
              st.kf > 0 ? "KF = " + g(st.kf) : text(Msg::CliRoughness, {g(st.rz)}), g(st.kv)}) +
        "\n\n" + text(Msg::CliSectionsHeading) + "\n";
    out += cell("z, " + mm, 8) + cell(sigmaB, 9) + cell("τ", 9) + cell("σN", 9) + cell(sigmaEq, 9) +
           cell(text(Msg::CliSigmaEquivalentPeak), 10) + cell("sT", 8) + cell("sσ", 8) +
           cell("sτ", 8) + cell("s", 8) + "  " + text(Msg::CliVerdictAndWhat) + "\n";
    for (const DangerousSection& d : s.sections) {
        const SectionCheck& c = d.check;
        out += cell(g(static_cast<double>(d.z), 6), 8) + cell(g(c.nominal.sigmaB), 9) +
               cell(g(c.nominal.tau), 9) + cell(g(c.nominal.sigmaN), 9) +
               cell(g(c.nominal.sigmaEq), 9) + cell(g(c.peak.sigmaEq), 10) + cell(g(c.sT, 3), 8) +
               cell(g(c.fatigue.sSigma, 3), 8) + cell(g(c.fatigue.sTau, 3), 8) +
               cell(g(c.fatigue.s, 3), 8) + "  " + strengthVerdict(c).text() + "; " +
               joined(d.what) + "\n";
    }
    if (!s.sections.empty()) {
        const DangerousSection& ws = s.sections[s.weakestStatic];
        const DangerousSection& wf = s.sections[s.weakestFatigue];
        out += "\n" +
               text(Msg::CliWeakestStatic,
                    {g(ws.check.sT, 3), g(static_cast<double>(ws.z), 6), g(st.allowableStatic),
                     text(s.staticOk ? Msg::VerdictOk : Msg::StrengthVerdictStatic)}) +
               "\n";
        out +=
            text(Msg::CliWeakestFatigue,
                 {g(wf.check.fatigue.s, 3), g(static_cast<double>(wf.z), 6), g(st.allowableFatigue),
                  text(s.fatigueOk ? Msg::VerdictOk : Msg::StrengthVerdictFatigue)}) +
            "\n";
    }
    out += "\n" + text(Msg::CliSectionFactorsHeading) + "\n";
    for (const DangerousSection& d : s.sections) {
        const SectionCheck& c = d.check;
        out += "  " +
               text(Msg::CliSectionAt,
                    {g(static_cast<double>(d.z), 6), d.leftSide ? text(Msg::CliLeftSide) : "",
                     g(d.section.d),
                     d.section.d0 > 0 ? text(Msg::CliBoreDiameter, {g(d.section.d0)}) : ""}) +
               ": ασ = " + g(c.factors.alphaSigma) + ", ατ = " + g(c.factors.alphaTau) +
               ", Kσ/Kdσ = " + g(c.factors.kSigmaOverKd) + ", Kτ/Kdτ = " + g(c.factors.kTauOverKd) +
               ", KFσ = " + g(c.kfSigma) + ", KFτ = " + g(c.kfTau) +
               ", KσD = " + g(c.endurance.kSigmaD) + ", KτD = " + g(c.endurance.kTauD) + "; " +
               text(c.factors.source) + "\n";
    }
    if (pts.empty()) return;
    const std::string newton = text(Msg::UnitNewton);
    out += "\n" + text(Msg::CliStrengthAtPoints) + "\n" + cell("z, " + mm, 10) +
           cell("T, " + text(Msg::UnitNewtonMillimetre), 13) + cell("N, " + newton, 10) +
           cell("Qx, " + newton, 10) + cell("Qy, " + newton, 10) + cell(sigmaB, 10) +
           cell("τ", 10) + cell(sigmaEq, 10) + cell("sT", 9) + cell("s", 9) + "\n";
    for (const std::int64_t i : pts) {
        const PointValues p = pointValues(r, i);
        out += cell(g(p.z, 6), 10) + cell(g(p.t, 6), 13) + cell(g(p.n, 6), 10) +
               cell(g(p.qx, 6), 10) + cell(g(p.qy, 6), 10) + cell(g(p.check->sigmaB), 10) +
               cell(g(p.check->tau), 10) + cell(g(p.check->sigmaEq), 10) +
               cell(g(p.check->sT, 3), 9) + cell(g(p.check->s, 3), 9) + "\n";
    }
}

std::string strengthUsage() {
    if (textLanguage() == Language::English) return strengthUsageEnglish();
    return R"(Проверка прочности (ГОСТ 25.504-82):
  --strength            проверка прочности вала: крутящие моменты, осевые силы и концентраторы
                        напряжений описания вала (.json), статическая прочность
                        sT = σт / (Kп·σэкв) и сопротивление усталости
                        s = sσ·sτ / √(sσ² + sτ²) в опасных сечениях: у каждого уступа, каждого
                        концентратора, под каждой нагрузкой и в точках наибольших σи и σэкв и
                        наименьшего s. Каждый параметр ниже тоже включает проверку.
                        json - "strength": {"grade": {"sigma_b", "sigma_t", "sigma_-1",
                          "tau_-1", "psi_sigma", "psi_tau"}, "settings": {"overload",
                          "allowable_static", "allowable_fatigue", "equivalent", "torsion",
                          "roughness", "surface_factor", "hardening"}, "sections": [{"z",
                          "what", "side", "d", "d0", "Mx", "My", "T", "N", "sigma_b", "tau",
                          "sigma_N", "sigma_eq", "peak": {"sigma_b", "tau", "sigma_N",
                          "sigma_eq"}, "s_T", "s_sigma", "s_tau", "s", "static_ok",
                          "fatigue_ok", "verdict", "factors": {"concentrator", "alpha_sigma",
                          "alpha_tau", "alpha_N", "K_sigma_over_Kd", "K_tau_over_Kd",
                          "KF_sigma", "KF_tau", "KV", "KA", "K_sigma_D", "K_tau_D", "source"}}],
                          "static": {"s_T", "z", "allowable", "ok"}, "fatigue": {"s", "z",
                          "allowable", "ok"}, "points": [{"i", "z", "T", "N", "Qx", "Qy",
                          "sigma_b", "tau", "sigma_N", "sigma_eq", "s_T", "s"}]};
                          напряжения номинальные, peak - с концентрацией (α); what - что в
                          сечении, side - сторона сечения (left - слева от z); verdict -
                          "в норме", "мал запас sT", "мал запас s" или "малы запасы sT и s";
                          бесконечный запас (нет напряжений) - null;
                        csv - столбцы T, N, Qx, Qy, sigma_b, tau, sigma_N, sigma_eq, s_T, s в
                          точках (бесконечный запас - пустая ячейка);
                        text - данные, таблица опасных сечений, выводы и коэффициенты.
                        Единицы: мм, Н, Н·мм, Н/мм².
  --overload KП         коэффициент перегрузки Kп, отношение пикового момента к номинальному
                        (по умолчанию 1)
  --allowable-static ST допускаемый запас статической прочности [sT] (по умолчанию 1.5)
  --allowable-fatigue S допускаемый запас сопротивления усталости [s] (по умолчанию 1.5)
  --equivalent mises|tresca
                        эквивалентное напряжение: по Мизесу √(σ² + 3τ²) (по умолчанию) или
                        по Треска √(σ² + 4τ²)
  --torsion pulsating|reversed
                        цикл кручения: пульсирующий (по умолчанию) или симметричный; изгиб -
                        симметричный цикл, σN = N/A - среднее напряжение
  --roughness RZ        шероховатость поверхности Rz, мкм (от 1 до 200, по умолчанию 6.3 -
                        тонкая обточка): коэффициент KF по формуле (29) стандарта
  --surface-factor KF   коэффициент KF (от 0 до 1) вместо шероховатости
  --hardening KV        коэффициент упрочнения KV (по умолчанию 1)
  --strength-data КЛЮЧ=ЗНАЧЕНИЕ,...
                        данные прочности марки, Н/мм²: sigma_b (σв), sigma_t (σт), sigma_-1
                        (σ-1), tau_-1 (τ-1), psi_sigma (ψσ), psi_tau (ψτ); заменяют данные
                        таблицы материалов, а с --modulus нужны все
  --poisson NU          коэффициент Пуассона для модуля сдвига G = E/(2(1 + ν)) прогибов со
                        сдвигом (по умолчанию - поле Poisson марки таблицы, иначе 0.3)
)";
}

}  // namespace kordel
