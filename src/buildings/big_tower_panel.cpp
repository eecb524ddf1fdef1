/*
 * Sells the tower's next floor and counts down to its end. Paying sets isBuilding and the start
 * time in the data, and the panel draws its state from them. It doesn't count a finished floor
 * itself: it has the site check on opening, hides when the time is up, and passes the fast button
 * on as a message.
 */
#include "buildings/big_tower_panel.h"

#include <fmt/format.h>

#include "buildings/tower_building.h"
#include "control/game_control.h"
#include "core/messages/global_message_event_manager.h"
#include "core/messages/messages.h"
#include "core/wall_clock.h"
#include "engine/ui/label.h"
#include "services/ads/ads_button.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"

namespace velmarin {
namespace {

std::string Captioned(std::string_view caption, int number) {
  return fmt::format("{0}: {1}", GameTools::GetTranslation(caption), number);
}

}  // namespace

// The floor may have been finished in the background, and the site counts it as soon as the robot is by.
void BigTowerPanel::OnCreate() {
  WallClock::CatchUpOnReturn(*this, [this] { ShowTime(); });
  resourceRoot->readyChanged.Listen(*this, [this] { SetResources(); });
}

void BigTowerPanel::OnEnable() {
  // Asked before the panel is drawn, since the check may change the data that ShowPanel reads.
  if (Game().towerBuilding) Game().towerBuilding->CheckBuildingComplete();
  ShowPanel();
  Start(ShowBuildingTime());
}

void BigTowerPanel::ShowPanel() {
  floorCountText->text = Captioned("最大层数", data.floorCount);
  SetResources();
  buildingRoot->SetShown(data.isBuilding);
  completeBuildingTime->text = TowerBuilding::FloorTimer().RemainingText();
}

void BigTowerPanel::SetResources() {
  if (data.isBuilding) resourceRoot->ClearAll();
  // While a floor is being built, ShowCost isn't reached, so the list that was just cleared stays
  // empty.
  addFloorButton->interactable = !data.isBuilding && resourceRoot->ShowCost(Game().towerBuildRes.group);
  fastButton->SetActive(data.isBuilding);
  buildingTip->text = GameTools::GetTranslation(data.isBuilding ? "正在建造中" : "建造下一层需要物品");
  // The floor in work is the one above the finished ones: with 4 done, it shows 5.
  curBuildingText->text = data.isBuilding ? Captioned("正在建造层数", AddCounts(data.floorCount, 1)) : "";
}

void BigTowerPanel::OnStartBuildingButtonClick() {
  // isBuilding is tested before Pay, so a second press can't pay again for a floor already begun.
  if (data.isBuilding || !Game().Pay(Game().towerBuildRes.group)) return;
  data.isBuilding = true;
  data.startBuilTime = Time::Now();
  GameDataManager::SaveBigTowerData();
  ShowPanel();
}

Routine BigTowerPanel::ShowBuildingTime() {
  for (;;) {
    ShowTime();
    co_await RealSeconds(1);
  }
}

void BigTowerPanel::ShowTime() {
  if (!data.isBuilding) return;
  const WallTimer timer = TowerBuilding::FloorTimer();
  completeBuildingTime->text = timer.RemainingText();
  if (timer.IsOver()) object.Hide();
}

void BigTowerPanel::OnFastButtonClick() {
  GlobalMessageEventManager::sendToReceivers(messages::kTowerBuildingFast);
  object.Hide();
}

}  // namespace velmarin
