/*
 * Shows the player's health, attack and level, and sells the next level for level-up points.
 * SetResources prices it and stores the result in items and isReady, which AddPlayerLevel then
 * relies on. After a purchase the panel hides while touch is blocked, then returns with fresh
 * figures.
 */
#include "ui/player_data_panel.h"

#include <algorithm>

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr double kLevelUpShowSeconds = 2.5;
constexpr std::string_view kLevelUpBlock = "PlayerLevelUp";

void IntroduceLevelUpPoints() {
  // A reference into the guide record, so the entry added below is part of what SaveGuide stores.
  // It keeps the introduction from appearing again.
  std::vector<ResourcesType>& introduced = GameDataManager::guide.resourcePanel;
  if (std::ranges::count(introduced, ResourcesType::LevelUpPoint) > 0) return;
  Game().ShowResTipsUi(ResourcesType::LevelUpPoint);
  introduced.push_back(ResourcesType::LevelUpPoint);
  GameDataManager::SaveGuide();
}

}  // namespace

void PlayerDataPanel::OnCreate() {
  resourceRoot->readyChanged.Listen(*this, [this] { SetResources(); });
}

void PlayerDataPanel::OnEnable() {
  ShowPanel();
  PausingPanel::OnEnable();
  IntroduceLevelUpPoints();
}

void PlayerDataPanel::ShowPanel() {
  RefreshPanel();
  FadeTo(1);
}

void PlayerDataPanel::FadeTo(float alpha) {
  // The old fade goes first, or two would write alpha at once. The new one starts from the current
  // alpha and runs in real time, since this panel pauses the game.
  fade_.Kill();
  if (canvasGroup->alpha == alpha) return;
  fade_ = Tween::Value(*this, canvasGroup->alpha, alpha, kFadeSeconds, [this](float value) {
            canvasGroup->alpha = value;
          }).InRealTime();
}

void PlayerDataPanel::RefreshPanel() {
  const PlayerData& player = GameDataManager::playerData;
  hpCount->text = fmt::format("{0} / {1}", GameTools::GetShortNumber(player.health),
                              GameTools::GetShortNumber(player.GetMaxHp()));
  playerHealthSlider->SetValue(player.HealthShare());
  attackCount->text = std::to_string(player.GetAttack());
  levelText->text =
      fmt::format("{0}: {1}", GameTools::GetTranslation("当前等级"), player.GetLevelUpPointCount());
  SetResources();
}

void PlayerDataPanel::SetResources() {
  // The price is the same figure the level text shows: at 3, the next level costs 3 points.
  items = {{ResourcesType::LevelUpPoint, GameDataManager::playerData.GetLevelUpPointCount()}};
  isReady = resourceRoot->ShowCost(items);
  addLevelButton->interactable = isReady;
}

void PlayerDataPanel::AddPlayerLevel() {
  // isReady dates from the last refresh, so Pay still has the final word.
  if (!isReady || !Game().Pay(items)) return Log::Info("材料不够");
  Game().playerRobot->LevelUp();
  GameDataManager::SaveGameResources();

  Ui().StopTouch(kLevelUpBlock);
  HidePanel();
  // The block must be lifted under the same id that set it, and before the panel is shown for use
  // again.
  AfterReal(kLevelUpShowSeconds, [this] {
    Ui().ResumeTouch(kLevelUpBlock);
    ShowPanel();
  });
}

}  // namespace velmarin
