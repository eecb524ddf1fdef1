// The two ships that call at the home island. Each has a countdown on the HUD while it is there.
#pragma once

namespace velmarin {

class IslandBuilder;

// The timed station, on the site "Spaceship".
void AddSpaceship(IslandBuilder& island);
// The trade, on the site "NeighbourShip".
void AddNeighbourShip(IslandBuilder& island);

}  // namespace velmarin
