// Reports what a finger does on its object, as events.
#pragma once

#include "engine/ui/control.h"

namespace velmarin {

// Each event carries the finger's screen point.
class PointerHandler final : public Control {
 public:
  Event<Vec2> onPress;
  Event<Vec2> onRelease;
  // Once the finger has moved a little from where it was pressed; then `onDrag` for that and each later move.
  Event<Vec2> onBeginDrag;
  Event<Vec2> onDrag;

 private:
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(Vec2 point) override { onRelease.Raise(point); }

  Vec2 pressPoint_;
  bool isDragging_ = false;
};

}  // namespace velmarin
