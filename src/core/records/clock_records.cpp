/*
 * Counts a timer down through negative additions and reports the moment it reaches 0 just once.
 */
#include "core/records/clock_records.h"

#include <algorithm>

namespace velmarin {

void GameTimer::Init() { timberjackTimer = 0; }

bool GameTimer::Add(float add) {
  const bool wasRunning = timberjackTimer > 0;
  timberjackTimer = std::max(timberjackTimer + add, 0.0f);
  return wasRunning && timberjackTimer == 0;
}

}  // namespace velmarin
