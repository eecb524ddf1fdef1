// An island's experience and level, and the numbers that follow from its level.
#pragma once

#include "core/records/island_records.h"
#include "engine/math/math.h"

namespace velmarin {

class IslandLevels {
 public:
  // The experience from this level to the next.
  static int GetIslandMaxExp(int islandLevel);
  // The wood that a tree pays.
  static int GetIslandResourceCount(int islandLevel);
  static float GetIslandItemHealthMultiply(int islandLevel) { return islandLevel + 1.0f; }
  // Added to each enemy's attack on the robot.
  static int GetIslandAttackAdd(int islandLevel) { return islandLevel; }

  // The record of the island that the player is on.
  static MapTileData& CurIslandTile();
  static int GetCurIslandLevel() { return CurIslandTile().level; }
  // How many islands start at this level or below.
  static int GetPlayerMaxLevelPoint(int palyerLevel);

  // Each level gained pays a level-up point.
  void IslandAddExp(Vec3Int islandIndex, int addExp, bool isSaveDataNow);
  void SetIslandExpSlider();
  // Points at the player panel when there are points to spend.
  void CheckLevelUpTip();

  void SetPlayerLevelUpEffect();
  void SetBuildingLevelUpEffect(Vec3 effectPosition);

 private:
  void IslandLevelUp(Vec3Int islandIndex);
};

}  // namespace velmarin
