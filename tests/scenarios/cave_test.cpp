// The mine cave, from the stone door to the treasure miner.
#include "buildings/cave.h"

#include <gmock/gmock.h>

#include "actors/people/miner.h"
#include "buildings/stone_door.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "support/armed_scenario.h"

namespace velmarin {
namespace {

using enum ResourcesType;
using testing::IsEmpty;

// Each test begins in front of the closed cave on island (2, -6), and none of them may log an
// error.
class CaveTest : public testing::Test {
 protected:
  CaveTest() { GoToTheDoor(); }
  void TearDown() override { EXPECT_THAT(game.LoggedErrors(), IsEmpty()); }

  void GoToTheDoor() {
    game.Visit(2, -6);
    // The spot is 8 units out from the cave, against the forward axis.
    game.Place(GroundPoint(game.First<Cave>().object.Position() - kForward * 8.0f));
    game.Wait(0.5);
  }

  void BreakTheDoor() {
    // This skips the missile, for tests that are about what happens once the cave is open.
    game.First<StoneDoor>().Break();
    game.TapWhenReady("Popup/CloseBtn");
  }

  ArmedScenario game;
  CaveData& cave = GameDataManager::caveData;
};

TEST_F(CaveTest, AMissileFreesTheMinersForGood) {
  EXPECT_TRUE(game.ShowsText("救救我们"));
  game.TapWhenReady("OpenCave");
  game.WaitUntil("the tip", [this] { return game.ShowsText("炸开洞口救出矿工"); });
  game.TapWhenReady("Popup/CloseBtn");
  // Until the door is broken there are no miners to be found, only their call for help.
  EXPECT_THAT(game.All<Miner>(), IsEmpty());

  game.Fire(SupplyType::Missile);
  game.TapOn("Skill");
  game.Wait(4);
  EXPECT_TRUE(game.ShowsText("矿工开始工作了"));
  EXPECT_FALSE(game.ShowsText("救救我们"));
  const std::size_t miners = game.All<Miner>().size();
  EXPECT_GT(miners, 0u);

  // The open door and the number of miners both have to come back from the save.
  game.Reopen();
  GoToTheDoor();
  EXPECT_THAT(game.All<StoneDoor>(), IsEmpty());
  EXPECT_EQ(game.All<Miner>().size(), miners);
  game.WaitUntil("work at an ore spot",
                 [this] { return std::ranges::any_of(game.All<Miner>(), &Miner::isAttacking); });
}

TEST_F(CaveTest, OrePilesUpFromTheBreakAndIsCollectedOnceOrDouble) {
  // The hour before the break must not count. The 600 seconds after it give 1.2K, which is 2 a
  // second; with the hour added the pile would be full.
  game.MoveWallClock(3600);
  BreakTheDoor();
  game.MoveWallClock(600);
  game.TapWhenReady("OpenCave");
  EXPECT_TRUE(game.ShowsText("1.2K / 6K")) << game.ScreenText();
  game.TapWhenReady("GetButton");
  // Every 100 in the pile give one gold ore, so 1.2K give 12.
  EXPECT_EQ(game.Stock(GoldOre), 12);
  // The cave gains one point of experience for each ore collected, iron and gold alike.
  EXPECT_EQ(cave.exp, game.Stock(IronOre) + 12);
  EXPECT_FALSE(game.CanPress("GetButton") || game.CanPress("DoubleResButton"));
  game.TapOn("CavePanel/Popup/CloseBtn");
  EXPECT_FALSE(GameTools::IsPause());

  // An hour would bring 7.2K, but the pile stops at its limit of 6K.
  game.MoveWallClock(3600);
  game.TapWhenReady("OpenCave");
  EXPECT_TRUE(game.ShowsText("6K / 6K (已满)"));
  game.WatchVideo("DoubleResButton");
  game.TapWhenReady("TreasureResourcePanel/Popup/GetButton");
  game.Wait(1);
  // The full pile is worth 60, which the video doubles to 120, on top of the 12 from before.
  EXPECT_EQ(game.Stock(GoldOre), 12 + 120);
  // The cave is now at level 1 and its limit has gone up from 6K to 8K.
  EXPECT_TRUE(game.ShowsText("当前等级: 1 / 5") && game.ShowsText("0 / 8K")) << game.ScreenText();
}

TEST_F(CaveTest, TheTreasureMinerComesEveryThreeMinutesAndGivesOnce) {
  // The miner's object exists from the start and is only shown or hidden, so this reference can be
  // kept through the visits.
  const Object& miner = *game.First<Cave>().treasureMiner;
  game.MoveWallClock(600);
  game.Wait(11);
  EXPECT_FALSE(miner.IsShown()) << "the door is shut";
  BreakTheDoor();
  game.Wait(11);
  // The ten minutes that went by behind the shut door do not count towards his first visit.
  EXPECT_FALSE(miner.IsShown());

  // The second round puts the clock back ten minutes, which must not keep him away either.
  for (const double clockMove : {180, -600}) {
    game.MoveWallClock(clockMove);
    game.Wait(10.5);
    ASSERT_TRUE(miner.IsShown());
    game.Place(GroundPoint(miner.Position()) + Vec2(0, -8));
    game.WaitUntil(
        "his find",
        [&] {
          // Steering afresh at each check keeps the robot heading for him, and it stops as soon as
          // the find is on the screen.
          if (!game.ShowsText("意外收获")) game.WalkToward(miner.Position());
          return game.ShowsText("意外收获");
        },
        5);
    game.Stick({});
    game.CollectReward();
    game.Place(GroundPoint(miner.Position()) + Vec2(-6, 0));
    EXPECT_FALSE(miner.IsShown());
    // He has given his find, so he must stay away when the robot has moved off.
    game.Wait(11);
    EXPECT_FALSE(miner.IsShown());
  }
}

}  // namespace
}  // namespace velmarin
