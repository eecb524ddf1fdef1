// Stone pits, and the miners who work them.
#pragma once

namespace velmarin {

class IslandBuilder;
class Object;

// The template "Miner".
void RegisterMiner();

// Makes `rock` something that miners within reach will work. Its model is the caller's to add.
void MakeStonePit(Object& rock, float radius);
// A pit with its miners on each site named "StonePit...".
void AddStonePits(IslandBuilder& island);

}  // namespace velmarin
