/*
 * Turns experience into island levels and shows the result. IslandAddExp is the way in: it updates
 * the record, lets IslandLevelUp strengthen and regrow the island, pays the points, and redraws
 * the slider. The formulas at the top depend on the level alone. The record in
 * GameDataManager::mapTileDataDic is the shared state, and it must hold the new level before
 * IslandLevelUp reads it.
 */
#include "control/island_levels.h"

#include <algorithm>
#include <cmath>

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/island_level_up_panel.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

constexpr float kEffectSeconds = 5;
// At each level a level-up regrows this much of the share that it did at the level before.
constexpr float kRegrowthFalloff = 0.9f;

void ShowEffect(std::string key, Vec3 position) {
  Assets::SpawnAsync(std::move(key), Game().object, position,
                     [](Object& effect) { effect.DestroyAfter(kEffectSeconds); });
}

}  // namespace

// Level 0 needs 35 and level 10 needs 185; from level 15 on it stays at 250. The lower bound of 1
// keeps the result usable as a divisor in IslandAddExp and SetIslandExpSlider.
int IslandLevels::GetIslandMaxExp(int islandLevel) {
  return std::clamp(ToCount(15.0 * islandLevel + 35), 1, 250);
}

int IslandLevels::GetIslandResourceCount(int islandLevel) { return ToCount(3.0 * islandLevel + 1); }

MapTileData& IslandLevels::CurIslandTile() {
  // Indexing adds a default record if the island has none, where IslandAddExp only logs an error.
  return GameDataManager::mapTileDataDic[GameDataManager::lastStayIsland];
}

int IslandLevels::GetPlayerMaxLevelPoint(int palyerLevel) {
  return std::ranges::count_if(Game().islandPrefabDic, [palyerLevel](const auto& island) {
    return island.second->origLevel <= palyerLevel;
  });
}

void IslandLevels::IslandAddExp(Vec3Int islandIndex, int addExp, bool isSaveDataNow) {
  const auto found = GameDataManager::mapTileDataDic.find(islandIndex);
  if (found == GameDataManager::mapTileDataDic.end()) return Log::Error("没有岛屿信息");
  MapTileData& tile = found->second;
  tile.exp = AddCounts(tile.exp, addExp);

  // One threshold, that of the old level, serves for every level gained in this call. Example: at
  // level 0 with 30 experience, adding 80 gives 110; 110 / 35 is 3 levels, and 5 experience
  // remain. As the thresholds never fall with the level, the remainder is always below the next
  // one.
  const int threshold = GetIslandMaxExp(tile.level);
  if (tile.exp >= threshold) {
    const int levelsGained = tile.exp / threshold;
    tile.level = AddCounts(tile.level, levelsGained);
    tile.exp %= threshold;
    // A level gained is saved at once, whatever `isSaveDataNow` says.
    GameDataManager::SaveMapTileData();
    IslandLevelUp(islandIndex);
    if (tile.level > 0) Game().TaskComplete(task::kIslandLevel1);
    if (tile.level > 1) Game().TaskComplete(task::kIslandLevel2);
    Game().AddGameResource(ResourcesType::LevelUpPoint, levelsGained, false);
    CheckLevelUpTip();
    GameDataManager::SavePlayerData();
  } else if (isSaveDataNow) {
    GameDataManager::SaveMapTileData();
  } else {
    Game().SaveMapTileDataDelay();
  }
  SetIslandExpSlider();
}

void IslandLevels::IslandLevelUp(Vec3Int islandIndex) {
  Log::Info("岛屿升级");
  // The level is copied into the callback, so the popup shows this level even if another is gained
  // before it has loaded.
  Assets::SpawnAsync("IslandLevelUpPanel", *Ui().islandPanel,
                     [islandIndex, level = GameDataManager::mapTileDataDic.at(islandIndex).level](
                         Object& popup) { popup.Get<IslandLevelUpPanel>()->ShowLevel(islandIndex, level); });
  const int level = GetCurIslandLevel();
  Game().RescaleItemHealth(GetIslandItemHealthMultiply(level));
  // The share is 0.9 to the power of the level: 0.9 at level 1, 0.81 at level 2, about 0.59 at
  // level 5.
  Game().RegrowShareOfCurIsland(std::pow(kRegrowthFalloff, static_cast<float>(level)));
  Ui().ShowFloatText("树木变得更健壮了");
}

void IslandLevels::SetIslandExpSlider() {
  const MapTileData& tile = CurIslandTile();
  // The division is between integers and rounds down, so 100 isn't shown early. Example: 20
  // experience at level 1, which needs 50, gives 2000 / 50 = 40.
  const int percent = std::min(ToCount(tile.exp * 100.0) / GetIslandMaxExp(tile.level), 100);
  Ui().islandExpSlider->SetMaxValue(100);
  Ui().islandExpSlider->SetValue(percent);
  Ui().islandExpText->text = fmt::format("{}%", percent);
  Ui().islandLevelText->text = fmt::format("{0} {1}", "Lv ", tile.level);
}

void IslandLevels::CheckLevelUpTip() {
  // This only turns the arrow on. As many points as the player's level are not enough; it takes
  // one more.
  if (Game().GetReourceCount(ResourcesType::LevelUpPoint) > GameDataManager::playerData.level) {
    GameTools::SetObjActive(Ui().playerLevelUpArrowTip, true);
  }
}

void IslandLevels::SetPlayerLevelUpEffect() {
  Log::Info("玩家升级");
  ShowEffect("PlayerLevelUpEffect", Game().playerRobot->head->Position());
}

void IslandLevels::SetBuildingLevelUpEffect(Vec3 effectPosition) {
  Log::Info("建筑升级");
  ShowEffect("BuildingLevelUpEffect", effectPosition);
}

}  // namespace velmarin
