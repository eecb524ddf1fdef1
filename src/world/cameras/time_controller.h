// Slow motion with a wider view, for as long as a key is held.
#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"

namespace velmarin {

// It writes the time scale every frame, so it does not belong in a scene that can be paused.
class TimeController final : public Component {
 public:
  Key timeKey = Key::Space;
  float pressedSpeed = 0.1f;
  float pressedFOV = 90;
  float releasedSpeed = 1;
  float releasedFOV = 60;
  float changeSpeed = 5;
  Ref<VirtualCamera> rig;

 private:
  void OnStart() override { EaseToward(releasedSpeed, releasedFOV, 1); }
  void OnFrame() override;
  void EaseToward(float speed, float fieldOfView, float share);
};

}  // namespace velmarin
