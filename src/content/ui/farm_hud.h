// What the HUD shows of the farm: the growth bar, and the card of the close-up view.
#pragma once

namespace velmarin {

class UiManager;

void AddFarmHud(UiManager& ui);

}  // namespace velmarin
