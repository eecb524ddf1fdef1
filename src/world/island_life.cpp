// The half of IslandGenerator that runs while the island is played: what is felled, and what comes back.
#include <algorithm>
#include <utility>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/layers.h"
#include "core/tag_manager.h"
#include "core/wall_clock.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

constexpr float kGrowSeconds = 2;

// Looks up without making an entry, so an island with no list yields an empty span.
std::span<const int> IdsOf(const PerIsland<std::vector<int>>& lists, Vec3Int island) {
  const auto found = lists.find(island);
  return found == lists.end() ? std::span<const int>() : found->second;
}

}  // namespace

std::span<const int> IslandGenerator::cutDownTreeIdList() const {
  return IdsOf(GameDataManager::islandCutDownTreeDic, mapIndex);
}

std::span<const int> IslandGenerator::destroyedItemIdList() const {
  return IdsOf(GameDataManager::islandDestroyedItemDic, mapIndex);
}

std::span<const int> IslandGenerator::usedFirstItemIdList() const {
  return IdsOf(GameDataManager::islandUsedFirstItemDic, mapIndex);
}

int IslandGenerator::GetAllTreesCount() const {
  int count = 0;
  // Layers without health add nothing: minimums of 30 with health and 10 without give 30.
  for (const Nature& layer : natureLayers) count += layer.health > 0 ? layer.minMaxPrefabs.x : 0;
  return count;
}

void IslandGenerator::OnEnable() {
  Start(CheckTreeGrow());
  GameControl::StopOfflineData(mapIndex);
}

void IslandGenerator::OnStart() {
  if (islandName == "绿岛") Assets::SpawnAsync("Birds", object, PlayerBirthPlace());
  // Only an island with no record yet is stamped, so later visits do not restart its clock.
  if (isAddOfflineResData && !GameDataManager::offlineResDataDic.contains(mapIndex)) {
    origOfflineData.lastOfflineTime = Time::Now();
    GameDataManager::offlineResDataDic.emplace(mapIndex, origOfflineData);
    GameDataManager::SaveOfflineResDataDic();
  }
  // Quitting and going to the background are leaving too, but disable nothing.
  GameDataManager::beforeQuitSave.Listen(*this, [this] {
    if (IsRunning()) GameControl::StartOfflineData(mapIndex);
  });
  WallClock::CatchUpOnReturn(*this, [this] { GameControl::StopOfflineData(mapIndex); });
}

void IslandGenerator::OnDisable() {
  GameControl::StartOfflineData(mapIndex);
  // Ends the growing at once, or a tree could be left small and without its tag and layer.
  FinishGrowing();
}

void IslandGenerator::CutDownTree(int id) {
  std::vector<int>& felled = GameDataManager::islandCutDownTreeDic[mapIndex];
  if (std::ranges::count(felled, id) == 0) felled.push_back(id);
}

// Trees that are queued while others grow wait, and then grow together.
Routine IslandGenerator::CheckTreeGrow() {
  for (;;) {
    co_await Until([this] { return !growTreeId.empty(); });
    // Emptying the queue first means ids added from here on wait for the next round.
    for (const int id : std::exchange(growTreeId, {})) GrowTree(id);
    co_await NextFrame();
    Log::Info("GrowTreeAnim");
    for (float progress = 0; progress < 1;) {
      // Steps of 0.5 seconds give 0.25, 0.5, 0.75 and 1; the cap stops a long frame from passing
      // the end of the curve.
      progress = std::min(progress + Time::Delta() / kGrowSeconds, 1.0f);
      const float share = Game().treeGrowCurve.Evaluate(progress);
      for (const auto& [tree, fullScale] : growTrees_) {
        if (tree) tree->SetLocalScale(fullScale * share);
      }
      co_await NextFrame();
    }
    // Sets the full scale itself, so the curve need not end at exactly 1.
    FinishGrowing();
  }
}

void IslandGenerator::GrowTree(int treeId) {
  const auto record = treePositionDic.find(treeId);
  if (record == treePositionDic.end()) return Log::Info("treePositionDic 没有物体信息：{}", treeId);
  // Create sets the full scale and hit points first; the scale of 0 then hides the tree, so its
  // final size is taken from the record below.
  Object& tree = Create(record->second, *generateRoot, treeId).SetLocalScale(0);
  tree.tag = TagManager::Untagged;
  tree.SetLayer(layers::kIgnoreAll);
  growTrees_.push_back({tree, record->second.scale});
}

void IslandGenerator::FinishGrowing() {
  // Emptying the list makes a second call do nothing, as when OnDisable follows the routine's own
  // call.
  for (const auto& [tree, fullScale] : std::exchange(growTrees_, {})) {
    if (!tree) continue;
    tree->SetLocalScale(fullScale);
    tree->tag = TagManager::Tree;
    tree->SetLayer(layers::kItem);
  }
}

void IslandGenerator::RecoverAllItem() {
  const auto destroyed = GameDataManager::islandDestroyedItemDic.find(mapIndex);
  if (destroyed != GameDataManager::islandDestroyedItemDic.end()) {
    // The list is emptied before the items are made, so an id without a record is logged and then
    // forgotten.
    for (const int id : std::exchange(destroyed->second, {})) RecoverItem(id);
  }
  GameDataManager::SaveIslandDestroyedItem();
}

void IslandGenerator::RecoverItem(int itemId) {
  const auto record = itemPositionDic.find(itemId);
  if (record == itemPositionDic.end()) return Log::Info("itemPositionDic 没有物体信息：{}", itemId);
  // It goes straight under generateRoot and takes its id as number: the third of a group, with id
  // 7, is first named with _2 and returns with _7.
  Create(record->second, *generateRoot, itemId);
}

}  // namespace velmarin
