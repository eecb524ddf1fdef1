// What the two armies have on the islands.
#pragma once

namespace velmarin {

class IslandBuilder;

// The enemy soldiers and cannons that the fighters' table lists for this island.
void AddGarrison(IslandBuilder& island);
// Each on the site of its name.
void AddCastle(IslandBuilder& island);
void AddBarracks(IslandBuilder& island);

}  // namespace velmarin
