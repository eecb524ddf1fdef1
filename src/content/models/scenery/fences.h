// Pieces that are set end to end along a line. Each runs 2 units along x, centred on the origin.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models::scenery {

Mesh DarkWall();
Mesh Hedge();
Mesh MineTrack();

}  // namespace velmarin::models::scenery
