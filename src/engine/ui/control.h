// The base of everything in the interface that answers a finger.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace velmarin {

// A control catches touches on its rectangle, grown to kMinTouchSize where it is smaller, and hears those
// that images below it catch. One finger holds it at a time. Points are real pixels from the bottom left.
class Control : public Component {
 public:
  // In reference pixels, so that a finger finds it as easily on every screen.
  static constexpr float kMinTouchSize = 120;

  // When false it still catches touches but ignores them, and it is drawn grey with all below it.
  bool interactable = true;

  bool IsHeld() const { return isHeld_; }
  // False for a control that only shows a value.
  virtual bool TakesTouches() const { return true; }
  virtual bool DarkensWhileHeld() const { return false; }

 protected:
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  // Every press ends in a release: also when the control is hidden, covered or made not interactable.
  virtual void OnRelease(Vec2 /*point*/) {}
  // After the release, if the finger was lifted on the control.
  virtual void OnClick() {}

 private:
  friend class TouchRouter;

  bool isHeld_ = false;
};

}  // namespace velmarin
