/*
 * Follows the hired timberjacks: their hiring, their shared countdown, and the work they do on
 * trees. Hiring adds time to gameTimer.timberjackTimer, which TimeLeft reads, and the crew is
 * there while that time lasts. The tests shorten waits by writing the timer or by reopening the
 * game with the clock moved, then count the Timberjack objects and the wood or trees gained.
 */
#include "actors/people/timberjack.h"

#include <gmock/gmock.h>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "support/scenario.h"
#include "ui/animated_button.h"
#include "ui/red_point.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

constexpr double kHour = 3600;

float TimeLeft() { return GameDataManager::gameTimer.timberjackTimer; }

TEST(TimberjackTest, ACrewIsHiredFellsTreesAndLeavesWhenItsTimeIsUp) {
  Scenario game(
      R"({"Guide": {"firstTips": true, "isFirstHumanMood": true, "firstCutDownTip": true, "resourcePanel": [0, 103]}})");
  EXPECT_THAT(game.All<Timberjack>(), testing::IsEmpty());
  EXPECT_TRUE(RedPoint::IsOn(*Ui().timberjackTimerButton));
  game.Wait(31);
  game.Fell(game.NearestTree());
  game.WaitUntil("the hint", [] { return Ui().timberjackArrowTip->IsActive(); });

  const int wood = game.Stock(ResourcesType::Wood);
  game.TapWhenReady("HireTimberjacksFree");
  EXPECT_FALSE(Ui().timberjackArrowTip->IsShown());
  // One hire is worth 240 seconds, read here before any of it has run.
  EXPECT_EQ(TimeLeft(), 240);
  game.Wait(45);
  EXPECT_GE(game.Stock(ResourcesType::Wood), wood + 3);

  game.WatchVideo("HireTimberjacks");
  // The video adds to what is left: 240 - 45 + 240 = 435, with 3 seconds of room for the video and
  // its button.
  EXPECT_NEAR(TimeLeft(), 435, 3);
  EXPECT_THAT(game.All<Timberjack>(), testing::SizeIs(3));

  // Shortens the rest to 2.5 seconds, so the wait of 3.1 passes the end.
  GameDataManager::gameTimer.timberjackTimer = 2.5f;
  game.Wait(3.1);
  EXPECT_THAT(game.All<Timberjack>(), testing::IsEmpty());
  game.TapOn("TimberjackTimer");
  EXPECT_TRUE(GameDataManager::guide.firstTimberjack);
}

TEST(TimberjackTest, TheTimeRunsOnlyInPlayAndIsLostAfterEightHoursAway) {
  Scenario game;
  for (int hire = 0; hire < 2; ++hire) Game().AddTimberjackTimerTime();
  // Entering a second island must not start a second countdown. Two of them would take 44 seconds
  // during the 22 of play.
  game.Visit(2, -2);
  const float before = TimeLeft();
  game.Wait(22);
  EXPECT_NEAR(TimeLeft(), before - 22, 1) << "one countdown, however many islands were entered";

  // An absence just under eight hours costs nothing, and neither does a clock set back by 20
  // hours.
  for (const double hours : {7.9, -20.0}) {
    game.Reopen(hours * kHour);
    EXPECT_NEAR(TimeLeft(), before - 22, 4);
    EXPECT_THAT(game.All<Timberjack>(), testing::SizeIs(3));
  }
  game.Reopen(8.1 * kHour);
  EXPECT_EQ(TimeLeft(), 0);
  EXPECT_THAT(game.All<Timberjack>(), testing::IsEmpty());
}

TEST(TimberjackTest, ATreeThatCannotBeReachedIsGivenUp) {
  Scenario game;
  Game().AddTimberjackTimerTime();
  auto& worker = game.First<Timberjack>();
  // Without speed or reach the worker can choose a tree but never hit it.
  worker.fastMoveSpeed = 0;
  worker.attackDistance = 0;
  game.WaitUntil("a tree to be chosen", [&] { return worker.isAttacking; });
  const Ref<Object> tree = worker.hitTarget;
  // The great health keeps the rest of the crew from felling the tree, which would end the attack
  // for another reason.
  Game().SetItemOrigHealth(*tree, 10000, 10000);
  game.Wait(8);
  EXPECT_EQ(worker.hitTarget, tree);
  // With the 8 seconds above, the worker must give up between about 8 and 11 seconds after its
  // choice.
  game.WaitUntil(
      "the tree to be given up", [&] { return !worker.isAttacking; }, 3);
}

TEST(TimberjackTest, EveryIslandHasACrewThatFindsWork) {
  Scenario game(R"({"PlayerData": {"level": 60, "health": 6000}})");
  for (const auto& [index, island] : Game().islandPrefabDic) {
    SCOPED_TRACE(island->islandName);
    game.Visit(index.x, index.z);
    Game().AddTimberjackTimerTime();
    // The count runs on over all islands, so each one is measured from its own start.
    const int felled = GameDataManager::totalGamePlayData.cutDownTreeCount;
    game.WaitUntil("three trees to fall",
                   [&] { return GameDataManager::totalGamePlayData.cutDownTreeCount >= felled + 3; });
  }
}

}  // namespace
}  // namespace velmarin
