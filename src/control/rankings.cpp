/*
 * Shows the rank panel empty and loading, then asks the leaderboard service for the rows, which
 * come back through the two Set methods. The player's own numbers are read from the save.
 */
#include "control/rankings.h"

#include <cstdlib>

#include "core/game_data_manager.h"
#include "services/leader_board.h"
#include "services/rank_panel.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr int kTowerBoard = 1;

// Comes before the fetch, which may answer at once.
void ShowEmptyBoard(const std::string& title, const std::string& valueName) {
  RankPanel& panel = *Ui().rankPanel;
  panel.object.Show();
  panel.Init(title, valueName);
  panel.ShowLoading(true);
}

Rank UnrankedSelf(int value) {
  const PlayerData& player = GameDataManager::playerData;
  return {.playerId = player.playerId,
          .rankIndex = Rank::kUnranked,
          .value = value,
          .playerName = player.playerName};
}

}  // namespace

void Rankings::OpenMainRankPanel() {
  // A step back from 0 gives -1, which abs turns into 1, the tower; a step on from 1 gives 2,
  // which falls through to 0, the trees.
  rankPanelIndex = std::abs(rankPanelIndex);
  if (rankPanelIndex == kTowerBoard) return OpenTowerRankPanel();
  rankPanelIndex = 0;
  OpenTreeCutDownRankPanel();
}

void Rankings::OpenTreeCutDownRankPanel() {
  ShowEmptyBoard("累计砍树排行", "数量");
  LeaderBoard::Instance->SetAndGetTreeCutDownRank();
}

void Rankings::OpenTowerRankPanel() {
  ShowEmptyBoard("通天塔排行", "层数");
  LeaderBoard::Instance->SetAndGetTowerRank();
}

void Rankings::SetCutDownRankUI(const std::vector<Rank>& ranks, const std::optional<Rank>& selfRank) {
  // value_or takes a finished argument, so the unranked row is built even when the service sent
  // one.
  Ui().rankPanel->Refresh(
      ranks, selfRank.value_or(UnrankedSelf(GameDataManager::totalGamePlayData.cutDownTreeCount)));
}

void Rankings::SetTowerRankUI(const std::vector<Rank>& ranks, const std::optional<Rank>& selfRank) {
  Ui().rankPanel->Refresh(ranks, selfRank.value_or(UnrankedSelf(GameDataManager::bigTowerData.floorCount)));
}

}  // namespace velmarin
