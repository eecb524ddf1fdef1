// The clock by which an island earns while the player is away from it. Without a record, it earns nothing.
#pragma once

#include "engine/math/math.h"

namespace velmarin {

class OfflineIncome {
 public:
  // On leaving an island.
  static void StartOfflineData(Vec3Int mapIndex);
  // On entering it, or on coming back to it from the background: credits the hours away, up to what the
  // island can hold.
  static void StopOfflineData(Vec3Int mapIndex);
  // Opens the panel for the island that the player is on.
  static void ShowOfflineData();
};

}  // namespace velmarin
