// Bundles of resources: costs, rewards and offers.
#pragma once

#include <map>
#include <vector>

#include "core/game_resources.h"
#include "engine/math/math.h"

namespace velmarin {

struct ResourceGroup {
  std::vector<GameResourceItem> group;

  // Each count is rounded toward zero.
  std::vector<GameResourceItem> Times(double factor) const {
    // Works on a copy, so the configured counts stay as they are and repeated calls do not
    // compound.
    std::vector<GameResourceItem> items = group;
    // Each item is rounded by itself: two items of 3 at a factor of 0.5 give 1 and 1. An item
    // whose count falls to 0 stays in the list.
    for (GameResourceItem& item : items) item.count = ToCount(item.count * factor);
    return items;
  }

  static void Fields(auto& self, auto&& field) { field("group", self.group); }
};

// The bundles that the controller holds: the asset "EconomyConfig".
struct EconomyConfig {
  // Each bundle is a field of its own, so a new one needs a line in Fields as well, or visitors
  // will not see it.
  ResourceGroup loggingLevelUpRes;
  ResourceGroup recruitLevelUpRes;
  ResourceGroup offlineRes;
  ResourceGroup minerTreasureRes;
  ResourceGroup battleWinRes;
  ResourceGroup towerBuildRes;
  std::vector<ResourceGroup> recycleItems;

  static void Fields(auto& self, auto&& field) {
    field("loggingLevelUpRes", self.loggingLevelUpRes);
    field("recruitLevelUpRes", self.recruitLevelUpRes);
    field("offlineRes", self.offlineRes);
    field("minerTreasureRes", self.minerTreasureRes);
    field("battleWinRes", self.battleWinRes);
    field("towerBuildRes", self.towerBuildRes);
    field("recycleItems", self.recycleItems);
  }
};

// Kinds without counts, unlike ResourceGroup.
struct ResourceTypes {
  std::vector<ResourcesType> group;

  static void Fields(auto& self, auto&& field) { field("group", self.group); }
};

// The kinds that each island yields, by map index.
struct IslandResourceConfig {
  // The key is the whole vector, so a lookup has to match all of its coordinates. The capital in
  // the name is also in the name that Fields hands out.
  std::map<Vec3Int, ResourceTypes> IslandResourceConfigs;

  static void Fields(auto& self, auto&& field) { field("IslandResourceConfigs", self.IslandResourceConfigs); }
};

// The initial values, Wood and Gold at 1, stand for whatever a visitor does not fill in.
struct ExchangeItem {
  ResourcesType itemA = ResourcesType::Wood;
  ResourcesType itemB = ResourcesType::Gold;
  int proportion = 1;

  static void Fields(auto& self, auto&& field) {
    field("itemA", self.itemA);
    field("itemB", self.itemB);
    field("proportion", self.proportion);
  }
};

struct ShopExchangeItems {
  std::vector<ExchangeItem> items;

  static void Fields(auto& self, auto&& field) { field("items", self.items); }
};

}  // namespace velmarin
