// An eye that looks around at random, but never backward.
#pragma once

#include <cmath>

#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace velmarin {

class GooglyEye final : public Component {
 public:
  // Of a new gaze, in each frame.
  float changeChance = 0.1f;
  // In the parent's frame.
  Vec3 gaze = kForward;

  void UpdateGaze() {
    gaze = Random().OnUnitSphere();
    gaze.z = std::abs(2 * gaze.z);
  }

 private:
  void OnStart() override { UpdateGaze(); }
  void OnFrame() override {
    if (Random().Value() < changeChance) UpdateGaze();
    object.SetLocalRotation(Slerp(object.LocalRotation(), LookRotation(gaze), Time::Delta()));
  }
};

}  // namespace velmarin
