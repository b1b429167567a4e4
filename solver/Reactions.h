// The support reactions: support positions, the per-plane load sums and the two equilibrium
// conditions of each plane. Every value is stored as a six-byte real before it is used again.
#pragma once

#include "model/Objects.h"

namespace kordel {

/// Za := the smaller, Zb := the larger of the first two supports of `Opor`; later supports are
/// ignored. Needs two supports: with fewer the lookup throws EListError (the calculation refuses
/// such a shaft before it gets here).
void ComputeSupports();

/// SumFx, SumFy, SumFMx, SumFMy from the forces in list order; sets every force's Arm := Z - Za.
void ComputeSums(Tforces& forces);

/// SumMx, SumMy from the moments.
void ComputeSums(const Tmi& moments);

/// The four reactions from Za, Zb and the sums (with no moment list the moment sums become 0).
/// Divides by Zb - Za: coinciding supports throw EMathError.
void Compute(treact& react);

}  // namespace kordel
