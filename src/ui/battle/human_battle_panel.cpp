/*
 * Fills the battle's HUD and leads from the end of a battle to its popup. ShowWinPanel and
 * ShowFailPanel both pass through EndBattle, and three seconds later the matching Open method
 * gives touches back and shows the result. A reward waits in winResource until GetWinRes pays it,
 * on request or from the game's beforeLastSave event.
 */
#include "ui/battle/human_battle_panel.h"

#include <utility>

#include "actors/fighters/human_battle.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "engine/ui/label.h"
#include "ui/battle/human_button_item.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr std::string_view kId = "Battle";
constexpr double kSecondsToResult = 3;

}  // namespace

void HumanBattlePanel::OnCreate() {
  Game().beforeLastSave.Listen(*this, [this] { GetWinRes(); });
}

void HumanBattlePanel::SetBattleButtons(std::span<const HumanType> humanTypes) {
  GameTools::ClearChildren(*battleButtonRoot);
  for (const HumanType type : humanTypes) {
    auto& button = battleButtonPrefab.Instantiate(battleButtonRoot).Require<HumanButtonItem>();
    button.object.name = NameOf(type);
    // Set before Init, which looks up the picture and the count by it.
    button.humanType = type;
    button.Init();
  }
}

void HumanBattlePanel::SetArmyCount(int count) { armyCount->text = std::to_string(count); }

void HumanBattlePanel::SetEnemyCount(int count) { enemyCount->text = std::to_string(count); }

bool HumanBattlePanel::EndBattle() {
  // The exchange sets the flag and returns its old value: the first call gets false and goes on, a
  // later one gets true and opens no second popup.
  if (std::exchange(HumanBattle::Instance->isEnd, true)) return false;
  // A retreat that was asked for in this very frame would keep the game paused under the touch blocker.
  battleRetreatPanel->Hide();
  GamePause(false);
  Ui().StopTouch(kId);
  return true;
}

void HumanBattlePanel::ShowWinPanel() {
  if (!EndBattle()) return;
  winResource = Game().battleWinRes.group;
  winResourceRoot->ShowItems(winResource);
  After(kSecondsToResult, [this] { OpenWinPanel(); });
}

void HumanBattlePanel::ShowFailPanel() {
  if (EndBattle()) After(kSecondsToResult, [this] { OpenFailPanel(); });
}

void HumanBattlePanel::OpenWinPanel() {
  Ui().ResumeTouch(kId);
  battleWinPanel->Show();
}

void HumanBattlePanel::OpenFailPanel() {
  Ui().ResumeTouch(kId);
  battleFailPanel->Show();
}

void HumanBattlePanel::GetWinRes() {
  // The list is emptied as it is handed over, so a second call, such as the one before the last
  // save, pays nothing more.
  if (!winResource.empty()) Game().Collect(std::exchange(winResource, {}), *winResourceRoot);
}

void HumanBattlePanel::Close() {
  battleWinPanel->Hide();
  battleFailPanel->Hide();
  Game().StopBattle();
}

void HumanBattlePanel::ShowRetreatPanel() { battleRetreatPanel->Show(); }

void HumanBattlePanel::GamePause(bool isPause) {
  // Acts only on a change, so two pauses in a row need just one resume.
  if (std::exchange(isPaused_, isPause) == isPause) return;
  if (isPause) {
    GameTools::GamePause(kId);
  } else {
    GameTools::GameResume(kId);
  }
}

}  // namespace velmarin
