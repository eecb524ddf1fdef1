// What the interface tells of an island: its panel and marker on the map, and the popup for a new level.
#pragma once

namespace velmarin {

class IslandDataPanel;
class Object;

// Hidden, and as wide as `column`.
IslandDataPanel& AddIslandDataPanel(Object& column);

// The templates "IslandTipsUi" and "IslandLevelUpPanel".
void RegisterIslandPanels();

}  // namespace velmarin
