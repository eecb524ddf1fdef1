// Spins its object about its own z axis, in real time: it goes on while the game is paused.
#pragma once

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace velmarin {

class Rotate final : public Component {
 public:
  // Degrees a second, read when it starts.
  float rotateSpeed = 360;

 private:
  void OnStart() override { rotate_ = kForward * rotateSpeed; }
  void OnFrame() override { object.Turn(rotate_ * Time::RealDelta()); }

  Vec3 rotate_ = kZero;
};

}  // namespace velmarin
