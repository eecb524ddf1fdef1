/*
 * Exercises saving and loading of the game state and the settings on a real temporary folder, with
 * a clock and a disk that the tests control. Changes go from the static fields into a cache
 * through the save operations, and from there to the encrypted file when enough changes, the
 * timer, a pause or quitting triggers a write. Tests relaunch the App to see what survived, open
 * the file separately to see what was stored, and count log lines to see how often. Damaged files,
 * refused writes and misshapen values check that one failure costs as little as possible.
 */
#include "core/game_data_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/build_settings.h"
#include "core/game_setting.h"
#include "core/game_tools.h"
#include "engine/app/app.h"
#include "engine/render/renderer.h"
#include "engine/storage/key_value_file.h"
#include "support/log_capture.h"
#include "support/manual_environment.h"
#include "support/refusing_disk.h"
#include "support/temp_folder.h"
#include "support/tips_popups.h"

namespace velmarin {
namespace {

using Store = GameDataManager;
using testing::HasSubstr;

// Every key, and no field at its default.
constexpr std::string_view kPlayedState = R"({
  "GameResources": {"allResources": {"-1": 2, "0": 2147483647, "104": -3}},
  "GameResourcesRecord": {"allResources": {"0": 900}},
  "EverydayGameResourcesRecord": {"20260301": {"allResources": {"3": 4}}},
  "PlayerData": {"playerId": "1000042", "playerName": "小岛_1", "level": 3, "health": 640},
  "SpaceshipData": {"energy": 5},
  "MapTileData": {"2,0,-6": {"index": [2, 0, -6], "visableDistance": 1, "origLevel": 3, "level": 4, "exp": 9,
                             "isPredicted": true}},
  "LastStayIsland": [2, 0, -6],
  "IslandCutDownTree": {"0,0,0": [3, 1, 2]},
  "IslandDestroyedItem": {"0,0,2": [4]},
  "IslandUsedFirstItem": {"-3,0,2": [5]},
  "GameDateTime": {"lastTreeGrowTime": "2026-01-01T01:00:00", "lastGetSeaItemTime": "0001-01-01T00:00:00",
                   "lastBattleTime": "2026-01-03T03:00:00.250000", "lastGameTime": "2026-03-02T09:00:00",
                   "lastDestroyBuildingTime": "2026-01-05T05:00:00"},
  "Guide": {"firstTips": true, "firstVisableTower": true, "secondVisableTower": true, "firstSupply": true,
            "firstHumanTip": true, "firstTreasure": true, "firstTimberjack": true, "firstLogging": true,
            "firstIslandTip": true, "isFirstPlayerData": true, "isFirstHumanMood": true,
            "firstChangePlayerName": true, "hasChangedPlayerName": true, "firstCutDownTip": true,
            "firstAddTimberjackTime": true, "firstGrowIslandTree": true, "isFirstRecycle": true,
            "hasShowFeedback": true, "resourcePanel": [103, -1]},
  "ChronosphereData": {"lastChronosphereTime": "2026-01-06T00:00:00", "items": [{"type": 3, "count": 30}]},
  "FarmData": {"lastWorkDate": "2026-01-07T00:00:00", "cropCycle": 3},
  "OfflineResDataDic": {"2,0,-2": {"title": "绿岛", "level": 1, "maxLevel": 6, "offlineHour": 0.7,
                                   "lastOfflineTime": "2026-01-08T00:00:00", "resourcesTypes": [0, 103],
                                   "countPearHours": [120.5, 0.1]}},
  "LoggingData": {"level": 1, "maxLevel": 6, "rate": 2, "cycleTime": 2.5, "proportion": 11, "capacity": 40,
                  "lastSetResTime": "2026-01-09T00:00:00", "exp": 7},
  "PlayerArmy": {"0": 12, "3": 5},
  "RecruitData": {"level": 2, "maxLevel": 11, "humem": {"2": 3, "0": 1}, "lastRecruitTime": "2026-01-10T00:00:00"},
  "CompletedTask": [10, 0], "CurTaskIndex": 1,
  "CompletedDailyTask": [2], "CurDailyTaskIndex": 2,
  "DailyData": {"cutDownTreeCount": 1, "winBattleCount": 2, "today": "2026-03-01T00:00:00", "playTime": 3,
                "killEnemyCount": 4, "killPlayArmyCount": 5, "battleKillEnemyCount": 6,
                "battleKillPlayArmyCount": 7, "adsPlayCount": 8, "refreshRecycleCount": 9,
                "adsPlayCountDic": {"12": 1}},
  "GameTimer": {"timberjackTimer": 59.9},
  "CaveData": {"level": 1, "maxLevel": 6, "exp": 2, "isStoneDoorBreak": true,
               "lastGetResDateTime": "2026-01-11T00:00:00", "lastTreasureTime": "2026-01-12T00:00:00",
               "caveRes": [{"type": 2, "count": 6}]},
  "TotalGamePlayData": {"cutDownTreeCount": 1, "winBattleCount": 2, "playTime": 3, "killEnemyCount": 4,
                        "killPlayArmyCount": 5, "battleKillEnemyCount": 6, "battleKillPlayArmyCount": 7,
                        "adsPlayCount": 8},
  "HumanTaskData": {"randomTaskIndex": 8, "completeMainTask": [3]},
  "IslandBuildingData": {"2,0,3": {"buildingDestroyedDic": {"Barrack": true}, "showDestroyedTipsList": ["Barrack"]}},
  "HumanMoodValue": 77,
  "SmelterData": {"rate": 0.4, "proportion": 90, "lastSetResTime": "2026-01-13T00:00:00",
                  "lastAddWoodTime": "2026-01-14T00:00:00", "inResType": 2, "outResType": 11, "inResCount": 300},
  "ShipData": {"lastShipData": "2026-01-15T00:00:00", "isShow": true},
  "BigTowerData": {"isStartBuilding": true, "isBuilding": true, "startBuilTime": "2026-01-16T00:00:00",
                   "floorCount": 6},
  "RecycleData": {"lastCycleRefreshTime": "2026-01-17T00:00:00", "curRecycleIndex": 2, "hasRecycled": true},
  "AdsFreeCount": {"Regrow": 1},
  "LastAppVerson": "1.0.0"
})";

