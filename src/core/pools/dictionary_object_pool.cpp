/*
 * Owns a list of pools and finds them by position or by a linear search for the name. The calls
 * that take a name turn it into an index and rely on the range check of the indexed versions.
 * Removing a pool moves the later ones down by one, so an index must not be kept across a removal.
 */
#include "core/pools/dictionary_object_pool.h"

#include <algorithm>
#include <utility>

namespace velmarin {

ObjectPool* DictionaryObjectPool::operator[](int index) const {
  return index >= 0 && index < std::ssize(entries_) ? entries_[index].pool.get() : nullptr;
}

ObjectPool& DictionaryObjectPool::AddObjectPool(std::string lookupName, std::unique_ptr<ObjectPool> pool) {
  entries_.push_back({std::move(lookupName), std::move(pool)});
  return *entries_.back().pool;
}

ObjectPool& DictionaryObjectPool::AddObjectPool(std::string lookupName, Template prefab, Ref<Object> parent,
                                                int preallocateAmount) {
  return AddObjectPool(std::move(lookupName),
                       std::make_unique<ObjectPool>(std::move(prefab), parent, preallocateAmount));
}

bool DictionaryObjectPool::RemoveObjectPool(std::string_view lookupName, bool destroyObject) {
  return RemoveObjectPool(IndexOf(lookupName), destroyObject);
}

bool DictionaryObjectPool::RemoveObjectPool(int index, bool destroyObject) {
  // An absent name arrives here as the list's size, such as 3 for three pools, and is turned away.
  if (!(*this)[index]) return false;
  // Moved out first, so that the pool outlives its entry and can still despawn its objects; it is
  // destroyed on return, which ends any reference to it.
  const std::unique_ptr<ObjectPool> pool = std::move(entries_[index].pool);
  entries_.erase(entries_.begin() + index);
  if (destroyObject) pool->DespawnAllObjects();
  return true;
}

int DictionaryObjectPool::IndexOf(std::string_view name) const {
  return static_cast<int>(std::ranges::find(entries_, name, &Entry::name) - entries_.begin());
}

}  // namespace velmarin
