// Raises a field of copies of one template, each sunk into the ground as far as a noise says.
#pragma once

#include "engine/assets/template.h"

namespace velmarin {

// The field runs toward +x and +z from its object.
class SpikeGen final : public Component {
 public:
  // Columns and rows.
  Vec2Int mapSize{0, 0};
  float spikeSpacing = 1;
  Template prefab;
  Vec2 perlinScale{1, 1};
  Vec2 perlinOffset{1, 1};
  float perlinHeightMultiplier = 1;

 private:
  void OnStart() override;
};

}  // namespace velmarin
