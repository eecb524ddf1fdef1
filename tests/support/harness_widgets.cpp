// The harness's hands and eyes on the interface.
#include <algorithm>

#include "engine/ui/joystick.h"
#include "engine/ui/text_field.h"
#include "support/harness.h"

namespace velmarin {
namespace {

bool PathEndsWith(const VisibleWidget& widget, std::string_view path) {
  // The slash on both sides makes only whole names match: "Desk/Button" is found by "Button" and
  // by "Desk/Button", but not by "utton".
  return ("/" + widget.object->Path()).ends_with(fmt::format("/{}", path));
}

// The widget in front, and a pressable one before any other.
std::optional<VisibleWidget> FindBest(const std::function<bool(const VisibleWidget&)>& matches) {
  std::optional<VisibleWidget> best;
  for (const VisibleWidget& widget : Canvas::VisibleWidgets()) {
    // A later match replaces an earlier one, unless it would put an unpressable widget in place of
    // a pressable one. So the order of VisibleWidgets decides between equals: of two pressable
    // matches the last wins.
    if (matches(widget) && (!best || widget.isPressable || !best->isPressable)) best = widget;
  }
  return best;
}

}  // namespace

std::optional<VisibleWidget> Harness::FindWidget(std::string_view pathOrText) const {
  return FindBest([pathOrText](const VisibleWidget& widget) {
    return widget.text == pathOrText || PathEndsWith(widget, pathOrText);
  });
}

VisibleWidget Harness::Widget(std::string_view pathOrText) const {
  const std::optional<VisibleWidget> widget = FindWidget(pathOrText);
  if (!widget)
    throw HarnessError(fmt::format("\"{}\" is not on the screen, which shows:{}", pathOrText, ScreenText()));
  return *widget;
}

bool Harness::CanPress(std::string_view pathOrText) const {
  const std::optional<VisibleWidget> widget = FindWidget(pathOrText);
  return widget && widget->isPressable;
}

bool Harness::ShowsText(std::string_view part) const { return ScreenText().find(part) != std::string::npos; }

std::string Harness::ScreenText() const {
  std::string all;
  for (const VisibleWidget& widget : Canvas::VisibleWidgets()) {
    // Each text brings its own line break in front, so the list can directly follow the colon of
    // an error message, and is empty when there is no text.
    if (widget.text && !widget.text->empty()) all += "\n" + *widget.text;
  }
  return all;
}

void Harness::TapOn(std::string_view pathOrText) {
  const VisibleWidget widget = Widget(pathOrText);
  if (!widget.isPressable) {
    throw HarnessError(fmt::format("{} is covered, switched off or no control; the screen shows:{}",
                                   widget.object->Path(), ScreenText()));
  }
  Tap(widget.rect.Center());
}

void Harness::TapWhenReady(std::string_view pathOrText, double limitSeconds) {
  // A popup's buttons can be pressed while it is still growing, and would slide from under the finger.
  std::optional<Vec2> lastCenter;
  // Ready means pressable in two tests in a row, a frame apart, with the centre moved by less than
  // a pixel. With centres at 100, 104 and 104.5 the third test passes. The first always fails for
  // want of an earlier centre, and a test that finds nothing pressable starts the count again.
  const auto isReady = [&] {
    const std::optional<VisibleWidget> widget = FindWidget(pathOrText);
    const auto center = widget && widget->isPressable ? std::optional(widget->rect.Center()) : std::nullopt;
    const std::optional<Vec2> before = std::exchange(lastCenter, center);
    return center && before && Length(*center - *before) < 1;
  };
  WaitUntil(fmt::format("\"{}\" to be pressable", pathOrText), isReady, limitSeconds);
  // No frame runs between the last test and this, so the tap meets the widget as it was tested.
  TapOn(pathOrText);
}

void Harness::Type(const std::string& text) {
  if (!TextField::Focused()) throw HarnessError("no text field is being edited");
  Input::Post(TextEvent{TextEvent::Kind::Insert, text});
  Frames(1);
  // Asked for again, since the frame that takes the text may itself have ended the edit.
  if (TextField* field = TextField::Focused()) field->EndEdit();
  Frames(1);
}

void Harness::Stick(Vec2 direction) {
  const bool isDown = fingers_.contains(kStickFinger);
  if (direction == Vec2()) {
    // Letting go of a stick that is not held does nothing, even after the game has quit, so WalkTo
    // can do it on every way out.
    if (isDown) Release(kStickFinger);
    return;
  }
  const auto widget =
      FindBest([](const VisibleWidget& any) { return any.object->Get<Joystick>() != nullptr; });
  if (!widget) throw HarnessError("the joystick is not on the screen");
  const Joystick& joystick = widget->object->Require<Joystick>();
  // Both points are worked out before any press or release, as those run frames in which the
  // interface may change.
  const Vec2 rest = joystick.ScreenPointOf({});
  const Vec2 pushed = joystick.ScreenPointOf(direction);
  // A finger that still holds the joystick only needs the move, even if something now covers it. A
  // finger that is down but no longer holds it is lifted first, because Touch refuses a second
  // press.
  if (!isDown || !joystick.IsHeld()) {
    if (!widget->isPressable) throw HarnessError(fmt::format("the joystick is covered by:{}", ScreenText()));
    if (isDown) Release(kStickFinger);
    Press(rest, kStickFinger);
  }
  Move(pushed, kStickFinger);
}

}  // namespace velmarin
