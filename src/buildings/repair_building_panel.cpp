/*
 * Draws the repair offer for the controller's current building and carries the repair out.
 * ShowPanel fetches the building afresh on each draw, and RepairBuilding then works on the one
 * that was last drawn.
 */
#include "buildings/repair_building_panel.h"

#include "buildings/building.h"
#include "control/game_control.h"
#include "core/play_sound.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"

namespace velmarin {

void RepairBuildingPanel::OnCreate() {
  resourceRoot->readyChanged.Listen(*this, [this] { ShowPanel(); });
}

void RepairBuildingPanel::OnEnable() {
  PausingPanel::OnEnable();
  ShowPanel();
}

void RepairBuildingPanel::OnDisable() {
  PausingPanel::OnDisable();
  resourceRoot->ClearAll();
}

void RepairBuildingPanel::ShowPanel() {
  building = Game().building;
  // The null check has to come first, as Cost() reads through the building.
  isReady = building && resourceRoot->ShowCost(Cost());
  repairButton->interactable = isReady;
  if (!building) return;
  title->text = GameTools::GetTranslation(building->title);
  des->text = GameTools::GetTranslation(building->destroyDes);
}

void RepairBuildingPanel::RepairBuilding() {
  // Pay stands last in the test, so nothing is taken without a building, and no repair happens
  // unless the cost was paid.
  if (!building || !Game().Pay(Cost())) return;
  building->Repair();
  object.Hide();
  Ui().ShowFloatText(GameTools::GetTranslation("建筑已修复"));
  repairSound->Play(object.Position());
}

std::vector<GameResourceItem> RepairBuildingPanel::Cost() const {
  return building->repairBuildingItems.Times(GameControl::GetBuildingRepairMultiply());
}

}  // namespace velmarin
