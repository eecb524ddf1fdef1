// The peaceful people of the islands: villagers and hired timberjacks.
#pragma once

namespace velmarin {

class IslandBuilder;

// The templates "Civilian" and "Timberjack".
void RegisterIslanders();

// Adds the villagers that the island's plan asks for, and its timberjacks' spawner.
void AddIslanders(IslandBuilder& island);

}  // namespace velmarin
