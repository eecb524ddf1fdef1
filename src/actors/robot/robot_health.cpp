// The robot's health: damage, healing, death and levels.
#include <algorithm>
#include <utility>

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/messages/global_message_event_manager.h"
#include "core/messages/messages.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "services/ads/ads_button.h"
#include "ui/animated_button.h"
#include "ui/player_data_panel.h"
#include "ui/player_info_panel.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr float kSmokeBelowShare = 0.5f;
// In real time: touches are blocked meanwhile, so a popup that paused the game now could never be closed.
constexpr float kSecondsBeforeDieUi = 1.75f;

}  // namespace

// The result is held between 0 and the maximum: with 95 of 100, adding 10 gives 100, and with 5
// left, taking 10 gives 0. A forced gain also revives, since isAlive is worked out anew from the
// health.
void Robot::AddHp(int addCount, bool isSaveDelay, bool isForceAdd) {
  if (!isAlive && !isForceAdd) return;
  PlayerData& player = GameDataManager::playerData;
  player.health = std::max(std::min(AddCounts(player.health, addCount), player.GetMaxHp()), 0);
  // The old value is kept to catch the moment of death, so further forced calls at zero health do
  // not run OnDead again.
  const bool wasAlive = std::exchange(isAlive, player.health > 0);
  if (wasAlive && !isAlive) OnDead();
  SetStateEffect();
  Ui().playerInfoPanel->RefreshPanel();
  if (Ui().palyerDataPanel->IsRunning()) Ui().palyerDataPanel->RefreshPanel();
  Log::Info("Robot AddHp: {}", addCount);

  // Compared with the health last seen here, so a hit or a gain that changes nothing is not saved.
  if (std::exchange(lastHp_, player.health) == player.health) return;
  if (isSaveDelay) {
    Game().SavePlayerDataDelay();
  } else {
    GameDataManager::SavePlayerData();
  }
}

void Robot::SetStateEffect() {
  const PlayerData& player = GameDataManager::playerData;
  // With a maximum of 100, smoke shows at 49 but not at 50. A dead robot has both smoke and fire.
  damageSmoke->SetShown(player.health < kSmokeBelowShare * player.GetMaxHp());
  dieFire->SetShown(player.health <= 0);
}

void Robot::SetRecover(bool isInside) {
  isRecover = isInside;
  // The earlier routine is stopped first, or entering twice would leave two of them healing side
  // by side.
  healthRecover_.Stop();
  if (!isInside) return healEffect->Hide();
  if (GameDataManager::playerData.health != GameDataManager::playerData.GetMaxHp()) {
    Ui().ShowLittleFloatText(GameTools::GetTranslation("护甲缓慢恢复中"));
  }
  healthRecover_ = Start(HealthRecover());
}

Routine Robot::HealthRecover() {
  // The loop keeps running at full health, so damage taken inside the zone is healed without
  // entering again. It ends by itself once the robot's last island is another one.
  while (GameDataManager::lastStayIsland == kBirthIsland) {
    const bool heals =
        isRecover && GameDataManager::playerData.health < GameDataManager::playerData.GetMaxHp();
    if (heals) AddHp(recoverHpCount, true, true);
    healEffect->SetShown(heals);
    co_await Seconds(1);
  }
}

void Robot::OnDead() {
  // With no time left, the next CountDownWeapon stops the weapon and empties the slot.
  weaponTimeTemp = 0;
  // HealthRecover forces its gains past the check for death, so this flag is what keeps it from
  // reviving the robot.
  isRecover = false;
  onDie.Raise();
  Ui().StopTouch("Die");
  AfterReal(kSecondsBeforeDieUi, [this] { ShowDieUi(); });
  if (GlobalMessageEventManager::instance)
    GlobalMessageEventManager::sendToReceivers(messages::kCloseAllPanel);
}

void Robot::ShowDieUi() {
  // Touches come back before the dialog is spawned, so a failed spawn leaves neither a block nor a
  // pause behind.
  Ui().ResumeTouch("Die");
  Object* dialog = Assets::Spawn("DieUi", Ui().tipsRoot);
  if (!dialog) return;
  GameTools::GamePause("Die");
  const auto goHome = [dialog] {
    // Two buttons may fire in one frame; the second finds the dialog doomed and does not start the
    // island again.
    if (dialog->IsDoomed()) return;
    dialog->Destroy();
    Game().StartGame(kBirthIsland);
    GameTools::GameResume("Die");
  };
  dialog->At<AnimatedButton>("Popup/CloseBtn").onClick.Listen(goHome);
  dialog->At<AnimatedButton>("Popup/BackButton").onClick.Listen(goHome);
  dialog->At<AdsButton>("Popup/ResurgenceButton").onPlayedAds.Listen([this, goHome] {
    AddHp(GameDataManager::playerData.GetMaxHp(), false, true);
    goHome();
  });
}

void Robot::LevelUp() {
  PlayerData& player = GameDataManager::playerData;
  player.level = AddCounts(player.level, 1);
  player.Reset();
  // Reset may have changed the health, so AddHp needs the new value to compare with.
  lastHp_ = player.health;
  SetStateEffect();
  GameDataManager::SavePlayerData();
  Game().SetPlayerLevelUpEffect();
  // Earlier tasks are reported again at each level: reaching level 2 reports the first two.
  if (player.level > 0) Game().TaskComplete(task::kPlayerLevel1);
  if (player.level > 1) Game().TaskComplete(task::kPlayerLevel2);
  if (player.level > 2) Game().TaskComplete(task::kPlayerLevel3);
  Ui().ShowFloatText("等级提升");
  Ui().playerInfoPanel->RefreshPanel();
}

}  // namespace velmarin
