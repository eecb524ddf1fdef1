// The interface of a battle.
#pragma once

namespace velmarin {

class UiManager;

void AddBattleHud(UiManager& ui);

}  // namespace velmarin
