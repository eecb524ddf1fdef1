// Vectors, rotations and the small functions on them.
//
// Space is left-handed: x right, y up, z forward. Angles are degrees. Nothing here yields NaN for a zero
// length, step or range.
#pragma once

#include <algorithm>
#include <compare>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velmarin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// A cell of a grid. Ordered, so that it can key a map.
struct Vec3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  auto operator<=>(const Vec3Int&) const = default;
  Vec3Int operator+(Vec3Int other) const { return {x + other.x, y + other.y, z + other.z}; }
  Vec3Int operator-(Vec3Int other) const { return {x - other.x, y - other.y, z - other.z}; }
};

struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Numbers.
constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float Lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
// `part / whole`, or 0 when the whole is 0.
constexpr float Ratio(float part, float whole) { return whole == 0 ? 0 : part / whole; }
constexpr float InverseLerp(float from, float to, float value) {
  return Clamp01(Ratio(value - from, to - from));
}
float SmoothStep(float from, float to, float value);
// The same direction as an angle in (-180, 180].
float SignedDegrees(float degrees);

// Counts stop at the limits of an int instead of wrapping. ToCount truncates toward zero.
int ToCount(double value);
int AddCounts(int a, int b);

// Vectors.
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
float Length(Vec2 v);
float Length(Vec3 v);
float SqrLength(Vec3 v);
float Distance(Vec3 a, Vec3 b);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
Vec2 Normalize(Vec2 v);
Vec3 Normalize(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
// Equal but for rounding: less than 0.00001 apart.
bool Same(Vec3 a, Vec3 b);
// Between the world and its ground plane.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
inline Vec2 GroundPoint(Vec3 v) { return {v.x, v.z}; }

// Rotations. Euler angles are applied about z, then x, then y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// Smooth gradient noise, close to the range 0 to 1.
float PerlinNoise(float x, float y);

}  // namespace velmarin