// Holds one App at a time over a folder, clock and disk that outlast it. Being declared last, the
// App is also destroyed first, while everything it points to still exists.
class GameDataManagerTest : public testing::Test {
 protected:
  GameDataManagerTest() { Relaunch(); }

  // As after a kill: nothing is saved on the way out.
  void Relaunch() {
    app.reset();
    // The new App gets the same folder, clock and disk, so it finds whatever the previous one had
    // stored.
    app.emplace(AppOptions{.dataFolder = folder.Path(), .environment = &environment, .disk = &disk});
  }
  void Restart() {
    Relaunch();
    Store::GameStartLoadData();
  }
  // Moves the clock and then runs a frame, step by step. The step of 1/16 s is exact in binary, so
  // the subtraction gathers no error: Wait(31) is 496 frames.
  void Wait(double seconds) {
    for (double left = seconds; left > 0; left -= kStep) {
      environment.Pass(kStep);
      app->Step();
    }
  }
  // Reads through a separate object, so checks on it see what reached the disk and not the store's
  // cache.
  KeyValueFile FileOnDisk() const {
    KeyValueFile file(folder.Path(), "GameData.ovk", BuildSettings::Current().savePassword);
    file.Load();
    return file;
  }
  // The -1 tells a missing key from a stored mood.
  int MoodOnDisk() const { return FileOnDisk().Get("HumanMoodValue", -1); }
  void Damage(std::string_view name) const {
    ASSERT_TRUE(Disk::Device().Write(folder.Path() / name, "rubbish"));
  }
  // Counts log lines, so log.Clear() also sets this count back to 0.
  int Writes() const { return log.Count("StoreCachedFile"); }

