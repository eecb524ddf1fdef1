/*
 * Works out an island's earnings while the player is away; read the hours before `Restart` moves
 * their starting stamp.
 */
#include "core/records/island_records.h"

#include <algorithm>

#include "core/wall_clock.h"

namespace velmarin {

float OfflineResData::GetMaxOfflineHour() const {
  constexpr float kHoursPerLevel = 0.5f;
  // Level 0 allows 0.5 hours and level 5 allows 3; levels beyond `maxLevel` add nothing.
  return kHoursPerLevel * (1 + static_cast<float>(std::min(level, maxLevel)));
}

float OfflineResData::GetOfflineHour(DateTime end) const {
  return std::min(static_cast<float>(TotalHours(end - lastOfflineTime)), GetMaxOfflineHour());
}

std::vector<GameResourceItem> OfflineResData::GetItems(float hours) const {
  std::vector<GameResourceItem> items;
  // Entries without a partner in the other list are left out.
  for (std::size_t i = 0; i < std::min(resourcesTypes.size(), countPearHours.size()); ++i) {
    items.push_back({resourcesTypes[i], ToCount(countPearHours[i] * hours)});
  }
  return items;
}

void OfflineResData::Restart() {
  offlineHour = 0;
  WallClock::Restamp(lastOfflineTime);
}

}  // namespace velmarin
