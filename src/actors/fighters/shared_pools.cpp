/*
 * Counts the members that share a set of pools: Join creates the pools still lacking, and the last
 * Leave removes them all. Each member must leave once for each time it joined.
 */
#include "actors/fighters/shared_pools.h"

#include <algorithm>

#include "control/game_control.h"
#include "core/pools/object_pool_manager.h"

namespace velmarin {

void SharedPools::Join(std::initializer_list<std::string> keys) {
  ++instantiateCount;
  for (const std::string& key : keys) {
    if (std::ranges::count(names_, key) > 0) continue;
    names_.push_back(key);
    ObjectPoolManager::AddPoolObject(key, Game().islandObjectPoolRoot, 1);
  }
}

void SharedPools::Leave() {
  if (--instantiateCount > 0) return;
  for (const std::string& name : names_) ObjectPoolManager::RemovePoolObject(name);
  names_.clear();
}

}  // namespace velmarin
