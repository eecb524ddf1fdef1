/*
 * Covers a share of the remaining way after each frame: a fifth of it at speed 1 and 0.02 seconds.
 */
#include "world/cameras/simple_follow.h"

#include "engine/time/time.h"

namespace velmarin {
namespace {

constexpr float kEaseRate = 10;

}  // namespace

void SimpleFollow::OnAfterFrame() {
  if (!target) return;
  targetPosition = OnGround(GroundPoint(target->Position()), targetPosition.y);
  object.SetPosition(
      Lerp(object.Position(), targetPosition + offset, followSpeed * kEaseRate * Time::Delta()));
}

}  // namespace velmarin
