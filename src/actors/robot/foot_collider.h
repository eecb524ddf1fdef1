// The sole of a foot: an enemy soldier under it dies when the foot comes down.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class FootCollider final : public Component {
 public:
  float radius = 0.25f;
  LayerMask layerMask;

  void CheckDamage() const;
};

}  // namespace velmarin