  static constexpr double kStep = 0.0625;
  LogCapture log;
  TempFolder folder;
  ManualEnvironment environment;
  RefusingDisk disk;
  std::optional<App> app;
};

TEST_F(GameDataManagerTest, AFirstRunWritesEveryKeyAndALaterOneKeepsThePlayer) {
  EXPECT_TRUE(Store::IsFirstGame());
  Store::GameStartLoadData();
  EXPECT_FALSE(Store::IsFirstGame());
  EXPECT_EQ(Writes(), 2);
  const Json state = Json::parse(Store::StateAsJson());
  const KeyValueFile file = FileOnDisk();
  // A new key changes this number and also needs an entry in kPlayedState, which is compared whole
  // after a restart.
  EXPECT_EQ(state.size(), 35);
  for (const auto& key : state.items()) EXPECT_TRUE(file.Has(key.key())) << key.key();
  EXPECT_FALSE(file.Has("DataVersion"));
  EXPECT_EQ(state["GameResources"].dump(), R"({"allResources":{"0":0}})");
  EXPECT_EQ(state["MapTileData"]["0,0,0"]["visableDistance"], 0);
  EXPECT_EQ(state["PlayerData"]["health"], 500);

  const std::string playerId = Store::playerData.playerId;
  const DateTime firstRun = Time::Now();
  // An hour between the runs tells the time read from the file apart from the time of the new
  // start: loading keeps the old one in LastGameTimeAtLoad and then sets lastGameTime to now.
  environment.MoveWallClock(3600);
  Restart();
  EXPECT_EQ(Store::playerData.playerId, playerId);
  EXPECT_EQ(Store::LastGameTimeAtLoad(), firstRun);
  EXPECT_EQ(Store::gameDateTime.lastGameTime, Time::Now());
}

TEST_F(GameDataManagerTest, EveryFieldOfEveryKeySurvivesARestart) {
  ASSERT_TRUE(Store::ReplaceState(kPlayedState));
  Restart();
  // Parsing and dumping both sides takes the spacing out of the comparison, and the indent puts
  // each field on its own line when they differ.
  EXPECT_EQ(Json::parse(Store::StateAsJson()).dump(1), Json::parse(kPlayedState).dump(1));
}

TEST_F(GameDataManagerTest, AStateReplacesOnlyWhatItNamesAndABadOneChangesNothing) {
  ASSERT_TRUE(Store::ReplaceState(
      R"({"PlayerData": {"level": 5}, "GameDateTime": {"lastGameTime": "2026-01-01T00:00:00"}})"));
  // The first two put a valid value before the faulty one. Applying a state field by field would
  // let level 9 through before the bad tile is noticed, so everything has to be checked before
  // anything is changed.
  const std::pair<std::string_view, std::string_view> mistakes[] = {
      {R"({"HumanMoodValue": 1, "Mood": 2})", R"("Mood" is not a field)"},
      {R"({"PlayerData": {"level": 9}, "MapTileData": {"1,2": {}}})", "MapTileData: [1,2] is not three"},
      {"{", "line 1"}};
  for (const auto& [state, report] : mistakes) {
    const Result<> replaced = Store::ReplaceState(state);
    ASSERT_FALSE(replaced);
    EXPECT_THAT(replaced.Error().reason, HasSubstr(report));
    EXPECT_EQ(Store::playerData.level, 5);
  }
  // Nothing is saved on the way out, so finding level 5 again shows that ReplaceState itself wrote
  // the file.
  Restart();
  EXPECT_EQ(Store::playerData.level, 5);
  // The state named only the level; the name still comes from the first-run defaults.
  EXPECT_THAT(Store::playerData.playerName, testing::StartsWith("编号"));
  EXPECT_EQ(Store::LastGameTimeAtLoad(), ParseDateTime("2026-01-01T00:00:00"));
}

