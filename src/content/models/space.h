// What has fallen from the sky, and what still hangs in it.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// 5 across, in a crater of 9.
Mesh Meteorite();
// A bed of spikes, 2.4 across and 1.8 tall.
Mesh SpikeCluster();

// 3 across. The head goes on its mount, and its beam leaves along +z from the muzzle.
inline constexpr Vec3 kLaserMount{0, 2.2f, 0};
inline constexpr Vec3 kLaserMuzzle{0, 0, 2.2f};
Mesh LaserTurretBase();
Mesh LaserTurretHead();

// Centred, with a radius of 1. The variants repeat: ringed, green and blue, cratered.
inline constexpr int kPlanetVariants = 3;
Mesh Planet(int variant = 0);

}  // namespace velmarin::models
