/*
 * Moves copies of one template between a list of those in use and a queue of hidden ones, so that
 * a spawn makes a new copy only when no usable one waits. The lists hold references to copies that
 * other code may destroy, so dead entries are purged or skipped when the lists are next used.
 */
#include "core/pools/object_pool.h"

#include <algorithm>
#include <utility>

#include "core/pools/pool_object_control.h"
#include "engine/base/log.h"

namespace velmarin {
namespace {

bool IsUsable(const Ref<Object>& copy) { return copy && !copy->IsDoomed(); }

bool Holds(const std::vector<Ref<Object>>& copies, Object& object) {
  return std::ranges::find(copies, Ref(object)) != copies.end();
}

}  // namespace

ObjectPool::ObjectPool(Template prefab, Ref<Object> parent, int preallocateAmount)
    : Parent(parent), prefab_(std::move(prefab)) {
  if (!prefab_) Log::Fatal("an object pool needs a template");
  Allocate(preallocateAmount);
}

Object& ObjectPool::Spawn(Vec3 pos, Quat rot) {
  Object* waiting = TakeWaiting();
  Object& object = waiting ? *waiting : MakeCopy();
  object.SetPosition(pos).SetRotation(rot);
  // Listed before anything is told of it, so a listener that despawns the copy at once is
  // recognised.
  active_.push_back(object);
  object.Show();
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (auto* listener = dynamic_cast<ISpawnEvent*>(&object.ComponentAt(i)))
      listener->OnSpawned(object, *this);
  }
  OnObjectSpawn.Raise(object, *this);
  return object;
}

bool ObjectPool::Despawn(Object& object, bool destroyObject) {
  std::erase_if(active_, [](const Ref<Object>& copy) { return !copy; });
  // Leaving the list first makes a second return, even from a handler of the event below, find
  // nothing and give false.
  if (std::erase(active_, Ref(object)) == 0) return false;
  // A timed return that is still pending would otherwise cut the copy's next use short.
  if (auto* control = object.Get<PoolObjectControl>()) control->CancelDespawn();
  OnObjectDeSpawn.Raise(object, *this);
  if (destroyObject) {
    object.Destroy();
  } else {
    object.Hide();
    waiting_.push_back(object);
  }
  return true;
}

void ObjectPool::DespawnAllActiveObjects(bool destroyObject) {
  // Walks a duplicate, since each return erases from `active_` and would invalidate an iterator
  // over it.
  for (const Ref<Object>& copy : std::vector(active_)) {
    if (copy) Despawn(*copy, destroyObject);
  }
}

void ObjectPool::DespawnAllObjects() {
  DespawnAllActiveObjects(true);
  DeAllocate(CountInactive());
}

void ObjectPool::Allocate(int amount) {
  for (int i = 0; i < amount; ++i) waiting_.push_back(MakeCopy());
}

void ObjectPool::DeAllocate(int amount) {
  for (int i = 0; i < amount; ++i) {
    Object* copy = TakeWaiting();
    if (!copy) return;
    copy->Destroy();
  }
}

int ObjectPool::Count() const { return static_cast<int>(std::ranges::count_if(active_, IsUsable)); }

int ObjectPool::CountInactive() const { return static_cast<int>(std::ranges::count_if(waiting_, IsUsable)); }

bool ObjectPool::ContainsActive(Object& object) const { return Holds(active_, object); }

bool ObjectPool::ContainsInactive(Object& object) const { return Holds(waiting_, object); }

Object& ObjectPool::MakeCopy() {
  Object& copy = prefab_.InstantiateHidden(Parent);
  auto& control = copy.GetOrAdd<PoolObjectControl>();
  control.pool = *this;
  // Fixed here, so a later change of the pool's `Parent` does not move the place that existing
  // copies return to.
  control.origParent = Parent;
  return copy;
}

Object* ObjectPool::TakeWaiting() {
  std::erase_if(waiting_, std::not_fn(IsUsable));
  if (waiting_.empty()) return nullptr;
  // The pointer is read first because erasing the entry destroys the reference it comes from.
  Object* copy = waiting_.front().Get();
  waiting_.erase(waiting_.begin());
  return copy;
}

}  // namespace velmarin
