// Pieces that are set end to end along a line. Each runs along x, centred on the origin.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models::scenery {

inline constexpr float kFencePieceLength = 2;

Mesh RailFence();
Mesh Palisade();
Mesh DarkWall();
Mesh Hedge();
Mesh MineTrack();

}  // namespace velmarin::models::scenery
