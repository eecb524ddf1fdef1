/*
 * Deploys soldiers of one kind, by tap or by holding the button, while humanCount lasts. SetHuman
 * lowers only that count; the player's army shrinks in HumanDie, so soldiers who survive stay in
 * it.
 */
#include "ui/battle/human_button_item.h"

#include "actors/fighters/human_battle.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velmarin {
namespace {

constexpr float kSecondsToFirstRepeat = 0.25f;
constexpr float kSecondsBetweenRepeats = 0.04f;

}  // namespace

void HumanButtonItem::OnStart() {
  button->onClick.Listen(*this, [this] {
    // Letting go after a long press is no further tap.
    if (!isRepeating_) SetHuman(humanType);
  });
}

void HumanButtonItem::OnFrame() {
  if (!button->IsHeld()) {
    secondsToRepeat_ = kSecondsToFirstRepeat;
    isRepeating_ = false;
    return;
  }
  // Held for 0.35 s, the button deploys at about 0.25, 0.29 and 0.33 s, and at most once a frame.
  secondsToRepeat_ -= Time::Delta();
  if (secondsToRepeat_ > 0) return;
  secondsToRepeat_ = kSecondsBetweenRepeats;
  isRepeating_ = true;
  SetHuman(humanType);
}

void HumanButtonItem::Init() {
  humanImage->overrideSprite = GameControl::HumanLook(humanType).sprite;
  humanCount = GameTools::TryGetValue(GameDataManager::army, humanType);
  SetCount();
}

void HumanButtonItem::SetCount() {
  countText->text = std::to_string(humanCount);
  button->interactable = humanCount > 0;
}

void HumanButtonItem::SetHuman(HumanType type) {
  if (humanCount <= 0 || !HumanBattle::Instance) return;
  // The soldier may die after this button is gone, which the test of the Ref catches.
  HumanBattle::Instance->SetPlayerHuman(type, [item = Ref(this)] {
    if (item) item->HumanDie();
  });
  --humanCount;
  SetCount();
  onDeployed.Raise();
}

void HumanButtonItem::HumanDie() {
  const auto kind = GameDataManager::army.find(humanType);
  if (kind == GameDataManager::army.end()) return;
  // A count of 1 falls to 0 and its entry is erased, so no kind is left in the army with nobody in
  // it.
  if (--kind->second <= 0) GameDataManager::army.erase(kind);
  Game().SavePlayerArmyDelay();
}

}  // namespace velmarin
