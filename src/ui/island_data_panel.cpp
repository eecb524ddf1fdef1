/*
 * Describes the selected island and starts the game there. RefreshPanel copies the selection into
 * index_, which the tree bar and countdown then use, so they stay with the island on view until
 * the next refresh. Between refreshes OnFrame renews the countdown text alone, from the felled
 * count last stored by RefreshTreeGrowSlider.
 */
#include "ui/island_data_panel.h"

#include <algorithm>
#include <cmath>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/animated_button.h"
#include "ui/island_tips_ui.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"
#include "world/map/island_tile.h"

namespace velmarin {
namespace {

constexpr double kCountdownInterval = 1;

MapTileData RecordOf(Vec3Int index) { return GameTools::TryGetValue(GameDataManager::mapTileDataDic, index); }

}  // namespace

void IslandDataPanel::OnStart() {
  enterButton->onClick.Listen(*this, [] {
    if (IslandTile::CanEnter(IslandTile::curSelectedMapIndex))
      Game().StartGame(IslandTile::curSelectedMapIndex);
  });
}

void IslandDataPanel::OnFrame() {
  // Measured in real time, so the text keeps counting while game time stands still.
  if (Time::Real() - lastRefreshTextTime_ > kCountdownInterval) RefreshSliderText();
}

void IslandDataPanel::RefreshPanel(bool isInit) {
  index_ = IslandTile::curSelectedMapIndex;
  // This test must stay ahead of the island lookup below, whose result is dereferenced unchecked.
  if (!IslandTile::CanEnter(index_)) return object.Hide();
  const MapTileData tile = RecordOf(index_);
  const IslandGenerator& island = *Game().GetMapIsland(index_);

  const int earning = GameControl::GetIslandResourceCount(tile.level);
  // The second earning is shown as a gain: if the two levels yielded 10 and 14, the texts would
  // read 10 and +4.
  const int nextEarning = GameControl::GetIslandResourceCount(AddCounts(tile.level, 1));
  islandLevelSlider->SetValue(Ratio(tile.exp, GameControl::GetIslandMaxExp(tile.level)));
  islandLevelText->text = fmt::format("{0}: {1}", GameTools::GetTranslation("当前等级"), tile.level);
  islandEarningText->text =
      fmt::format("{0}: <color=#D43D00>{1}", GameTools::GetTranslation("资源收益"), earning);
  islandNextEarningText->text = fmt::format(
      "{0} <color=#56C307>+{1}", GameTools::GetTranslation("下个等级资源收益"), nextEarning - earning);
  RefreshTreeGrowSlider(!isInit);

  // Entries left from the last island are hidden first. Moving each kind to the end as it is set
  // puts them in the island's own order, whatever order they had before.
  resourceRoot->HideAll();
  for (const ResourcesType type : island.resourcesTypes)
    resourceRoot->SetResourceUiCount(type, 0).object.MoveToEnd();

  const bool isKnown = tile.visableDistance >= MapTile::kExplored;
  // A predicted island gives its name away even while the unKnown content is still shown.
  islandNameText->text = GameTools::GetTranslation(isKnown || tile.isPredicted ? island.islandName : "未知");
  known->SetShown(isKnown);
  unKnown->SetShown(!isKnown);
}

void IslandDataPanel::RefreshTreeGrowSlider(bool isAnim) {
  // A hidden panel keeps its old count and bar; OnEnable refreshes both when it is shown again.
  if (!object.IsActive()) return;
  cutDownTreeCount_ = IslandTile::FelledCount(index_);
  SlideTreeBar(*treeGrowSlider, IslandTile::StandingShare(index_), isAnim, slide_);
  RefreshSliderText();
}

void IslandDataPanel::RefreshSliderText() {
  const float pace =
      GameControl::GetTreeGrowSpeedMultiply(RecordOf(index_).level) * Game().TreeGrowCountPerMinite();
  const auto felled = static_cast<float>(cutDownTreeCount_);
  const float minutes = Ratio(felled, pace) + (std::fmod(felled, pace) > 0 ? 1 : 0);
  // A clock that was set back adds nothing to the wait.
  const TimeSpan passed = std::max(Time::Now() - GameDataManager::gameDateTime.lastTreeGrowTime, TimeSpan{});
  // A wait of 180 seconds with 50 passed leaves 130; with 200 passed it stops at zero instead of
  // going negative.
  const TimeSpan remaining = std::max(FromSeconds(minutes * 60.0) - passed, TimeSpan{});
  treeGrowText->text = fmt::format("{0}: {1}", GameTools::GetTranslation("树木生长"),
                                   GameTools::TimeSpanToString(remaining, true));
  lastRefreshTextTime_ = Time::Real();
}

void IslandDataPanel::ShowLevelDes() {
  Ui().ShowTips(GameTools::GetTranslation("砍伐和种植可以提升岛屿经验值"));
}

}  // namespace velmarin
