// The result diagrams of one plane view: slopes in red, deflections in blue, bending moments in
// aqua, one pixel per scheme point, each scaled by itself to a third of the view's height.
#pragma once

#include "ui/common/Settings.h"
#include "ui/views/Canvas.h"
#include "ui/views/Glyphs.h"
#include "ui/views/ViewState.h"

namespace kordel {

/// Spacing of the scheme points of the present results, mm: the step they were computed with
/// (the step chosen while there are none).
Real48 resultStep(const WindowModel& model);

/// The text of the internal error of a view whose diagram has an empty range, as written; the
/// views translate it (context kordel::PlaneViews) when they show it.
const char* internalErrorText(bool vertical);

/// Plots the diagrams of the box's plane when the scheme, the supports and loads exist (forces or
/// moments; for a shaft calculated exactly also distributed loads, masses or the own weight;
/// otherwise NotDrawn and nothing changes). Sets PointStep of the view to ViewScale × the results'
/// step, then finds each quantity's largest and smallest value (both from 0); an empty range of
/// the slopes, deflections or moments, in that order, gives EmptyRange with nothing drawn, or
/// NotDrawn when the box's plane carries no load of any value (a shaft loaded in the other plane
/// only). Else
/// point i is plotted at x = Round(PointStep × i) + 10, y = AxisY − Round(value × k) with
/// k = (H / 3) / (largest − smallest), for each diagram whose toggle (N46, N47, N48) is on.
/// After them the further diagrams chosen (the shear force of the box's plane, the torque, the
/// equivalent stress) from the values along the shaft beside the results, each scaled the same way
/// by itself, in colours and patterns of their own; these are drawn also on a shaft without forces
/// and moments (a torque alone), which gives Drawn then.
DiagramOutcome DrawDiagrams(Canvas& canvas, ViewState& state, const Settings& settings,
                            const ViewBox& box, int AxisY, const WindowModel& model);

}  // namespace kordel
