// The two ships at the home island: the timed station and the trade.
#include <gtest/gtest.h>

#include "buildings/recycle_ship.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "support/scenario.h"
#include "ui/animated_button.h"
#include "ui/red_point.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using enum ResourcesType;
using Store = GameDataManager;

constexpr double kHour = 3600;

// Takes the station through two waits of three hours. The dot has to light when a bundle is ready,
// go out when the player opens the panel, and light again for the next bundle.
TEST(StationTest, AnnouncesItsBundleAndHandsItOverOnce) {
  Scenario game;
  game.TapOn("StationTimer");
  game.MoveWallClock(2.5 * kHour);
  game.Wait(1.1);
  // Half an hour is left, less the second or so that has passed, so the display reads 29 minutes
  // and fifty-odd seconds.
  EXPECT_TRUE(game.ShowsText("00:29:5"));
  EXPECT_FALSE(game.CanPress("GetButton"));
  game.TapOn("Popup/CloseBtn");
  EXPECT_FALSE(RedPoint::IsOn(*Ui().spaceshipTimerButton));

  // Now 3.5 hours have gone by, and the time shown stops at zero instead of running below it.
  game.MoveWallClock(kHour);
  game.Wait(1.1);
  EXPECT_TRUE(game.ShowsText("00:00:00"));
  EXPECT_TRUE(RedPoint::IsOn(*Ui().spaceshipTimerButton));
  game.TapOn("StationTimer");
  game.Wait(2);
  // Seeing the panel is enough to put out the dot, although the bundle has not been taken yet.
  EXPECT_FALSE(RedPoint::IsOn(*Ui().spaceshipTimerButton));
  game.TapOn("GetButton");
  EXPECT_EQ(Scenario::Stock(Wood), 300);
  EXPECT_FALSE(game.CanPress("GetButton"));

  game.Wait(1.1);
  // The next wait counts from the collection. Its end lights the dot even while the panel is open.
  game.MoveWallClock(3 * kHour);
  game.Wait(1.1);
  EXPECT_TRUE(RedPoint::IsOn(*Ui().spaceshipTimerButton));
  game.TapOn("Popup/CloseBtn");
  game.Visit(0, 2);
  EXPECT_FALSE(game.Shows("StationTimer"));
}

TEST(StationTest, ADeveloperCanCollectWithoutTheWaitAndOnlyADevelopersBuildOffersIt) {
  for (const bool isDeveloper : {false, true}) {
    SCOPED_TRACE(isDeveloper ? "a developer's build" : "the player's build");
    Scenario game("{}", {.settings = {{"developer_tools", isDeveloper ? "1" : ""}}});
    game.TapOn("StationTimer");
    // One hour of the three has passed, so the normal button must be shut in both builds.
    game.MoveWallClock(kHour);
    game.Wait(1.1);
    EXPECT_FALSE(game.CanPress("GetButton"));
    ASSERT_EQ(game.CanPress("TestButton"), isDeveloper);
    if (!isDeveloper) continue;

    const DateTime started = Store::chronosphereData.lastChronosphereTime;
    game.TapOn("TestButton");
    EXPECT_EQ(Scenario::Stock(Wood), 300);
    // Collecting early moves the start of the wait to now. Without that, the rest of the old wait
    // would go on and the full three hours would not be shown.
    EXPECT_GT(Store::chronosphereData.lastChronosphereTime, started);
    EXPECT_TRUE(game.ShowsText("03:00:00")) << "the wait starts again";
    EXPECT_FALSE(game.CanPress("GetButton"));
  }
}

TEST(TradeTest, TheNeighbourComesAtLevelFiveAndIsAnnouncedOnce) {
  Scenario game(R"({"PlayerData": {"level": 4}})");
  // Clears the guide's mark and saves it, so that the arrival is still to be announced when the
  // game reopens.
  Store::guide.isFirstRecycle = false;
  Store::SaveGuide();
  EXPECT_TRUE(game.All<RecycleShip>().empty());
  EXPECT_FALSE(game.Shows("TradeTimer"));

  Store::playerData.level = 5;
  // The level has to be saved, because the restart reads it back from the save.
  Store::SavePlayerData();
  game.Reopen();
  EXPECT_TRUE(game.ShowsText("有新邻居到达"));
  game.Reopen();
  EXPECT_FALSE(game.ShowsText("有新邻居到达"));
  EXPECT_TRUE(game.Shows("TradeTimer"));
  // The trade belongs to the home island, so its timer disappears on another one.
  game.Visit(0, 2);
  EXPECT_FALSE(game.Shows("TradeTimer"));
}

