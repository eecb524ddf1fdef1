// The part of a pooled object that returns it to its pool, at once or after a delay.
#pragma once

#include "core/pools/object_pool.h"
#include "engine/scene/component.h"

namespace velmarin {

class PoolObjectControl : public Component, public ISpawnEvent {
 public:
  Ref<ObjectPool> pool;
  // Called once, at the next return.
  Action OnDespawn;
  // The object goes back under this when it returns.
  Ref<Object> origParent;
  float delayTime = 0;

  void OnSpawned(Object& spawned, ObjectPool& sender) override;

  // Waits in game time, in place of any earlier wait; a delay of 0 or less returns the object at once.
  void DoDespawnDelay(float delay);
  void DoDespawnDelay(float delay, Action onDespawn);
  void DoDespawn(Action onDespawn = {});
  void Despawn();
  void CancelDespawn() { timedReturn_.Stop(); }

 private:
  Job timedReturn_;
};

}  // namespace velmarin
