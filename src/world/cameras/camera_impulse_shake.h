// A short shake of the camera, as from a shot of the robot's gun.
#pragma once

#include "engine/camera/impulse_source.h"

namespace velmarin {

class CameraImpulseShake final : public ImpulseSource {
 public:
  // Shakes once when it starts.
  bool isShakeAwake = true;

  void Shake() const { GenerateImpulse(); }

 private:
  void OnStart() override {
    if (isShakeAwake) Shake();
  }
};

}  // namespace velmarin
