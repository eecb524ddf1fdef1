/*
 * Turns a finger's offset from the middle of the rectangle, or else the movement keys, into a
 * direction of length 0 to 1.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/touch_router.h"

namespace velmarin {

Vec2 Joystick::ScreenPointOf(Vec2 direction) const {
  const UiFrame frame = FrameOf(object);
  return frame.ToScreen(frame.size * 0.5f + direction * radius);
}

void Joystick::OnFrame() {
  if (IsHeld()) return;
  const Vec2 keys(Input::Axis("Horizontal"), Input::Axis("Vertical"));
  const bool takesKeys = keys != Vec2() && interactable && TouchRouter::IsReachable(*this, ScreenPointOf({}));
  Push(takesKeys ? keys : Vec2());
}

void Joystick::OnDrag(Vec2 point) {
  const UiFrame frame = FrameOf(object);
  // With a radius of 120, a finger 60 reference pixels right of the middle gives (0.5, 0); `Push`
  // caps anything longer at 1.
  Push((frame.ToLocal(point) - frame.size * 0.5f) * Ratio(1, radius));
}

void Joystick::Push(Vec2 direction) {
  direction_ = Length(direction) > 1 ? Normalize(direction) : direction;
  if (handle) handle->SetLocalPosition(Vec3(direction_ * radius, 0));
}

}  // namespace velmarin
