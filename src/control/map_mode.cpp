/*
 * Switches the screen between island and map, keeps one marker for each tile that asks for one,
 * and sells wider sight. SetMapMode does the switching for ShowMap and CloseMap.
 * AddCurIslandVisableDistance takes the price from ViewRangeCost, pays, widens through WidenView,
 * then pauses the game for a short celebration. Tile selection and the current island are shared
 * through IslandTile::curSelectedMapIndex and GameDataManager::lastStayIsland.
 */
#include "control/map_mode.h"

#include <cmath>

#include "buildings/visable_tower.h"
#include "buildings/visable_tower_panel.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/pools/object_pool_manager.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"
#include "ui/island_tips_ui.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"
#include "world/map/island_tile.h"
#include "world/map/map_camera_control.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

constexpr float kMarkerScale = 0.85f;
constexpr float kCelebrationSeconds = 2;
constexpr std::string_view kCelebrationId = "BuildingLevelUp";

Ref<IslandTile> TileAt(Vec3Int index) { return GameTools::TryGetValue(WorldGrid::islandTiles, index); }

// Returns the range after the step, by which the caller knows whether it was the last.
int WidenView() {
  if (const Ref tile = TileAt(GameDataManager::lastStayIsland)) return tile->AddVisable(1);
  // Without a map the step is still kept, for a later run that has one.
  const int range = ++GameControl::CurIslandTile().visableDistance;
  GameDataManager::SaveMapTileData();
  return range;
}

}  // namespace

void MapMode::BuildMap() {
  worldGrid->LoadWorldGrid();
  GameTools::SetObjActive(worldGrid->grid, false);
}

// The two lists get opposite values, so a new part of the screen belongs in just one of them.
void MapMode::SetMapMode(bool isOnMap) {
  for (const Ref<Object>& part :
       {Ui().islandPanel, Game().robotCamera, Game().islandRoot, Game().islandObjectPoolRoot}) {
    part->SetShown(!isOnMap);
  }
  for (const Ref<Object>& part : {worldGrid->grid, Ui().islandTipsUiRoot, Ui().mapPanel, mapCamera}) {
    GameTools::SetObjActive(part, isOnMap);
  }
}

void MapMode::ShowMap() {
  SetMapMode(true);
  Ui().HideBanners();
  SetMapIndexText(GameDataManager::lastStayIsland);
  // The flag is set by the callback, so the tip comes again with each ShowMap until that has run.
  if (!GameDataManager::guide.firstIslandTip) {
    Ui().ShowTips(GameTools::GetTranslation("提升岛屿等级，获取升级点和更多的木材"), {},
                  [] { GameControl::CompleteGuide(&Guide::firstIslandTip); });
  }
  Ui().newIslandArrowTip->Hide();
}

void MapMode::CloseMap() {
  SetMapMode(false);
  IslandTile::curSelectedMapIndex = GameDataManager::lastStayIsland;
}

void MapMode::ResetMapCamera() {
  mapCamera->Require<MapCameraControl>().ResetPosition();
  const Vec3Int here = GameDataManager::lastStayIsland;
  // The camera is moved back in any case; the text and the tile are left alone if the selection is
  // already here.
  if (IslandTile::curSelectedMapIndex == here) return;
  IslandTile::curSelectedMapIndex = here;
  SetMapIndexText(here);
  if (const Ref tile = TileAt(here)) tile->SetSelectd();
}

void MapMode::SetMapIndexText(Vec3Int index) {
  // Only x and z are shown: (2, 0, -3) reads "[ 2 , -3 ]".
  Ui().mapIndexText->text = fmt::format("[ {0} , {1} ]", index.x, index.z);
}

IslandTipsUi& MapMode::AddIslandTipsUi(IslandTile& island) {
  // A reference to the entry, so a marker spawned below is stored by the assignment. An entry
  // whose marker is gone gets a new one.
  Ref<IslandTipsUi>& marker = islandTipsUiDic[island];
  if (!marker) marker = ObjectPoolManager::objectPool["IslandTipsUi"]->Spawn().Require<IslandTipsUi>();
  marker->object.SetParent(Ui().islandTipsUiRoot, Object::Keep::LocalPlace);
  marker->object.SetLocalScale(kMarkerScale);
  marker->followTarget = island.object;
  marker->Init();
  return *marker;
}

void MapMode::RemoveIslandTipsUi(IslandTile& island) {
  const auto entry = islandTipsUiDic.find(island);
  if (entry == islandTipsUiDic.end()) return;
  if (entry->second) entry->second->DoDespwan();
  islandTipsUiDic.erase(entry);
}

std::vector<GameResourceItem> MapMode::ViewRangeCost(int visableTowerLevel) {
  // A copy, so the island's own base prices stay as they are.
  std::vector<GameResourceItem> cost = Game().curIsland->visableTowerResource.group;
  for (GameResourceItem& item : cost) {
    // Rounded up, so a fraction costs a whole unit. Example: a base count of 5 costs 5 for the
    // first step, 5 * 1.5 = 7.5 and so 8 for the second, and 10 for the third.
    item.count =
        ToCount(std::ceil(static_cast<double>(item.count) * IslandVisableItemMultiply(visableTowerLevel)));
  }
  return cost;
}

void MapMode::AddCurIslandVisableDistance() {
  const int oldRange = GameControl::CurIslandTile().visableDistance;
  if (oldRange >= kMaxViewRange) return;
  // Paying comes before widening, so a payment that fails leaves the range unchanged. The price
  // goes by the range before the step.
  if (!Game().Pay(ViewRangeCost(oldRange))) return Log::Info("没有足够资源");
  const bool isLastStep = WidenView() >= kMaxViewRange;
  if (isLastStep) Ui().newIslandArrowTip->Show();

  Ui().visableTowerPanel->HidePanel();
  if (VisableTower::Instance)
    Game().SetBuildingLevelUpEffect(VisableTower::Instance->levelUpPoint->Position());
  Ui().ShowFloatText("视野范围增加");
  // Touch and game are stopped under one id, and the callback below must release both with the
  // same id.
  Ui().StopTouch(kCelebrationId);
  GameTools::GamePause(kCelebrationId);
  // Counted in real time because the game is paused meanwhile. The panel comes back only if there
  // is another step to buy.
  Game().Start(GameControl::WaitRealTime(kCelebrationSeconds, [isLastStep] {
    Ui().ResumeTouch(kCelebrationId);
    GameTools::GameResume(kCelebrationId);
    if (!isLastStep) Ui().visableTowerPanel->ShowPanel();
  }));
  Game().AddRedPoint(*Ui().mapButton);
}

}  // namespace velmarin
