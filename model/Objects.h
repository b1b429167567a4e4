// The shaft model: element records and lists, the results of the last calculation, the solver's
// working values, and the operations that change them. There is one shaft per thread (below).
#pragma once

#include "model/Errors.h"
#include "model/Numbers.h"
#include "model/Real48.h"
#include "model/RecordList.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kordel {

/// Plane byte of a load: 0 vertical (letter X), anything else horizontal (letter Y).
constexpr std::uint8_t kVertical = 0;
constexpr std::uint8_t kHorizontal = 1;
inline bool isHorizontal(std::uint8_t plane) { return plane != 0; }

/// One segment (cylinder or cone), laid end to end with the others in list order.
struct TcilinderRec {
    std::uint8_t Kind = 0;  // always 0; written to shaft files, read by nothing
    Real48 Z;               // start as entered, mm; places nothing
    Real48 L;               // length, mm
    Real48 D1;              // outer diameter at the left end, mm
    Real48 D2;              // outer diameter at the right end, mm (D1 == D2: cylinder)
};

/// One coaxial bore.
struct TotverRec {
    Real48 Z;   // left end, mm
    Real48 L;   // length, mm
    Real48 D1;  // diameter at the left end, mm
    Real48 D2;  // diameter at the right end, mm
};

/// One concentrated force.
struct TforceRec {
    std::uint8_t Plane = 0;  // 0 vertical, non-zero horizontal
    Real48 Value;            // N, signed
    Real48 Z;                // point of application, mm
    Real48 Arm;              // Z - Za, mm; filled by the reaction sums at each calculation
};

/// One concentrated bending moment; laid out as a force, its Arm slot unused.
struct TmiRec {
    std::uint8_t Plane = 0;
    Real48 Value;  // N·mm, signed
    Real48 Z;      // mm
    Real48 Arm;
};

/// One simple support.
struct ToporRec {
    Real48 Z;  // mm
};

/// One point of the scheme: the cross-section at z = i * Shag.
struct TshemPoint {
    Real48 Mx;              // bending moment, vertical plane, N·mm
    Real48 TetaX;           // slope, vertical plane, rad
    Real48 FiX;             // deflection, vertical plane, mm
    Real48 Inertia = 1.0L;  // axial second moment of area, mm^4 (1.0 where no segment covers)
    Real48 Fx;              // vertical forces lumped here, N
    Real48 My;              // bending moment, horizontal plane, N·mm
    Real48 TetaY;           // slope, horizontal plane, rad
    Real48 FiY;             // deflection, horizontal plane, mm
    Real48 Fy;              // horizontal forces lumped here, N
};

/// Segments. The static operations act on the model variable `Cilinders`: they create it when
/// absent and destroy it when its last element goes, and tell the window through EnableCommands.
class Tcilinders : public TRecordList<TcilinderRec> {
public:
    static void Add(std::uint8_t Kind, Real48 L, Real48 D1, Real48 D2, Real48 Z);
    static void Insert(int position, Real48 L, Real48 D1, Real48 D2);
    static void Delete(int position);
};

/// Bores, on `Otver`.
class totver : public TRecordList<TotverRec> {
public:
    static void Add(Real48 L, Real48 D1, Real48 D2, Real48 Z);
    static void Insert(int position, Real48 L, Real48 D1, Real48 D2, Real48 Z);
    static void Delete(int position);
};

/// Forces, on `Forces`.
class Tforces : public TRecordList<TforceRec> {
public:
    static void Add(std::uint8_t Plane, Real48 Value, Real48 Z);
    static void Insert(std::uint8_t Plane, int position, Real48 Value, Real48 Z);
    static void Delete(int position);
};

/// Moments, on `Mi`.
class Tmi : public TRecordList<TmiRec> {
public:
    static void Add(std::uint8_t Plane, Real48 Value, Real48 Z);
    static void Insert(std::uint8_t Plane, int position, Real48 Value, Real48 Z);
    static void Delete(int position);
};

/// Supports, on `Opor`. No limit on their number is checked here.
class Topor : public TRecordList<ToporRec> {
public:
    static void Add(Real48 Z);
    static void Insert(int position, Real48 Z);
    static void Delete(int position);
};

