/*
 * Builds the slots as named children of one "Safe" rectangle and finds them again by those names.
 * BuildSlots must therefore have run on a layer before a button or a status line is added to it. A
 * button starts as a plain face in its slot; AddButton gives it behaviour, and AddCountdown adds a
 * bar to that. Side buttons are stacked by their slot's column, whereas thumb buttons work out
 * their places from the order in which they are added.
 */
#include "content/ui/hud.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"

namespace velmarin::hud {
namespace {

using namespace theme;
using kit::RectOf;

// Indexed by the value of Slot, so the order here must follow the enum. The names are also the
// keys by which SlotOf looks the slots up.
constexpr std::array kSlotNames{"Player", "Status", "Left", "Right", "Notices", "Action", "Thumb"};

// The player's corner is the wider one, so that a name of twelve characters fits.
constexpr Vec2 kStatusSize{420, 150};
// The columns below the corners begin beside the portrait, and the notices between them.
constexpr float kBelowCorners = kGap + kStatusSize.y + kGap;
constexpr float kThumbButtonSize = 168;
// How far a caption hangs below its button.
constexpr float kCaptionDrop = 20;
// The drop is added to the gap so that a caption hanging below one button still leaves kGap above
// the next.
constexpr float kButtonSpacing = kGap + kCaptionDrop;
constexpr float kThumbHeight = 120;
constexpr float kActionHeight = 620;

// Moves the child named "Arrow", so AddHintArrow must use that name. The shift is in the hint's
// own turned space, where down is away from the target.
const AnimationGraph& Bobbing() {
  static const AnimationGraph graph([](AnimationGraph& states) {
    states.Add("Bob", 0.8f).Move("Arrow", {{0, kZero}, {0.5f, {0, -28, 0}}, {1, kZero}}).Loop();
  });
  return graph;
}

}  // namespace

void BuildSlots(Object& layer) {
  UiRect& safe = UiRect::Create(layer, "Safe");
  safe.staysInSafeArea = true;
  const auto nameOf = [](Slot slot) { return kSlotNames[static_cast<int>(slot)]; };
  const auto column = [&](Slot slot, float width, float spacing) -> UiRect& {
    return RectOf(kit::Column(safe.object, nameOf(slot), spacing)).Sized({width, 0});
  };

  UiRect::Create(safe.object, nameOf(Slot::Player))
      .Sized(kPlayerCornerSize)
      .Pin(anchor::kTopLeft, {kGap, -kGap});
  column(Slot::Status, kStatusSize.x, kTightGap).Pin(anchor::kTopRight, {-kGap, -kGap - kTightGap / 2});
  // Beside the left column on every screen, where it stands on the narrowest.
  constexpr float kNoticesLeft = (Canvas::kReferenceSize.x - kMiddleWidth) / 2;
  // kMiddleWidth takes kGap + 128 + 42 off either side, as the mark's inset and the tight gap
  // cancel out. The notices thus begin 42 to the right of the left column's buttons.
  column(Slot::Notices, kMiddleWidth, kGap).Pin(anchor::kTopLeft, {kNoticesLeft, -kBelowCorners - kTightGap});
  SlotOf(layer, Slot::Notices).Require<LayoutGroup>().alignment = anchor::kTopLeft;
  column(Slot::Left, kSideButtonSize, kButtonSpacing).Pin(anchor::kTopLeft, {kGap, -kBelowCorners});
  column(Slot::Right, kSideButtonSize, kButtonSpacing).Pin(anchor::kTopRight, {-kGap, -kBelowCorners});
  RectOf(kit::Row(safe.object, nameOf(Slot::Action))).Pin(anchor::kBottom, {0, kActionHeight});
  // A point without size: the thumb buttons are placed from it, upward and to the left.
  UiRect::Create(safe.object, nameOf(Slot::Thumb))
      .Sized({})
      .Pin(anchor::kBottomRight, {-kWideGap, kThumbHeight});
}

Object& SlotOf(const Object& layer, Slot slot) {
  return layer.At("Safe").At(kSlotNames[static_cast<int>(slot)]);
}

Object& AddButtonFace(const Object& layer, Slot slot, std::string name, Sprite icon, std::string caption) {
  const bool isLarge = slot == Slot::Thumb;
  const float size = isLarge ? kThumbButtonSize : kSideButtonSize;
  const Shape face{.radius = isLarge ? Shape::kRound : 38,
                   .bottom = palette::kPaperShade,
                   .border = 5,
                   .shadowColor = palette::kPaperEdge.Shaded(0.9f),
                   .shadowOffset = {0, -8}};
  Object& button = kit::Plate(SlotOf(layer, slot), std::move(name), kWhite, face).object;
  RectOf(button).Sized(Vec2(size));
  if (isLarge) {
    // Each keeps its place whichever of the others are shown, so the thumb can learn it.
    const int index = button.Parent()->ChildCount() - 1;
    // Fills columns of two from the corner: buttons 0 and 1 stand one above the other, 2 and 3 to
    // their left. For index 3 the step is (-1, 1) times the size plus the spacing.
    RectOf(button).Pin(anchor::kBottomRight, Vec2(-(index / 2), index % 2) * (size + kButtonSpacing));
  }
  RectOf(kit::Icon(button, "Icon", std::move(icon), size * (isLarge ? 0.72f : 0.82f))).offset.y =
      kTightGap / 2;
  RectOf(kit::Caption(button, "Text", std::move(caption), Outlined(kSmallType)))
      .Sized({size + kGap, kBodyType})
      .Pin(anchor::kBottom, {0, -kCaptionDrop});
  return button;
}

AnimatedButton& AddButton(const Object& layer, Slot slot, std::string name, Sprite icon,
                          std::string caption) {
  return AddButtonFace(layer, slot, std::move(name), std::move(icon), std::move(caption))
      .Add<AnimatedButton>();
}

Countdown AddCountdown(const Object& layer, Slot slot, std::string name, Sprite icon) {
  AnimatedButton& button = AddButton(layer, slot, std::move(name), std::move(icon), {});
  Slider& bar = kit::HudBar(button.object, "Bar", palette::kUiGreen);
  RectOf(bar).Pin(anchor::kBottom, {0, -kCaptionDrop}).size.x = kGap;
  return {button, bar, kit::BarText(bar)};
}

Object& AddVideoMark(Object& button) {
  Object& mark = kit::Badge(button, "Video", glyphs::Video(), palette::kUiAmber, 56);
  return RectOf(mark).CenterOn(anchor::kTopLeft, {kTightGap, -kTightGap}).object;
}

Object& AddHintArrow(Object& target, Vec2 side) {
  constexpr float kSize = 96;
  const Vec2 outward = Normalize(side - anchor::kCenter);
  Object& hint =
      UiRect::Create(target, "Hint").Sized(Vec2(kSize)).CenterOn(side, outward * 64.0f).IgnoreLayout().object;
  hint.Hide();
  // The glyph points up, and a positive angle turns it anticlockwise. For a hint on the right,
  // outward is (1, 0), the angle is 90 degrees and the arrow points left, at the target; on top
  // the angle is 180 degrees and it points down.
  hint.SetLocalRotation(Euler(0, 0, Degrees(std::atan2(outward.x, -outward.y))));
  Object& arrow = kit::Icon(hint, "Arrow", glyphs::Arrow(), kSize, EdgeOf(palette::kUiAmber)).object;
  kit::Icon(arrow, "Face", glyphs::Arrow(), kSize * 0.82f, palette::kYellow);
  hint.Add<Animator>(Bobbing(), Clock::Real);
  return hint;
}

Object& AddStatusLine(const Object& layer, std::string name, Sprite icon) {
  Object& line = kit::Row(SlotOf(layer, Slot::Status), std::move(name), kTightGap);
  // Two lines and the tight gap between them add up to the slot's height of 150.
  RectOf(line).Tall(kStatusSize.y / 2 - kTightGap / 2);
  line.Require<LayoutGroup>().padding = {.left = kWideGap + 2 * kGap, .right = kTightGap};
  RectOf(kit::Plate(line, "Ground", palette::kHudGlass)).Fill({.left = kGap}).IgnoreLayout();
  RectOf(kit::Icon(line, "Icon", std::move(icon), 92)).Pin(anchor::kLeft).IgnoreLayout();
  return line;
}

}  // namespace velmarin::hud
