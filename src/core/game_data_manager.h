// The one store of the saved game.
//
// Game code changes a record in place and then calls its save operation, which is cheap: it only updates the
// in-memory copy of the save file. The file itself is written when enough changes have gathered, on a timer,
// and when the app pauses or quits.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_resources.h"
#include "core/human_type.h"
#include "core/records/building_records.h"
#include "core/records/cave_data.h"
#include "core/records/clock_records.h"
#include "core/records/guide.h"
#include "core/records/human_task_data.h"
#include "core/records/island_records.h"
#include "core/records/logging_data.h"
#include "core/records/player_data.h"
#include "core/records/recruit_data.h"
#include "core/records/smelter_data.h"
#include "core/records/statistics.h"
#include "core/save_group.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/base/result.h"

namespace velmarin {

template <class T>
using PerIsland = std::map<Vec3Int, T>;

class GameDataManager {
 public:
  static constexpr int version = 0;
  // In seconds of game time.
  static constexpr int autoSaveInterval = 30;
  static constexpr int autoSaveMaxChangeCount = 10;
  static constexpr int kFirstHumanMood = 50;
  static constexpr std::string_view kNoAppVersion = "0";

  // The stock, all that was ever gathered, and what was gathered on each day (GameTools::GetDateTimeToday).
  static inline auto& gameResources = PerRun<GameResources>();
  static inline auto& gameResourcesRecord = PerRun<GameResources>();
  static inline auto& everydayResourceRecord = PerRun<std::map<int, GameResources>>();

  // The player's progress.
  static inline auto& playerData = PerRun<PlayerData>();
  static inline auto& guide = PerRun<Guide>();
  static inline auto& gameDateTime = PerRun<GameDateTime>();
  static inline auto& gameTimer = PerRun<GameTimer>();
  static inline auto& dailyData = PerRun<DailyData>();
  static inline auto& totalGamePlayData = PerRun<TotalGamePlayData>();
  static inline auto& completedTask = PerRun<std::vector<int>>();
  static inline auto& curTaskIndex = PerRun<int>();
  static inline auto& completedDailyTask = PerRun<std::vector<int>>();
  static inline auto& curDailyTaskIndex = PerRun<int>();
  // The free uses taken, by the id of the ad button.
  static inline auto& adsFreeCount = PerRun<std::map<std::string, int>>();
  static inline auto& lastAppVerson = PerRun<std::string>(kNoAppVersion);

  // The islands. Their trees and items are remembered by id.
  static inline auto& lastStayIsland = PerRun<Vec3Int>();
  static inline auto& mapTileDataDic = PerRun<PerIsland<MapTileData>>();
  static inline auto& islandCutDownTreeDic = PerRun<PerIsland<std::vector<int>>>();
  static inline auto& islandDestroyedItemDic = PerRun<PerIsland<std::vector<int>>>();
  static inline auto& islandUsedFirstItemDic = PerRun<PerIsland<std::vector<int>>>();
  static inline auto& offlineResDataDic = PerRun<PerIsland<OfflineResData>>();
  static inline auto& islandBuildingData = PerRun<PerIsland<BuildingData>>();

  // The people.
  static inline auto& army = PerRun<std::map<HumanType, int>>();
  static inline auto& humanTaskData = PerRun<HumanTaskData>();
  static inline auto& humanMoodValue = PerRun<int>(kFirstHumanMood);

  // The buildings.
  static inline auto& spaceshipData = PerRun<SpaceshipData>();
  static inline auto& chronosphereData = PerRun<ChronosphereData>();
  static inline auto& farmData = PerRun<FarmData>();
  static inline auto& loggingData = PerRun<LoggingData>();
  static inline auto& recruitData = PerRun<RecruitData>();
  static inline auto& caveData = PerRun<CaveData>();
  static inline auto& smelterData = PerRun<SmelterData>();
  static inline auto& shipData = PerRun<ShipData>();
  static inline auto& bigTowerData = PerRun<BigTowerData>();
  static inline auto& recycleData = PerRun<RecycleData>();

  // The save operations since the file was last written.
  static inline auto& changeCount = PerRun<int>();
  // Raised before the pause and quit writes, so that saves that are being held back can be made.
  static inline auto& beforeQuitSave = PerRun<Event<>>();

  // Loads the save, or makes a new one, starts the automatic writes and writes the file.
  static void GameStartLoadData();
  static void LoadAndSaveFirstDefaultData();
  // Whether there is no save on the disk.
  static bool IsFirstGame();
  // Writes the file now. A failure is logged and leaves the old file, and the first of a run of them is told
  // to the player.
  static void SaveCacheToFile();
  // Starts the automatic writes, unless they are running.
  static void AudoSaveCacheToFile();
  // Deletes the save and starts again from a first run.
  static void ClearAll();

  // The previous run's last stamp, which start-up has since replaced in gameDateTime.
  static DateTime LastGameTimeAtLoad();
  // Whether start-up set aside a save that could not be read. The player should be told, and told whether
  // the game went on from the previous copy or, with no copy that could be read, started anew; and whether
  // the damaged copy is kept out of the way by now, or still stands where it was because the folder refuses.
  static bool FoundDamagedFile();
  static bool FoundOnlyDamage();
  static bool HasSetDamageAside();
  // Whether start-up found the save gone and went on from the copy before it, which the player should know.
  static bool FoundLastMissing();
  // A failed write is told to the player at once, as a tip, when the interface is up; one before that is
  // kept for the controller's start to tell.
  static std::string TakeUntoldWriteFailure();

