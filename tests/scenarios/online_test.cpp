/*
 * Plays the ranking, update and feedback panels, mostly against servers that the tests start
 * themselves. A server hands its settings to the scenario, so it has to be created, and its board
 * filled, before the scenario starts. The leaderboard server does double duty: besides the
 * players' scores it carries the version entry that the update check reads.
 */
#include <gmock/gmock.h>

#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/app/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "leaderboard/leaderboard_server.h"
#include "services/rank_cell.h"
#include "services/rank_panel.h"
#include "support/mail_server.h"
#include "support/scenario.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using testing::ElementsAre;
using Board = LeaderboardServer::Board;

constexpr const char* kFeller = R"({"PlayerData": {"playerId": "me", "playerName": "阿木"},
                                    "TotalGamePlayData": {"cutDownTreeCount": 9985}})";

void AwaitBoard(Scenario& game) {
  game.SleepUntil("the board", [] { return !Ui().rankPanel->Loading->IsShown(); });
  game.Wait(0.5);
}

TEST(RankPanelTest, BothBoardsShowMedalsAndTheOwnRowAndAThousandRowsScroll) {
  LeaderboardServer server;
  server.Add(Board::Trees, {"tagged", 20000, 0, "<color=red>红"});
  // The scores run from 9990 down to 20. With the 20000 above them and the player's own 9985 that
  // makes 1000 rows, and the player comes third.
  for (int i = 0; i < 998; ++i) server.Add(Board::Trees, {fmt::format("id{}", i), 9990 - 10 * i, 0, "樵夫"});
  server.Add(Board::Tower, {"builder", 7, 0, "工匠"});
  Scenario game(kFeller, {.settings = server.Settings()});
  game.TapOn("Right/Rank");
  AwaitBoard(game);
  const RankCell& self = *Ui().rankPanel->selfRank;
  EXPECT_TRUE(game.Shows("累计砍树排行"));
  EXPECT_TRUE(game.Shows("<color=red>红"));
  EXPECT_EQ(self.rankText->text, "3");
  EXPECT_TRUE(game.Shows("Self/Medal"));
  EXPECT_EQ(self.rankImage->ShownSprite().Name(), "BronzeMedal");

  game.Wait(1);
  const Rect list = game.Widget("Board/List").rect;
  const Vec2 reach{0, list.Size().y * 0.45f};
  // The last row: a rank of 1000, which is also a score further up, and the lowest score.
  for (int flicks = 0; flicks < 200 && !(game.Shows("1000") && game.Shows("20")); ++flicks) {
    game.Drag(list.Center() - reach, list.Center() + reach, 0.1);
    game.Wait(0.5);
  }
  game.Wait(2);
  EXPECT_TRUE(game.Shows("20"));
  // Cells exist for the rows in and near view, not for all 1000.
  EXPECT_LT(game.All<RankCell>().size(), 15);

  game.TapOn("Boards/Previous");
  // While a board loads, switching is locked but closing stays possible.
  EXPECT_FALSE(game.CanPress("Boards/Next"));
  EXPECT_TRUE(game.CanPress("Popup/CloseBtn"));
  AwaitBoard(game);
  EXPECT_TRUE(game.Shows("通天塔排行") && game.Shows("工匠"));
  EXPECT_FALSE(game.Shows("樵夫") || game.Shows("Self/Medal"));
  EXPECT_EQ(self.rankText->text, "未上榜");

  game.TapOn("Popup/CloseBtn");
  game.TapOn("Right/Rank");
  EXPECT_TRUE(game.Shows("累计砍树排行"));
}

TEST(RankPanelTest, WithoutTheServiceThePlayerStandsAloneAndUnranked) {
  Scenario game(kFeller, {.settings = {{"leaderboard_url", ""}}});
  game.TapOn("Right/Rank");
  game.Wait(0.5);
  EXPECT_FALSE(Ui().rankPanel->Loading->IsShown());
  // The 9985 comes from the save, so it shows without a board.
  EXPECT_TRUE(game.Shows("未上榜") && game.Shows("9985"));
}

TEST(UpdateTest, ThePlayersCheckIsAnswered) {
  LeaderboardServer server;
  server.Add(Board::Version, {"Torvane_Android", 1, 0, "example.org"});
  Scenario game("{}", {.settings = server.Settings()});
  game.Sleep(0.5);
  game.TapOn("Right/Settings");
  game.TapWhenReady("CheckUpdate");
  game.SleepUntil("the answer", [&] { return game.Shows("没有新版本"); });
}

TEST(UpdateTest, AForcedUpdateNeverLetsGo) {
  LeaderboardServer server;
  // The number 990 is shown as 9.9.0, and the dash in the text becomes a slash in the opened
  // address. Closing the demand opens the store and brings the demand back, so both rounds below
  // run alike.
  server.Add(Board::Version, {"Torvane_Android", 990, 4, "example.org-store"});
  Scenario game("{}", {.settings = server.Settings()});
  for (int closes = 0; closes < 2; ++closes) {
    game.SleepUntil("the demand", [&] { return game.Shows("有必须更新的版本(9.9.0)"); });
    EXPECT_TRUE(game.Shows("发现新版本") && game.Shows("前往更新"));
    game.TapWhenReady("Popup/CloseBtn");
  }
  game.Wait(1);
  EXPECT_THAT(Platform::OpenedUrls(), ElementsAre("https://example.org/store", "https://example.org/store"));
  EXPECT_TRUE(GameTools::IsPause());
  EXPECT_FALSE(game.CanPress("Right/Settings"));
}

TEST(FeedbackTest, SentIsSaidOnlyOfAMailThatWentOut) {
  MailServer server("tls");
  Scenario game(kFeller, {.settings = server.Settings()});
  // Types behind what the field already holds and tells whether the mail went out. After a refusal
  // it closes the tip, so that the next call can reach the field.
  const auto addAndSend = [&game](const std::string& text) {
    game.TapWhenReady("Popup/Input");
    game.Type(text);
    game.TapOn("Popup/Send");
    game.Wait(0.3);
    const bool isSent = game.Shows("发送完毕");
    if (!isSent) game.TapWhenReady("TipsUi/Popup/CloseBtn");
    game.Wait(4);
    return isSent;
  };
  game.TapOn("Right/Settings");
  game.TapWhenReady("Menu/Feedback");
  // Five characters are refused but stay in the field; with the sixth the mail goes out, holding
  // both parts.
  EXPECT_FALSE(addAndSend("这游戏好玩"));
  EXPECT_TRUE(addAndSend("啊"));
  EXPECT_THAT(
      server.WhatItGot(),
      testing::EndsWith("《Velmarin》反馈 '反馈内容:\\n这游戏好玩啊\\n来自玩家: 阿木\\n玩家id: me'\n"));
  EXPECT_FALSE(addAndSend("！")) << "the server has gone";

  game.TapOn("FeedbackPanel/Popup/CloseBtn");
  // The feedback panel leaves no pause of its own behind, just that of the settings it was opened
  // from.
  EXPECT_THAT(GameTools::PauseId, ElementsAre("GameSetting"));
}

}  // namespace
}  // namespace velmarin
