// The words of a command or of an option. Whatever cannot be read throws a HarnessError that says why.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace velmarin {

class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(text) {}

  // Each takes from the front.
  std::string_view Word();
  double Number();
  int Integer();
  std::int64_t Seed();
  double Seconds();
  // "540x960".
  Vec2Int Size();
  // Two numbers counted from the top left, as the engine's screen point.
  Vec2 ScreenPoint();
  // All that is left, after one space.
  std::string Text();

  bool IsEmpty() const;
  void ExpectEnd() const;

 private:
  std::string_view rest_;
};

// Between the driver's screen points, from the top left, and the engine's. It is its own inverse.
Vec2 FlipScreenPoint(Vec2 point);

}  // namespace velmarin
