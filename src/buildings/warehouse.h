// The building that holds what its island earns while the player is away. In ruins, it holds nothing.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class Warehouse final : public Component {
 public:
  void OnBuildingDestroyed() const;
};

}  // namespace velmarin