class OpenTradeTest : public testing::Test {
 protected:
  void OpenPanel() {
    game.TapWhenReady("TradeTimer");
    game.Wait(0.4);
  }

  // Level 5 brings the ship. The first bundle costs 600 wood and 8 eggs, so this stock would pay
  // for it twice.
  Scenario game{R"({"PlayerData": {"level": 5}, "GameResources": {"allResources": {"0": 1300, "103": 16}}})"};
};

TEST_F(OpenTradeTest, OneTradeInEachPeriodWhichKeepsItsBeat) {
  // Too poor a draw, which is topped up.
  Game().recycleRandomCurve = {{0, 0.2f}, {1, 0.2f}};
  OpenPanel();
  game.TapOn("RecycleButton");
  game.CollectReward();
  EXPECT_EQ(Scenario::Stock(Wood), 700);
  int pieces = 0;
  for (const ResourcesType type : {Gold, BlueCrytal, GreenCrytal, RedCrytal}) pieces += Scenario::Stock(type);
  EXPECT_EQ(pieces, 4);
  game.WaitUntil("the trade to be booked", [this] { return game.Shows("WaitTip/Text"); });
  // The 700 wood and 8 eggs left would pay again, so the button is shut because the trade of this
  // period is done.
  EXPECT_FALSE(game.CanPress("RecycleButton"));

  game.Reopen(5.5 * kHour);
  OpenPanel();
  EXPECT_EQ(Store::recycleData.curRecycleIndex, 1);
  EXPECT_FALSE(game.Shows("WaitTip/Text"));
  // A period lasts three hours. After 5.5 the second bundle is on offer and the third is due at
  // six, so the beat is kept and does not start anew with the return.
  EXPECT_TRUE(game.ShowsText("刷新: 00:30:00"));
  EXPECT_FALSE(game.CanPress("RecycleButton"));
}

TEST_F(OpenTradeTest, AVideoBringsAnotherBundleThreeTimesADay) {
  OpenPanel();
  for (int video = 0; video < 3; ++video) {
    const int before = Store::recycleData.curRecycleIndex;
    // Each video must bring a different bundle. After the third, the button stays shut even when
    // 10 seconds have passed.
    game.WatchVideo("RefreshButton");
    EXPECT_NE(Store::recycleData.curRecycleIndex, before);
  }
  game.Wait(10);
  EXPECT_FALSE(game.CanPress("RefreshButton"));
}

TEST_F(OpenTradeTest, ItsCountsFollowTheStockWhileItIsOpen) {
  OpenPanel();
  // The stock comes first and the price second.
  EXPECT_EQ(game.Widget("Egg/Count").text, "16/8");
  EXPECT_TRUE(game.Shows("Egg/Tile/Ready/Glyph"));
  EXPECT_TRUE(game.CanPress("RecycleButton"));
  Game().AddGameResource(Egg, -10, false);
  game.Wait(0.1);
  EXPECT_EQ(game.Widget("Egg/Count").text, "6/8");
  EXPECT_TRUE(game.Shows("Egg/Tile/NotReady/Glyph"));
  EXPECT_FALSE(game.Shows("Egg/Tile/Ready/Glyph"));
  EXPECT_FALSE(game.CanPress("RecycleButton"));
  Game().AddGameResource(Egg, 2, false);
  game.Wait(0.1);
  // Exactly the price is enough: 6 + 2 = 8 opens the button again.
  EXPECT_EQ(game.Widget("Egg/Count").text, "8/8");
  EXPECT_TRUE(game.CanPress("RecycleButton"));
}

TEST_F(OpenTradeTest, TheShipOffersTheTradeToARobotOnItsLanding) {
  // Goes by way of this point before turning to the landing. The trade then opens from the button
  // at the ship and not from the timer used by OpenPanel.
  game.WalkTo({20, 0, -8});
  game.WalkTo(game.First<RecycleShip>().guideArrowPosition->Position(), 5);
  game.TapWhenReady("OpenTrade");
  game.Wait(0.4);
  game.TapOn("RecycleButton");
  game.CollectReward();
  EXPECT_TRUE(Store::recycleData.hasRecycled);
}

}  // namespace
}  // namespace velmarin
