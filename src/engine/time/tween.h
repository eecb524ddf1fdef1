// Values that move to a target over time:
//
//   Tween::Scale(object, kOne, 0.6f).With(Ease::OutCubic).InRealTime();
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace velmarin {

class Object;
struct RunningTween;

// A handle to one tween. The tween goes on while its owner is hidden and is killed when its owner is
// destroyed. It is linear and runs in game time unless told otherwise. An empty handle ignores every call.
class Tween {
 public:
  Tween() = default;

  // Calls `apply` each frame with the eased progress, last with 1.
  static Tween Progress(const Trackable& owner, float duration, std::function<void(float)> apply);
  static Tween Value(const Trackable& owner, float from, float to, float duration,
                     std::function<void(float)> apply);
  // These start from the object's value at the time of the call.
  static Tween Move(Object& object, Vec3 worldPosition, float duration);
  static Tween MoveLocal(Object& object, Vec3 localPosition, float duration);
  static Tween Scale(Object& object, Vec3 scale, float duration);
  // Swells by `punch` and settles back.
  static Tween PunchScale(Object& object, Vec3 punch, float duration);

  // Settings, given right after making it.
  Tween With(Ease ease) const;
  Tween InRealTime() const;
  Tween Delayed(float seconds) const;
  // Stays after completing, so that it can be restarted.
  Tween Reusable() const;
  Tween OnComplete(Action action) const;
  // Runs once when the tween goes away: after completing, when killed, or when its owner is destroyed.
  Tween OnKill(Action action) const;

  explicit operator bool() const;
  bool IsPlaying() const;
  void Restart() const;
  void Kill() const;

  // For the App.
  static void StepAll();

 private:
  explicit Tween(Ref<RunningTween> tween) : tween_(tween) {}

  Ref<RunningTween> tween_;
};

}  // namespace velmarin
