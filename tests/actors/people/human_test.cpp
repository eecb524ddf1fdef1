/*
 * Drives walkers over a small bordered square and checks where they go, how they die and how the
 * first hostile group is announced. The fixture builds the ground, a wall and a group of one;
 * Spawn() hands that group to the spawner and steps a frame, so a test changes the group before it
 * spawns. Where a test steers a walker to a goal frame by frame, it disables the component first
 * and makes the MoveToTarget() calls itself.
 */
#include "actors/people/human.h"

#include <array>
#include <vector>

#include <gmock/gmock.h>

#include "actors/people/human_ground.h"
#include "content/people/figure.h"
#include "content/people/person_template.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/animation/animator.h"
#include "support/scenario.h"

namespace velmarin {
namespace {

// A square with a wall across its middle, far from everything on the island.
class HumanTest : public testing::Test {
 protected:
  static constexpr Vec3 kMiddle{0, 50, 0};

  HumanTest() {
    group.ground = AddBorder(yard, "Ground", std::to_array<Vec2>({{-6, -6}, {6, -6}, {6, 6}, {-6, 6}}));
    group.block = AddBorder(yard, "Wall", std::to_array<Vec2>({{-2, 3}, {2, 3}, {2, 4}, {-2, 4}}));
    group.birthPosition = yard;
    group.humen = {HumanType::Timberjack};
    spawner.isSetHumanAwake = false;
  }

  Ref<Human> Spawn() {
    const Ref<Human> human = spawner.SetHuman(group).front();
    game.Frames(1);
    return human;
  }

