// What the robot finds on an island: chests, eggs and coconuts, sea items, and the recovery zone at home.
#pragma once

namespace velmarin {

class GameControl;
class IslandBuilder;

// The templates of the eggs, coconuts and sea items, "Rainbow" and their effects.
void RegisterPickups();
// Tells the controller what trees drop and what washes up.
void ListPickups(GameControl& control);

// Each stands on the site of its name.
void AddFirstTreasure(IslandBuilder& island);
void AddRichTreasure(IslandBuilder& island);
void AddRecoveryZone(IslandBuilder& island);

}  // namespace velmarin
