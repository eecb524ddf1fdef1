/*
 * Puts controls on a canvas, sends them touches, keys and text, and checks their state and events.
 * Box takes sizes in reference pixels, while touches use screen pixels, two reference pixels to
 * one. A box 200 wide at the origin thus ends at 100 on the screen. Some tests also compare what
 * the canvas lists as visible with what a touch really does.
 */
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

namespace velmarin {
namespace {

using enum PointerPhase;
using UiControls = UiFixture;

TEST_F(UiControls, AButtonClicksExactlyWhenItIsListedAsPressable) {
  Button& button = Box({0, 0}, {200, 200}).object.Add<Button>();
  // Made after the button, so it lies above it. With an alpha of 0 it lets touches through,
  // although its image catches them.
  FadeGroup& cover = UiRect::Create(canvas, "Cover").object.Add<FadeGroup>(0);
  cover.object.Add<Image>().catchesTouches = true;
  int clicks = 0;
  button.onClick.Listen([&] { ++clicks; });
  // Taps once and checks that the listing agrees with the outcome, whichever it is.
  const auto works = [&] {
    clicks = 0;
    Tap({50, 50});
    EXPECT_EQ(Canvas::VisibleWidgets().front().isPressable, clicks == 1);
    return clicks == 1;
  };

  EXPECT_TRUE(works());
  cover.alpha = 0.1f;
  EXPECT_FALSE(works());
  cover.alpha = 0;
  button.interactable = false;
  EXPECT_FALSE(works());

  button.interactable = true;
  Touch(Press, {50, 50});
  // The button ends at 100, so this release is outside it and makes no click; neither does a
  // cancelled press.
  Touch(Release, {300, 50});
  Touch(Press, {50, 50});
  Touch(Cancel, {50, 50});
  EXPECT_EQ(clicks, 0);

  button.object.SetLayer(Layer("WorldUI"));
  EXPECT_TRUE(Canvas::CatchesTouchAt({50, 50}));
  EXPECT_FALSE(Canvas::CatchesTouchAt({50, 50}, Layer("WorldUI")));
}

TEST_F(UiControls, ASmallControlIsTouchedWithin120ReferencePixels) {
  // On this screen a reference pixel is half a real one: the button spans 50 to 55 real pixels, and its
  // reach 30 real pixels on either side of its middle.
  Button& button = Box({100, 100}, {10, 10}).object.Add<Button>();
  int clicks = 0;
  button.onClick.Listen([&] { ++clicks; });
  // The middle is at 52.5. A touch at 80 is 27.5 away and counts, while one at 88 is 35.5 away and
  // does not.
  for (const auto& [point, isReached] : {std::pair(Vec2(52, 52), true),
                                         {Vec2(80, 52), true},
                                         {Vec2(52, 25), true},
                                         {Vec2(88, 52), false},
                                         {Vec2(52, 15), false}}) {
    clicks = 0;
    Tap(point);
    EXPECT_EQ(clicks == 1, isReached) << point.x << ", " << point.y;
  }
  EXPECT_EQ(Canvas::ReachOf(button), Vec2(60, 60));
  // Where their margins meet, the nearer one takes the touch.
  Box({114, 100}, {10, 10}).object.Add<Button>();
  // The second button starts 2 screen pixels to the right of the first, so only the width shrinks.
  EXPECT_EQ(Canvas::ReachOf(button), Vec2(34, 60));
}

TEST_F(UiControls, TwoFingersHoldTwoControlsUntilTheseAreHiddenOrCovered) {
  const Joystick& stick = Box({0, 0}, {400, 400}).object.Add<Joystick>();
  PointerHandler& turn = Box({600, 0}, {200, 200}).object.Add<PointerHandler>();
  int releases = 0;
  turn.onRelease.Listen([&](Vec2) { ++releases; });

  Touch(Press, stick.ScreenPointOf({0, 0.5f}), 0);
  Touch(Press, {350, 50}, 1);
  EXPECT_EQ(stick.Direction(), Vec2(0, 0.5f));
  Touch(Move, {500, 100}, 0);
  // The finger has left the stick far to the right, and the direction is held to a length of 1.
  EXPECT_EQ(stick.Direction(), Vec2(1, 0));
  EXPECT_TRUE(turn.IsHeld());

  turn.object.Hide();
  Frames(1);
  EXPECT_EQ(releases, 1);
  Image& blocker = UiRect::Create(canvas, "Blocker").object.Add<Image>();
  blocker.catchesTouches = true;
  Input::PostKey(Key::W, true);
  Touch(Release, {350, 50}, 1);
  // Hiding has already released this finger, so lifting it is not reported again.
  EXPECT_EQ(releases, 1);
  // Neither the held finger nor the W key moves a stick that is covered.
  EXPECT_EQ(stick.Direction(), Vec2(0, 0));

  blocker.object.Hide();
  Frames(1);
  // Once uncovered, the stick follows the key alone; the finger's old hold, which pointed right,
  // does not come back.
  EXPECT_EQ(stick.Direction(), Vec2(0, 1));
}

TEST_F(UiControls, ASliderFollowsTheFingerWithinItsRange) {
  Slider& slider = Box({0, 0}, {400, 120}).object.Add<Slider>();
  slider.isDraggable = true;
  slider.fill = slider.object.Add<Image>();
  slider.SetMinValue(100);
  slider.SetMaxValue(500);
  Tap({50, 30});
  // The slider is 200 wide on the screen, so 50 is a quarter: 100 + 0.25 * 400 = 200.
  EXPECT_EQ(slider.Value(), 200);
  EXPECT_EQ(slider.fill->fillAmount, 0.25f);
  slider.SetMaxValue(150);
  // Lowering the maximum below the value takes the value down with it.
  EXPECT_EQ(slider.Value(), 150);
}

TEST_F(UiControls, AGroupKeepsOneToggleOn) {
  canvas.Add<ToggleGroup>();
  Toggle& first = Box({0, 0}, {200, 200}).object.Add<Toggle>();
  const Toggle& second = Box({200, 0}, {200, 200}).object.Add<Toggle>();
  first.SetOn(true);
  Tap({150, 50});
  // A tap on the toggle that is on must not leave the group with none.
  Tap({150, 50});
  EXPECT_FALSE(first.IsOn());
  EXPECT_TRUE(second.IsOn());
}

TEST_F(UiControls, AFieldEditsWholeCharactersAndEndsOnATouchElsewhere) {
  TextField& field = Box({0, 0}, {400, 120}).object.Add<TextField>();
  field.characterLimit = 3;
  std::vector<std::string> edits;
  field.onEndEdit.Listen([&](const std::string& text) { edits.push_back(text); });
  Tap({50, 30});
  // The line break is dropped and the limit of 3 cuts off the last character. Backspace then takes
  // away a whole character, not one of its three bytes.
  Input::Post(TextEvent{TextEvent::Kind::Insert, "小\n岛主人"});
  Input::Post(TextEvent{TextEvent::Kind::Backspace});
  Frames(1);
  Tap({400, 400});
  EXPECT_THAT(edits, testing::ElementsAre("小岛"));
  EXPECT_FALSE(Input::IsTyping());
}

TEST_F(UiControls, AListShowsAThousandRowsWithAFewCells) {
  struct Numbers final : RecyclingList::DataSource {
    int count = 1000;
    int GetItemCount() const override { return count; }
    void SetCell(Object& cell, int index) override { cell.Require<Label>().text = std::to_string(index); }
  } numbers;
  RecyclingList& list = Box({0, 0}, {400, 300}).object.Add<RecyclingList>();
  list.cellTemplate = Template("Cell", [](Object& cell) { cell.Add<Label>(); });
  list.rowHeight = 100;
  list.dataSource = &numbers;
  const auto shownRows = [] {
    std::map<float, std::string> byDepth;
    for (const auto& widget : Canvas::VisibleWidgets()) {
      // Screen heights grow upwards, so the negated height sorts the rows from top to bottom.
      if (widget.text) byDepth[-widget.rect.min.y] = *widget.text + ' ';
    }
    std::string rows;
    for (const auto& [depth, row] : byDepth) rows += row;
    return rows;
  };

  list.ReloadData();
  Touch(Press, {50, 10});
  Touch(Move, {50, 535});
  // The finger moved 525 screen pixels, or 1050 reference pixels, which is 10.5 rows. The view of
  // 300 then cuts through rows 10 and 13, so four cells are needed.
  EXPECT_EQ(shownRows(), "10 11 12 13 ");
  EXPECT_EQ(list.object.ChildCount(), 4);
  numbers.count = 2;
  list.ReloadData();
  // With fewer rows the old scroll position lies past the end and has to be drawn back.
  EXPECT_EQ(shownRows(), "0 1 ");

  // Scrolled to its end, the last row stands clear of the room after it.
  numbers.count = 5;
  list.endPadding = 150;
  list.ReloadData();
  // The finger is still down from the first press, and this drag goes further than the content
  // reaches, so the list stops at its end.
  Touch(Move, {50, 1000});
  const std::vector<VisibleWidget> widgets = Canvas::VisibleWidgets();
  const auto last = std::ranges::find(widgets, std::optional<std::string>("4"), &VisibleWidget::text);
  ASSERT_NE(last, widgets.end());
  const UiRect& view = list.object.Require<UiRect>();
  EXPECT_NEAR(last->rect.min.y, view.LocalToScreen({0, 150}).y, 0.5f);
}

}  // namespace
}  // namespace velmarin
