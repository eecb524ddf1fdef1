// The sets of keys that one save operation writes together.
#pragma once

namespace velmarin {

enum class SaveGroup {
  GameResources,
  PlayerData,
  SpaceshipData,
  MapTileData,
  LastStayIsland,
  IslandCutDownTree,
  IslandDestroyedItem,
  IslandUsedFirstItem,
  GameDateTime,
  Guide,
  ChronosphereData,
  FarmData,
  OfflineResDataDic,
  LoggingData,
  PlayerArmy,
  RecruitData,
  CompletedTask,
  DailyTaskData,
  DailyData,
  GameTimer,
  CaveData,
  TotalGamePlayData,
  HumanTaskData,
  IslandBuildingData,
  HumanMoodValue,
  SmelterData,
  ShipData,
  BigTowerData,
  RecycleData,
  AdsFreeCount,
  LastAppVerson,
};

}  // namespace velmarin
