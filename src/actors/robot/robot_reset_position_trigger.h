// A zone under the world that puts a robot that has fallen into it back where it started.
#pragma once

#include "engine/scene/component.h"

namespace velmarin {

class RobotResetPositionTrigger final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace velmarin
