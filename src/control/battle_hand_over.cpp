/*
 * Switches between island and battle by sending a message and then swapping which views are shown.
 * StartBattle also gives the battle panel its buttons, from the soldier kinds in the army;
 * StopBattle just reverses the swap.
 */
#include "control/battle_hand_over.h"

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/messages/global_message_event_manager.h"
#include "ui/battle/human_battle_panel.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

void ShowBattle(bool isBattle) {
  Game().islandRoot->SetShown(!isBattle);
  Ui().islandPanel->SetShown(!isBattle);
  Ui().humanBattlePanel->object.SetShown(isBattle);
}

}  // namespace

void BattleHandOver::StartBattle() {
  if (GameDataManager::army.empty()) {
    return Ui().ShowTips(GameTools::GetTranslation("没有士兵，无法战斗\n去兵营招募士兵"), {}, {}, true);
  }
  // With nobody to pass the message on, no battle would be built, so the island stays in view.
  if (!GlobalMessageEventManager::instance) return;
  GlobalMessageEventManager::sendToReceivers(messages::kStartBattle);
  ShowBattle(true);

  std::vector<HumanType> kinds;
  for (const auto& [kind, count] : GameDataManager::army) kinds.push_back(kind);
  Ui().humanBattlePanel->SetBattleButtons(kinds);
}

void BattleHandOver::StopBattle() {
  if (!GlobalMessageEventManager::instance) return;
  GlobalMessageEventManager::sendToReceivers(messages::kStopBattle);
  ShowBattle(false);
}

}  // namespace velmarin
