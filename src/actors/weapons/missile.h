// An air strike: it falls straight down onto its marker, and its blast spares neither friend nor foe.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace velmarin {

class Body;
class Human;

// Its first child is its model.
class Missile final : public Component {
 public:
  float moveSpeed = 50;
  // It is gone after this long, whether or not it has landed.
  float maxLifeTime = 10;
  float radius = 6.5f;
  // What it lands on, and what its blast reaches.
  LayerMask hitLayer;
  LayerMask damageLayer;
  // A hidden child, which is put on the ground below.
  Ref<Object> worldUi;

  Event<> onExplode;
  // Called when it is destroyed.
  Action onRelease;
  // It has landed.
  bool isWaitDestroy = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  std::optional<RayHit> FindGround(float within) const;
  void Land(Vec3 point);
  void DoDamage() const;
  void Blast(Object& target, Body& body) const;
  void Kill(Human& human) const;

  Ref<Object> effectObj_;
};

}  // namespace velmarin
