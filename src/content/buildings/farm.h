// The farm: its field, its barn and its farmer.
#pragma once

namespace velmarin {

class IslandBuilder;

// The template "Farmer", and the effect of a flattened crop.
void RegisterFarm();

// On the sites "Farm", "Barn" and "Farmer".
void AddFarm(IslandBuilder& island);

}  // namespace velmarin
