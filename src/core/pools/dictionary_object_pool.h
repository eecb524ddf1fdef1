// A list of pools that can be looked up by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/object_pool.h"

namespace velmarin {

class DictionaryObjectPool {
 public:
  // Null when there is no such pool. Of two with one name, the first is found.
  ObjectPool* operator[](std::string_view name) const { return (*this)[IndexOf(name)]; }
  ObjectPool* operator[](int index) const;

  ObjectPool& AddObjectPool(std::string lookupName, std::unique_ptr<ObjectPool> pool);
  ObjectPool& AddObjectPool(std::string lookupName, Template prefab, Ref<Object> parent = nullptr,
                            int preallocateAmount = 0);
  // False when there is no such pool.
  bool RemoveObjectPool(std::string_view lookupName, bool destroyObject = false);
  bool RemoveObjectPool(int index, bool destroyObject = false);

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<ObjectPool> pool;
  };

  // One past the end when the name is absent.
  int IndexOf(std::string_view name) const;

  std::vector<Entry> entries_;
};

}  // namespace velmarin
