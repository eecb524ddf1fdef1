// The mine: the cave behind its stone door, the ore spots, and the miners who work them once they are free.
#pragma once

namespace velmarin {

class IslandBuilder;

// On the sites "Cave", "Miners", "TreasureMiner" and "OreSpot...".
void AddMine(IslandBuilder& island);

}  // namespace velmarin