  // For tools. A JSON object of every key with its live value.
  static std::string StateAsJson();
  // Before start-up, puts the keys of such an object into the save on the disk, a first-run one if there is
  // none. Fields that a record leaves out keep their values. An unknown key or a wrong shape fails it all.
  static Result<> ReplaceState(std::string_view json);

  // Each save operation counts as one change. A key that is missing leaves its field as it is on loading.
  static void SaveGameResources() { Save(SaveGroup::GameResources); }
  static void SavePlayerData() { Save(SaveGroup::PlayerData); }
  static void SaveSpaceshipData() { Save(SaveGroup::SpaceshipData); }
  static void SaveMapTileData() { Save(SaveGroup::MapTileData); }
  static void SaveLastStayIsland() { Save(SaveGroup::LastStayIsland); }
  static void SaveIslandCutDownTree() { Save(SaveGroup::IslandCutDownTree); }
  static void SaveIslandDestroyedItem() { Save(SaveGroup::IslandDestroyedItem); }
  static void SaveIslandUsedFirstItem() { Save(SaveGroup::IslandUsedFirstItem); }
  static void SaveGameDateTime() { Save(SaveGroup::GameDateTime); }
  static void SaveGuide() { Save(SaveGroup::Guide); }
  static void SaveChronosphereData() { Save(SaveGroup::ChronosphereData); }
  static void SaveFarmData() { Save(SaveGroup::FarmData); }
  static void SaveOfflineResDataDic() { Save(SaveGroup::OfflineResDataDic); }
  static void SaveLoggingData() { Save(SaveGroup::LoggingData); }
  static void SavePlayerArmy() { Save(SaveGroup::PlayerArmy); }
  static void SaveRecruitData() { Save(SaveGroup::RecruitData); }
  static void SaveCompletedTask() { Save(SaveGroup::CompletedTask); }
  static void SaveDailyTaskData() { Save(SaveGroup::DailyTaskData); }
  static void SaveDailyData() { Save(SaveGroup::DailyData); }
  static void SaveGameTimer() { Save(SaveGroup::GameTimer); }
  static void SaveCaveData() { Save(SaveGroup::CaveData); }
  static void SaveTotalGamePlayData() { Save(SaveGroup::TotalGamePlayData); }
  static void SaveHumanTaskData() { Save(SaveGroup::HumanTaskData); }
  static void SaveIslandBuildingData() { Save(SaveGroup::IslandBuildingData); }
  static void SaveHumanMoodValue() { Save(SaveGroup::HumanMoodValue); }
  static void SaveSmelterData() { Save(SaveGroup::SmelterData); }
  static void SaveShipData() { Save(SaveGroup::ShipData); }
  static void SaveBigTowerData() { Save(SaveGroup::BigTowerData); }
  static void SaveRecycleData() { Save(SaveGroup::RecycleData); }
  static void SaveAdsFreeCount() { Save(SaveGroup::AdsFreeCount); }
  static void SaveLastAppVerson() { Save(SaveGroup::LastAppVerson); }
  // Counts no change.
  static void SaveDataVersion();

  static void LoadGameResources() { Load(SaveGroup::GameResources); }
  static void LoadPlayerData() { Load(SaveGroup::PlayerData); }
  static void LoadSpaceshipData() { Load(SaveGroup::SpaceshipData); }
  static void LoadMapTileData() { Load(SaveGroup::MapTileData); }
  static void LoadLastStayIsland() { Load(SaveGroup::LastStayIsland); }
  static void LoadIslandCutDownTree() { Load(SaveGroup::IslandCutDownTree); }
  static void LoadIslandDestroyedItem() { Load(SaveGroup::IslandDestroyedItem); }
  static void LoadIslandUsedFirstItem() { Load(SaveGroup::IslandUsedFirstItem); }
  static void LoadGameDateTime() { Load(SaveGroup::GameDateTime); }
  static void LoadGuide() { Load(SaveGroup::Guide); }
  static void LoadChronosphereData() { Load(SaveGroup::ChronosphereData); }
  static void LoadFarmData() { Load(SaveGroup::FarmData); }
  static void LoadOfflineResDataDic() { Load(SaveGroup::OfflineResDataDic); }
  static void LoadLoggingData() { Load(SaveGroup::LoggingData); }
  static void LoadPlayerArmy() { Load(SaveGroup::PlayerArmy); }
  static void LoadRecruitData() { Load(SaveGroup::RecruitData); }
  static void LoadCompletedTask() { Load(SaveGroup::CompletedTask); }
  static void LoadDailyTaskData() { Load(SaveGroup::DailyTaskData); }
  static void LoadDailyData() { Load(SaveGroup::DailyData); }
  static void LoadGameTimer() { Load(SaveGroup::GameTimer); }
  static void LoadCaveData() { Load(SaveGroup::CaveData); }
  static void LoadTotalGamePlayData() { Load(SaveGroup::TotalGamePlayData); }
  static void LoadHumanTaskData() { Load(SaveGroup::HumanTaskData); }
  static void LoadIslandBuildingData() { Load(SaveGroup::IslandBuildingData); }
  static void LoadHumanMoodValue() { Load(SaveGroup::HumanMoodValue); }
  static void LoadSmelterData() { Load(SaveGroup::SmelterData); }
  static void LoadShipData() { Load(SaveGroup::ShipData); }
  static void LoadBigTowerData() { Load(SaveGroup::BigTowerData); }
  static void LoadRecycleData() { Load(SaveGroup::RecycleData); }
  static void LoadAdsFreeCount() { Load(SaveGroup::AdsFreeCount); }
  static void LoadLastAppVerson() { Load(SaveGroup::LastAppVerson); }

 private:
  static void Save(SaveGroup group);
  static void Load(SaveGroup group);
};

}  // namespace velmarin
