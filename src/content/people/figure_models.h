// The parts that figures are made of. Each has its origin at its joint and faces +z.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// Heads, with their hair and hats.
Mesh ArcherHead();
Mesh BombermanHead();
Mesh GuardHead();
Mesh SwordsmanHead();
Mesh MinerHead();
Mesh TimberjackHead();
Mesh FarmerHead();
Mesh AnglerHead();
Mesh GirlHead();
Mesh BoyHead();
Mesh ElderHead();
Mesh KerchiefHead();
Mesh CapHead();
Mesh GrannyHead();

// Bodies and limbs.
Mesh TunicBody();
Mesh DressBody();
Mesh OverallsBody();
Mesh ArmouredBody();
Mesh ArcherBody();
Mesh BombermanBody();
Mesh PersonArm();
Mesh PersonLeg();

// Tools and weapons stand upright with their grip on the origin and their edge toward +z.
Mesh WoodAxe();
Mesh Pickaxe();
Mesh Hoe();
Mesh Sword();
Mesh Shield();
Mesh Spear();
Mesh Longbow();
Mesh HandBomb();
// Placed as the seated angler holds it.
Mesh FishingRod();

// The barrel's origin is its pivot, kCannonPivot above the ground.
inline constexpr Vec3 kCannonPivot{0, 1.15f, 0};
inline constexpr Vec3 kCannonMuzzle{0, 0, 1.5f};
Mesh CannonPlatform();
Mesh CannonCarriage();
Mesh CannonBarrel();

}  // namespace velmarin::models
