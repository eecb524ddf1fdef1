// The tower that rises floor by floor, and its builders' yard.
#pragma once

namespace velmarin {

class IslandBuilder;

// On the sites "BigTower" and "TowerSite".
void AddGreatTower(IslandBuilder& island);

}  // namespace velmarin
