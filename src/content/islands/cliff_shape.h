// The look of a higher terrace or a peak.
#pragma once

#include "content/islands/island_plan.h"
#include "content/islands/island_theme.h"

namespace velmarin {

// How far the rock stands out beyond the outline.
inline constexpr float kPillarReach = 0.8f;

// Rises from below the sea to the plan's height, capped with the theme's ground.
MeshPart CliffShape(MeshBuilder& m, const CliffPlan& cliff, const IslandTheme& theme);

}  // namespace velmarin
