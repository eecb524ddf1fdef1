// The rank panel, and its button on the HUD.
#pragma once

namespace velmarin {

class GameControl;
class LeaderBoard;
class UiManager;

void AddRankPanel(UiManager& ui, GameControl& control, LeaderBoard& boards);

}  // namespace velmarin
