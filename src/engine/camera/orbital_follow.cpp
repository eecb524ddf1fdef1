/*
 * Trails a stored point after the target and hangs the camera on that point, so a lag moves
 * position and aim together.
 */
#include "engine/camera/orbital_follow.h"

#include <cmath>

#include "engine/time/time.h"

namespace velmarin {
namespace {

constexpr float kLagLeftAfterDamping = 0.01f;

float ShareMadeUp(float damping) {
  return damping > 0 ? 1 - std::pow(kLagLeftAfterDamping, Time::Delta() / damping) : 1;
}

}  // namespace

void OrbitalFollow::Follow(const Object& target, Vec3 lookOffset) {
  const Vec3 goal = target.Position();
  Vec3 point = point_ && Distance(*point_, goal) <= jumpDistance ? *point_ : goal;
  for (int axis = 0; axis < 3; ++axis)
    point[axis] = Lerp(point[axis], goal[axis], ShareMadeUp(damping[axis]));
  point_ = point;

  const Vec3 forward = turnsWithTarget ? target.Forward() : kForward;
  // Only the yaw of the target counts; its pitch does not tilt the orbit.
  const Quat heading = AngleAxis(Degrees(std::atan2(forward.x, forward.z)) + headingBias, kUp);
  object.SetPosition(point + heading * followOffset);
  object.LookAt(point + heading * lookOffset);
}

}  // namespace velmarin
