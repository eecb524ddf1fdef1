// A piece of a WorldGenerator's ocean, which scatters a few islands over itself when it is created.
#pragma once

#include <vector>

#include "engine/assets/template.h"

namespace velmarin {

class WorldChunk final : public Component {
 public:
  // A locked chunk stays shown or hidden wherever the viewer goes.
  bool lockedOn = false;
  // The second number is one more than the most there can be.
  Vec2Int minMaxIslands{0, 5};
  std::vector<Template> islands;
  float radius = 20;

  void SpawnIslands();

 private:
  void OnCreate() override { SpawnIslands(); }
};

}  // namespace velmarin
