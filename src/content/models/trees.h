// The trees, 4 to 6 units tall. Each kind comes in kTreeVariants shapes.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

inline constexpr int kTreeVariants = 3;

Mesh RoundTree(int variant = 0);
Mesh PinkTree(int variant = 0);
Mesh AutumnTree(int variant = 0);
Mesh FirTree(int variant = 0);
Mesh SnowyFirTree(int variant = 0);
Mesh PalmTree(int variant = 0);
Mesh CypressTree(int variant = 0);
Mesh DeadTree(int variant = 0);
Mesh CrystalTree(int variant = 0);

// What is left of a felled tree. It stands as the trunk did, so it can take the trunk's place and rotation.
Mesh FelledLog();

}  // namespace velmarin::models
