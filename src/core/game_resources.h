// Amounts of material: a stock of every kind, and one amount of one kind.
#pragma once

#include <map>
#include <optional>

#include "core/resources_type.h"

namespace velmarin {

// A kind that is absent counts as 0.
struct GameResources {
  std::map<ResourcesType, int> allResources;

  // The stock of a new player.
  void Init();
  int operator[](ResourcesType type) const;
  void Set(ResourcesType type, int setCount);
  // The count may be negative, and so may the result.
  void Add(ResourcesType type, int addCount);
  // Nothing for a kind that was never held.
  std::optional<int> TryGetValue(ResourcesType type) const;

  static void Fields(auto& self, auto&& field) { field("allResources", self.allResources); }
};

struct GameResourceItem {
  ResourcesType type = ResourcesType::Wood;
  int count = 0;

  bool operator==(const GameResourceItem&) const = default;

  static void Fields(auto& self, auto&& field) {
    field("type", self.type);
    field("count", self.count);
  }
};

}  // namespace velmarin
