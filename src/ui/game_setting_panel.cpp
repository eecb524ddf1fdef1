/*
 * Ties the switches and quality toggles to the shared settings, and fills the statistics labels.
 * Each handler writes its setting and applies it at once; storing it is left to SaveSetting.
 * OnEnable reloads the controls from the settings at every showing, while OnStart subscribes the
 * toggles and period buttons. ShowPeriod sets isTotal before SetText reads it to choose between
 * the two sets of figures.
 */
#include "ui/game_setting_panel.h"

#include "core/game_data_manager.h"
#include "core/sound_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "ui/animated_button.h"
#include "ui/switch.h"

namespace velmarin {
namespace {

GameSetting& Setting() { return GameSettingManager::gameSetting; }

// The handler is assigned, not added, so opening the panel again replaces it instead of stacking a
// second one. It reads isOn through the reference at the time of the tap, not the value passed in
// here.
void SetUp(Switch& control, bool isOn, void (*onChange)(bool)) {
  control.isOn = isOn;
  control.Init();
  control.onClick = [&control, onChange] { onChange(control.isOn); };
}

}  // namespace

void GameSettingPanel::OnEnable() {
  PausingPanel::OnEnable();
  ShowStatistics(false);
  SetUp(*bgmSwitch, Setting().isBGMOn, OnBgmSwitchClick);
  SetUp(*soundSwitch, Setting().isSoundOn, OnSoundSwitchClick);
  SetUp(*highFrameRate, Setting().highFrameRate, OnHighFrameRateSwitchClick);
  // The stored level is used as an index unchecked, so it must lie between 0 and kHighestQuality.
  qualityToggles[Setting().quailityLevel]->SetOn(true);
  ShowPeriod(true);
}

void GameSettingPanel::OnStart() {
  for (int level = 0; level < std::ssize(qualityToggles); ++level) {
    // The toggle that goes off reports too, and must not choose its level.
    qualityToggles[level]->onValueChanged.Listen(*this, [level](bool isOn) {
      if (!isOn) return;
      SoundManager::Instance->PlayButtonSound();
      OnQualityChange(level);
    });
  }
  totalButton->onClick.Listen(*this, [this] { ShowPeriod(false); });
  dailyButton->onClick.Listen(*this, [this] { ShowPeriod(true); });
}

void GameSettingPanel::OnBgmSwitchClick(bool isOn) {
  Setting().isBGMOn = isOn;
  SoundManager::Instance->ChangeBgmVolume(isOn ? 1 : 0);
}

void GameSettingPanel::OnSoundSwitchClick(bool isOn) {
  Setting().isSoundOn = isOn;
  SoundManager::Instance->ChangeEffectVolume(isOn ? 1 : 0);
}

void GameSettingPanel::OnHighFrameRateSwitchClick(bool isOn) {
  Setting().highFrameRate = isOn;
  Setting().ApplyFrameRate();
}

void GameSettingPanel::OnQualityChange(int level) {
  Setting().quailityLevel = level;
  Setting().ApplyQuality();
}

void GameSettingPanel::ShowStatistics(bool isShown) {
  defaultPanel->SetShown(!isShown);
  gameDataPanel->SetShown(isShown);
}

// Both buttons are set on each change, so that one of them is on view: with false, totalButton
// goes and dailyButton appears.
void GameSettingPanel::ShowPeriod(bool ofAllTime) {
  isTotal = ofAllTime;
  totalButton->object.SetShown(isTotal);
  dailyButton->object.SetShown(!isTotal);
  SetText();
}

void GameSettingPanel::SetText() {
  // The counters come as a generic parameter, so both records must keep the same field names. Wood
  // is the exception: it comes from a separate record of gathered resources.
  const auto show = [this](const auto& counters, const GameResources& gathered) {
    allTimeText->text = GameTools::TimeSpanToString(std::chrono::seconds(counters.playTime), true);
    cutDownTreeCountText->text = std::to_string(counters.cutDownTreeCount);
    woodResCountText->text =
        std::to_string(GameTools::TryGetValue(gathered.allResources, ResourcesType::Wood));
    winBattleCountText->text = std::to_string(counters.winBattleCount);
    killEnemyCountText->text = std::to_string(counters.killEnemyCount);
    killPlayArmyCountText->text = std::to_string(counters.killPlayArmyCount);
    adsPlayCount->text = std::to_string(counters.adsPlayCount);
  };
  if (isTotal) return show(GameDataManager::totalGamePlayData, GameDataManager::gameResourcesRecord);
  show(GameDataManager::dailyData,
       GameTools::TryGetValue(GameDataManager::everydayResourceRecord, GameTools::GetDateTimeToday()));
}

}  // namespace velmarin
