// The plants on one plot of the farm, which the robot flattens by walking into them.
#pragma once

#include "core/crop_cycle.h"
#include "world/nature/nature_item.h"

namespace velmarin {

class CropItem final : public NatureItem {
 public:
  CropItemType type = CropItemType::Seed;

  // Only a ripe crop pays. It stays hidden until the farm shows it again.
  void OnHit() override {
    if (type == CropItemType::Yellow) GetResourcesItem();
    SetEffect();
    object.Hide();
  }
};

}  // namespace velmarin
