// What the pickups give: assets/tables/pickups.json.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_resources.h"

namespace velmarin {

struct PickupEntry {
  std::string itemName;
  GameResourceItem item;
  // That a felled tree drops it.
  std::optional<float> chance;

  static void Fields(auto& self, auto&& field) {
    field("itemName", self.itemName);
    field("item", self.item);
    field("chance", self.chance);
  }
};

struct PickupTable {
  // First for leafy trees, then for palms.
  std::vector<PickupEntry> treeItems;
  std::vector<PickupEntry> seaItems;
  std::vector<GameResourceItem> richTreasure;

  static const PickupTable& Get();

  static void Fields(auto& self, auto&& field) {
    field("treeItems", self.treeItems);
    field("seaItems", self.seaItems);
    field("richTreasure", self.richTreasure);
  }
};

}  // namespace velmarin
