// The table assets/tables/fighters.json: how strong fighters are on the islands, and where they stand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/human_type.h"

namespace velmarin {

struct FighterTable {
  // In the arena, the battle sets health, damage, interval and search distance itself.
  struct Kind {
    int health = 0;
    int damage = 0;
    float attackInterval = 0;
    float attackDistance = 0;
    float findTargetDistance = 0;
    float moveSpeed = 0;
    float fastMoveSpeed = 0;

    static void Fields(auto& self, auto&& field) {
      field("health", self.health);
      field("damage", self.damage);
      field("attackInterval", self.attackInterval);
      field("attackDistance", self.attackDistance);
      field("findTargetDistance", self.findTargetDistance);
      field("moveSpeed", self.moveSpeed);
      field("fastMoveSpeed", self.fastMoveSpeed);
    }
  };
  // By the name of the site.
  using Garrison = std::map<std::string, std::vector<HumanType>>;

  std::map<HumanType, Kind> kinds;
  // By the key of the island.
  std::map<std::string, Garrison> garrisons;
  std::map<HumanType, int> castleEnemy;

  static void Fields(auto& self, auto&& field) {
    field("kinds", self.kinds);
    field("garrisons", self.garrisons);
    field("castleEnemy", self.castleEnemy);
  }
};

const FighterTable& Fighters();

}  // namespace velmarin
