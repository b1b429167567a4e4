// The list operations, the comparisons of the model's values, ClearAll and MeasureShaft.
#include "model/Objects.h"

#include "model/ElementBlame.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kordel {

namespace {

// A fine scheme is many megabytes that nothing has touched yet: its first touch, when the points
// are made, takes a page fault per 4 KB page, most of a fresh process's time at the finest step.
// Asked for huge pages where the system hands them out on request, it takes one per 2 MB. Only a
// hint: the points are the same either way.
void adviseHugePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    if (bytes < 2 * kHugePage) return;
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) return;
    const auto from = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t start = from & ~(static_cast<std::uintptr_t>(page) - 1);
    madvise(reinterpret_cast<void*>(start), bytes + (from - start), MADV_HUGEPAGE);
#endif
}

// Removes the element at `position`; nothing on an empty list (as the lists always did).
template <class List>
void deleteFrom(List& list, int position) {
    if (list.empty()) return;
    list.removeAt(position);
}

}  // namespace

void Tcilinders::Add(std::uint8_t Kind, Real48 L, Real48 D1, Real48 D2, Real48 Z) {
    append(TcilinderRec{Kind, Z, L, D1, D2});
}
void Tcilinders::Insert(int position, Real48 L, Real48 D1, Real48 D2) {
    insertAt(position, TcilinderRec{0, Real48(), L, D1, D2});
}
void Tcilinders::Delete(int position) { deleteFrom(*this, position); }

void totver::Add(Real48 L, Real48 D1, Real48 D2, Real48 Z) { append(TotverRec{Z, L, D1, D2}); }
void totver::Insert(int position, Real48 L, Real48 D1, Real48 D2, Real48 Z) {
    insertAt(position, TotverRec{Z, L, D1, D2});
}
void totver::Delete(int position) { deleteFrom(*this, position); }

void Tforces::Add(std::uint8_t Plane, Real48 Value, Real48 Z) {
    append(TforceRec{Plane, Value, Z, Real48()});
}
void Tforces::Insert(std::uint8_t Plane, int position, Real48 Value, Real48 Z) {
    insertAt(position, TforceRec{Plane, Value, Z, Real48()});
}
void Tforces::Delete(int position) { deleteFrom(*this, position); }

void Tmi::Add(std::uint8_t Plane, Real48 Value, Real48 Z) {
    append(TmiRec{Plane, Value, Z, Real48()});
}
void Tmi::Insert(std::uint8_t Plane, int position, Real48 Value, Real48 Z) {
    insertAt(position, TmiRec{Plane, Value, Z, Real48()});
}
void Tmi::Delete(int position) { deleteFrom(*this, position); }

void Topor::Add(Real48 Z) { append(ToporRec{Z}); }
void Topor::Insert(int position, Real48 Z) { insertAt(position, ToporRec{Z}); }
void Topor::Delete(int position) { deleteFrom(*this, position); }

void Tshem::CreatePoints(std::int64_t n) {
    if (n <= 0) return;
    std::vector<TshemPoint>& points = records();
    const std::size_t size = points.size() + static_cast<std::size_t>(n);
    if (size > points.capacity()) {
        points.reserve(size);  // the memory, not touched yet
        adviseHugePages(points.data(), size * sizeof(TshemPoint));
    }
    points.resize(size);
}

bool operator==(const TshemPoint& a, const TshemPoint& b) {
    return sameBits(a.Mx, b.Mx) && sameBits(a.TetaX, b.TetaX) && sameBits(a.FiX, b.FiX) &&
           sameBits(a.Inertia, b.Inertia) && sameBits(a.Fx, b.Fx) && sameBits(a.My, b.My) &&
           sameBits(a.TetaY, b.TetaY) && sameBits(a.FiY, b.FiY) && sameBits(a.Fy, b.Fy);
}

bool operator==(const Tshem& a, const Tshem& b) {
    return sameBits(a.step, b.step) && a.records() == b.records();
}

namespace {
bool sameReaction(const TforceRec& a, const TforceRec& b) {
    return a == b && sameBits(a.Arm, b.Arm);
}
}  // namespace

bool operator==(const treact& a, const treact& b) {
    return sameReaction(a.Rax, b.Rax) && sameReaction(a.Rbx, b.Rbx) && sameReaction(a.Ray, b.Ray) &&
           sameReaction(a.Rby, b.Rby);
}

bool operator==(const WorkingValues& a, const WorkingValues& b) {
    const Real48 WorkingValues::*fields[] = {&WorkingValues::Za,     &WorkingValues::Zb,
                                             &WorkingValues::SumFx,  &WorkingValues::SumFy,
                                             &WorkingValues::SumFMx, &WorkingValues::SumFMy,
                                             &WorkingValues::SumMx,  &WorkingValues::SumMy};
    for (const auto field : fields) {
        if (!sameBits(a.*field, b.*field)) return false;
    }
    if (!sameBits(a.extent.ShaftLength, b.extent.ShaftLength) ||
        !sameBits(a.extent.MaxDiameter, b.extent.MaxDiameter) || a.arms.size() != b.arms.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.arms.size(); ++i) {
        if (!sameBits(a.arms[i], b.arms[i])) return false;
    }
    return true;
}

bool operator==(const Results& a, const Results& b) {
    return a.Shem == b.Shem && a.React == b.React && a.working == b.working &&
           sameBits(a.ModulUpr, b.ModulUpr) && a.exact == b.exact &&
           a.extraReactions == b.extraReactions && sameBits(a.density, b.density);
}

void ClearAll(Shaft& shaft) { shaft = Shaft{}; }

void MeasureShaft(const Shaft& shaft, ShaftExtent& extent) {
    MeasureShaft(shaft.Cilinders, extent);
}

void MeasureShaft(const Tcilinders& segments, ShaftExtent& extent) {
    if (segments.empty()) return;
    Real48 length;
    Real48 diameter;
    int index = 0;
    for (const TcilinderRec& c : segments) {
        const ElementBlame blame(Msg::KindSegment, index++);
        length = length + c.L;
        if (c.D1 > diameter) diameter = c.D1;
        if (c.D2 > diameter) diameter = c.D2;
    }
    extent.ShaftLength = length;
    extent.MaxDiameter = diameter;
}

}  // namespace kordel
