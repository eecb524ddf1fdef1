// The view tower, and the great tower that rises floor by floor.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// 4.5 across and 9 tall. The telescope goes on its mount and turns about y.
inline constexpr Vec3 kTelescopeMount{0, 6.2f, 0};
Mesh ViewTower();
Mesh Telescope();

// The great tower stacks in storeys of one height: the base, 10 across, is the first; then come the floors,
// and the top sits on the last of them. The scaffold surrounds one storey.
inline constexpr float kTowerFloorHeight = 4;
Mesh TowerBase();
Mesh TowerFloor();
Mesh TowerTop();
Mesh TowerScaffold();

// The builders' yard, 7 by 6. The crane's jib goes on its mast and turns about y.
inline constexpr Vec3 kCraneMast{-1.5f, 5.5f, 0.8f};
Mesh TowerSite();
Mesh CraneJib();

}  // namespace velmarin::models
