// The validation page's sections on the beam engine beyond two rigid supports and point loads:
// continuous beams against the three-moment equation, elastic supports at their limits, a stepped
// shaft on three supports against an independent finite-element solution, the calculation of such
// a shaft against both, the shear deformation and the critical speed against printed textbook
// examples.
#include "tools/mkvalidation/BeamSections.h"

#include "model/Numbers.h"
#include "solver/BeamSolver.h"
#include "solver/Calculation.h"
#include "solver/CriticalSpeed.h"
#include "solver/ExactSolver.h"
#include "tests/support/BeamReference.h"
#include "tests/support/BeamShafts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kordel {

namespace {

constexpr long double kE = 2.1e5L;
constexpr long double kPi = std::numbers::pi_v<long double>;

std::string g(long double v, int digits) { return formatGeneral(v, digits, '.'); }

// A relative difference: the next power of ten at or above it, no finer than 1E-13, so that the
// page does not depend on the last bits of a build's rounding; from 1E-6 up, three digits.
std::string difference(long double e) {
    if (e >= 1e-6L) return g(e, 3);
    if (e < 1e-13L) return "1E-13";
    return "1E" + std::to_string(static_cast<int>(std::ceil(std::log10(e))));
}

long double relative(long double value, long double expected) {
    return std::fabs(value - expected) / std::fabs(expected);
}

BeamInput cylinderOn(long double length, long double d, const std::vector<long double>& supports) {
    return test::cylinderOn(kE, length, d, supports);
}

BeamInput steppedShaft() { return test::steppedShaft(kE); }

long double fi(const ExactPoint& e, int p) { return p == 0 ? e.FiX : e.FiY; }

std::string row(const std::string& what, const std::string& formula, long double expected,
                long double value) {
    return "| " + what + " | " + formula + " | " + g(expected, 6) + " | " + g(value, 6) + " | " +
           difference(relative(value, expected)) + " |\n";
}

std::string continuousBeams() {
    std::string page =
        "\n## Неразрезной вал: два и три равных пролета под равномерной нагрузкой\n\n"
        "Цилиндр 40 мм, пролеты L = 100 мм, нагрузка w = 2 Н/мм по всей длине вниз, опоры "
        "жесткие.\n"
        "Точное решение (метод сил на точном интегрировании) против уравнения трех моментов. "
        "Момент\n"
        "над средней опорой - со знаком программы (изгибающий момент со знаком \"минус\").\n\n"
        "| Величина | Формула | Ожидается | Точное решение | Разность |\n"
        "|---|---|---:|---:|---:|\n";
    const long double w = 2, l = 100;
    BeamInput two = cylinderOn(2 * l, 40, {0, 2 * l, l});
    two.distributed = {{kPlaneX, 0, 2 * l, -w, -w}};
    const ExactSolution s2 = solveBeam(two);
    page += row("Два пролета: реакция крайней опоры, Н", "3wL/8", 3 * w * l / 8,
                s2.supports()[0].reaction[0]);
    page += row("Два пролета: реакция средней опоры, Н", "5wL/4", 5 * w * l / 4,
                s2.supports()[2].reaction[0]);
    page +=
        row("Два пролета: момент над средней опорой, Н·мм", "wL²/8", w * l * l / 8, s2.at(l).Mx);
    // The largest deflection of a propped cantilever: w L^4 / (185 E I) at 0.4215 L.
    const long double ei = kE * kPi * 40 * 40 * 40 * 40 / 64;
    long double peak = 0;
    for (int i = 0; i <= 20000; ++i) peak = std::max(peak, -s2.at(l * i / 20000).FiX);
    page += "| Два пролета: наибольший прогиб в пролете, мкм | wL⁴/(185 EI), округлено | " +
            g(w * l * l * l * l / (185 * ei) * 1000, 3) + " | " + g(peak * 1000, 6) + " | - |\n";
    BeamInput three = cylinderOn(3 * l, 40, {0, 3 * l, l, 2 * l});
    three.distributed = {{kPlaneX, 0, 3 * l, -w, -w}};
    const ExactSolution s3 = solveBeam(three);
    page += row("Три пролета: реакция крайней опоры, Н", "0.4wL", 0.4L * w * l,
                s3.supports()[0].reaction[0]);
    page += row("Три пролета: реакция средней опоры, Н", "1.1wL", 1.1L * w * l,
                s3.supports()[2].reaction[0]);
    page +=
        row("Три пролета: момент над средней опорой, Н·мм", "wL²/10", w * l * l / 10, s3.at(l).Mx);

    page +=
        "\n## Третья опора под консолью\n\n"
        "Цилиндр 30 мм на опорах 0, 120 и 200 мм (пролеты l1 = 120, l2 = 80 мм), сила P = 900 Н "
        "вниз\n"
        "при a = 50 мм. Уравнение трех моментов: M_B = -P a (l1² - a²) / (2 l1 (l1 + l2)) "
        "(изгибающий),\n"
        "R_C = M_B / l2 (третья опора тянет вниз), R_A = (M_B + P (l1 - a)) / l1, R_B = P - R_A - "
        "R_C.\n\n"
        "| Величина | Формула | Ожидается | Точное решение | Разность |\n"
        "|---|---|---:|---:|---:|\n";
    const long double l1 = 120, l2 = 80, a = 50, p = 900;
    BeamInput prop = cylinderOn(l1 + l2, 30, {0, l1, l1 + l2});
    prop.forces = {{kPlaneX, a, -p}};
    const ExactSolution sp = solveBeam(prop);
    const long double mb = -p * a * (l1 * l1 - a * a) / (2 * l1 * (l1 + l2));
    const long double rc = mb / l2, ra = (mb + p * (l1 - a)) / l1, rb = p - ra - rc;
    page += row("Реакция опоры A, Н", "R_A", ra, sp.supports()[0].reaction[0]);
    page += row("Реакция опоры B, Н", "R_B", rb, sp.supports()[1].reaction[0]);
    page += row("Реакция третьей опоры, Н", "R_C", rc, sp.supports()[2].reaction[0]);
    page += row("Момент над опорой B, Н·мм", "-M_B", -mb, sp.at(l1).Mx);
    return page;
}

std::string stiffnessLimits() {
    std::string page =
        "\n## Упругая опора: от отсутствия опоры до жесткой\n\n"
        "Ступенчатый вал сравнения с методом конечных элементов (ниже) с третьей опорой при 225 "
        "мм\n"
        "жесткостью k. Наибольшая разность прогибов обеих плоскостей в 251 точке через 1 мм, "
        "деленная\n"
        "на наибольший прогиб вала без третьей опоры (слева) и на наибольший прогиб вала с "
        "жесткой\n"
        "третьей опорой (справа). Податливость вала в месте опоры около 2E-6 мм/Н: упругая опора "
        "не\n"
        "заметна, пока 1/k много больше, и неотличима от жесткой, когда 1/k много меньше.\n\n"
        "| k, Н/мм | Отличие от вала без опоры | Отличие от жесткой опоры |\n"
        "|---:|---:|---:|\n";
    const BeamInput two = steppedShaft();
    BeamInput three = two;
    three.supports.push_back({225, std::nullopt});
    const ExactSolution none = solveBeam(two), rigid = solveBeam(three);
    const auto differs = [](const ExactSolution& x, const ExactSolution& y) {
        long double worst = 0, top = 0;
        for (int i = 0; i <= 250; ++i) {
            for (int p = 0; p < 2; ++p) {
                worst = std::max(worst, std::fabs(fi(x.at(i), p) - fi(y.at(i), p)));
                top = std::max(top, std::fabs(fi(y.at(i), p)));
            }
        }
        return worst / top;
    };
    for (long double k = 1e-6L; k < 2e15L; k *= 1e3L) {
        three.supports[2].stiffness = k;
        const ExactSolution s = solveBeam(three);
        page += "| " + g(k, 3) + " | " + difference(differs(s, none)) + " | " +
                difference(differs(s, rigid)) + " |\n";
    }
    return page;
}

std::string finiteElements() {
    std::string page =
        "\n## Ступенчатый вал на трех опорах против метода конечных элементов\n\n"
        "Вал 250 мм: конусы 20-40 и 40-20 мм по краям, цилиндры 40, 70, 40 мм, коническое и "
        "цилиндрическое\n"
        "отверстия; силы, моменты и линейные распределенные нагрузки в обеих плоскостях, "
        "собственный вес\n"
        "(7850 кг/м³) и две массы; опоры A 75 мм (k = 8E4 Н/мм), B 175 мм (k = 3E5 Н/мм) и "
        "третья 20 мм\n"
        "(k = 1E5 Н/мм). Сравнение - независимая программа конечных элементов тестов\n"
        "(tests/support/BeamReference.h): кубические элементы Эрмита с точно проинтегрированной "
        "жесткостью\n"
        "E·I(z), согласованные узловые нагрузки, опоры-пружины, ленточное разложение Холецкого. "
        "Разность\n"
        "в узлах, деленная на наибольший прогиб (реакции - на наибольшую реакцию); ее дает "
        "погрешность\n"
        "конечных элементов, убывающая как четвертая степень длины элемента, пока не упрется в "
        "обусловленность\n"
        "их системы.\n\n"
        "| Элемент, мм | Узлов | FiX | FiY | Реакции |\n"
        "|---:|---:|---:|---:|---:|\n";
    BeamInput in = steppedShaft();
    in.supports = {{75, 8e4L}, {175, 3e5L}, {20, 1e5L}};
    const ExactSolution s = solveBeam(in);
    for (long double h : {4.0L, 2.0L, 1.0L, 0.5L}) {
        const test::BeamReference ref(in, h);
        std::string cells;
        long double worstR = 0, topR = 0;
        for (int p = 0; p < 2; ++p) {
            long double worst = 0, top = 0;
            for (long double z : ref.nodes()) {
                worst = std::max(worst, std::fabs(fi(s.at(z), p) - ref.deflection(p, z)));
                top = std::max(top, std::fabs(ref.deflection(p, z)));
            }
            cells += " | " + difference(worst / top);
            for (std::size_t i = 0; i < in.supports.size(); ++i) {
                worstR =
                    std::max(worstR, std::fabs(s.supports()[i].reaction[p] - ref.reaction(p, i)));
                topR = std::max(topR, std::fabs(ref.reaction(p, i)));
            }
        }
        page += "| " + g(h, 3) + " | " + std::to_string(ref.nodes().size()) + cells + " | " +
                difference(worstR / topR) + " |\n";
    }
    return page;
}

// The calculation of a shaft on three supports, as the user enters it: its points are the exact
// solution stored as six-byte reals, which the finite elements confirm at their nodes.
std::string calculationOnThreeSupports() {
    std::string page =
        "\n## Расчет вала на трех опорах: точки схемы, точное решение и конечные элементы\n\n"
        "Демовал 3 с третьей опорой при 225 мм (k = 1E5 Н/мм), упругой опорой B (k = 3E5 Н/мм),\n"
        "распределенной нагрузкой от -8 до -4 Н/мм на 30-160 мм в вертикальной плоскости, массой\n"
        "4.5 кг при 60 мм и собственным весом (7850 кг/м³), рассчитанный программой (функция\n"
        "calculate, как по кнопке \"Расчет\"). Такой вал решается точно, и точки схемы хранят\n"
        "точное решение: их разность с ним, деленная на наибольшее значение величины, - лишь\n"
        "округление до шестибайтового вещественного (\"Схема - точно\", наибольшая по Mx, TetaX,\n"
        "FiX, My, TetaY, FiY). Те же точки против конечных элементов с шагом 0.5 мм в их общих\n"
        "узлах (прогибы FiX, FiY - на наибольший прогиб; реакции всех трех опор - на наибольшую\n"
        "реакцию).\n\n"
        "| Шаг, мм | Точек | Схема - точно | Схема - МКЭ, FiX | Схема - МКЭ, FiY | Реакции - МКЭ "
        "|\n"
        "|---:|---:|---:|---:|---:|---:|\n";
    Shaft shaft = sampleShaft(3);
    shaft.extraSupports.append({Real48(225), Real48(1e5L), 1});
    shaft.supportStiffness = {0, 1, Real48(), Real48(3e5L)};
    shaft.distributedLoads.append({kVertical, Real48(30), Real48(130), Real48(-8), Real48(-4)});
    shaft.masses.append({Real48(60), Real48(4.5L)});
    shaft.selfWeight = true;
    const CalcSettings atFine{1.0L, kE};
    const BeamInput in = beamInput(shaft, atFine);
    const ExactSolution exact = solveBeam(in);
    const test::BeamReference ref(in, 0.5L);
    for (long double step : {1.0L, 0.1L, 0.01L, 0.001L}) {
        const CalcSettings settings{step, kE};
        const CalcOutcome outcome = calculate(shaft, settings);
        if (!outcome.solved) return page + "(не рассчитан)\n";
        const Results& r = *outcome.results;
        const Tshem& shem = r.Shem;
        // Six quantities of the points against the exact solution.
        long double worst[6] = {}, top[6] = {};
        for (std::int64_t i = 0; i < shem.count(); ++i) {
            const TshemPoint& p = shem[static_cast<std::size_t>(i)];
            const ExactPoint e = exact.at(static_cast<long double>(i) * shem.step);
            const long double points[6] = {p.Mx, p.TetaX, p.FiX, p.My, p.TetaY, p.FiY};
            const long double exacts[6] = {e.Mx, e.TetaX, e.FiX, e.My, e.TetaY, e.FiY};
            for (int k = 0; k < 6; ++k) {
                worst[k] = std::max(worst[k], std::fabs(points[k] - exacts[k]));
                top[k] = std::max(top[k], std::fabs(exacts[k]));
            }
        }
        long double toExact = 0;
        for (int k = 0; k < 6; ++k) toExact = std::max(toExact, worst[k] / top[k]);
        // The points that are nodes of the finite elements.
        std::string cells;
        for (int plane = 0; plane < 2; ++plane) {
            long double w = 0, t = 0;
            for (long double z : ref.nodes()) {
                const long double i = std::round(z / shem.step);
                if (std::fabs(i * shem.step - z) > 1e-9L || i >= shem.count()) continue;
                const TshemPoint& p = shem[static_cast<std::size_t>(i)];
                const long double value = plane == 0 ? p.FiX : p.FiY;
                w = std::max(w, std::fabs(value - ref.deflection(plane, z)));
                t = std::max(t, std::fabs(ref.deflection(plane, z)));
            }
            cells += " | " + difference(w / t);
        }
        const long double reactions[2][3] = {
            {r.React.Rax.Value, r.React.Rbx.Value, r.extraReactions.at(0).Rx},
            {r.React.Ray.Value, r.React.Rby.Value, r.extraReactions.at(0).Ry}};
        long double worstR = 0, topR = 0;
        for (int plane = 0; plane < 2; ++plane) {
            for (std::size_t k = 0; k < 3; ++k) {
                worstR = std::max(worstR, std::fabs(reactions[plane][k] - ref.reaction(plane, k)));
                topR = std::max(topR, std::fabs(ref.reaction(plane, k)));
            }
        }
        page += "| " + g(step, 3) + " | " + std::to_string(shem.count()) + " | " +
                difference(toExact) + cells + " | " + difference(worstR / topR) + " |\n";
    }
    return page;
}

std::string shear() {
    std::string page =
        "\n## Деформация сдвига (Тимошенко)\n\n"
        "Сила P = 500 Н в середине пролета l = 160 мм цилиндра 40 мм (и того же цилиндра с "
        "отверстием\n"
        "24 мм), E = 2.1E5 Н/мм², ν = 0.3, G = E / (2 (1 + ν)). Прогиб изгиба P l³ / (48 E I), "
        "сдвига\n"
        "P l / (4 κ G A), κ - коэффициент сдвига Коупера для сплошного и полого круга (Cowper G. "
        "R.\n"
        "The Shear Coefficient in Timoshenko's Beam Theory. J. Appl. Mech., 1966, т. 33, с. "
        "335-340):\n"
        "κ = 6 (1 + ν) (1 + m²)² / ((7 + 6ν) (1 + m²)² + (20 + 12ν) m²), m = d/D.\n\n"
        "| Сечение | κ | Изгиб, мкм | Сдвиг, мкм | Формула, мкм | Точное решение со сдвигом, мкм | "
        "Доля сдвига | Разность |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|\n";
    const long double l = 160, p = 500, nu = 0.3L, gm = kE / (2 * (1 + nu));
    for (const long double bore : {0.0L, 24.0L}) {
        BeamInput in = cylinderOn(200, 40, {20, 180});
        if (bore > 0) in.bores = {{0, 200, bore, bore}};
        in.forces = {{kPlaneX, 100, -p}};
        const ExactSolution s = solveBeam(in, BeamTheory::WithShear);
        const long double i = kPi * (40 * 40 * 40 * 40 - bore * bore * bore * bore) / 64;
        const long double area = kPi * (40 * 40 - bore * bore) / 4;
        const long double kappa = cowperKappa(nu, bore * bore / (40 * 40));
        const long double fb = p * l * l * l / (48 * kE * i), fs = p * l / (4 * kappa * gm * area);
        const long double exact = -s.at(100).FiX;
        page += std::string("| ") + (bore > 0 ? "полое 40/24" : "сплошное 40") + " | " +
                g(kappa, 4) + " | " + g(fb * 1000, 4) + " | " + g(fs * 1000, 4) + " | " +
                g((fb + fs) * 1000, 4) + " | " + g(exact * 1000, 4) + " | " +
                g(fs / (fb + fs) * 100, 3) + " % | " + difference(relative(exact, fb + fs)) +
                " |\n";
    }
    return page;
}

std::string criticalSpeeds() {
    constexpr long double inch = 25.4L, pound = 0.45359237L, psi = 6.894757293168e-3L;
    const long double radS = 2 * kPi / 60;
    std::string page =
        "\n## Критическая частота вращения\n\n"
        "Первая критическая частота изгибных колебаний: оценка Рэлея по статической линии "
        "прогиба под\n"
        "весами (сверху) и оценка Донкерли (снизу); их вилка содержит точное значение.\n\n"
        "Вал с двумя зубчатыми колесами: Budynas R. G., Nisbett J. K. Shigley's Mechanical "
        "Engineering\n"
        "Design, 9-е изд., McGraw-Hill, 2011, пример 7-5, с. 386-387. Стальной вал 1 дюйм, "
        "пролет 31 дюйм,\n"
        "колеса 35 и 55 фунтов при 7 и 20 дюймах, E = 30E6 psi, масса вала не учитывается. В "
        "книге ω\n"
        "Донкерли сложена из ω11 = 231.4 и ω22 = 140.9 рад/с, уже округленных до четырех "
        "знаков.\n\n"
        "| Величина | Напечатано | Программа |\n|---|---:|---:|\n";
    BeamInput two;
    two.modulus = 30e6L * psi;
    two.segments = {{31 * inch, inch, inch}};
    two.supports = {{0, std::nullopt}, {31 * inch, std::nullopt}};
    two.masses = {{7 * inch, 35 * pound}, {20 * inch, 55 * pound}};
    const CriticalSpeed c2 = criticalSpeed(two);
    page += "| Рэлей, рад/с | 124.8 | " + g(c2.rayleighRpm * radS, 5) + " |\n";
    page += "| Рэлей, об/мин | 1192 | " + g(c2.rayleighRpm, 5) + " |\n";
    page += "| Донкерли, рад/с | 120.3 | " + g(c2.dunkerleyRpm * radS, 5) + " |\n";
    page += "| Донкерли, об/мин | 1149 | " + g(c2.dunkerleyRpm, 5) + " |\n";

    page +=
        "\nСтупенчатый вал с маховиком: Ugural A. C. Mechanical Design of Machine Components, "
        "2-е изд.,\n"
        "CRC Press, 2015, пример 9.6. Опоры по концам вала L = 1 м, момент инерции сечения I = "
        "0.3E-6 м⁴\n"
        "по краям и 2I на средней половине, маховик W = 400 Н посередине, E = 200 ГПа, вес вала "
        "не\n"
        "учитывается. Напечатан прогиб под маховиком 3WL³/(256EI) (метод площадей) и частота\n"
        "n = √(g/δ)/(2π); при одной массе на невесомом валу обе оценки точны.\n\n"
        "| Величина | По напечатанной формуле | Программа |\n|---|---:|---:|\n";
    const long double i = 0.3e6L, w = 400, l = 1000, e = 2e5L;
    const auto diameter = [](long double inertia) { return std::pow(64 * inertia / kPi, 0.25L); };
    BeamInput stepped;
    stepped.modulus = e;
    stepped.segments = {{l / 4, diameter(i), diameter(i)},
                        {l / 2, diameter(2 * i), diameter(2 * i)},
                        {l / 4, diameter(i), diameter(i)}};
    stepped.supports = {{0, std::nullopt}, {l, std::nullopt}};
    stepped.masses = {{l / 2, w / kGravity}};
    const ExactSolution ws = solveBeam(stepped);
    const long double delta = 3 * w * l * l * l / (256 * e * i);
    const CriticalSpeed cs = criticalSpeed(stepped);
    page +=
        "| Прогиб под маховиком, мм | " + g(delta, 5) + " | " + g(-ws.at(l / 2).FiX, 5) + " |\n";
    page += "| Рэлей, об/мин | " + g(std::sqrt(kGravity * 1000 / delta) / radS, 5) + " | " +
            g(cs.rayleighRpm, 5) + " |\n";
    page += "| Донкерли, об/мин | " + g(std::sqrt(kGravity * 1000 / delta) / radS, 5) + " | " +
            g(cs.dunkerleyRpm, 5) + " |\n";

    page +=
        "\nСтупенчатый вал сравнения с методом конечных элементов (выше) на трех упругих опорах, "
        "с\n"
        "собственной массой и двумя массами; первая собственная частота изгибных колебаний по "
        "методу\n"
        "конечных элементов с согласованной матрицей масс (обратные итерации) лежит в вилке.\n\n"
        "| Рэлей, об/мин | Конечные элементы, об/мин | Донкерли, об/мин |\n|---:|---:|---:|\n";
    BeamInput own = steppedShaft();
    own.supports = {{75, 8e4L}, {175, 3e5L}, {20, 1e5L}};
    const CriticalSpeed co = criticalSpeed(own);
    page += "| " + g(co.rayleighRpm, 5) + " | " +
            g(test::BeamReference(own, 0.5L).firstCriticalRpm(), 5) + " | " +
            g(co.dunkerleyRpm, 5) + " |\n";
    return page;
}

}  // namespace

std::string beamSections() {
    std::string page = continuousBeams();
    page += stiffnessLimits();
    page += finiteElements();
    page += calculationOnThreeSupports();
    page += shear();
    page += criticalSpeeds();
    return page;
}

}  // namespace kordel
