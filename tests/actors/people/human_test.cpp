#include "actors/people/human.h"

#include <array>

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
  EXPECT_GT(farthest, 3);
}

TEST_F(HumanTest, AChaseGoesAroundAWallAndEndsExactlyOnItsGoal) {
  group.birthRadius = 0;
  const Ref<Human> human = Spawn();
  human->SetEnabled(false);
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

TEST_F(HumanTest, WithoutAnAreaItStaysWhereItWasPut) {
  group.ground = AddBorder(yard, "Line", std::to_array<Vec2>({{-6, -6}, {6, 6}}));
  const Ref<Human> human = Spawn();
  game.Wait(8);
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
  trodden->Die(HumanDieType::Fire);
  game.Wait(0.5);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(game.ShowsText(trodden->humanName.ToString() + "(伐木工)死于践踏")) << game.ScreenText();

  const Ref<Human> blown = Spawn();
  blown->Die(HumanDieType::Explosion);
  blown->DoDieExplosion(10, kMiddle, 5, ForceMode::Impulse);
  game.Wait(0.2);
  EXPECT_GT(blown->object.Position().y, kMiddle.y);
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
  EXPECT_THAT(GameTools::PauseId, testing::ElementsAre("Guide"));
  game.TapWhenReady("Popup/CloseBtn");
  EXPECT_FALSE(GameTools::IsPause());
  game.Reopen();
  EXPECT_TRUE(GameDataManager::guide.firstHumanTip);
}

}  // namespace
}  // namespace velmarin
