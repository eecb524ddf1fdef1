/*
 * Computes the eases as formulas on 0 to 1, and curves as cubic pieces between neighbouring keys.
 * Evaluate finds the piece around a time and asks SlopeAt for the slope at both its ends;
 * neighbouring pieces share the slope at their common key, so they join without a kink.
 */
#include "engine/math/curve.h"

#include <cmath>

#include "engine/math/math.h"

namespace velmarin {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  if (t <= 0 || t >= 1) return Clamp01(t);
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::OutQuart:
      return 1 - rest * rest * rest * rest;
    case Ease::InOutSine:
      return 0.5f - 0.5f * std::cos(kPi * t);
    case Ease::InBack:
      // Dips below 0 before it rises: at t = 0.5 it gives about -0.088. OutBack mirrors this and
      // so goes above 1.
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack:
      return 1 - Eased(Ease::InBack, rest);
  }
  return t;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The checks above leave a time strictly between the first and last keys, so the search stops
  // inside the vector.
  std::size_t next = 1;
  while (keys_[next].time < time) ++next;
  const Key& from = keys_[next - 1];
  const Key& to = keys_[next];
  const float span = to.time - from.time;
  const float t = Ratio(time - from.time, span);
  // SmoothStep alone would be level at both keys; the bend adds their slopes. With two keys both
  // slopes are equal, and the sum comes down to a straight line.
  const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
  return Lerp(from.value, to.value, SmoothStep(0, 1, t)) + span * t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t index) const {
  const auto slopeAfter = [this](std::size_t i) {
    return Ratio(keys_[i + 1].value - keys_[i].value, keys_[i + 1].time - keys_[i].time);
  };
  if (index == 0) return slopeAfter(0);
  if (index + 1 == keys_.size()) return slopeAfter(index - 1);
  // The harmonic mean of the two sides keeps the curve between its keys.
  const float before = slopeAfter(index - 1);
  const float after = slopeAfter(index);
  // Slopes of 1 and 3 give 1.5. At a peak, a dip or a flat side the curve is level, which also
  // avoids dividing by 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace velmarin
