// Small things that fly. Each heads along +z.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// A gull, 1.3 long and centred. The wing reaches toward +x from the bird's origin and beats about z; the
// other is the same wing, turned half round about z.
Mesh BirdBody();
Mesh BirdWing();

// 1.1 long, with its point at the origin.
Mesh FlyingArrow();
// Centred, 0.5 and 0.6 across.
Mesh ThrownBomb();
Mesh CannonBall();

}  // namespace velmarin::models
