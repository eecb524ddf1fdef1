/*
 * Checks when routines and delayed calls resume, in what order, and what ends them. Ticker offers
 * an endless routine and Do, which runs one action at once and another after a wait. Its ticks
 * tell how far a routine came. The fixture moves time on by whole frames, 60 to the second.
 */
#include "engine/time/routine.h"

#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

class Ticker : public Component {
 public:
  Routine TickEverySecond() {
    for (;;) {
      ++ticks;
      co_await Seconds(1);
    }
  }

  Routine Do(Action first, Wait wait, Action second) {
    first();
    co_await wait;
    second();
    // This second wait gives an end made inside second() time to show: a routine ended there never
    // reaches the tick.
    co_await NextFrame();
    ++ticks;
  }

  int ticks = 0;
};

using RoutineTest = EngineFixture;

TEST_F(RoutineTest, EndsWithTheHiddenObjectButNotWithTheDisabledComponent) {
  Ticker& ticker = Object::Create("Ticker").Add<Ticker>();
  const Job job = ticker.Start(ticker.TickEverySecond());
  EXPECT_EQ(ticker.ticks, 1);

  ticker.SetEnabled(false);
  Wait(2);
  // One tick came at the start and one after each of the 2 seconds.
  EXPECT_EQ(ticker.ticks, 3);

  ticker.object.Hide();
  ticker.object.Show();
  Wait(2);
  EXPECT_EQ(ticker.ticks, 3);
  EXPECT_FALSE(job.IsRunning());
}

TEST_F(RoutineTest, OnlyGameSecondsStandStillInAPause) {
  Ticker& ticker = Object::Create("Ticker").Add<Ticker>();
  std::map<std::string, int> resumedIn;
  // The type is written in full because the fixture's own Wait hides it. Below, name is captured
  // by value, as the lambda outlives this call.
  const auto waitFor = [&](const char* name, velmarin::Wait wait) {
    ticker.Start(ticker.Do([] {}, std::move(wait), [&, name] { resumedIn[name] = Time::FrameCount(); }));
  };
  waitFor("game", Seconds(1));
  waitFor("real", RealSeconds(1));
  waitFor("frame", NextFrame());
  waitFor("later", Until([] { return Time::FrameCount() >= 7; }));
  waitFor("already", Until([] { return true; }));
  Time::SetScale(0);
  Wait(2);
  Time::SetScale(1);
  Wait(2);
  // The pause takes 120 frames, and game time needs 60 more, which gives 180. A condition that
  // already holds resumes in frame 0.
  const std::map<std::string, int> expected{
      {"game", 180}, {"real", 60}, {"frame", 1}, {"later", 7}, {"already", 0}};
  EXPECT_EQ(resumedIn, expected);
}

TEST_F(RoutineTest, MayEndItselfOrAnotherFromInside) {
  Ticker& ticker = Object::Create("Ticker").Add<Ticker>();
  const Action nothing = [] {};
  const Action blink = [&] {
    ticker.object.Hide();
    ticker.object.Show();
  };
  Job job;
  job = ticker.Start(ticker.Do(nothing, NextFrame(), [&] { job.Stop(); }));
  Frames(3);
  ticker.Start(ticker.Do(blink, NextFrame(), nothing));
  Frames(3);
  // Both are due in one frame; the first hides the object and so ends the second before its turn.
  ticker.Start(ticker.Do(nothing, NextFrame(), blink));
  ticker.Start(ticker.Do(nothing, NextFrame(), [] { ADD_FAILURE() << "due in the same frame, but ended"; }));
  Frames(3);
  EXPECT_EQ(ticker.ticks, 0);

  ticker.Start(ticker.Do(nothing, NextFrame(), nothing));
  Frames(3);
  EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(RoutineTest, DelayedCallsComeInOrderAndSurviveHidingButNotTheirOwner) {
  Component& owner = Object::Create("Owner").Add<Component>();
  std::string calls;
  // At 60 frames a second, 0.501 and 0.505 both fall due in frame 31, yet the earlier time comes
  // first, and equal times keep the order they were made in.
  owner.After(0.505, [&] { calls += "c"; });
  owner.After(0.501, [&] { calls += "a"; });
  owner.After(0.501, [&] { calls += "b"; });
  owner.After(0.2, [&] { calls += "cancelled"; }).Stop();
  owner.After(2, [&] { calls += "orphaned"; });
  owner.object.Hide();
  Wait(1);
  owner.object.Destroy();
  Wait(2);
  EXPECT_EQ(calls, "abc");
}

TEST_F(RoutineTest, ACallThatRenewsItselfAtOnceComesOnceAFrame) {
  Component& owner = Object::Create("Owner").Add<Component>();
  int calls = 0;
  // Alternates between both clocks. A delay of 0 must wait for the next frame, or this would never
  // return.
  Action renew = [&] { ++calls % 2 == 0 ? owner.After(0, renew) : owner.AfterReal(0, renew); };
  owner.AfterReal(0, renew);
  Frames(6);
  EXPECT_EQ(calls, 6);
}

}  // namespace
}  // namespace velmarin
