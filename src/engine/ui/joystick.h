// The on-screen stick.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"

namespace velmarin {

// It is centred in its rectangle, all of which takes the thumb. While no finger holds it, the movement keys
// do, unless something covers it.
class Joystick final : public Control {
 public:
  // Optional; moved by its local position.
  Ref<Object> handle;
  // How far from the middle a full push is, in reference pixels.
  float radius = 120;

  // At most 1 long, and zero while the stick is hidden.
  Vec2 Direction() const { return direction_; }
  float Horizontal() const { return direction_.x; }
  float Vertical() const { return direction_.y; }
  // Where a finger must be to push it in `direction`.
  Vec2 ScreenPointOf(Vec2 direction) const;

 private:
  void OnDisable() override { Push({}); }
  void OnFrame() override;
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
  void OnRelease(Vec2) override { Push({}); }
  void Push(Vec2 direction);

  Vec2 direction_;
};

}  // namespace velmarin
