// Felled trees come back in real time, oldest first: on a timer, and for the time that the player was away.
#pragma once

#include <string_view>

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/time/date_time.h"
#include "engine/time/routine.h"

namespace velmarin {

class TreeRegrowth {
 public:
  // Minutes between two rounds.
  int treeGrowMinite = 4;
  int resourcesGrowSpeed = 1;
  // A growing tree's share of its full size.
  Curve treeGrowCurve{{0, 0}, {1, 1}};

  // The trees that a round brings back on each island, before that island's multiplier.
  float TreeGrowCountPerMinite() const { return resourcesGrowSpeed * 2.0f; }
  static float GetTreeGrowSpeedMultiply(int mapLevel);

  // One round over all islands, for the time since the last one: the wall clock's, or `paidLive` of the
  // game's running time.
  void TreeGrow(int growCount, TimeSpan paidLive = {});
  // Brings back this share of the felled trees of the island that the player is on, rounded up.
  void RegrowShareOfCurIsland(float share);
  void RefreshCurIslandTrees();

 protected:
  void TreeAutoGrow();
  void OfflineTreeGrow();
  void BackstageTreeGrow();

 private:
  Routine TreeAutoGrowTimer();
  void CatchUp(double pace, std::string_view logPrefix);
};

}  // namespace velmarin
