// The support reactions: support positions, the per-plane load sums and the two equilibrium
// conditions of each plane. Every value is stored as a six-byte real before it is used again.
#pragma once

#include "model/Objects.h"

namespace kordel {

/// w.Za := the smaller, w.Zb := the larger of the first two supports; later supports are
/// ignored. Needs two supports: with fewer the lookup throws EListError (the calculation refuses
/// such a shaft before it gets here).
void ComputeSupports(const Topor& supports, WorkingValues& w);

/// SumFx, SumFy, SumFMx, SumFMy from the forces in list order, with every force's arm
/// Z - Za (w.arms, in list order).
void ComputeSums(const Tforces& forces, WorkingValues& w);

/// SumMx, SumMy from the moments.
void ComputeSums(const Tmi& moments, WorkingValues& w);

/// The four reactions' planes, arms and positions for the supports at Za and Zb; their values are
/// left as they are.
void placeReactions(treact& react, const WorkingValues& w);

/// The four reactions from Za, Zb and the sums. Divides by Zb - Za: coinciding supports throw
/// EMathError.
void Compute(treact& react, const WorkingValues& w);

}  // namespace kordel
