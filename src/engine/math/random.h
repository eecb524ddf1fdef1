// Pseudo-random numbers that are the same on every platform, as saved tree ids depend on them.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

#include "engine/math/math.h"

namespace velmarin {

// A generator with 128 bits of state. Copying it saves that state; assigning restores it.
class RandomStream {
 public:
  constexpr explicit RandomStream(std::int64_t seed = 0) {
    auto mix = static_cast<std::uint64_t>(seed);
    for (std::uint32_t& word : state_) {
      std::uint64_t z = mix += 0x9E3779B97F4A7C15;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
      word = static_cast<std::uint32_t>(z ^ (z >> 31));
    }
  }

  std::uint32_t Next();
  // In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  // In [min, max].
  float Range(float min, float max);
  // In [0, 1].
  float Value();
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

  // One element of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return std::data(list)[Range(0, static_cast<int>(std::size(list)))];
  }

  bool operator==(const RandomStream&) const = default;

 private:
  std::array<std::uint32_t, 4> state_{};
};

// The generator that all game code shares. It is seeded at launch.
RandomStream& Random();

// Reseeds the shared generator with the low 32 bits of the wall clock's tick count, plus `offset`.
void ReseedFromClock(int offset = 0);

}  // namespace velmarin
