// Carries a virtual camera along behind its `follow` object, on an orbit around it.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace velmarin {

// The camera faces the followed point plus its `lookOffset`, which turns with the heading, unless it has
// another object to look at.
class OrbitalFollow final : public Component {
 public:
  // From the followed point to the camera, at a heading of 0.
  Vec3 followOffset{0, 10, -10};
  // For each world axis, the game seconds in which the camera makes up 99% of its lag.
  Vec3 damping{0.6f, 1.2f, 0.6f};
  // The heading, in degrees clockwise from above, is this plus the target's own if `turnsWithTarget`.
  float headingBias = 0;
  bool turnsWithTarget = true;
  // A target that is further than this from the followed point has been put there: the camera does not trail
  // it.
  float jumpDistance = 12;

  // For the virtual camera.
  void Follow(const Object& target, Vec3 lookOffset);

 private:
  // Drops the lag in the next frame.
  void OnEnable() override { point_.reset(); }

  std::optional<Vec3> point_;
};

}  // namespace velmarin
