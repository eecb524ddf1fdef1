// The pieces of the world map. A tile is 1 across its flats, has a corner toward +z, and its top at y = 0.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// White, to be tinted.
Mesh HexTile();
Mesh HexFrame();
Mesh MapCloud(int variant);
inline constexpr int kMapCloudVariants = 3;

// What lies on the water.
Mesh WaveCrests();
Mesh MapReef();
Mesh MapSailboat();
Mesh MapWhale();
// The shape of an island that nobody has set foot on, and the sign that floats over it.
Mesh UnknownIsland();
Mesh QuestionMark();
// A column of light that fades toward its top.
Mesh Beacon();

}  // namespace velmarin::models
