// Shapes of change over time: the standard eases, and curves drawn through keys.
#pragma once

#include <initializer_list>
#include <vector>

namespace velmarin {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutQuart, InOutSine, InBack, OutBack };

// Maps 0 to 0 and 1 to 1; `t` is clamped.
float Eased(Ease ease, float t);

// A smooth curve that passes through its keys without overshooting them, and is level outside them. Two keys
// make a straight line; none make 0.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve() = default;
  // The keys are in order of time.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  float Evaluate(float time) const;

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> keys_;
};

}  // namespace velmarin
