// Stone pits, and the miners who work them.
#pragma once

namespace velmarin {

class IslandBuilder;

// The template "Miner".
void RegisterMiner();

// A pit with its miners on each site named "StonePit...".
void AddStonePits(IslandBuilder& island);

}  // namespace velmarin
