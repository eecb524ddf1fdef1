/*
 * Simulates a damped spring whose lean is drawn away from a pusher. PushedBy starts one routine,
 * which each frame asks ForcedLean for the target, moves the spring towards it and turns the
 * object, until the pusher is gone and the motion has all but died. Settle then clears what is
 * left.
 */
#include "engine/animation/spring_wobble.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace velmarin {
namespace {

// Short enough for the spring to stay stable through a long frame.
constexpr float kMaxStep = 1.0f / 60;
constexpr float kRestAngle = 0.1f;
constexpr float kRestSpeed = 1;
// The lean is full once the pusher is this far into the reach.
constexpr float kFullLeanDepth = 0.6f;

}  // namespace

void SpringWobble::PushedBy(Object& pusher) {
  if (!IsRunning()) return;
  pusher_ = pusher;
  pusherDistance_ = Length(Flat(object.Position() - pusher.Position()));
  if (IsAtRest()) swinging_ = Start(Swing());
}

void SpringWobble::OnDisable() {
  swinging_.Stop();
  Settle();
}

Routine SpringWobble::Swing() {
  do {
    co_await NextFrame();
    const Vec3 forced = ForcedLean();
    const float rate = 2 * kPi * frequency;
    // A frame of 0.04 seconds becomes two steps of 1/60 and a shorter rest.
    for (float left = Time::Delta(); left > 0; left -= kMaxStep) {
      const float step = std::min(left, kMaxStep);
      velocity_ += ((forced - lean_) * rate * rate - velocity_ * (2 * damping * rate)) * step;
      lean_ += velocity_ * step;
    }
    // Turning about this level axis tips the top towards lean_. The axis is in world space and
    // must be brought into the parent's, as the rotation is local.
    const Vec3 axis = Cross(kUp, lean_);
    const Object* parent = object.Parent();
    object.SetLocalRotation(AngleAxis(Length(lean_), parent ? parent->DirectionToLocal(axis) : axis));
  } while (pusher_ || Length(lean_) > kRestAngle || Length(velocity_) > kRestSpeed);
  Settle();
}

Vec3 SpringWobble::ForcedLean() {
  if (!pusher_) return kZero;
  const Vec3 away = Flat(object.Position() - pusher_->Position());
  const float distance = Length(away);
  // A pusher first noted beyond the reach is kept for as long as it comes no farther away.
  if (!pusher_->IsActive() || distance > std::max(reach, pusherDistance_)) {
    pusher_ = nullptr;
    return kZero;
  }
  pusherDistance_ = distance;
  // With a reach of 3 the lean starts at 3 and is full at 1.2; at 2.1 it is half, 12 of 24
  // degrees.
  return Normalize(away) * maxAngle * InverseLerp(reach, reach * (1 - kFullLeanDepth), distance);
}

void SpringWobble::Settle() {
  pusher_ = nullptr;
  lean_ = velocity_ = kZero;
  object.SetLocalRotation(kNoRotation);
}

}  // namespace velmarin
