// What the villagers ask of the player: the asset "HumanTaskConfig".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game_resources.h"

namespace velmarin {

// Also used outside HumanTaskConfig: BuildingConfig describes the smelter's fuel with it.
struct HumanTaskConfigItem {
  std::string title;
  std::string des;
  std::string completeText;
  std::vector<GameResourceItem> items;

  // self is deduced as const or not, so one list of fields serves visitors that read and visitors
  // that fill in.
  static void Fields(auto& self, auto&& field) {
    field("title", self.title);
    field("des", self.des);
    field("completeText", self.completeText);
    field("items", self.items);
  }
};

// Both maps are ordered by their number, and the same number may occur in each.
struct HumanTaskConfig {
  std::map<int, HumanTaskConfigItem> randomTasks;
  std::map<int, HumanTaskConfigItem> mainTasks;

  static void Fields(auto& self, auto&& field) {
    field("randomTasks", self.randomTasks);
    field("mainTasks", self.mainTasks);
  }
};

}  // namespace velmarin
