// The English text of kordeld-calc --help, line for line the Russian one of CalcOptions.cpp and
// ExactOutput.cpp: the same options, keys and exit codes in the same order.
#include "cli/CalcOptions.h"
#include "cli/ExactOutput.h"
#include "cli/StrengthOutput.h"

namespace kordel {

std::string calcUsageEnglish() {
    return R"(Usage:
  kordeld-calc [options] FILE... (FILE.val, FILE.json or - for the standard input)
  kordeld-calc --sample N [options]
  kordeld-calc --write-sample N FILE.val|FILE.json
  kordeld-calc --convert FROM TO

Calculates the bending moments, slopes and deflections of a stepped shaft and the support
reactions. Numbers in the options are written with a point (0.001) and rounded to the six-byte
real, as the program's values are (up to 1.7e38 in magnitude). Each option is given at most once;
--resultants, --exact, --summary, --critical-speed, --help and --version take no value.

A shaft on two rigid supports with concentrated forces and moments is calculated stepwise, as in
the program. A shaft with intermediate or elastic supports, distributed loads, masses or its
self-weight (which only a .json description holds) is solved exactly: at the scheme points the
exact solution (the moment under a distributed load its exact curve), without a step error;
supports A and B are the first two supports of the list (A the one with the smaller Z), the
reactions of the intermediate supports are in "extra_reactions". The weight of the masses and the
shaft's self-weight act in the vertical plane downwards (against X), g = 9.81 m/s².

Shaft:
  FILE...               shaft files: .val - the program's file, .json - a shaft description in
                        text; - reads the shaft from the standard input (its format by its
                        first bytes). Only regular files are read (no folders, pipes or
                        devices): a .val file up to 440000000 bytes, a .json description up to
                        1300000000 bytes
  --sample N            sample shaft N (1, 2; any other N - sample shaft 3)
  --write-sample N FILE write sample shaft N to a shaft file (.json - as a description) and stop
  --convert FROM TO     rewrite the shaft of file FROM as file TO, the format of TO by its
                        extension (.json - a shaft description, otherwise a .val file); FROM may
                        be - (the standard input)
                        FILE and TO may be - : the shaft description on the standard output

Calculation:
  --step H              integration step, mm (default 1; any positive value)
  --modulus E           modulus of elasticity, N/mm² (greater than zero)
  --materials FILE.dbf  materials table (default material.dbf of the current folder, otherwise
                        the user's copy, as the program finds it)
  --grade GRADE         steel grade of the table (default the table's first grade)
                        Without --modulus the modulus comes from the materials table.
                        The density (for the shaft's self-weight, its mass in the critical
                        speed) comes from the grade's strength data (the table's field Density)
                        where it has them, otherwise 7850 kg/m³ (steel); with --modulus
                        7850 kg/m³.

Output:
  --resultants          reactions as resultants with their angle (default projections)
  --decimal ,|.         decimal separator of the reaction texts and of the text output: comma
                        or point (default the separator of the user's locale)
  --points all|Z1,Z2,…  scheme points to write: all, or those nearest to the positions Z, mm,
                        apart by commas or semicolons (positions outside the scheme are
                        skipped; default none)
  --format text|json|csv
                        output format (default text):
                        text - for a person: length, step, modulus, reaction texts (and those
                          of the intermediate supports) and a table of the points, deflections
                          in µm;
                        json - {"step", "modulus", "length", "points_count",
                          "reactions": {"Rax", "Rbx", "Ray", "Rby"}, "extra_reactions": [{"Z",
                          "Rx", "Ry"}] (only for a shaft with intermediate supports, in the order
                          of their list), "status": [the texts of panels 0-3], "points": [{"i",
                          "z", "Mx", "TetaX", "FiX", "My", "TetaY", "FiY", "Inertia"}]};
                        csv - a header line i,z,Mx,TetaX,FiX,My,TetaY,FiY,Inertia and a line per
                          point.
                        In json and csv the numbers are the exact stored values with a point,
                        the shortest forms that read back as the same double: mm, N, N·mm,
                        N/mm², rad, mm⁴; deflections FiX, FiY in mm; i - the number of the
                        scheme point, z = i × step.
  --language ru|en      language of the messages, the help and the text output: Russian
                        (default) or English
  --help                this help
  --version             the program's version

)" + exactUsageEnglish() +
           "\n" + strengthUsageEnglish() + R"(
Signs and planes:
  X - the transverse axis of the vertical plane (upwards), Y - of the horizontal one, z - the
  shaft's axis from the left end of the first segment; the letter X or Y in the name of a
  quantity is its plane (Mx, TetaX, FiX, Rax).

        X ^            F < 0 (downwards)
          |                 |
          |   M > 0 (counter v
          |   clockwise)
       ---+---A=====================B---> z
          |    \ Teta A < 0        / Teta B > 0
          |     `---- Fi < 0 ----'
          |   Mx < 0 in a span under a downward load

  A positive force acts along X (Y) and gives a positive deflection; a positive concentrated
  moment turns counter-clockwise (from z towards X); the slopes TetaX, TetaY are the signed
  gradient dFi/dz of the deflection line. The bending moment Mx, My is the textbook's moment
  with the opposite sign: a textbook takes the sagging moment as positive, here under a force F
  in a span l (distances a and b to the supports) Mx = F·a·b/l, negative for a downward force.
  A worked example with the textbook's formulas is in validation.md of the program's documents
  (share/doc/kordeld).

Several files:
  Each file is calculated on its own with the same options; an error in one file does not stop
  the others. json writes one object a line (JSON Lines) with the key "file" first, csv the
  column file first, text a heading "File: NAME" before each shaft. Error messages read
  "kordeld-calc: FILE: reason"; the exit code is the largest of the files' codes.
  --jobs N              calculate up to N files at once (default as many as the processor has
                        cores); output and messages in the order of the files, the same as
                        when they are calculated one by one. With --jobs 1 each shaft's output
                        is written at once, without being held in memory.

Exit codes:
  0  calculated
  1  a shaft file or the materials table was not read or not written (the standard input or
     output included; a file there was not enough memory to read)
  2  wrong options (one line of message and a pointer to --help)
  3  calculation refused or impossible: the reasons on the standard error, one a line
  4  not enough memory for the calculation or the output (a coarser step, fewer scheme points)
  5  internal error of the program
  Each message is one line; control characters in it are written as \xHH.
)";
}

std::string exactUsageEnglish() {
    return R"(Exact solution and summary:
  --exact               the exact solution of the same shaft in the theory of bending without
                        shear (Euler - Bernoulli, as the stepwise calculation: the loads in their
                        places, the moment exact between the loads, the curvature M/(E·I)
                        integrated exactly) at the same points as the results, and the step
                        error:
                        json - "exact": {"points": [{"i", "z", "Mx", "TetaX", "FiX", "My", "TetaY",
                          "FiY"}], "step_error": {"Mx", "TetaX", "FiX", "My", "TetaY", "FiY"}};
                          step_error - the largest |stepwise - exact| over the scheme points,
                          divided by the largest |exact| (null where the exact value is zero
                          everywhere);
                        csv - columns exact_Mx, exact_TetaX, exact_FiX, exact_My, exact_TetaY,
                          exact_FiY; text - the table of the exact solution and "Step error".
                        A shaft solved exactly (intermediate or elastic supports, distributed
                        loads, masses, self-weight) has no step error: "step_error": null.
  --summary             summary of results: json - "summary": {"X": {...}, "Y": {...},
                          "total": {...}, "shear": {...}} (total - the vector sum of the
                          planes), in each "max_deflection", "max_moment" (not in total),
                          "slope_A", "slope_B" - {"z", "value", "exact", "with_shear"} (value -
                          stepwise at the point Round(z / step), exact - exact at z without
                          shear, with_shear - exact at z with Timoshenko's shear deformation,
                          Cowper's shear coefficient, G = E/(2(1 + ν)); the slope is the gradient
                          of the deflection line), and "at_forces": [{"force", "deflection",
                          "slope"}] for every force in the order of the list; "shear":
                          {"poisson", "max_span_deflection"} - ν and the maximum deflection in
                          the span with shear where it is largest with shear. The share of the
                          shear is (with_shear - exact) / with_shear.
  --limits LIMITS       stiffness check (implies --summary): LIMITS - default or, apart by
                        commas, span=SHARE (maximum deflection in the span, a share of the span,
                        0.0002), force=MM (deflection under a force, 0.03), A=KIND and B=KIND
                        (slope at the support: ball 0.005, roller 0.0025, tapered 0.0016, self
                        0.05 rad or a value of your own in rad; default ball),
                        judge=bending|shear (the values without shear are checked, the default,
                        or those with shear). json - "summary": {..., "checks": [{"name",
                        "unit", "z", "exact", "stepwise", "with_shear", "judged", "allowable",
                        "margin", "verdict"}]}, judged - "bending" or "shear", margin =
                        allowable / |the value checked|, verdict - "within limits" or
                        "exceeded". Units: mm, rad, N·mm.
  --critical-speed      the first critical speed (bending vibration) of the shaft with its
                        supports, masses and own mass at the grade's density: Rayleigh's
                        estimate from the static deflection line under the weights (from
                        above) and Dunkerley's estimate (from below), rpm; the shaft's loads
                        do not enter it. json - "critical_speed": {"rayleigh_rpm",
                        "dunkerley_rpm"}; text - the line "Critical speed"; not written in csv.
)";
}

std::string strengthUsageEnglish() {
    return R"(Strength check (GOST 25.504-82):
  --strength            the shaft's strength check: the torques, axial forces and stress
                        concentrators of the shaft description (.json), the static strength
                        sT = σy / (Kp·σeq) and the fatigue resistance
                        s = sσ·sτ / √(sσ² + sτ²) in the dangerous sections: at every shoulder,
                        every concentrator, under every load and at the points of the largest σb
                        and σeq and of the smallest s. Each option below implies the check too.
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
                          nominal stresses, peak - with the concentration (α); what - what is in
                          the section, side - the side of the section (left - left of z);
                          verdict - "within limits", "sT too low", "s too low" or "sT and s too
                          low"; an infinite safety factor (no stresses) - null;
                        csv - columns T, N, Qx, Qy, sigma_b, tau, sigma_N, sigma_eq, s_T, s at
                          the points (an infinite safety factor - an empty cell);
                        text - the data, the table of the dangerous sections, the verdicts and
                          the factors.
                        Units: mm, N, N·mm, N/mm².
  --overload KP         overload factor Kp, the ratio of the peak moment to the nominal one
                        (default 1)
  --allowable-static ST allowable safety factor of the static strength [sT] (default 1.5)
  --allowable-fatigue S allowable safety factor of the fatigue resistance [s] (default 1.5)
  --equivalent mises|tresca
                        equivalent stress: by von Mises √(σ² + 3τ²) (default) or by Tresca
                        √(σ² + 4τ²)
  --torsion pulsating|reversed
                        torsion cycle: pulsating (default) or fully reversed; bending is a fully
                        reversed cycle, σN = N/A the mean stress
  --roughness RZ        surface roughness Rz, µm (from 1 to 200, default 6.3 - fine turning):
                        the factor KF by formula (29) of the standard
  --surface-factor KF   the factor KF (from 0 to 1) instead of the roughness
  --hardening KV        surface hardening factor KV (default 1)
  --strength-data KEY=VALUE,...
                        the grade's strength data, N/mm²: sigma_b (ultimate strength σu),
                        sigma_t (yield strength σy), sigma_-1 (σ-1), tau_-1 (τ-1), psi_sigma
                        (ψσ), psi_tau (ψτ); they replace the materials table's data, and with
                        --modulus all of them are needed
  --poisson NU          Poisson's ratio for the shear modulus G = E/(2(1 + ν)) of the
                        deflections with shear (default the grade's field Poisson of the table,
                        otherwise 0.3)
)";
}

}  // namespace kordel
