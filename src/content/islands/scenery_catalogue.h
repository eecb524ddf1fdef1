// The pieces of scenery that an island's plan can name.
#pragma once

#include <string_view>

#include "engine/render/mesh.h"

namespace velmarin {

struct SceneryPiece {
  std::string_view name;
  Mesh (*model)();
  // The ground that it takes up, in x and z.
  Vec2 footprint;
  // The robot and people have to go around it.
  bool isSolid = false;
  // How much further a solid piece runs toward -z, out over the water.
  float overhang = 0;
  // A gate is solid only at its two posts, this far apart, each as wide as the footprint is deep.
  float postsApart = 0;
};

// Ends the game when there is none.
const SceneryPiece& SceneryPieceNamed(std::string_view name);

}  // namespace velmarin
