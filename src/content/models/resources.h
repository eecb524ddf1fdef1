// The resources, named as in ResourcesType. Each is about 1 unit across and rests on its origin.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

Mesh LevelUpPoint();
Mesh Wood();
Mesh IronOre();
Mesh GoldOre();
Mesh Stone();
Mesh Iron();
Mesh Gold();
Mesh BlueCrytal();
Mesh GreenCrytal();
Mesh RedCrytal();
Mesh Crop();
Mesh Plank();
Mesh Conch();
Mesh Coral();
Mesh Startfish();
Mesh Egg();
Mesh Coconut();

}  // namespace velmarin::models
