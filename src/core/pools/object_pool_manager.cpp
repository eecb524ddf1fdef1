/*
 * Keeps two tables under the same names: the pools themselves, and the asset handles that also
 * mark which names are taken. The overloads that take a key end in the one that takes a template,
 * which claims the name.
 */
#include "core/pools/object_pool_manager.h"

#include <utility>

#include "engine/base/log.h"

namespace velmarin {

void ObjectPoolManager::AddPoolObject(const std::string& pathName, Template prefab, Ref<Object> parent,
                                      int preallocateAmount) {
  if (!pathPrefabs.try_emplace(pathName).second) return;
  objectPool.AddObjectPool(pathName, std::move(prefab), parent, preallocateAmount);
}

void ObjectPoolManager::AddPoolObject(const std::string& assetKey, Ref<Object> parent,
                                      int preallocateAmount) {
  AddPoolObject(assetKey, assetKey, parent, preallocateAmount);
}

void ObjectPoolManager::AddPoolObject(const std::string& name, const std::string& assetKey,
                                      Ref<Object> parent, int preallocateAmount) {
  // Tested before loading, so a taken name does not load the asset a second time.
  if (pathPrefabs.contains(name)) return;
  const Asset<Template> prefab = Assets::Load<Template>(assetKey);
  if (!prefab) return;
  AddPoolObject(name, *prefab, parent, preallocateAmount);
  // The call above claimed the name with an empty handle; the real one replaces it for
  // `RemovePoolObject` to release.
  pathPrefabs[name] = prefab;
}

void ObjectPoolManager::RemovePoolObject(const std::string& pathName) {
  const auto entry = pathPrefabs.extract(pathName);
  if (!entry) return Log::Info("RemovePoolObject: {} false", pathName);
  Log::Info("RemovePoolObject: {} | {}", pathName, entry.mapped() ? "Release" : "Not Release");
  entry.mapped().Release();
  objectPool.RemoveObjectPool(pathName, true);
}

}  // namespace velmarin
