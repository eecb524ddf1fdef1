/*
 * Tests small interface widgets on a canvas in a running engine. The tests create a hidden object,
 * add and set up its component, then show it and let frames or time pass before looking at the
 * result.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_fixture.h"
#include "ui/widgets/button_enable_delay.h"
#include "ui/widgets/rect_full_screen.h"
#include "ui/widgets/scale_animation.h"
#include "ui/widgets/show_hide_events.h"
#include "ui/widgets/text_background.h"

namespace velmarin {
namespace {

class WidgetsTest : public EngineFixture {
 protected:
  WidgetsTest() { canvas.Add<Canvas>(); }

  Object& AddHidden(Vec2 size) {
    // Hidden until the test has filled in the component's fields, so that showing it starts the
    // behaviour with them in place.
    Object& object = UiRect::Create(canvas, "Widget").Sized(size).object;
    object.Hide();
    return object;
  }

  Object& canvas = UiRect::Create(Object::Create("Scene"), "Canvas").object;
};

TEST_F(WidgetsTest, ADelayedButtonCountsDownInRealTime) {
  Object& object = AddHidden({200, 200});
  auto& delay = object.Add<ButtonEnableDelay>();
  delay.button = object.Add<Button>();
  delay.delayText = object.Add<Label>();
  delay.delayTime = 3;
  // Game time stands still, so only real time can move the countdown.
  Time::SetScale(0);
  object.Show();
  Wait(2.5);
  // Half a second is left of the three, which is shown rounded up.
  EXPECT_EQ(delay.delayText->text, "1");
  EXPECT_FALSE(delay.button->interactable);
  // Now 3.1 seconds in, just past the delay.
  Wait(0.6);
  EXPECT_EQ(delay.delayText->text, "");
  EXPECT_TRUE(delay.button->interactable);
}

TEST_F(WidgetsTest, APulseFlipsBetweenItsSizesAndEndsOnTheOriginal) {
  Object& object = AddHidden({}).SetLocalScale(2);
  object.Add<ScaleAnimation>();
  object.Show();
  // The sizes are 1.2 and 0.8 times the original 2. Waiting 0.25 before and after each look
  // samples the middle of each half second, away from the moment of the flip.
  for (const float scale : {2.4f, 1.6f, 2.4f}) {
    Wait(0.25);
    EXPECT_FLOAT_EQ(object.LocalScale().x, scale);
    Wait(0.25);
  }
  // Hidden while at 2.4, so the original size has to be restored.
  object.Hide();
  EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(WidgetsTest, ABackgroundFollowsItsTextAndAFullScreenRectIgnoresItsParentsScale) {
  Object& text = AddHidden({100, 40});
  Object& background = AddHidden({120, 60});
  auto& follower = background.Add<TextBackground>();
  follower.text = text.Add<Label>();
  follower.backgroundImage = background.Add<Image>();
  follower.offset = {10, 10};
  text.Show();
  background.Show();
  Frames(1);
  text.Require<UiRect>().size.y = 80;
  Frames(1);
  // The new height of 80 plus twice the offset of 10.
  EXPECT_NEAR(background.Require<UiRect>().ResolvedSize().y, 100, 0.01);

  // The parent is at half scale, which the cover has to make up for to fill the screen.
  UiRect& cover = UiRect::Create(background.SetLocalScale(0.5f), "Cover");
  cover.object.Add<RectFullScreen>();
  EXPECT_NEAR(cover.ScreenRect().Size().y, App::ScreenSize().y, 0.01);
}

TEST_F(WidgetsTest, ShowingTwiceInAFrameIsReportedOnce) {
  Object& object = AddHidden({});
  int shown = 0;
  object.Add<ShowHideEvents>().onShown.Listen([&shown] { ++shown; });
  // Shown twice and left hidden, all before a frame has run.
  for (const bool isShown : {true, false, true, false}) object.SetShown(isShown);
  EXPECT_EQ(shown, 1);
  // A new frame allows the next showing to be reported.
  Frames(1);
  object.Show();
  EXPECT_EQ(shown, 2);
}

}  // namespace

}  // namespace velmarin
