// Ships of the sea and of the sky.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// These float with their waterline at y = 0 and their bow toward +z.
// 12 long and 11 tall.
Mesh TradingShip();
// A junk, 9 long and 8 tall.
Mesh NeighbourShip();

// Stands on its fins, 8 across and 10 tall, with its ramp toward -z. The dish turns about y.
inline constexpr Vec3 kSpaceshipDish{-2.3f, 1.3f, -3.9f};
Mesh LandedSpaceship();
Mesh RadarDish();

// A saucer, 5 across and centred. A thruster hangs from its joint, and blows toward -y.
Mesh HoverCraft();
Mesh HoverThruster();

}  // namespace velmarin::models
