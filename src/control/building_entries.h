// What the player gets on using a building: its own panel, the repair panel, or a word of explanation.
#pragma once

#include "engine/time/routine.h"

namespace velmarin {

class Building;

class BuildingEntries {
 public:
  // The one that the robot last came near.
  Ref<Building> building;

  // These give the repair panel while the building is destroyed.
  void OpenLoggingPanel() const;
  void OpenOfflineResPanel() const;
  // Nobody comes to be recruited while the villagers' mood is at its lowest.
  void OpenBarrackPanel() const;
  // The farm has no other.
  void OpenFarmPanel() const { OpenRepairIfDestroyed(); }
  static void OpenRepareBuildingPanel();

  // Asks for fuel first, when the smelter has gone cold.
  static void ShowSmelterPanel();
  // Until the stone door is broken, a tip on how to do that.
  static void ShowCavePanel();
  void ShowTreasureMinerTip() const;

  // Tells of a raid a second later: once, however many buildings report it meanwhile.
  void ShowBuildingDestroyTips();
  bool isShowBuildingDestroy() const { return raidTip_.IsRunning(); }
  static void OpenBuildingDestroyTips();

  // What the costs of repairs and of requests are multiplied by.
  static constexpr float GetBuildingRepairMultiply() { return 1; }
  static constexpr float GetHumanTaskMultiply() { return 1; }

 private:
  bool OpenRepairIfDestroyed() const;

  Job raidTip_;
};

}  // namespace velmarin