/// The scheme of one calculation.
class Tshem : public TRecordList<TshemPoint> {
public:
    /// Appends n fresh points (all zero but Inertia 1.0); nothing for n <= 0.
    void CreatePoints(std::int64_t n);

    /// The step `Shag` the points were computed with, mm: point i stands for z = i * step, also
    /// after the user has chosen another step (results keep their step).
    Real48 step;
};

/// The four support reactions, each laid out as a force.
struct treact {
    TforceRec Rax;  // A, vertical: Plane 0, Z = Za, Arm 0
    TforceRec Rbx;  // B, vertical: Plane 0, Z = Zb, Arm = Zb - Za
    TforceRec Ray;  // A, horizontal: Plane 1
    TforceRec Rby;  // B, horizontal: Plane 1
};

// ---- The model variables. Absent lists are null; a list exists only while it holds elements.
// Each thread has a model of its own: the window's thread holds the user's shaft, and a calculation
// in the background works on a copy in its own thread (ModelState), so that neither ever sees the
// other's half-made changes. A thread that never fills them sees an empty model.
inline thread_local std::unique_ptr<Tcilinders>
    Cilinders;  // segments, owned here, from first Add to last Delete
inline thread_local std::unique_ptr<totver> Otver;    // bores
inline thread_local std::unique_ptr<Tforces> Forces;  // concentrated forces
inline thread_local std::unique_ptr<Tmi> Mi;          // concentrated moments
inline thread_local std::unique_ptr<Topor> Opor;      // supports (the solver uses the first two)
inline thread_local std::unique_ptr<Tshem>
    Shem;  // scheme of the last successful calculation, else null
inline thread_local std::unique_ptr<treact>
    React;  // reactions of the last successful calculation, else null

// ---- Working values of the reaction solver, mm / N / N·mm; overwritten at each calculation.
inline thread_local Real48 Za;      // support A, the smaller of the first two support positions, mm
inline thread_local Real48 Zb;      // support B, the larger, mm
inline thread_local Real48 SumFx;   // sum of the vertical forces, N
inline thread_local Real48 SumFy;   // sum of the horizontal forces, N
inline thread_local Real48 SumFMx;  // sum of Value * Arm over the vertical forces, N·mm
inline thread_local Real48 SumFMy;  // the same, horizontal, N·mm
inline thread_local Real48 SumMx;   // sum of the vertical concentrated moments, N·mm
inline thread_local Real48 SumMy;   // the same, horizontal, N·mm

// ---- Model-wide values.
inline thread_local Real48
    ModulUpr;                     // modulus of elasticity of the chosen grade, N/mm^2; 0 until read
inline thread_local Real48 Shag;  // integration step, mm; 0 until a step is chosen
inline thread_local Real48 ShaftLength;  // sum of the segment lengths, mm (MeasureShaft)
inline thread_local Real48 MaxDiameter;  // largest end diameter of any segment, mm (MeasureShaft)

/// What the model asks of the main window. The window registers these at start; while one is
/// empty the model's call does nothing, so the core runs and is tested without a window.
struct ModelHooks {
    std::function<void(bool)> enableCommands;  // enable the commands that need a shaft
    std::function<void()> resetScale;          // select "Авто" in the scale box and apply it
    std::function<void()> repaintViews;        // repaint both plane views
};
// Per thread as the model is: a calculation's thread never calls into the window.
inline thread_local ModelHooks modelHooks;

/// Calls the window's EnableCommands, if one is registered.
void EnableCommands(bool enable);

/// Discards every list and the results, then (through the hooks) resets the scale to "Авто",
/// repaints the views and disables the commands that need a shaft.
void ClearAll();

/// While segments exist: ShaftLength := sum of L in list order (each partial sum stored),
/// MaxDiameter := largest D1 or D2, from 0. Without segments both keep their values.
void MeasureShaft();

/// Replaces the model by sample shaft 1, 2, or 3 (any other n); does not repaint or calculate.
void LoadSampleShaft(int n);

}  // namespace kordel
