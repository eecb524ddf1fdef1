// A thruster that swings to blow against its own motion, and blows the harder the faster it goes.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace velmarin {

class GimballedEngine final : public Component {
 public:
  // Blows along its forward axis.
  Ref<Object> graphic;
  // Degrees a second.
  float rotationSpeed = 1;
  Ref<ParticleSystem> particleSystem;
  float particleLifeTime = 0.25f;
  float particleMultiplier = 10;
  // The thrust while it stands still.
  Vec3 externalAcceleration = kZero;
  Vec3 prevWorldPosition = kZero;

  Vec3 thrustVector() const;
  Vec3 thrustDirection() const { return Normalize(thrustVector()); }
  float thrustMagnitude() const { return Length(thrustVector()); }

 private:
  void OnStart() override { prevWorldPosition = graphic->Position(); }
  void OnFrame() override;
};

}  // namespace velmarin
