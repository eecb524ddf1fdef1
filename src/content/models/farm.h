// The farm: its plots, the crop in each of its stages, and the barn.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// A plot is square, and low enough to walk over. The crops share its origin.
inline constexpr float kPlotSize = 2.6f;
Mesh FarmPlot();
Mesh CropSprouts();
Mesh CropGreen();
Mesh CropRipe();
Mesh CropStubble();

// 9 by 6, its silo included.
Mesh Barn();
Mesh Scarecrow();

}  // namespace velmarin::models
