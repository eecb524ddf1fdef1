// What stands at the shore, and what nature has left on an island.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models::scenery {

Mesh Rowboat();
Mesh Crater();
Mesh GreatCrystal();
Mesh RockSpire();
// White, to be tinted.
Mesh SeaRock();

}  // namespace velmarin::models::scenery
