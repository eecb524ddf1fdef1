/*
 * Plays tweens on scene objects and checks the values they reach and the end they report. Time
 * moves by the fixture's frames, and counters or texts captured by the callbacks record each end.
 */
#include "engine/time/tween.h"

#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

using TweenTest = EngineFixture;

TEST_F(TweenTest, RunsWhileHiddenAndLandsExactlyThenReportsItsEnd) {
  Object& object = Object::Create("Mover");
  object.Hide();
  std::string reports;
  const Tween tween = Tween::MoveLocal(object, {8, 0, 0}, 1)
                          .With(Ease::OutQuad)
                          .Delayed(0.5f)
                          .OnComplete([&] { reports += "complete "; })
                          .OnKill([&] { reports += "kill"; });
  Wait(1);
  // Half of the second has gone to the delay, so the tween is half way: OutQuad gives 1 - 0.5 *
  // 0.5 = 0.75, and 0.75 of 8 is 6.
  EXPECT_NEAR(object.LocalPosition().x, 6, 1e-3);
  Wait(0.5);
  EXPECT_EQ(object.LocalPosition().x, 8);
  EXPECT_FALSE(tween);
  // Killing a finished tween must not report a second time.
  tween.Kill();
  EXPECT_EQ(reports, "complete kill");
}

TEST_F(TweenTest, DiesWithItsOwnerWithoutCompleting) {
  Object& object = Object::Create("Mover");
  int kills = 0;
  Tween::Scale(object, kZero, 1).OnComplete([] { ADD_FAILURE(); }).OnKill([&] { ++kills; });
  object.Destroy();
  Wait(2);
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, OnlyARealTimeTweenPlaysUnderAPause) {
  Object& game = Object::Create("Game");
  Object& real = Object::Create("Real");
  Tween::Scale(game, kZero, 0);
  Tween::Scale(real, kZero, 0).InRealTime();
  Time::SetScale(0);
  Frames(2);
  // Even a tween of no length waits for its clock to move.
  EXPECT_EQ(game.LocalScale(), kOne);
  EXPECT_EQ(real.LocalScale(), kZero);
}

TEST_F(TweenTest, MayBeRestartedOrFollowedFromItsOwnEnd) {
  Object& object = Object::Create("Button");
  int rounds = 0;
  Tween punch;
  punch = Tween::PunchScale(object, kOne, 0.25f).OnComplete([&] {
    if (++rounds < 3) return punch.Restart();
    // Starts many tweens while the callback of another is still running, so the set of tweens has
    // to bear growth in the middle of an update.
    for (int i = 0; i < 100; ++i) Tween::MoveLocal(object, kUp, 0.1f);
  });
  Wait(2);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(object.LocalScale(), kOne);
  EXPECT_EQ(object.LocalPosition(), kUp);
}

}  // namespace
}  // namespace velmarin
