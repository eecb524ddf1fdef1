// Copies of one template that are handed out, taken back and handed out again.
#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/base/event.h"

namespace velmarin {

class ObjectPool;

// For a component of a pooled object that wants to know when it is handed out.
class ISpawnEvent {
 public:
  virtual void OnSpawned(Object& spawned, ObjectPool& sender) = 0;

 protected:
  ~ISpawnEvent() = default;
};

// Every copy carries a PoolObjectControl, whether or not its template adds one. A copy that other code
// destroys is simply forgotten.
class ObjectPool : public Trackable {
 public:
  explicit ObjectPool(Template prefab, Ref<Object> parent = nullptr, int preallocateAmount = 0);

  Event<Object&, ObjectPool&> OnObjectSpawn;
  Event<Object&, ObjectPool&> OnObjectDeSpawn;
  // Where new copies are placed.
  Ref<Object> Parent;

  // Shows the copy that has waited longest, or a new one, at a place in the world.
  Object& Spawn(Vec3 pos = kZero, Quat rot = kNoRotation);
  // False, doing nothing, for an object that this pool has not handed out.
  bool Despawn(Object& object, bool destroyObject = false);
  void DespawnAllActiveObjects(bool destroyObject = false);
  // Destroys every copy, the waiting ones too.
  void DespawnAllObjects();
  // Makes or destroys waiting copies.
  void Allocate(int amount);
  void DeAllocate(int amount);

  const std::vector<Ref<Object>>& ActiveObject() const { return active_; }
  const std::vector<Ref<Object>>& DespawnedElements() const { return waiting_; }
  int Count() const;
  int CountInactive() const;
  int CountAll() const { return Count() + CountInactive(); }
  bool Contains(Object& object) const { return ContainsActive(object) || ContainsInactive(object); }
  bool ContainsActive(Object& object) const;
  bool ContainsInactive(Object& object) const;

 private:
  Object& MakeCopy();
  Object* TakeWaiting();

  Template prefab_;
  std::vector<Ref<Object>> active_;
  std::vector<Ref<Object>> waiting_;
};

}  // namespace velmarin
