// The game's emblem and its name, for the first screen.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// A wooded island on a tile of the world map.
Mesh LogoIsland();
// Reads from -z.
Mesh LogoLettering();

}  // namespace velmarin::models
