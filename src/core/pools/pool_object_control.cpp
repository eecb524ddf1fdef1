/*
 * Brings immediate and timed returns together in `Despawn`, which also runs the callback and
 * restores the parent; returning a copy directly through its pool cancels the wait but does
 * neither.
 */
#include "core/pools/pool_object_control.h"

#include <utility>

namespace velmarin {

void PoolObjectControl::OnSpawned(Object& /*spawned*/, ObjectPool& sender) { pool = sender; }

void PoolObjectControl::DoDespawnDelay(float delay) {
  if (delay <= 0) return Despawn();
  delayTime = delay;
  CancelDespawn();
  timedReturn_ = After(delay, [this] { Despawn(); });
}

void PoolObjectControl::DoDespawnDelay(float delay, Action onDespawn) {
  OnDespawn = std::move(onDespawn);
  DoDespawnDelay(delay);
}

void PoolObjectControl::DoDespawn(Action onDespawn) {
  OnDespawn = std::move(onDespawn);
  Despawn();
}

void PoolObjectControl::Despawn() {
  CancelDespawn();
  if (pool) pool->Despawn(object);
  // Cleared before it runs, so a callback that returns the object again is not called twice.
  if (const Action callback = std::exchange(OnDespawn, nullptr)) callback();
  if (object.Parent() != origParent.Get()) object.SetParent(origParent);
}

}  // namespace velmarin
