// The buildings that make and keep resources, and what a raid leaves of a building.
#pragma once

#include "core/resources_type.h"
#include "engine/render/mesh.h"

namespace velmarin::models {

// 10 by 6. The blade goes at its axle and turns about z; chips fly from there.
inline constexpr Vec3 kSawAxle{1.9f, 1.25f, -2};
inline constexpr Vec3 kMillChimney{-3.8f, 5.4f, 1.7f};
Mesh LumberMill();
Mesh SawBlade();

// 8 by 6. The fire, with its stream of metal, shares the smelter's origin and is shown while it works.
inline constexpr Vec3 kSmelterChimney{-1, 7.6f, 0.4f};
inline constexpr Vec3 kSmelterMouth{-1, 1.2f, -2.1f};
Mesh Smelter();
Mesh SmelterFire();

// 8 by 7.
Mesh Warehouse();
// A loaded pallet, about 2 across.
Mesh Goods(ResourcesType type);

// The building scorched, with its +x side fallen in.
Mesh Raided(const Mesh& building);
// About 3 across.
Mesh Rubble();

}  // namespace velmarin::models
