/*
 * Tests the uploading of the player's scores and the rows made from the two boards, for felled
 * trees and for the tower. The board answers through callbacks, which the fixture turns into one
 * line of text per report, so a test waits for a number of reports and compares the lines. Scores
 * are set straight in the game's data, from which the board uploads them.
 */
#include "services/leader_board.h"

#include <gmock/gmock.h>

#include "core/game_data_manager.h"
#include "engine/scene/object.h"
#include "support/online_fixture.h"
#include "support/scripted_peer.h"
#include "support/tips_popups.h"

namespace velmarin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LeaderBoardTest : public OnlineFixture {
 protected:
  LeaderBoardTest() {
    GameDataManager::playerData.playerId = "me";
    GameDataManager::playerData.playerName = "樵夫";
    board.onTreeCutDownRank.Listen(
        [this](const auto& ranks, const auto& self) { Note("trees", ranks, self); });
    board.onTowerRank.Listen([this](const auto& ranks, const auto& self) { Note("tower", ranks, self); });
  }

  // A report reads "trees 0:name=90 self 2:name"; the last part is missing when the player has no
  // row.
  void Note(std::string text, const std::vector<Rank>& ranks, const std::optional<Rank>& self) {
    for (const Rank& row : ranks) text += fmt::format(" {}:{}={}", row.rankIndex, row.playerName, row.value);
    if (self) text += fmt::format(" self {}:{}", self->rankIndex, self->playerName);
    reports.push_back(text);
  }
  bool AwaitReports(std::size_t count) {
    return Await([&] { return reports.size() >= count; });
  }

  LeaderBoard& board = Object::Create("LeaderBoard").Add<LeaderBoard>();
  // A reference into the game's data, so setting it is the same as felling trees.
  int& felled = GameDataManager::totalGamePlayData.cutDownTreeCount;
  TipsPopups tips;
  std::vector<std::string> reports;
};

TEST_F(LeaderBoardTest, UploadsAfterASecondAndThenEveryTenMinutes) {
  felled = 12;
  Wait(1.1);
  EXPECT_TRUE(Await([&] { return server.ScoreOf(Board::Trees, "me") == 12; }));
  felled = 30;
  // The clock stands at 600.1 s here, just short of the second upload at about 601 s. The 30 is
  // therefore replaced by 40 before it could be sent.
  Wait(599);
  felled = 40;
  GameDataManager::bigTowerData.floorCount = 2;
  Wait(1.1);
  EXPECT_TRUE(Await(
      [&] { return server.ScoreOf(Board::Trees, "me") == 40 && server.ScoreOf(Board::Tower, "me") == 2; }));
  // One request for trees at first, then one for each board.
  EXPECT_EQ(server.RequestCount(), 3) << "a tower of no floors is not uploaded";
}

// The flagged entry keeps its place, so index 1 is missing from the rows. Others who bear the
// player's own name get _1 and _2; after the player is renamed, they need no number.
TEST_F(LeaderBoardTest, RowsSkipFlaggedEntriesAndNumberNamesakes) {
  server.Add(Board::Trees, {"a", 90, 0, "樵夫"});
  server.Add(Board::Trees, {"cheat", 80, 1, "骗子"});
  server.Add(Board::Trees, {"b", 10, 0, "樵夫"});
  // Nothing visible is left of this name, so the row is labelled with the end of the id.
  server.Add(Board::Trees, {"nameless000042", 5, 0, std::string(2, '\0') + "\u202e"});
  felled = 50;
  board.SetAndGetTreeCutDownRank();
  ASSERT_TRUE(AwaitReports(1));
  GameDataManager::playerData.playerName = "船长";
  board.GetTreeCutDownRank();
  ASSERT_TRUE(AwaitReports(2));
  EXPECT_THAT(reports, ElementsAre("trees 0:樵夫_1=90 2:樵夫=50 3:樵夫_2=10 4:编号000042=5 self 2:樵夫",
                                   "trees 0:樵夫=90 2:船长=50 3:樵夫=10 4:编号000042=5 self 2:船长"));
}

TEST_F(LeaderBoardTest, APlayerWithNoScoreOnlyReadsAFullBoard) {
  // Ids padded to 32 digits and long names make the reply large. The last score is 1000 - 999 = 1,
  // and a row for the player would follow it and break the match.
  for (int i = 0; i < 1000; ++i)
    server.Add(Board::Tower, {fmt::format("{:032}", i), 1000 - i, 0, "名字很长很长的一位玩家"});
  board.SetAndGetTowerRank();
  ASSERT_TRUE(AwaitReports(1));
  EXPECT_THAT(reports[0], testing::EndsWith(" 999:名字很长很长的一位玩家=1"));
}

TEST_F(LeaderBoardTest, AFlaggedOrNamelessPlayerIsTold) {
  server.Add(Board::Trees, {"me", 80, 1, "樵夫"});
  board.GetTreeCutDownRank();
  ASSERT_TRUE(AwaitReports(1));
  // A blank name stops the call before any report, so the list below still holds only the first.
  GameDataManager::playerData.playerName = " ";
  board.SetAndGetTreeCutDownRank();
  EXPECT_THAT(tips.Texts(), ElementsAre("检测到本地数据错误", "PlayerName is NUll"));
  EXPECT_THAT(reports, ElementsAre("trees"));
}

TEST_F(LeaderBoardTest, TheReplyForABoardThatWasLeftIsDropped) {
  {
    // The peer goes at the end of this block, which makes the tower's request fail while the trees
    // are on show. The failure is logged but must not reach the listeners.
    const ScriptedPeer slow;
    Set("leaderboard_url", slow.Url());
    board.GetTowerRank();
    Set("leaderboard_url", server.Settings().at("leaderboard_url"));
    board.GetTreeCutDownRank();
    ASSERT_TRUE(AwaitReports(1));
  }
  ASSERT_TRUE(Await([&] { return log.find("Update Error") != std::string::npos; }));
  EXPECT_THAT(reports, ElementsAre("trees"));
}

TEST_F(LeaderBoardTest, WithoutAServiceOrAnAnswerTheBoardIsEmptyAndNoCodeIsLogged) {
  felled = 5;
  Set("leaderboard_url", "");
  // Without a service the empty report comes during the call itself, so nothing is awaited.
  board.SetAndGetTreeCutDownRank();
  EXPECT_THAT(reports, ElementsAre("trees"));

  Set("leaderboard_url", ScriptedPeer().Url());
  board.SetAndGetTreeCutDownRank();
  ASSERT_TRUE(AwaitReports(2));
  EXPECT_EQ(reports[1], "trees");
  EXPECT_THAT(log, HasSubstr("Update Error: "));
  // The write code is part of the request's address, so an error text that quoted the address
  // would put it in the log.
  EXPECT_THAT(log, Not(HasSubstr("tree-write")));
}

}  // namespace
}  // namespace velmarin