TEST_F(GameDataManagerTest, ASaveOperationWritesItsOwnKeysAndCountsOnce) {
  Store::GameStartLoadData();
  Store::completedTask = {10};
  Store::curTaskIndex = 1;
  Store::curDailyTaskIndex = 1;
  // Stores the task list and its index as one operation. The daily index set above belongs to
  // another one, so it is back at 0 after the restart while these two survive.
  Store::SaveCompletedTask();
  EXPECT_EQ(Store::changeCount, 2);
  // Spoils the field in memory; the load has to bring back 1 from the cache, as SaveCacheToFile
  // has not been called yet.
  Store::curTaskIndex = 9;
  Store::LoadCompletedTask();
  EXPECT_EQ(Store::curTaskIndex, 1);
  Store::SaveCacheToFile();
  Restart();
  EXPECT_EQ(Store::completedTask, std::vector{10});
  EXPECT_EQ(Store::curTaskIndex, 1);
  EXPECT_EQ(Store::curDailyTaskIndex, 0);
}

TEST_F(GameDataManagerTest, TheDataVersionIsWrittenOnlyWhenAskedForAndCountsNoChange) {
  Store::GameStartLoadData();
  Store::SaveCacheToFile();
  EXPECT_FALSE(FileOnDisk().Has("DataVersion"));
  // The version must not bring the next automatic write nearer, so the counter has to stay the
  // same across the call.
  const int changes = Store::changeCount;
  Store::SaveDataVersion();
  EXPECT_EQ(Store::changeCount, changes);
  Store::SaveCacheToFile();
  EXPECT_EQ(FileOnDisk().Get("DataVersion", -1), Store::version);
}

TEST_F(GameDataManagerTest, NineChangesWriteTheFileEvenInAPauseButTheTimerStandsStill) {
  Store::GameStartLoadData();
  GameTools::GamePause("Tips");
  Store::humanMoodValue = 60;
  for (int i = 0; i < 8; ++i) Store::SaveHumanMoodValue();
  // Longer than the 30-second timer, yet nothing is written: the timer follows game time, which
  // stands still, and eight changes are one too few. The file keeps the default mood of 50.
  Wait(40);
  EXPECT_EQ(MoodOnDisk(), 50);
  // The ninth change reaches the limit, and the next frame writes the file although the game is
  // still paused.
  Store::SaveHumanMoodValue();
  Wait(kStep);
  EXPECT_EQ(MoodOnDisk(), 60);
  // After a write the counter stands at 1, not 0.
  EXPECT_EQ(Store::changeCount, 1);

  GameTools::GameResume("Tips");
  log.Clear();
  // The timer fires every 30 seconds: none at 29, and two, at about 30 and 60, by the time 61 have
  // passed.
  Wait(29);
  EXPECT_EQ(Writes(), 0);
  Wait(32);
  EXPECT_EQ(Writes(), 2);
}

TEST_F(GameDataManagerTest, PausingAndQuittingFlushHeldBackSavesFirst) {
  Store::GameStartLoadData();
  // Stands in for code that holds its saves back until the last moment. The listener has to run
  // before the file is written, or the 60 set only in memory would be lost.
  Store::beforeQuitSave.Listen(Store::SaveHumanMoodValue);
  Store::humanMoodValue = 60;
  app->SetInBackground(true);
  EXPECT_EQ(MoodOnDisk(), 60);
  Store::humanMoodValue = 70;
  app->SetInBackground(false);
  // Coming back to the foreground writes nothing, so the 70 waits for the quit.
  EXPECT_EQ(MoodOnDisk(), 60);
  app->Quit();
  EXPECT_EQ(MoodOnDisk(), 70);
}

TEST_F(GameDataManagerTest, AFailedWriteIsReportedAndTheNextTriggerTriesAgain) {
  Store::GameStartLoadData();
  const auto obstacle = folder.Path() / "GameData.ovk.new";
  // A folder with something in it, at the path where the new file is written first, makes the
  // write fail and cannot simply be replaced.
  std::filesystem::create_directories(obstacle / "in the way");
  Store::humanMoodValue = 60;
  Store::SaveHumanMoodValue();
  log.Clear();
  Store::SaveCacheToFile();
  EXPECT_EQ(log.Count("the game was not saved"), 1);
  EXPECT_EQ(Writes(), 0);
  // The failed write leaves the earlier save as it was.
  EXPECT_EQ(MoodOnDisk(), 50);

  std::filesystem::remove_all(obstacle);
  // One timer period is enough: the failed change is still in the cache and needs no new save
  // call.
  Wait(31);
  EXPECT_EQ(MoodOnDisk(), 60);
}

