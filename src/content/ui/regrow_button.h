// The HUD's offer to bring back all of the island's felled trees for a video.
#pragma once

namespace velmarin {

class GameControl;
class UiManager;

void AddRegrowButton(UiManager& ui, GameControl& control);

}  // namespace velmarin
