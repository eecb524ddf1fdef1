// The view tower that stands on every island, and its panel.
#pragma once

namespace velmarin {

class GameControl;
class Object;
class UiManager;

void BuildViewTower(Object& site);
// In the island HUD. It is up while the robot is near the tower, and leaves the joystick in play.
void AddViewTowerPanel(UiManager& ui, GameControl& control);

}  // namespace velmarin
