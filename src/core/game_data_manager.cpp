/*
 * Moves the game's live records to and from the save file, by way of an in-memory copy of that
 * file. ForEachKey is the one table of what is saved, and saving, loading, clearing and the JSON
 * tools all walk it. Save updates the copy and counts a change; SaveCacheToFile stamps the time
 * and writes the copy to the disk. Two routines and the pause and quit events trigger that write.
 * GameStartLoadData has to load before it starts them, or the fields' initial values could be
 * written over the save.
 */
#include "core/game_data_manager.h"

#include <optional>
#include <utility>

#include "core/build_settings.h"
#include "core/write_failure_notice.h"
#include "engine/app/app.h"
#include "engine/scene/scene.h"
#include "engine/storage/key_value_file.h"

namespace velmarin {
namespace {

using Store = GameDataManager;

constexpr std::string_view kFileName = "GameData.ovk";

// The save format: calls `key(group, name, field)` for each key. Names never change.
void ForEachKey(auto&& key) {
  // A group can own several keys: saving GameResources sets these three, and CompletedTask and
  // DailyTaskData have two each.
  key(SaveGroup::GameResources, "GameResources", Store::gameResources);
  key(SaveGroup::GameResources, "GameResourcesRecord", Store::gameResourcesRecord);
  key(SaveGroup::GameResources, "EverydayGameResourcesRecord", Store::everydayResourceRecord);
  key(SaveGroup::PlayerData, "PlayerData", Store::playerData);
  key(SaveGroup::SpaceshipData, "SpaceshipData", Store::spaceshipData);
  key(SaveGroup::MapTileData, "MapTileData", Store::mapTileDataDic);
  key(SaveGroup::LastStayIsland, "LastStayIsland", Store::lastStayIsland);
  key(SaveGroup::IslandCutDownTree, "IslandCutDownTree", Store::islandCutDownTreeDic);
  key(SaveGroup::IslandDestroyedItem, "IslandDestroyedItem", Store::islandDestroyedItemDic);
  key(SaveGroup::IslandUsedFirstItem, "IslandUsedFirstItem", Store::islandUsedFirstItemDic);
  key(SaveGroup::GameDateTime, "GameDateTime", Store::gameDateTime);
  key(SaveGroup::Guide, "Guide", Store::guide);
  key(SaveGroup::ChronosphereData, "ChronosphereData", Store::chronosphereData);
  key(SaveGroup::FarmData, "FarmData", Store::farmData);
  key(SaveGroup::OfflineResDataDic, "OfflineResDataDic", Store::offlineResDataDic);
  key(SaveGroup::LoggingData, "LoggingData", Store::loggingData);
  key(SaveGroup::PlayerArmy, "PlayerArmy", Store::army);
  key(SaveGroup::RecruitData, "RecruitData", Store::recruitData);
  key(SaveGroup::CompletedTask, "CompletedTask", Store::completedTask);
  key(SaveGroup::CompletedTask, "CurTaskIndex", Store::curTaskIndex);
  key(SaveGroup::DailyTaskData, "CompletedDailyTask", Store::completedDailyTask);
  key(SaveGroup::DailyTaskData, "CurDailyTaskIndex", Store::curDailyTaskIndex);
  key(SaveGroup::DailyData, "DailyData", Store::dailyData);
  key(SaveGroup::GameTimer, "GameTimer", Store::gameTimer);
  key(SaveGroup::CaveData, "CaveData", Store::caveData);
  key(SaveGroup::TotalGamePlayData, "TotalGamePlayData", Store::totalGamePlayData);
  key(SaveGroup::HumanTaskData, "HumanTaskData", Store::humanTaskData);
  key(SaveGroup::IslandBuildingData, "IslandBuildingData", Store::islandBuildingData);
  key(SaveGroup::HumanMoodValue, "HumanMoodValue", Store::humanMoodValue);
  key(SaveGroup::SmelterData, "SmelterData", Store::smelterData);
  key(SaveGroup::ShipData, "ShipData", Store::shipData);
  key(SaveGroup::BigTowerData, "BigTowerData", Store::bigTowerData);
  key(SaveGroup::RecycleData, "RecycleData", Store::recycleData);
  key(SaveGroup::AdsFreeCount, "AdsFreeCount", Store::adsFreeCount);
  key(SaveGroup::LastAppVerson, "LastAppVerson", Store::lastAppVerson);
}

// The whole save as one record.
struct AllKeys {
  // self is ignored because the values are the store's live fields. Reading into an AllKeys
  // therefore changes the running game at once, and an empty AllKeys{} is enough to write it all
  // out.
  static void Fields(auto& /*self*/, auto&& field) {
    ForEachKey([&field](SaveGroup, const char* name, auto& value) { field(name, value); });
  }
};

struct State {
  std::optional<KeyValueFile> file;
  DateTime lastGameTimeAtLoad = kNever;
  bool isAutoSaving = false;
  WriteFailureNotice writeFailure{"游戏进度"};
};

State& state = PerRun<State>();

KeyValueFile& File() {
  // Made on first use, so the options and the password are taken as they stand at that moment.
  if (!state.file)
    state.file.emplace(App::Options().dataFolder, kFileName, BuildSettings::Current().savePassword,
                       *App::Options().disk);
  return *state.file;
}

// Updates the in-memory copy alone: nothing is written to the disk, and no change is counted.
void SaveAllKeys() {
  ForEachKey([](SaveGroup, const char* name, const auto& field) { File().Set(name, field); });
}

void LoadAllKeys() {
  ForEachKey([](SaveGroup, const char* name, auto& field) { field = File().Get(name, field); });
}

void LoadOrMakeSave() {
  // The defaults are put into the copy as well, so LoadAllKeys reads them back and both paths end
  // alike.
  if (!File().Load()) Store::LoadAndSaveFirstDefaultData();
  LoadAllKeys();
}

void AutoSave(std::string_view cause) {
  Log::Info("{}", cause);
  Store::SaveCacheToFile();
}

void SaveBeforeLeaving(std::string_view cause) {
  // Listeners must make their held-back saves before the write, or these would miss the file.
  Store::beforeQuitSave.Raise();
  AutoSave(cause);
}

Routine SaveWhenChangesGather() {
  while (true) {
    // SaveCacheToFile resets the count even if the write fails, so a failure is not retried on the
    // spot but waits for further changes or the timer.
    co_await Until([] { return Store::changeCount >= Store::autoSaveMaxChangeCount; });
    AutoSave("最大改动自动存储");
  }
}

Routine SaveOnTimer() {
  while (true) {
    // Runs on its own clock: a write for another cause does not restart the wait, and one without
    // changes still renews the time stamp.
    co_await Seconds(Store::autoSaveInterval);
    AutoSave("定时自动存储");
  }
}

}  // namespace

void GameDataManager::GameStartLoadData() {
  LoadOrMakeSave();
  // Must be taken before SaveCacheToFile below stamps the present time over it. On a first run the
  // defaults have already been stamped, so this is the present time and not kNever.
  state.lastGameTimeAtLoad = gameDateTime.lastGameTime;
  AudoSaveCacheToFile();
  SaveCacheToFile();
}

void GameDataManager::LoadAndSaveFirstDefaultData() {
  // Records without a line here keep the values they hold, which is why ClearAll blanks the fields
  // first.
  gameResources.Init();
  playerData.Init();
  spaceshipData.Init();
  chronosphereData.Init();
  mapTileDataDic[kBirthIsland] = {.visableDistance = 0};
  humanMoodValue = kFirstHumanMood;
  caveData.Init();
  smelterData.Init();
  // Has to precede SaveCacheToFile, which adds nothing to the copy but the time stamp.
  SaveAllKeys();
  Log::Info("首次游戏数据初始化");
  SaveCacheToFile();
}

bool GameDataManager::IsFirstGame() { return !File().Exists(); }

void GameDataManager::SaveCacheToFile() {
  // The stamp's own save below counts too, so the count stands at 1 afterwards and nine more saves
  // reach the limit of 10.
  changeCount = 0;
  gameDateTime.lastGameTime = Time::Now();
  SaveGameDateTime();
  const Result<> stored = File().Store();
  // Told of successes too, as it must know when a run of failures has ended.
  state.writeFailure.Note(stored);
  if (!stored) return Log::Error("the game was not saved: {}", stored.Error().reason);
  Log::Info("StoreCachedFile");
}

void GameDataManager::AudoSaveCacheToFile() {
  // ClearAll comes through here again by way of GameStartLoadData; without this check it would
  // start a second pair of routines and listeners.
  if (std::exchange(state.isAutoSaving, true)) return;
  Component& keeper = Scene::Keeper();
  keeper.Start(SaveWhenChangesGather());
  keeper.Start(SaveOnTimer());
  App::onPause.Listen(keeper, [](bool isPaused) {
    if (isPaused) SaveBeforeLeaving("暂停时自动存储");
  });
  App::onQuit.Listen(keeper, [] { SaveBeforeLeaving("退出时自动存储"); });
}

void GameDataManager::ClearAll() {
  // Returns before any field is touched, so after a failed deletion the game goes on with its
  // records intact.
  if (const Result<> deleted = File().Delete(); !deleted) {
    return Log::Error("the save was not cleared: {}", deleted.Error().reason);
  }
  ForEachKey([]<class T>(SaveGroup, const char*, T& field) { field = T{}; });
  // T{} made this an empty string, but a first run starts from kNoAppVersion. humanMoodValue needs
  // no such line, as LoadAndSaveFirstDefaultData sets it.
  lastAppVerson = kNoAppVersion;
  GameStartLoadData();
}

DateTime GameDataManager::LastGameTimeAtLoad() { return state.lastGameTimeAtLoad; }

bool GameDataManager::FoundDamagedFile() { return File().FoundDamage(); }
bool GameDataManager::FoundOnlyDamage() { return File().FoundOnlyDamage(); }
bool GameDataManager::FoundLastMissing() { return File().FoundLastMissing(); }
bool GameDataManager::HasSetDamageAside() { return File().HasSetDamageAside(); }
std::string GameDataManager::TakeUntoldWriteFailure() { return state.writeFailure.TakeUntold(); }

// Takes the live fields, so changes that no save operation has copied yet are included.
std::string GameDataManager::StateAsJson() { return JsonText(ToJson(AllKeys{})); }

Result<> GameDataManager::ReplaceState(std::string_view json) {
  const Result<Json> keys = ParseJson(json);
  if (!keys) return keys.Error();
  // Fills the fields first, so what the JSON leaves out keeps its saved value. Text that does not
  // parse has already been turned away, before a first-run save could be made.
  LoadOrMakeSave();
  AllKeys all;
  if (Result<> read = JsonReader({.refusesUnknownFields = true}).Read(*keys, all, ""); !read) {
    // The reader may have changed some live fields before it failed. The in-memory copy is still
    // as it was, so they are taken back from there, and nothing is stored.
    LoadAllKeys();
    return read;
  }
  SaveAllKeys();
  // Not through SaveCacheToFile, whose stamp would replace a lastGameTime that was asked for.
  return File().Store();
}

// Goes straight to the copy: this key is not in ForEachKey, so loading and the JSON tools pass it
// by.
void GameDataManager::SaveDataVersion() { File().Set("DataVersion", version); }

void GameDataManager::Save(SaveGroup group) {
  ForEachKey([group](SaveGroup owner, const char* name, const auto& field) {
    if (owner == group) File().Set(name, field);
  });
  // One operation is one change, however many keys its group has. The write itself is left to
  // SaveWhenChangesGather.
  changeCount = AddCounts(changeCount, 1);
  if (group == SaveGroup::GameResources) Log::Info("SaveGameResources");
  if (group == SaveGroup::MapTileData) Log::Info("SaveMapTileData");
  if (group == SaveGroup::OfflineResDataDic) Log::Info("SaveOfflineResDataDic");
}

// Reads the in-memory copy and not the disk, so it undoes live changes made since the group was
// last saved or loaded.
void GameDataManager::Load(SaveGroup group) {
  ForEachKey([group](SaveGroup owner, const char* name, auto& field) {
    if (owner == group) field = File().Get(name, field);
  });
}

}  // namespace velmarin
