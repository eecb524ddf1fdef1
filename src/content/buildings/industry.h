// The lumber mill, the smelter and the warehouses, each on the island's site of that name.
#pragma once

#include <string>

namespace velmarin {

class IslandBuilder;

void AddLumberMill(IslandBuilder& island);
void AddSmelter(IslandBuilder& island);
// Also makes the island earn, at the rates that the building table has for `id`.
void AddWarehouse(IslandBuilder& island, const std::string& id);

}  // namespace velmarin
