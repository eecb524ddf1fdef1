// The world map's part of the main scene, and its templates.
#pragma once

namespace velmarin {

class GameControl;
class Object;
class UiManager;

// The grid, the camera with its light and clouds, the map's HUD, and the island HUD's ways to the map.
void AddWorldMap(Object& scene, GameControl& control, UiManager& ui);

void RegisterWorldMap();

}  // namespace velmarin
