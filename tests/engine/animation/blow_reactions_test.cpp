/*
 * Checks two movements that answer a blow: a spring that leans an object away from whoever pushes
 * it, and a shake that can be restarted. Both must end exactly at the pose they began with, so
 * that repeated blows do not add up to a drift.
 */
#include "engine/animation/shake_animation.h"
#include "engine/animation/spring_wobble.h"
#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

using BlowReactionsTest = EngineFixture;

TEST_F(BlowReactionsTest, ATurnedTreeLeansAwayFromItsPusherThenSwingsBackToRest) {
  Object& crown = Object::Create("Tree").SetLocalRotation(Euler(0, 70, 0)).AddChild("Crown");
  SpringWobble& wobble = crown.Add<SpringWobble>();
  Object& robot = Object::Create("Robot").SetPosition({-1, 0, 0});
  wobble.PushedBy(robot);
  Wait(3);
  // The robot pushes along the world's +x, so the crown leans that way whatever the tree's own
  // turn of 70 degrees.
  EXPECT_NEAR(Angle(crown.Up(), kRight), 90 - wobble.maxAngle, 0.5);

  robot.SetPosition({-9, 0, 0});
  Wait(0.3);
  // Once released, the crown swings past upright to the other side before it settles.
  EXPECT_LT(crown.Up().x, 0);
  Frames(60, 0.1);
  EXPECT_TRUE(wobble.IsAtRest());
  EXPECT_EQ(crown.LocalRotation(), kNoRotation);
}

TEST_F(BlowReactionsTest, AShakeRestartedMidwayCompletesOnceAndWhereItBegan) {
  Object& chest = Object::Create("Chest").SetPosition({3, 1, 2}).SetLocalScale(2);
  ShakeAnimation& shake = chest.Add<ShakeAnimation>();
  int completions = 0;
  shake.onComplete.Listen([&] { ++completions; });
  shake.Restart();
  Frames(8);
  EXPECT_NE(chest.Position(), Vec3(3, 1, 2));
  // The chest is displaced at this moment. The restart must keep the first starting pose and drop
  // the first run's completion.
  shake.Restart();
  Wait(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(chest.Position(), Vec3(3, 1, 2));
  EXPECT_EQ(chest.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace velmarin
