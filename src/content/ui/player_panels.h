// What the interface shows of the player: the HUD's block, the player panel and the name panel.
#pragma once

namespace velmarin {

class GameControl;
class UiManager;

void AddPlayerPanels(UiManager& ui, GameControl& control);
// The template "PlayerNamePanel".
void RegisterPlayerNamePanel();

}  // namespace velmarin
