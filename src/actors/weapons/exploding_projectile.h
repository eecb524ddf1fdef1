// A shot of the robot's gun. It tests the whole way that it has come in each frame, so it passes through
// nothing however fast it is.
#pragma once

#include "engine/assets/template.h"

namespace velmarin {

class Bullet;
class Collider;

// Its object has a Body.
class ExplodingProjectile final : public Component {
 public:
  // Without its gun it does no damage.
  Ref<Bullet> bullet;
  LayerMask hitLayer;
  float radius = 0.2f;
  // Turns along its velocity.
  bool LookRotation = true;

  // It flies on after a hit, until its time is up.
  bool explodeOnTimer = false;
  float explosionTimer = 0;
  Template explosionPrefab;

  // It homes on the object tagged "Target", with a thrust that grows by the multiplier in each frame.
  bool Missile = false;
  Ref<Object> missileTarget;
  float projectileSpeed = 0;
  float projectileSpeedMultiplier = 0;
  // The trail that a homing shot hides when it hits.
  Ref<Object> particleKillGroup;

  // Readies one that has just come from the pool.
  void Init();
  void Explode();
  // Returns a pooled object to its pool, and destroys any other.
  static void Destroy(Object& obj, float delayTime = 0);

 private:
  void OnStart() override;
  void OnFrame() override;
  void Home();
  void CheckCollision();
  void EndFlight();

  Vec3 previousPosition_ = kZero;
  float timer_ = 0;
  Ref<Collider> struck_;
  // A homing shot that has hit waits where it is, without thrust.
  bool hasLanded_ = false;
};

}  // namespace velmarin
