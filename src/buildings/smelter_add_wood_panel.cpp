/*
 * Shows a task's text with a cost scaled to the player's level, and on confirming takes that cost
 * and saves the time of fuelling. The cost is worked out anew for showing and for paying, so the
 * payment follows the level at the click.
 */
#include "buildings/smelter_add_wood_panel.h"

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"

namespace velmarin {

void SmelterAddWoodPanel::OnCreate() {
  resourceRoot->readyChanged.Listen(*this, [this] { ShowPanel(); });
}

void SmelterAddWoodPanel::OnDisable() { resourceRoot->ClearAll(); }

void SmelterAddWoodPanel::ShowPanel() {
  title->text = GameTools::GetTranslation(task.title);
  des->text = GameTools::GetTranslation(task.des);
  isReady = resourceRoot->ShowCost(Cost());
  confirmButton->interactable = isReady;
}

void SmelterAddWoodPanel::OnConfirmButtonClick() {
  if (!Game().Pay(Cost())) return;
  object.Hide();
  onConfirmed.Raise();
  GameDataManager::smelterData.lastAddWoodTime = Time::Now();
  GameDataManager::SaveSmelterData();
}

std::vector<GameResourceItem> SmelterAddWoodPanel::Cost() const {
  // Dividing last keeps a whole result whole.
  constexpr double kLevelsToDouble = 10;
  // A copy, so the task keeps its level 0 counts and repeated calls do not compound.
  std::vector<GameResourceItem> cost = task.items;
  for (GameResourceItem& item : cost) {
    // At level 5, a count of 20 becomes 20 * (10 + 5) / 10 = 30.
    item.count =
        ToCount(item.count * (kLevelsToDouble + GameDataManager::playerData.level) / kLevelsToDouble);
  }
  return cost;
}

}  // namespace velmarin
