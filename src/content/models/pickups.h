// What the robot walks into for its own good: chests, supply crates and the recovery pad.
#pragma once

#include "core/supply_type.h"
#include "engine/render/mesh.h"

namespace velmarin::models {

enum class ChestKind { Plain, Rich };

// 2.2 by 1.5. The lid goes at the hinge, and opens with a positive turn about x.
inline constexpr Vec3 kChestHinge{0, 1, 0.72f};
Mesh ChestBox(ChestKind kind = ChestKind::Plain);
Mesh ChestLid(ChestKind kind = ChestKind::Plain);

// A cube of 1.7 in the colour of its contents, whose emblem lies on top. The parachute shares its origin.
Mesh SupplyCrate(SupplyType type);
Mesh Parachute();

// 7 across and flat. The cross hovers over it and turns about y.
Mesh RecoveryPad();
Mesh RecoveryCross();

}  // namespace velmarin::models
