/*
 * Holds the player's settings in one shared object, moves them to and from a key-value file, and
 * passes quality and frame rate on to the engine. Loading, saving and deleting all go through one
 * file object, made on first use. Loading applies nothing by itself, so ApplyAllSetting has to
 * follow before loaded values take effect.
 */
#include "core/game_setting.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "control/game_control.h"
#include "core/build_settings.h"
#include "core/game_tools.h"
#include "core/write_failure_notice.h"
#include "engine/app/app.h"
#include "engine/render/renderer.h"
#include "engine/storage/key_value_file.h"

namespace velmarin {
namespace {

constexpr std::string_view kFileName = "GameSetting.ovk";
constexpr std::string_view kKey = "GameSetting";
constexpr int kHighFrameRate = 60;
constexpr int kLowFrameRate = 45;

auto& file = PerRun<std::optional<KeyValueFile>>();
bool& savesOnLeaving = PerRun<bool>();
auto& writeFailure = PerRun<WriteFailureNotice>("设置");

// The app's options are read at the first call only, so the data folder and the disk must be set
// by then.
KeyValueFile& File() {
  if (!file) {
    file.emplace(App::Options().dataFolder, kFileName, BuildSettings::Current().settingPassword,
                 *App::Options().disk);
  }
  return *file;
}

}  // namespace

void GameSetting::ApplyQuality() const {
  Renderer::SetQuality(quailityLevel);
  if (const Ref<GameControl> control = GameControl::Instance) {
    GameTools::SetObjActive(control->globalVolume, quailityLevel == kHighestQuality);
  }
}

void GameSetting::ApplyFrameRate() const {
  App::SetVSync(false);
  App::SetTargetFrameRate(highFrameRate ? kHighFrameRate : kLowFrameRate);
}

void GameSettingManager::GameStartLoadData() {
  LoadGameSetting();
  // The exchange returns the old flag: a second call, such as the one from ClearAll, reloads the
  // file but adds no second pair of listeners.
  if (std::exchange(savesOnLeaving, true)) return;
  App::onQuit.Listen([] {
    Log::Info("退出时自动存储");
    SaveGameSetting();
  });
  // A phone may end an app in the background without a word, and with it a change in the open panel.
  App::onPause.Listen([](bool isInBackground) {
    if (isInBackground) SaveGameSetting();
  });
}

void GameSettingManager::LoadGameSetting() {
  File().Load();
  gameSetting = File().Get(kKey, gameSetting);
  // A stored level may lie outside the range: 7 becomes 2, and -1 becomes 0.
  gameSetting.quailityLevel = std::clamp(gameSetting.quailityLevel, 0, GameSetting::kHighestQuality);
}

void GameSettingManager::SaveGameSetting() {
  File().Set(kKey, gameSetting);
  const Result<> stored = File().Store();
  writeFailure.Note(stored);
  if (!stored) Log::Error("the settings were not saved: {}", stored.Error().reason);
}

void GameSettingManager::ApplyAllSetting() {
  gameSetting.ApplyQuality();
  gameSetting.ApplyFrameRate();
}

void GameSettingManager::ClearAll() {
  if (const Result<> deleted = File().Delete(); !deleted) {
    // The settings in memory stay as they are when the file could not be deleted.
    return Log::Error("the settings were not cleared: {}", deleted.Error().reason);
  }
  // This has to come before the reload, which hands the values in memory to Get as the fallback;
  // without it the old settings would outlive their file.
  gameSetting.Reset();
  GameStartLoadData();
}

bool GameSettingManager::FoundDamagedFile() { return File().FoundDamage(); }
bool GameSettingManager::FoundOnlyDamage() { return File().FoundOnlyDamage(); }
bool GameSettingManager::FoundLastMissing() { return File().FoundLastMissing(); }
bool GameSettingManager::HasSetDamageAside() { return File().HasSetDamageAside(); }
std::string GameSettingManager::TakeUntoldWriteFailure() { return writeFailure.TakeUntold(); }

}  // namespace velmarin
