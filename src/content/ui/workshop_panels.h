// The panels of the lumber mill and the smelter.
#pragma once

namespace velmarin {

class UiManager;

void AddWorkshopPanels(UiManager& ui);

}  // namespace velmarin
