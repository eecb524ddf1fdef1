/*
 * Posts raw finger and key events, runs some frames, and checks the pointer, key and axis state
 * that game code reads back. What is posted before Frames shows up in the queries after it, so the
 * order of posting, running and asking matters in both tests.
 */
#include "engine/input/input.h"

#include "support/engine_fixture.h"

namespace velmarin {
namespace {

using InputTest = EngineFixture;

TEST_F(InputTest, ThePointerIsTheFirstFingerAndATapWithinOneFrameIsNotLost) {
  Input::Post({7, PointerPhase::Move, {1, 1}});
  Input::Post({7, PointerPhase::Press, {10, 10}});
  Input::Post({8, PointerPhase::Press, {90, 90}});
  Input::Post({7, PointerPhase::Release, {13, 14}});
  Frames(1);
  // These are the Move, Press and Release of finger 7. Finger 8 came down while 7 was the pointer,
  // so its press adds no event.
  ASSERT_EQ(Input::PointerEvents().size(), 3);
  EXPECT_EQ(Input::PointerEvents().back().phase, PointerPhase::Release);
  EXPECT_EQ(Input::PointerEvents().back().delta, Vec2(3, 4));
  EXPECT_TRUE(Input::WasPointerPressed());

  // Finger 8 is still down but does not inherit the pointer, so the position stays where finger 7
  // let go.
  Input::Post({8, PointerPhase::Move, {80, 80}});
  Frames(1);
  EXPECT_EQ(Input::PointerPosition(), Vec2(13, 14));
  EXPECT_FALSE(Input::WasPointerPressed());
}

TEST_F(InputTest, KeysSteerUnlessTextIsTypedAndLosingFocusLetsGoOfEverything) {
  Input::PostKey(Key::A, true);
  Input::Post({0, PointerPhase::Press, {10, 10}});
  Frames(2);
  EXPECT_EQ(Input::Axis("Horizontal"), -1);
  // The press belongs to the first of the two frames, while the axis holds for as long as the key
  // is down.
  EXPECT_FALSE(Input::WasKeyPressed(Key::A));
  Input::StartTextInput({}, {});
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
  Input::StopTextInput();

  app.SetFocused(false);
  Frames(1);
  EXPECT_FALSE(Input::Button("Horizontal"));
  ASSERT_EQ(Input::PointerEvents().size(), 1);
  EXPECT_EQ(Input::PointerEvents()[0].phase, PointerPhase::Cancel);

  // The finger that was down is no longer the pointer, so the next one to come down is.
  Input::Post({1, PointerPhase::Press, {50, 60}});
  Frames(1);
  EXPECT_TRUE(Input::WasPointerPressed());
  EXPECT_EQ(Input::PointerPosition(), Vec2(50, 60));
}

}  // namespace
}  // namespace velmarin
