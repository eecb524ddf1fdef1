/*
 * Keeps a count for each kind in a map; reading never inserts a kind, and Add reads through that
 * same lookup before it writes through Set.
 */
#include "core/game_resources.h"

#include "engine/math/math.h"

namespace velmarin {

void GameResources::Init() { allResources = {{ResourcesType::Wood, 0}}; }

int GameResources::operator[](ResourcesType type) const { return TryGetValue(type).value_or(0); }

void GameResources::Set(ResourcesType type, int setCount) { allResources[type] = setCount; }

// An absent kind is added to from 0, and the write creates its entry.
void GameResources::Add(ResourcesType type, int addCount) { Set(type, AddCounts((*this)[type], addCount)); }

std::optional<int> GameResources::TryGetValue(ResourcesType type) const {
  const auto entry = allResources.find(type);
  if (entry == allResources.end()) return std::nullopt;
  return entry->second;
}

}  // namespace velmarin
