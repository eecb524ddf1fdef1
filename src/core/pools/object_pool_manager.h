// The game's pools, each made once by name:
//
//   ObjectPoolManager::AddPoolObject("Wood", poolRoot, 5);
//   ObjectPoolManager::objectPool["Wood"]->Spawn(position).Require<PoolObjectControl>().DoDespawnDelay(2);
#pragma once

#include <map>
#include <string>

#include "core/pools/dictionary_object_pool.h"
#include "core/pools/pool_object_control.h"
#include "engine/assets/assets.h"
#include "engine/base/per_run.h"

namespace velmarin {

class ObjectPoolManager {
 public:
  static inline auto& objectPool = PerRun<DictionaryObjectPool>();
  // The pools that exist, each with the load of its template if that came from the asset store.
  static inline auto& pathPrefabs = PerRun<std::map<std::string, AssetHandle>>();

  // A name that is taken is ignored, and so is a key that the asset store does not know.
  static void AddPoolObject(const std::string& pathName, Template prefab, Ref<Object> parent,
                            int preallocateAmount);
  static void AddPoolObject(const std::string& assetKey, Ref<Object> parent, int preallocateAmount);
  static void AddPoolObject(const std::string& name, const std::string& assetKey, Ref<Object> parent,
                            int preallocateAmount);
  // Destroys all of the pool's objects and releases its template.
  static void RemovePoolObject(const std::string& pathName);
};

}  // namespace velmarin
