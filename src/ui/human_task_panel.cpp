/*
 * Shows a villager's request and settles it. Cost scales the task's items afresh at each use, and
 * SetResources compares that price with the stock to enable the agree button, again whenever the
 * resource root reports a change. Agreeing pays, gives any crystal, then tells the owner which
 * kind of task is done.
 */
#include "ui/human_task_panel.h"

#include <array>

#include "actors/people/civilian.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/play_sound.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"

namespace velmarin {
namespace {

// The random requests that come with a gift.
constexpr auto kCrystalGifts = std::to_array<std::pair<int, ResourcesType>>({
    {8, ResourcesType::BlueCrytal},
    {9, ResourcesType::GreenCrytal},
    {10, ResourcesType::RedCrytal},
});

}  // namespace

void HumanTaskPanel::OnCreate() {
  resourceRoot->readyChanged.Listen(*this, [this] { SetResources(); });
}

void HumanTaskPanel::OnStart() { agreeButton->overrideButtonSound = agreeSound; }

void HumanTaskPanel::OnEnable() {
  PausingPanel::OnEnable();
  // Cleared first because RefreshPanel returns early without a task and would leave the last
  // request's answer standing.
  isReady = false;
  RefreshPanel();
}

void HumanTaskPanel::OnDisable() {
  PausingPanel::OnDisable();
  resourceRoot->ClearAll();
}

void HumanTaskPanel::RefreshPanel() {
  if (!task) return;
  title->text = task->title;
  des->text = task->des;
  SetResources();
}

void HumanTaskPanel::SetResources() {
  isReady = resourceRoot->ShowCost(Cost());
  agreeButton->interactable = isReady;
}

std::vector<GameResourceItem> HumanTaskPanel::Cost() const {
  // Works on a copy, so the multiplier never builds up in the task's own items.
  std::vector<GameResourceItem> cost = task->items;
  for (GameResourceItem& item : cost) item.count = ToCount(item.count * Game().GetHumanTaskMultiply());
  return cost;
}

void HumanTaskPanel::OnAgreeButtonClick() {
  object.Hide();
  // The owner is checked before Pay, so nothing is charged when the villager is gone.
  if (!owner || !Game().Pay(Cost())) return;
  GiveCrystal();
  if (owner->hasMainHumanTask) {
    owner->MainTaskComplete();
  } else {
    owner->RandomTaskComplete();
  }
}

// An index of 9 gives one GreenCrytal; one outside 8 to 10 gives nothing.
void HumanTaskPanel::GiveCrystal() const {
  for (const auto& [index, crystal] : kCrystalGifts) {
    if (index != GameDataManager::humanTaskData.randomTaskIndex) continue;
    Game().AddGameResource(crystal, 1, false);
    Game().SetResourceUiImage(crystal, owner->object.Position(), 1);
  }
}

void HumanTaskPanel::OnRefuseButtonClick() {
  object.Hide();
  if (owner) owner->TaskRefuse();
}

}  // namespace velmarin
