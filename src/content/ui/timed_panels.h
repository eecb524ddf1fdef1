// The panels that count down on the wall clock: the tower's, the trade's and the station's.
#pragma once

namespace velmarin {

class UiManager;

// With them, the HUD's countdowns for the last two, hidden until their ships are shown.
void AddTimedPanels(UiManager& ui);

}  // namespace velmarin
