/*
 * Swaps the island being played and puts the robot on it. CollectIslandTemplates has to run first,
 * because GetMapIsland and GenerateIsland look in the two maps that it fills. StartGame raises the
 * loading bar, has GenerateIsland reuse or rebuild the island, then places the robot and updates
 * map, guides and tasks. GenerateIsland moves GameDataManager::lastStayIsland, by which the later
 * steps find the island's record, so they must follow it.
 */
#include "control/island_entry.h"

#include <algorithm>

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_manager.h"
#include "ui/player_info_panel.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"
#include "world/map/map_tile.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

constexpr float kLoadingSeconds = 1;
constexpr int kIslandsToKnow = 5;

// An update may change the level at which an island starts; a saved island moves by as much.
void CarryOverStartingLevel(const IslandGenerator& island) {
  // Example: a tile saved at level 5 with a start of 3 goes to level 6 when the template now
  // starts at 4. The sum is made in double, so it can't overflow an int, and a result below 0
  // becomes 0.
  const auto found = GameDataManager::mapTileDataDic.find(island.mapIndex);
  if (found == GameDataManager::mapTileDataDic.end()) return;
  MapTileData& tile = found->second;
  if (tile.origLevel == 0 || tile.origLevel == island.origLevel) return;
  tile.level = std::max(ToCount(static_cast<double>(tile.level) + island.origLevel - tile.origLevel), 0);
  tile.origLevel = std::max(island.origLevel, 0);
  Game().SaveMapTileDataDelay();
}

// A negative distance marks an island not yet known. The first visit raises it to 0, which is what
// KnownTileCount looks for; later visits change nothing.
void MarkKnown(MapTileData& tile) {
  if (tile.visableDistance >= 0) return;
  tile.visableDistance = 0;
  GameDataManager::SaveMapTileData();
  if (const Ref onMap = GameTools::TryGetValue(WorldGrid::mapTiles, GameDataManager::lastStayIsland))
    onMap->SetVisable();
}

int KnownTileCount() {
  return std::ranges::count_if(GameDataManager::mapTileDataDic,
                               [](const auto& tile) { return tile.second.visableDistance >= 0; });
}

}  // namespace

void IslandEntry::CollectIslandTemplates() {
  for (const Template* prefab : GameTools::LoadAssetsByLabel<Template>("Island")) {
    auto& island = prefab->Dormant().Require<IslandGenerator>();
    // emplace keeps the first entry, so with a duplicate index both maps still refer to the same
    // template.
    islandPrefabDic.emplace(island.mapIndex, island);
    templates_.emplace(island.mapIndex, *prefab);
    CarryOverStartingLevel(island);
  }
}

IslandGenerator* IslandEntry::GetMapIsland(Vec3Int map) const {
  return GameTools::TryGetValue(islandPrefabDic, map).Get();
}

void IslandEntry::StartGame(Vec3Int map) {
  GameControl& control = Game();
  Robot& robot = *control.playerRobot;
  // The steps below run at once, behind the bar; the first guide waits until the bar has gone.
  control.ShowLoadingPanel(kLoadingSeconds, [] { Game().ShowFirstGuide(); });
  Ui().playerInfoPanel->RefreshPanel();
  robot.object.Hide();
  GameTools::SetObjActive(control.worldGrid->grid, false);
  GenerateIsland(map);
  // Still null if no island was generated before and `map` has none either. The robot then stays
  // hidden.
  if (!curIsland) return;

  control.OpenGamePanel();
  control.CloseMap();

  robot.birthPlace = curIsland->PlayerBirthPlace();
  robot.birthRotation = curIsland->PlayerBirthRotation();
  robot.Init();
  robot.object.Show();

  MarkKnown(control.CurIslandTile());
  control.CheakFirstVisableTowerGuide();
  control.CheakSecondVisableTowerGuide();
  if (map != kBirthIsland) control.TaskComplete(task::kSecondIsland);
  // Counted after MarkKnown, so that this island is included.
  if (KnownTileCount() >= kIslandsToKnow) control.TaskComplete(task::kFiveIslands);
  control.SetIslandExpSlider();
  AnalyticsManager::Instance->EnterIsland(fmt::format("({0}, {1}, {2})", map.x, map.y, map.z));
  if (control.GetCurIslandLevel() > GameDataManager::playerData.level) Ui().ShowIslandLevelWarrning();
}

void IslandEntry::GenerateIsland(Vec3Int map) {
  if (!GetMapIsland(map)) {
    Log::Error("Island is Null");
    return Game().islandRoot->Show();
  }
  if (curIsland) {
    curIsland->object.Hide();
    // Going back to the same island shows the existing copy again, with no new Generate.
    if (curIsland->mapIndex == map) {
      curIsland->object.Show();
    } else {
      curIsland->object.Destroy();
      curIsland = nullptr;
    }
  }
  Game().islandRoot->Show();
  if (curIsland) return;

  // The hit points and bars are keyed by objects of the island just destroyed, so they go before
  // the new one is built.
  Game().ClearItemHealth();
  if (GameDataManager::lastStayIsland != map) {
    GameDataManager::lastStayIsland = map;
    GameDataManager::SaveLastStayIsland();
  }
  curIsland = templates_.at(map).InstantiateHidden(Game().islandRoot).Require<IslandGenerator>();
  curIsland->object.Show();
  curIsland->Delete();
  curIsland->Generate();
  if (curIsland->cutDownTreeIdList().empty()) curIsland->RecoverAllItem();
}

}  // namespace velmarin
