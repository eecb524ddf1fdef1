// The neighbour's ship, which comes to trade once the player is far enough along.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class RecycleShip final : public Component {
 public:
  // The player level from which it is there.
  static constexpr int recycleLevel = 5;

  // Where the robot is led when the ship first arrives.
  Ref<Object> guideArrowPosition;

 private:
  void OnStart() override;
};

}  // namespace velmarin
