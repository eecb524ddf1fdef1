// The buildings and trappings of both armies.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

enum class Side { Friend, Enemy };

// A row of stakes along x, centred, about 2.8 tall.
inline constexpr float kPalisadeLength = 4;
Mesh Palisade();
// About 4.5 across: a friend's is round, an enemy's has a ridge.
Mesh Tent(Side side = Side::Friend);
// 5 tall.
Mesh Banner(Side side = Side::Friend);
Mesh Campfire();

// 10 by 7, its drill yard included.
Mesh Barracks();
// 15 by 13, and 15 tall.
Mesh EnemyCastle();

}  // namespace velmarin::models
