/*
 * Runs an animator over a small graph of two one-second states and checks fades, events, hiding
 * and clocks. Setting the flag "Attack" fades from the looping "Idle" into "Attack"; clearing it
 * lets the state go back, but only once it has played to its end. The tests step frames of chosen
 * lengths, then read the animator's state, the moved child and the driven value.
 */
#include "engine/animation/animator.h"

#include <map>

#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

const AnimationGraph kGraph([](AnimationGraph& graph) {
  graph.Add("Idle", 1).Loop().Raise(0, "Breath").Raise(1, "Lap").When({{"Attack"}}, "Attack", 0.2f);
  graph.Add("Attack", 1)
      .Move("Arm", {{0, {10, 0, 0}}})
      .Value("Alpha", {{0, 1}, {1, 0, Ease::Linear}})
      .Raise(0.5f, "Blow")
      .Raise(0.51f, "Recover")
      .Then("Idle", {{"Attack", false}});
});

class AnimatorTest : public EngineFixture {
 protected:
  int& Count(const char* event) {
    // The reference stays valid while further events are counted, because a std::map does not move
    // its entries.
    int& count = counts[event];
    animator.On(event, [&count] { ++count; });
    return count;
  }

  Object& object = Object::Create("Figure");
  Object& arm = object.AddChild("Arm", {1, 2, 0});
  Animator& animator = object.Add<Animator>(kGraph);
  std::map<std::string, int> counts;
};

TEST_F(AnimatorTest, FadesOnAFlagAndReturnsOnlyAfterTheEnd) {
  float alpha = -1;
  animator.Drive("Alpha", [&](float value) { alpha = value; });
  animator.SetFlag("Attack", true);
  Wait(0.1);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_EQ(animator.CurrentState(), "Idle");
  // The move is an offset from the arm's rest at x = 1. Half of the 0.2 s fade has passed, which
  // gives 1 + 10 / 2 = 6.
  EXPECT_NEAR(arm.LocalPosition().x, 6, 0.01);

  animator.SetFlag("Attack", false);
  Wait(0.65);
  EXPECT_EQ(animator.CurrentState(), "Attack");
  // The state's time includes the fade: 0.1 + 0.65 s of a one-second state. The linear value has
  // then fallen from 1 to 0.25.
  EXPECT_NEAR(animator.NormalizedTime(), 0.75, 0.001);
  EXPECT_NEAR(alpha, 0.25, 0.001);

  Wait(0.3);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_EQ(arm.LocalPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(alpha, 1);
}

TEST_F(AnimatorTest, RaisesEachEventOncePerPassWhateverTheFrameRate) {
  const int& breaths = Count("Breath");
  const int& laps = Count("Lap");
  const int& blows = Count("Blow");
  // 40 * 0.0625 = 2.5 s, so "Breath" at the start of a pass comes at 0, 1 and 2 s, and "Lap" at
  // its end at 1 and 2 s.
  Frames(40, 0.0625);
  EXPECT_EQ(breaths, 3);
  EXPECT_EQ(laps, 2);

  animator.SetFlag("Attack", true);
  Wait(3);
  EXPECT_EQ(blows, 1);
  // Starting at 0.6 skips the blow at 0.5, which must not be made up for.
  animator.Play("Attack", 0.6f);
  Wait(1);
  EXPECT_EQ(blows, 1);
}

TEST_F(AnimatorTest, AListenerThatHidesItEndsTheStateAndShowingBeginsAnew) {
  const int& recoveries = Count("Recover");
  animator.On("Blow", [this] { object.Hide(); });
  animator.SetFlag("Attack", true);
  // The eighth frame goes from 0.49 to 0.56 and so crosses both events. Hiding in the first must
  // stop the second from being raised.
  Frames(10, 0.07);
  EXPECT_EQ(recoveries, 0);

  object.Show();
  EXPECT_EQ(arm.LocalPosition(), Vec3(1, 2, 0));
  Wait(0.5);
  // The flag must have been cleared as well, or the animator would have faded into "Attack" again
  // by now.
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, StandsStillInAPauseUnlessOnRealTime) {
  Time::SetScale(0);
  Wait(0.5);
  EXPECT_EQ(animator.NormalizedTime(), 0);
  animator.clock = Clock::Real;
  Wait(0.5);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5, 0.001);
}

}  // namespace
}  // namespace velmarin
