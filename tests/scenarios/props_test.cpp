/*
 * Checks the scenery that reacts to the robot or to a visit: the angler, birds, a meteorite, a
 * trading ship and leaf bursts. Each test goes to the place, waits for the prop to respond, and
 * checks both its appearance and what it leaves behind.
 */
#include <gmock/gmock.h>

#include "actors/props/bird.h"
#include "actors/props/fish_pole.h"
#include "content/palette.h"
#include "control/task_ids.h"
#include "core/game_data_manager.h"
#include "engine/assets/assets.h"
#include "engine/render/particle_system.h"
#include "support/scenario.h"

namespace velmarin {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(PropsTest, TheAnglerFishesWhileTheRobotIsNearWhichCannotWalkThroughHisJetty) {
  Scenario game;
  auto& pole = game.First<FishPole>();
  // The second round shows that the angler starts fishing again after having been hidden at the
  // end of the first.
  for (int visit = 0; visit < 2; ++visit) {
    game.WalkTo({28, 0, -1});
    game.Wait(2);
    EXPECT_EQ(pole.hookStatue, FishPole::HookStatue::Stay);
    EXPECT_NEAR(pole.hook->Position().y, 0, 0.01f) << "the float lies on the water";

    game.Stick({0, 1});
    game.Wait(1);
    game.Stick({0, 0});
    EXPECT_LT(game.RobotPosition().z, 3.7f);

    game.WalkTo({20, 0, -8});
    game.Wait(2);
    EXPECT_FALSE(pole.object.IsShown());
  }
}

TEST(PropsTest, BirdsCrossTheForestIslandAloneAndLeaveNoLoadBehind) {
  Scenario game;
  EXPECT_THAT(game.All<Bird>(), IsEmpty());
  game.Visit(2, -2);
  const Bird& flock = game.First<Bird>();
  EXPECT_GT(flock.object.Position().z, game.RobotPosition().z);
  // The flock is gone after this wait, so its reference must not be used below.
  game.Wait(flock.destroyTime);
  EXPECT_THAT(game.All<Bird>(), IsEmpty());
  EXPECT_EQ(Assets::OpenLoads()["Birds"], 0);
}

TEST(PropsTest, TheMeteoriteIsFoundOnce) {
  Scenario game;
  game.Visit(5, 0);
  // The same walk twice: the popup appears only the first time, and the task must still be listed
  // exactly once after the second.
  for (const bool isFirst : {true, false}) {
    game.Place({0, -3});
    game.Wait(1);
    game.Stick({0, 1});
    game.Wait(1);
    game.Stick({0, 0});
    game.Wait(1);
    EXPECT_EQ(game.ShowsText("发现陨石"), isFirst);
    EXPECT_THAT(GameDataManager::completedTask, Contains(task::kMeteorite).Times(1));
    if (isFirst) game.TapWhenReady("Popup/CloseBtn");
  }
}

TEST(PropsTest, TheTradingShipsBubbleStaysOnItsIsland) {
  Scenario game;
  game.Visit(-4, 5);
  game.Place({4, 1});
  game.Wait(1);
  EXPECT_TRUE(game.Shows("ShipTip/MoodBubble/Face/Sign"));
  game.Visit(0, 0);
  EXPECT_FALSE(game.Shows("ShipTip/MoodBubble/Face/Sign"));
}

TEST(PropsTest, APooledLeafBurstTakesTheColourOfItsTree) {
  Scenario game;
  game.Visit(2, -6);
  game.Ram(game.NearestTree());
  std::vector<Color> colors;
  for (const ParticleSystem* system : game.All<ParticleSystem>()) {
    if (system->object.name == "Leaves") colors.push_back(system->color);
  }
  // Each also matches an empty list, so the check for emptiness keeps the test from passing when
  // no leaves burst.
  EXPECT_THAT(colors, testing::AllOf(testing::Not(IsEmpty()), testing::Each(palette::kIce)));
}

}  // namespace
}  // namespace velmarin
