// The robot's weapons. Those that it carries stand on its mount and point along +z.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// The barrels go on the gun's axis, and spin about z.
inline constexpr Vec3 kGunAxis{0, 0.48f, 0};
inline constexpr float kGunLength = 1.9f;
Mesh GunBody();
Mesh GunBarrels();

inline constexpr Vec3 kFlameNozzle{0, 0.45f, 1.75f};
Mesh FlameGun();

// A pair of rockets, centred, which blow toward -z from this nozzle and its mirror image.
inline constexpr Vec3 kBoosterNozzle{0.95f, 0, -0.85f};
Mesh Boosters();

// Nose down, with the tip at its origin.
inline constexpr float kMissileLength = 3.6f;
Mesh FallingMissile();
// Flat, with a radius of 1.
Mesh TargetRing();
Mesh TargetDisc();

}  // namespace velmarin::models
