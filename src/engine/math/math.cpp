/*
 * Fits glm to the engine's own conventions: degrees outside and radians inside, and a defined
 * result for zero lengths and empty ranges. Most of those cases are caught in Normalize, which
 * gives a zero vector for a very short one, and in Ratio; the rotation functions test for that
 * zero vector and fall back on another axis or on no rotation.
 */
#include "engine/math/math.h"

#include <cmath>
#include <limits>

#include <stb_perlin.h>

namespace velmarin {
namespace {

constexpr float kTiny = 1e-5f;

// Takes a unit vector. Up serves unless `v` is nearly vertical, where the cross product would
// shrink towards zero.
Vec3 AnyPerpendicular(Vec3 v) { return Normalize(Cross(std::abs(v.y) < 0.9f ? kUp : kForward, v)); }

}  // namespace

float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

// The remainder lies in [-180, 180]: 270 gives -90, and 540 gives -180, which is turned into 180.
float SignedDegrees(float degrees) {
  const float angle = std::remainder(degrees, 360.0f);
  return angle == -180 ? 180 : angle;
}

int ToCount(double value) {
  // Clamping would let NaN through, and casting NaN or a value out of range to int is undefined.
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// A double holds the sum of any two ints exactly, so it cannot overflow before it is clamped.
int AddCounts(int a, int b) { return ToCount(static_cast<double>(a) + b); }

// Returning `to` itself makes the end exact, where the sum could miss it by a rounding error.
Vec2 Lerp(Vec2 from, Vec2 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
float Length(Vec2 v) { return glm::length(v); }
float Length(Vec3 v) { return glm::length(v); }
float SqrLength(Vec3 v) { return glm::dot(v, v); }
float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

Vec2 Normalize(Vec2 v) {
  const float length = Length(v);
  return length > kTiny ? v / length : Vec2{};
}

Vec3 Normalize(Vec3 v) {
  const float length = Length(v);
  return length > kTiny ? v / length : kZero;
}

Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalize(v) * maxLength : v; }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// Dividing by the squared length means that the normal need not be of unit length; a zero normal
// leaves `v` as it is.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - normal * Ratio(Dot(v, normal), SqrLength(normal)); }

// Needs no unit vectors and stays accurate near 0 and 180 degrees, unlike an arc cosine. Adding
// 0.0f turns a dot product of -0 into +0, without which a zero vector could give 180 instead of 0.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f)); }

bool Same(Vec3 a, Vec3 b) { return SqrLength(a - b) < kTiny * kTiny; }

Quat Euler(Vec3 angles) {
  return glm::angleAxis(Radians(angles.y), kUp) * glm::angleAxis(Radians(angles.x), kRight) *
         glm::angleAxis(Radians(angles.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 forward = rotation * kForward;
  const float level = Length(Flat(forward));
  Vec3 angles{std::atan2(-forward.y, level), 0, 0};
  if (level > 1e-4f) {
    angles.y = std::atan2(forward.x, forward.z);
    // Both heights carry the cosine of the pitch as a factor, which cancels out and leaves the
    // roll.
    angles.z = std::atan2(right.y, (rotation * kUp).y);
  } else {
    // Looking straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
    angles.y = std::atan2(-right.z, right.x);
  }
  // Adding 360 first keeps the result below 360: a tiny negative angle rounds to 360, which the
  // mod then takes to 0.
  return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalize(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalize(forward);
  if (forward == kZero) return kNoRotation;
  Vec3 right = Normalize(Cross(up, forward));
  // Looking along `up` leaves the roll open, so any sideways axis will do.
  if (right == kZero) right = AnyPerpendicular(forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalize(from);
  to = Normalize(to);
  const Vec3 axis = Normalize(Cross(from, to));
  // Parallel directions have no cross product. For opposite ones any perpendicular axis gives the
  // half turn; for equal ones the angle is 0.
  return AngleAxis(Angle(from, to), axis == kZero ? AnyPerpendicular(from) : axis);
}

// The conjugate is the inverse only for a unit quaternion.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a limit of 30, this goes a third of the way.
  return angle <= maxDegrees ? to : Slerp(from, to, Ratio(maxDegrees, angle));
}

// A quaternion and its negative are the same rotation, hence the absolute value. The minimum keeps
// a dot product rounded to just above 1 from making acos yield NaN.
float Angle(Quat a, Quat b) { return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

// A flat slice through 3D noise. At a whole third coordinate, every point with whole x and y would
// give exactly 0.5.
float PerlinNoise(float x, float y) { return 0.5f + 0.7f * stb_perlin_noise3(x, y, 0.37f, 0, 0, 0); }

}  // namespace velmarin
