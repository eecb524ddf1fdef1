// Shakes the main camera.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

// An impulse dies down in real time, so that a pause never freezes the picture askew. It outlives its source.
class ImpulseSource : public Component {
 public:
  // The widest swing, in world units.
  float strength = 0.3f;
  float duration = 0.35f;
  // Swings per second.
  float frequency = 14;

  void GenerateImpulse() const;

  // For the blender: what all impulses add up to now, along the camera's own axes.
  static Vec3 CurrentShake();
};

}  // namespace velmarin