  // Declared first, as members are built in order: the yard and its spawner need a scenario that
  // already exists.
  Scenario game;
  Object& yard = Object::Create("Yard").SetPosition(kMiddle);
  HumanGround& spawner = yard.Add<HumanGround>();
  HumanGround::GroundAndHuman group;
};

TEST_F(HumanTest, AWandererRoamsItsAreaAndNeverLeavesIt) {
  const Ref<Human> human = Spawn();
  EXPECT_NEAR(Distance(human->birthPlace, kMiddle), group.birthRadius, 1e-3);
  float farthest = 0;
  for (int frame = 0; frame < 3600; ++frame) {
    game.Frames(1);
    ASSERT_TRUE(human->IsInMovePosition(human->object.Position()));
    ASSERT_EQ(human->object.Position().y, kMiddle.y);
    farthest = std::max(farthest, Distance(human->object.Position(), human->birthPlace));
  }
  // Standing still would pass the checks above, so the walk must also have got somewhere.
  EXPECT_GT(farthest, 3);
}

TEST_F(HumanTest, AChaseGoesAroundAWallAndEndsExactlyOnItsGoal) {
  group.birthRadius = 0;
  const Ref<Human> human = Spawn();
  // Stops it roaming by itself, so that the calls below alone move it.
  human->SetEnabled(false);
  // The straight line to it crosses the wall, passing z = 3 at about x = 0.66, between the ends at
  // -2 and 2. Its height is 0 while the yard lies at 50, so arrival cannot hang on height.
  const Vec3 goal{1.3f, 0, 5.9f};
  game.WaitUntil("the goal to be reached", [&] {
    human->MoveToTarget(goal, 2, "FastMove", false);
    return human->IsMoveToTarget(goal);
  });
  EXPECT_EQ(human->animator->CurrentState(), Figure::kFastMove);
  human->MoveToTarget(goal, 2, "FastMove", false);
  EXPECT_EQ(human->moveVelocity, kZero);
  game.WaitUntil(
      "the run to end", [&] { return human->animator->CurrentState() == Figure::kIdle; }, 2);
}

// Walls that a step aside at the first touch does not get round, in the square of the fixture.
TEST_F(HumanTest, AWalkFindsItsWayRoundWallsWithoutCrossingThem) {
  using Outline = std::vector<Vec2>;
  const auto box = [](float left, float near, float right, float far) {
    return Outline{{left, near}, {right, near}, {right, far}, {left, far}};
  };
  struct Case {
    const char* name;
    std::vector<Outline> walls;
    Vec2 from, to;
    bool isDoWander;
    // Half as long again as the short way round, at 2 units a second.
    double seconds;
  };
  // The first time, worked out: 5.4 to the wall's end at (4.5, 1), 1 past it and 4.9 on to the
  // goal make 11.3 units, or 5.7 seconds; half as long again is 8.5, rounded up to 9.
  const Case cases[] = {
      {"a long wall with the goal behind its middle", {box(-4.5f, 1, 4.5f, 2)}, {0, -2}, {0, 4}, false, 9},
      {"the same on the way home", {box(-4.5f, 1, 4.5f, 2)}, {0, -2}, {0, 4}, true, 9},
      {"a wall whose nearer end is on the left", {box(-1.5f, 1, 5, 2)}, {0, -2}, {0, 4}, false, 5},
      {"a cup that opens away from the goal",
       {box(-2, 2, 2, 3), box(-2, -2, -1, 3), box(1, -2, 2, 3)},
       {0, 0},
       {0, 5},
       false,
       11},
      {"a passage round the end of a thin wall", {box(-3.5f, 1, 6, 1.6f)}, {3, 4}, {3, -1}, false, 12},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Takes away the fixture's wall and those of the case before, so this case's walls stand
    // alone.
    group.block = nullptr;
    group.additionBlock.clear();
    for (const Outline& wall : each.walls) group.additionBlock.emplace_back(AddBorder(yard, "Wall", wall));
    group.birthPosition = yard.AddChild("Start", OnGround(each.from));
    group.birthRadius = 0;
    const Ref<Human> human = Spawn();
    human->SetEnabled(false);
    const Vec3 goal = kMiddle + OnGround(each.to);
    game.WaitUntil(
        "the goal to be reached",
        [&] {
          human->MoveToTarget(goal, 2, "Move", each.isDoWander);
          // Checked at each step, since a walker that cut through a wall would still arrive in
          // time.
          EXPECT_TRUE(human->IsInMovePosition(human->object.Position()));
          return human->IsMoveToTarget(goal);
        },
        each.seconds);
    human->object.Destroy();
  }
}

TEST_F(HumanTest, TowardAGoalOutsideItsAreaItComesAsNearAsItCanAndStandsThere) {
  group.birthRadius = 0;
  const Ref<Human> human = Spawn();
  human->SetEnabled(false);
  // The goal is 4 units past the edge at x = 6, which makes (6, 0, 1) the nearest point of the
  // area.
  const Vec3 goal = kMiddle + Vec3(10, 0, 1);
  for (int frame = 0; frame < 600; ++frame) {
    human->MoveToTarget(goal, 2, "FastMove", false);
    game.Frames(1);
  }
  const Vec3 stand = human->object.Position();
  EXPECT_LT(Distance(stand, kMiddle + Vec3(6, 0, 1)), 1.5f);
  human->MoveToTarget(goal, 2, "FastMove", false);
  EXPECT_EQ(human->object.Position(), stand);
  EXPECT_FALSE(human->isWander);
  EXPECT_EQ(human->moveVelocity, kZero);
}

TEST_F(HumanTest, WithoutAnAreaItStaysWhereItWasPut) {
  group.ground = AddBorder(yard, "Line", std::to_array<Vec2>({{-6, -6}, {6, 6}}));
  const Ref<Human> human = Spawn();
  game.Wait(8);
  // Turned round first, so that the last check shows the call itself setting it.
  human->isRight = false;
  human->MoveToTarget(kMiddle, 2, "FastMove", false);
  EXPECT_EQ(human->object.Position(), human->birthPlace);
  EXPECT_TRUE(human->isRight);
}

TEST_F(HumanTest, ADeathIsToldOnceAndTheBodyIsRemoved) {
  const Ref<Human> trodden = Spawn();
  int deaths = 0;
  trodden->onDie.Listen([&deaths] { ++deaths; });
  trodden->Die(HumanDieType::RobotFoot);
  // The second cause must leave no trace: the count stays at one and the message names the
  // trampling.
  trodden->Die(HumanDieType::Fire);
  game.Wait(0.5);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(game.ShowsText(trodden->humanName.ToString() + "(伐木工)死于践踏")) << game.ScreenText();

  const Ref<Human> blown = Spawn();
  blown->Die(HumanDieType::Explosion);
  blown->DoDieExplosion(10, kMiddle, 5, ForceMode::Impulse);
  game.Wait(0.2);
  EXPECT_GT(blown->object.Position().y, kMiddle.y);
  // After this wait the trodden one has been dead for some 4.7 seconds and is gone, while the
  // blown one, at 4.2, is still there; five seconds later it has gone too.
  game.Wait(4);
  EXPECT_FALSE(trodden);
  EXPECT_TRUE(blown);
  game.Wait(5);
  EXPECT_FALSE(blown);
}

TEST_F(HumanTest, TheFirstHostileGroupIsIntroducedOnceUnderAPause) {
  GameDataManager::guide.firstHumanTip = false;
  spawner.groundAndHumens = {group};
  spawner.SetAllHumans();
  game.Wait(0.5);
  EXPECT_FALSE(GameTools::IsPause());

  spawner.Init();
  EXPECT_TRUE(spawner.SetAllHumans().front()->isEnemy);
  spawner.SetAllHumans();
  game.Wait(0.5);
  // Two hostile spawns, yet one entry: the second must not pause the game again.
  EXPECT_THAT(GameTools::PauseId, testing::ElementsAre("Guide"));
  game.TapWhenReady("Popup/CloseBtn");
  EXPECT_FALSE(GameTools::IsPause());
  // Reopening shows that the flag was saved and not merely held in memory.
  game.Reopen();
  EXPECT_TRUE(GameDataManager::guide.firstHumanTip);
}

}  // namespace
}  // namespace velmarin
