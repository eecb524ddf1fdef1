// Opens the rank panel on one of the two leaderboards, and hands it the rows that come back.
#pragma once

#include <optional>
#include <vector>

#include "core/rank.h"

namespace velmarin {

class Rankings {
 public:
  // The board to show: 0 for felled trees, 1 for the tower's floors. One step off either end leads to the
  // other.
  int rankPanelIndex = 0;

  void OpenMainRankPanel();
  static void OpenTreeCutDownRankPanel();
  static void OpenTowerRankPanel();

  // A player who is not on the board gets an unranked row from the save.
  static void SetCutDownRankUI(const std::vector<Rank>& ranks, const std::optional<Rank>& selfRank);
  static void SetTowerRankUI(const std::vector<Rank>& ranks, const std::optional<Rank>& selfRank);
};

}  // namespace velmarin
