// The world map as a mode of the screen, the markers on it, and buying sight of it at a view tower.
#pragma once

#include <unordered_map>
#include <vector>

#include "core/game_resources.h"
#include "engine/scene/object.h"

namespace velmarin {

class IslandTile;
class IslandTipsUi;
class WorldGrid;

class MapMode {
 public:
  static constexpr int kMaxViewRange = 3;

  Ref<WorldGrid> worldGrid;
  // Carries the MapCameraControl.
  Ref<Object> mapCamera;
  std::unordered_map<Ref<IslandTile>, Ref<IslandTipsUi>> islandTipsUiDic;

  void ShowMap();
  // Back to the island that the player is on, which is then the selected one.
  void CloseMap();
  // Takes the camera and the selection back to that island.
  void ResetMapCamera();
  void SetMapIndexText(Vec3Int index);

  // A tile that has a marker keeps it.
  IslandTipsUi& AddIslandTipsUi(IslandTile& island);
  void RemoveIslandTipsUi(IslandTile& island);

  static float IslandVisableItemMultiply(int visableTowerLevel) { return 1 + 0.5f * visableTowerLevel; }
  // The price of the next step on the island that the player is on, after this many.
  static std::vector<GameResourceItem> ViewRangeCost(int visableTowerLevel);
  // Buys that step, if there is one and the stock covers it.
  void AddCurIslandVisableDistance();

 protected:
  void BuildMap();

 private:
  // Shows the one mode and hides the other.
  void SetMapMode(bool isOnMap);
};

}  // namespace velmarin
