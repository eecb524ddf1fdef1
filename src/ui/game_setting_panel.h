// The settings panel. Changes take effect at once; its second view shows the player's statistics.
#pragma once

#include <array>

#include "core/game_setting.h"
#include "ui/pausing_panel.h"

namespace velmarin {

class AnimatedButton;
class Label;
class Switch;
class Toggle;

class GameSettingPanel final : public PausingPanel {
 public:
  GameSettingPanel() : PausingPanel("GameSetting") {}

  Ref<Switch> bgmSwitch;
  Ref<Switch> soundSwitch;
  Ref<Switch> highFrameRate;
  // By quality level.
  std::array<Ref<Toggle>, GameSetting::kHighestQuality + 1> qualityToggles;
  Ref<Object> defaultPanel;
  Ref<Object> gameDataPanel;

  // The one that is shown names the figures on view, and a tap on it changes to the others.
  Ref<AnimatedButton> totalButton;
  Ref<AnimatedButton> dailyButton;
  Ref<Label> allTimeText;
  Ref<Label> cutDownTreeCountText;
  Ref<Label> woodResCountText;
  Ref<Label> winBattleCountText;
  Ref<Label> killEnemyCountText;
  Ref<Label> killPlayArmyCountText;
  Ref<Label> adsPlayCount;
  // The figures are those of all time, not today's.
  bool isTotal = true;

  static void OnBgmSwitchClick(bool isOn);
  static void OnSoundSwitchClick(bool isOn);
  static void OnHighFrameRateSwitchClick(bool isOn);
  static void OnQualityChange(int level);
  static void SaveSetting() { GameSettingManager::SaveGameSetting(); }

  // Changes between the two views.
  void ShowStatistics(bool isShown);
  void SetText();

 private:
  void OnEnable() override;
  void OnStart() override;
  void ShowPeriod(bool ofAllTime);
};

}  // namespace velmarin
