// An island's view tower, at which the player buys sight of the map around the island.
#pragma once

#include "actors/interaction.h"

namespace velmarin {

class VisableTower final : public Interaction {
 public:
  // The tower of the island that is being played.
  static inline Ref<VisableTower> Instance;

  // Where the effect of a purchase plays.
  Ref<Object> levelUpPoint;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace velmarin
