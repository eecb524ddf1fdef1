// What makes an island lively without being a building or a worker. Each stands on the site of its name.
#pragma once

namespace velmarin {

class IslandBuilder;

// He casts his line while the robot is near.
void AddAngler(IslandBuilder& island);
void AddTradingShip(IslandBuilder& island);

// With the planets that circle over it.
void AddMeteorite(IslandBuilder& island);
void AddSpikeField(IslandBuilder& island);
// A saucer that tags along with the robot.
void AddHoveringCraft(IslandBuilder& island);

// The template "Birds".
void RegisterBirds();

}  // namespace velmarin
