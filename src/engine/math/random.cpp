/*
 * Every draw comes down to `Next`, which steps the four state words, so the order and number of
 * calls decide all later results. The rejection loops use a varying number of draws.
 */
#include "engine/math/random.h"

#include <bit>

#include "engine/time/time.h"

namespace velmarin {

std::uint32_t RandomStream::Next() {
  auto& [a, b, c, d] = state_;
  const std::uint32_t result = std::rotl(b * 5, 7) * 9;
  const std::uint32_t shifted = b << 9;
  c ^= a;
  d ^= b;
  b ^= c;
  a ^= d;
  c ^= shifted;
  d = std::rotl(d, 11);
  return result;
}

int RandomStream::Range(int min, int max) {
  // Widened first, because the span of two ints can overflow an int.
  const std::uint64_t count = max > min ? std::int64_t{max} - min : 0;
  // Scales the 32-bit draw instead of taking a remainder: for a count of 6, a draw of 0x80000000
  // gives 3. An empty range still uses up one draw.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

float RandomStream::Range(float min, float max) { return Lerp(min, max, Value()); }

// A float holds 24 bits exactly, so the largest draw gives precisely 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

// Points are drawn by rejection: sines and cosines differ between maths libraries.
Vec2 RandomStream::InsideUnitCircle() {
  for (;;) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomStream::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (SqrLength(point) <= 1) return point;
  }
}

Vec3 RandomStream::OnUnitSphere() {
  for (;;) {
    if (const Vec3 point = Normalize(InsideUnitSphere()); point != kZero) return point;
  }
}

RandomStream& Random() {
  static constinit RandomStream shared;
  return shared;
}

void ReseedFromClock(int offset) {
  Random() = RandomStream(static_cast<std::int32_t>(Ticks(Time::Now()) + offset));
}

}  // namespace velmarin