TEST_F(GameDataManagerTest, ThePlayerIsToldOnceThatWritesFailAndWhyAndAgainAfterOneHasWorked) {
  Store::GameStartLoadData();
  GameSettingManager::GameStartLoadData();
  TipsPopups tips;
  // Six error codes map to three causes: no space, no permission and, for anything else such as
  // EISDIR, a general storage error.
  const std::pair<int, std::string_view> refusals[] = {
      {ENOSPC, "存储空间不足"}, {EDQUOT, "存储空间不足"}, {EROFS, "没有写入权限"},
      {EACCES, "没有写入权限"}, {EPERM, "没有写入权限"},  {EISDIR, "存储出错"},
  };
  for (const auto& [refusal, cause] : refusals) {
    SCOPED_TRACE(cause);
    disk.refusal = refusal;
    log.Clear();
    Store::SaveCacheToFile();
    // With the direct call, the two timer writes in 61 seconds make three failures, but only one
    // popup may appear.
    Wait(61);
    EXPECT_GE(log.Count("the game was not saved"), 3);
    EXPECT_THAT(tips.Texts(),
                testing::ElementsAre(fmt::format("{}，游戏进度未能保存\n之后会自动再试", cause)));
    tips.CloseTopmost();
    // The write that now works makes the next failure worth telling again, so each round of the
    // loop expects a popup of its own. Closing the old one first keeps it out of the next check.
    disk.refusal.reset();
    Wait(31);
    EXPECT_GE(Writes(), 1);
    EXPECT_THAT(tips.Texts(), testing::IsEmpty());
  }
  disk.refusal = ENOSPC;
  GameSettingManager::SaveGameSetting();
  GameSettingManager::SaveGameSetting();
  EXPECT_THAT(tips.Texts(), testing::ElementsAre("存储空间不足，设置未能保存\n之后会自动再试"));
  EXPECT_EQ(Store::TakeUntoldWriteFailure(), "") << "told already";
}

TEST_F(GameDataManagerTest, ADamagedSaveFallsBackToThePreviousOneAndThenToAFirstRun) {
  Store::GameStartLoadData();
  const std::string playerId = Store::playerData.playerId;
  // The first start writes the file twice, so a previous copy that already holds this player
  // exists to fall back on.
  Damage("GameData.ovk");
  Restart();
  EXPECT_TRUE(Store::FoundDamagedFile());
  EXPECT_EQ(Store::playerData.playerId, playerId);
  // The restart before this one left a sound file behind, so the damage is reported once and not
  // at every start.
  Restart();
  EXPECT_FALSE(Store::FoundDamagedFile());

  // With both copies damaged nothing is left to fall back on, hence a new player id and the
  // default health.
  Damage("GameData.ovk");
  Damage("GameData.ovk.previous");
  Restart();
  EXPECT_TRUE(Store::FoundDamagedFile());
  EXPECT_NE(Store::playerData.playerId, playerId);
  EXPECT_EQ(Store::playerData.health, 500);
}

