// The records that the save keeps once for each map index.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game_resources.h"
#include "engine/math/math.h"
#include "engine/time/time.h"

namespace velmarin {

// The map index of the island on which every run starts.
inline constexpr Vec3Int kBirthIsland{0, 0, 0};

struct MapTileData {
  Vec3Int index;
  int visableDistance = -2;
  // The level that the island's template starts at.
  int origLevel = 0;
  int level = 0;
  int exp = 0;
  bool isPredicted = false;

  static void Fields(auto& self, auto&& field) {
    field("index", self.index);
    field("visableDistance", self.visableDistance);
    field("origLevel", self.origLevel);
    field("level", self.level);
    field("exp", self.exp);
    field("isPredicted", self.isPredicted);
  }
};

// What an island earns while the player is away from it.
struct OfflineResData {
  std::string title;
  int level = 0;
  int maxLevel = 5;
  // The hours credited so far.
  float offlineHour = 0;
  DateTime lastOfflineTime = Time::Now();
  // Matched by position.
  std::vector<ResourcesType> resourcesTypes;
  std::vector<float> countPearHours;

  float GetMaxOfflineHour() const;
  // The hours from leaving until `end`, up to the maximum; negative if the clock was set back.
  float GetOfflineHour(DateTime end) const;
  std::vector<GameResourceItem> GetItems(float hours) const;
  void Restart();

  static void Fields(auto& self, auto&& field) {
    field("title", self.title);
    field("level", self.level);
    field("maxLevel", self.maxLevel);
    field("offlineHour", self.offlineHour);
    field("lastOfflineTime", self.lastOfflineTime);
    field("resourcesTypes", self.resourcesTypes);
    field("countPearHours", self.countPearHours);
  }
};

// Both are by the building's id.
struct BuildingData {
  std::map<std::string, bool> buildingDestroyedDic;
  // The destroyed buildings that the player has yet to be told of.
  std::vector<std::string> showDestroyedTipsList;

  static void Fields(auto& self, auto&& field) {
    field("buildingDestroyedDic", self.buildingDestroyedDic);
    field("showDestroyedTipsList", self.showDestroyedTipsList);
  }
};

}  // namespace velmarin
