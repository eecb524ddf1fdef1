// The frame of the island HUD: slots that keep clear of each other on every shape of screen, and the kinds
// of button that go into them.
//
//   +-------------------------------+
//   | Player                 Status |
//   | Left       Notices      Right |
//   |                               |
//   |            Action             |
//   | (joystick)              Thumb |
//   +-------------------------------+
#pragma once

#include <array>
#include <string>

#include "content/ui/kit.h"
#include "engine/ui/canvas.h"

namespace velmarin::hud {

inline constexpr float kSideButtonSize = 128;
// The mark on a side button's corner that reaches furthest out, "免费" on a free first use, and how far in
// from the corner its middle lies.
inline constexpr Vec2 kCornerMarkSize{84, 44};
inline constexpr float kCornerMarkInset = theme::kTightGap;
// The room between the side columns and all that hangs off their buttons, on the narrowest screen. The
// notices and the banners keep within it.
inline constexpr float kMiddleWidth =
    Canvas::kReferenceSize.x -
    2 * (theme::kGap + kSideButtonSize + kCornerMarkSize.x / 2 - kCornerMarkInset + theme::kTightGap);

// The player's corner reaches lower than the other, for its health bar lies below the touch area of the name.
inline constexpr Vec2 kPlayerCornerSize{500, 168};

enum class Slot {
  // kPlayerCornerSize, for the player's level, name and health.
  Player,
  // Two bars: the island's level and the mood.
  Status,
  // Columns of up to six buttons: tasks and countdowns on the left; settings, rank and videos on the right.
  Left,
  Right,
  // A column: the resource bar, then the goal tip.
  Notices,
  // A row of text buttons for what the robot stands near.
  Action,
  // Up to four round buttons under the right thumb, from the corner outward: camera, skill and map.
  Thumb,
};
inline constexpr std::array kSlots{Slot::Player,  Slot::Status, Slot::Left, Slot::Right,
                                   Slot::Notices, Slot::Action, Slot::Thumb};

// Fills a layer with the empty slots.
void BuildSlots(Object& layer);
Object& SlotOf(const Object& layer, Slot slot);

// A button with the image "Icon" and the label "Text", after those that the slot has already. Larger under
// the thumb.
AnimatedButton& AddButton(const Object& layer, Slot slot, std::string name, Sprite icon, std::string caption);
// The same look with no behaviour, for a control that is held.
Object& AddButtonFace(const Object& layer, Slot slot, std::string name, Sprite icon, std::string caption);

struct Countdown {
  AnimatedButton& button;
  Slider& bar;
  Label& text;
};
// A button with a bar in place of its caption.
Countdown AddCountdown(const Object& layer, Slot slot, std::string name, Sprite icon);

// Marks a button as paid for by watching a video.
Object& AddVideoMark(Object& button);
// A hidden arrow that bobs beside `target`, on that side of it: anchor::kLeft, kRight, kTop or kBottom.
Object& AddHintArrow(Object& target, Vec2 side);
// A line for the Status slot: an icon, and the row that follows it.
Object& AddStatusLine(const Object& layer, std::string name, Sprite icon);

}  // namespace velmarin::hud