TEST_F(GameDataManagerTest, AKeyThatIsMissingOrMisshapenKeepsItsDefaultAndCostsNoOther) {
  // No data has been loaded yet, so this starts as an empty file, and each key not set here is
  // missing from the save.
  KeyValueFile old = FileOnDisk();
  old.Set("HumanMoodValue", 61);
  // One field of the wrong type discards the whole key: proportion stays at its default of 100
  // although its own value, 5, was fine.
  old.Set("SmelterData", Json{{"proportion", 5}, {"inResCount", "many"}});
  // A field that is not known is skipped in a file, while ReplaceState refuses it. The level is
  // taken and maxLevel, which is absent, keeps its default of 5.
  old.Set("CaveData", Json{{"level", 2}, {"fromALaterVersion", true}});
  // The key of an entry is itself parsed as coordinates. Parsing 100,000 nested brackets by
  // recursion could exhaust the stack, so the key has to be rejected without following them down.
  old.Set("IslandCutDownTree",
          Json{{std::string(100'000, '[') + std::string(100'000, ']'), Json::array({1})}});
  ASSERT_TRUE(old.Store());
  Store::GameStartLoadData();
  EXPECT_TRUE(Store::islandCutDownTreeDic.empty());
  EXPECT_EQ(Store::humanMoodValue, 61);
  EXPECT_EQ(Store::lastAppVerson, "0");
  EXPECT_EQ(Store::smelterData.proportion, 100);
  EXPECT_EQ(Store::caveData.level, 2);
  EXPECT_EQ(Store::caveData.maxLevel, 5);
  EXPECT_EQ(log.Count("SmelterData.inResCount"), 1);
}

TEST_F(GameDataManagerTest, ClearAllGivesAFirstRunWithOneSetOfTriggers) {
  Store::GameStartLoadData();
  Json firstRun = Json::parse(Store::StateAsJson());
  ASSERT_TRUE(Store::ReplaceState(kPlayedState));
  Store::ClearAll();
  log.Clear();
  app->Quit();
  // Had clearing added a second set of triggers beside the first, quitting would write twice.
  EXPECT_EQ(Writes(), 1);
  Restart();
  // The id and name are made anew on a first run, so they are copied over before the rest is
  // compared.
  firstRun["PlayerData"]["playerId"] = Store::playerData.playerId;
  firstRun["PlayerData"]["playerName"] = Store::playerData.playerName;
  EXPECT_EQ(Json::parse(Store::StateAsJson()).dump(1), firstRun.dump(1));
}

using GameSettingTest = GameDataManagerTest;

TEST_F(GameSettingTest, SettingsAreWrittenAtQuitAndAppliedAtTheNextStart) {
  GameSettingManager::GameStartLoadData();
  // Loading settings that do not exist yet leaves no file behind; the first one is written at
  // quit.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  // Quality 9 is out of range on purpose: it comes back as 2, the value the renderer then
  // receives.
  GameSettingManager::gameSetting = {.isBGMOn = false, .quailityLevel = 9, .highFrameRate = false};
  app->Quit();

  Relaunch();
  GameSettingManager::GameStartLoadData();
  GameSettingManager::ApplyAllSetting();
  EXPECT_FALSE(GameSettingManager::gameSetting.isBGMOn);
  EXPECT_EQ(GameSettingManager::gameSetting.quailityLevel, 2);
  EXPECT_EQ(Renderer::Quality(), 2);
  EXPECT_EQ(App::TargetFrameRate(), 45);

  GameSettingManager::ClearAll();
  EXPECT_TRUE(GameSettingManager::gameSetting.isBGMOn);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(GameSettingTest, AFileUnderAnotherPasswordIsSetAside) {
  // Holds for this App only: the relaunched one reads with its usual password and cannot open the
  // file saved here.
  ASSERT_TRUE(BuildSettings::Override("setting_password", "another1"));
  EXPECT_FALSE(BuildSettings::Override("no_such_setting", "1"));
  GameSettingManager::gameSetting.isSoundOn = false;
  GameSettingManager::SaveGameSetting();

  Relaunch();
  GameSettingManager::GameStartLoadData();
  EXPECT_TRUE(GameSettingManager::FoundDamagedFile());
  EXPECT_TRUE(GameSettingManager::gameSetting.isSoundOn);
  // The unreadable file is renamed with a number, not deleted, while the settings return to their
  // defaults.
  EXPECT_TRUE(Disk::Exists(folder.Path() / "GameSetting.ovk.damaged-1"));
}

}  // namespace
}  // namespace velmarin
