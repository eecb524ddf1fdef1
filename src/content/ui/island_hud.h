// What is always on the screen while the player walks an island.
#pragma once

namespace velmarin {

class GameControl;
class UiManager;

// Fills `ui.islandPanel` with the slots of hud.h, the joystick, the camera control, the resource bar, the
// island's level and the task buttons.
void BuildIslandHud(UiManager& ui, GameControl& control);

}  // namespace velmarin
