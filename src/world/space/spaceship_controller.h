// Flies its object by the keys and the mouse, in the object's own frame.
#pragma once

#include "engine/scene/component.h"

namespace velmarin {

class SpaceshipController final : public Component {
 public:
  // Units and degrees a second.
  float moveSpeed = 0;
  float lookSpeed = 0;

 private:
  void OnFrame() override;
};

}  // namespace velmarin
