// The layout of the barracks' panel.
#pragma once

namespace velmarin {

class UiManager;

void AddBarrackPanel(UiManager& ui);

}  // namespace velmarin
