// A cannonball: it flies straight, and bursts on what it meets or when its time is up.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace velmarin {

class Collider;

class Bomb final : public Component {
 public:
  LayerMask hitLayerMask;
  float bombRadius = 1;
  float maxLifeTime = 1;

  // Set by whoever fires it.
  Vec3 attackTargetPoint = kZero;
  float moveSpeed = 10;
  std::function<void(Vec3)> onHit;
  Ref<Collider> ownerCollider;

  Vec3 dir = kZero;
  float flyTime = 0;

  // Starts the flight.
  void Init();
  // Bursts it where it is.
  void Release();

 private:
  void OnFrame() override;

  Job fuse_;
};

}  // namespace velmarin
