// What the buildings cost and yield: the asset "BuildingConfig".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/config/human_task_config.h"
#include "core/game_resources.h"

namespace velmarin {

struct BuildingConfigItem {
  std::string title;
  std::string destroyDes;
  // Whether the first visit finds it raided.
  bool isDestroyed = false;
  std::vector<GameResourceItem> repairBuildingItems;

  static void Fields(auto& self, auto&& field) {
    field("title", self.title);
    field("destroyDes", self.destroyDes);
    field("isDestroyed", self.isDestroyed);
    field("repairBuildingItems", self.repairBuildingItems);
  }
};

struct BuildingConfig {
  // Both are by the building's id. An income is that of one hour.
  std::map<std::string, BuildingConfigItem> buildings;
  std::map<std::string, std::vector<GameResourceItem>> warehouseIncomes;
  HumanTaskConfigItem smelterFuel;

  static void Fields(auto& self, auto&& field) {
    field("buildings", self.buildings);
    field("warehouseIncomes", self.warehouseIncomes);
    field("smelterFuel", self.smelterFuel);
  }
};

}  // namespace velmarin
