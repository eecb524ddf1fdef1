// The mine cave, the stone pits, and what is dug out of them.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// A snowy crag 13 by 10 and 8 tall, with rails that run out to z = -7.5. The door, 4.2 wide and tall, stands
// at kCaveDoor.
inline constexpr Vec3 kCaveDoor{0, 0, -4.2f};
Mesh MineCave();
Mesh CaveDoor();
Mesh MineCart();

// Heaps about 2.6 across.
Mesh IronOrePile();
Mesh GoldOrePile();

// An outcrop that is being cut into blocks, 4 across.
Mesh QuarryRock();

}  // namespace velmarin::models
