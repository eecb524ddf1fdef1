// The interface of the world map.
#pragma once

namespace velmarin {

class GameControl;
class UiManager;

// Fills the map's layer, and gives the island HUD its map button.
void BuildMapHud(UiManager& ui, GameControl& control);

}  // namespace velmarin
