// The saved record of the player and the robot.
#pragma once

#include <string>
#include <string_view>

namespace velmarin {

struct PlayerData {
  // Who the player is on the leaderboards.
  std::string playerId;
  std::string playerName;
  int level = 0;
  int health = 0;

  // Gives a new player an identity and full health.
  void Init();
  // The name of a player who has not chosen one: "编号" and the end of the id, which is random.
  static std::string DefaultName(std::string_view playerId);
  int GetMaxHp() const;
  float HealthShare() const { return static_cast<float>(health) / GetMaxHp(); }
  int GetAttack() const;
  // The points that the next level costs.
  int GetLevelUpPointCount() const;
  // Back to full health.
  void Reset();

  static void Fields(auto& self, auto&& field) {
    field("playerId", self.playerId);
    field("playerName", self.playerName);
    field("level", self.level);
    field("health", self.health);
  }
};

}  // namespace velmarin
