// Finds what a finger lands on, and follows it until it is lifted. Private to this folder.
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/layout.h"

namespace velmarin {

class TouchRouter {
 public:
  struct Hit {
    Object* object = nullptr;
    // The one that would hear the touch, if any.
    Control* control = nullptr;
  };

  static Hit HitAt(Vec2 point, std::optional<Layer> ignored = std::nullopt);
  // Whether the control is visible, with nothing that catches touches in front of it at `point`.
  static bool IsReachable(const Control& control, Vec2 point);

  void Dispatch();

 private:
  struct Hold {
    int finger = 0;
    Ref<Control> control;
    Vec2 pressPoint;
    Vec2 point;
  };

  void Press(const PointerEvent& event);
  void Follow(const PointerEvent& event);
  void ReleaseLostHolds();
  Ref<Control> Release(std::size_t index);

  std::vector<Hold> holds_;
};

}  // namespace velmarin
