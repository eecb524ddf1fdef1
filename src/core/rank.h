// One row of a leaderboard.
#pragma once

#include <string>

namespace velmarin {

struct Rank {
  static constexpr int kUnranked = -1;

  std::string playerId;
  int rankIndex = 0;
  int value = 0;
  std::string playerName;
};

}  // namespace velmarin
