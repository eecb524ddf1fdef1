// The popups that any part of the game may open, and the marks that guide the player.
#pragma once

namespace velmarin {

// The templates "TreasureResourcePanel", "ResTipsUi", "HumanTipsUi", "TaskPanel", "DieUi" and "RedPoint".
void RegisterPopups();

}  // namespace velmarin
