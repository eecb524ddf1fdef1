/*
 * Builds buttons, sliders, choices and text fields out of the kit's plates, icons, captions and
 * bars, and attaches the component that gives them their behaviour. A slider is a plain bar with a
 * knob added; a choice and a text field prepare hidden parts and hand them to their component.
 * Choices returns the row itself, to which Choice then adds; the other builders return the
 * component, for a panel to bind to.
 */
#include "content/ui/kit.h"

namespace velmarin::kit {
namespace {

using namespace theme;

constexpr Vec2 kButtonSize{340, 124};
constexpr float kButtonRadius = 40;
constexpr float kControlHeight = Control::kMinTouchSize;

Color ColorOf(Role role) {
  switch (role) {
    case Role::Primary:
      return palette::kUiGreen;
    case Role::Secondary:
      return palette::kUiBlue;
    case Role::Danger:
      return palette::kUiRed;
    case Role::Video:
      return palette::kUiAmber;
  }
  return kWhite;
}

// It travels between the slider's two ends, less `inset`.
void AddKnob(Slider& slider, float size, float inset) {
  // The middle of the knob stops at the ends of the travel, so `inset` decides whether the knob
  // stays inside the bar or reaches past it.
  Object& travel = UiRect::Create(slider.object, "Travel").Fill(Insets::Sides(inset)).object;
  const Shape knob{.radius = Shape::kRound,
                   .bottom = palette::kPaperShade,
                   .border = 5,
                   .shadowColor = palette::kText.WithAlpha(0.45f),
                   .shadowOffset = {0, -4},
                   .shadowBlur = 7};
  slider.handle = RectOf(Plate(travel, "Knob", kWhite, knob)).Sized(Vec2(size));
  slider.SetValue(0);
}

}  // namespace

AnimatedButton& TextButton(Object& parent, std::string name, std::string caption, Role role, Sprite icon) {
  Object& button = Plate(parent, std::move(name), kWhite, Chunky(ColorOf(role), kButtonRadius)).object;
  RectOf(button).Sized(kButtonSize).FitWidth();
  button.Add<LayoutGroup>(LayoutGroup::Kind::Row, kTightGap, Insets{kWideGap, kWideGap, 0, 4});
  if (role == Role::Video && !icon) icon = glyphs::Video();
  if (icon) Icon(button, "Icon", std::move(icon), 64);
  Text(button, "Text", std::move(caption), Outlined(kLargeType, EdgeOf(ColorOf(role))));
  return button.Add<AnimatedButton>();
}

AnimatedButton& IconButton(Object& parent, std::string name, Sprite icon, Role role, float size) {
  Object& button = Plate(parent, std::move(name), kWhite, Chunky(ColorOf(role))).object;
  RectOf(button).Sized(Vec2(size));
  Icon(button, "Icon", std::move(icon), size * 0.54f);
  return button.Add<AnimatedButton>();
}

Slider& DragSlider(Object& parent, std::string name) {
  constexpr float kKnobSize = 84;
  Object& area = UiRect::Create(parent, std::move(name)).Tall(kControlHeight).object;
  // The area has no layout of its own, so the ShareRow inside Bar does nothing for the track, and
  // the area has to claim the share of the row.
  ShareRow(area);
  Slider& slider = Bar(area, "Track", palette::kUiAmber, 44);
  RectOf(slider).size.x = -kGap;
  slider.isDraggable = true;
  // The knob's middle stops 42 less kTightGap from the end, so its edge reaches kTightGap past the
  // track.
  AddKnob(slider, kKnobSize, kKnobSize / 2 - kTightGap);
  return slider;
}

Slider& SwitchTrack(Object& parent, std::string name) {
  constexpr Vec2 kSize{168, 84};
  Slider& track = Bar(parent, std::move(name));
  // Grow(0) takes back the share of a row that Bar has claimed, as a switch keeps its width.
  RectOf(track).Sized(kSize).Grow(0);
  // The knob is kTightGap smaller than the track is high and its middle stops 42 from the end,
  // which leaves half of kTightGap around it.
  AddKnob(track, kSize.y - kTightGap, kSize.y / 2);
  return track;
}

Object& Choices(Object& parent, std::string name) {
  return Row(parent, std::move(name), kTightGap).Add<ToggleGroup>().object;
}

Toggle& Choice(Object& choices, std::string name, std::string caption) {
  constexpr Insets kMargin = Insets::Sides(kTightGap);
  Object& choice = Plate(choices, std::move(name), palette::kPaperShade, kWell).object;
  RectOf(choice).Sized({0, 104}).Grow();
  // A lit choice shows a second caption on the mark, which covers this one. The text is copied
  // here because it is moved into the second.
  Caption(choice, "Text", caption, kValue, kMargin);
  Shape lit = Chunky(palette::kUiBlue, kWell.radius);
  lit.shadowOffset /= 2;
  Object& mark = Plate(choice, "Mark", kWhite, lit).object;
  Caption(mark, "Text", std::move(caption), Outlined(kBodyType, EdgeOf(palette::kUiBlue)), kMargin);
  mark.Hide();
  Toggle& toggle = choice.Add<Toggle>();
  toggle.mark = mark;
  return toggle;
}

TextField& Field(Object& parent, std::string name, std::string placeholder, int lines) {
  constexpr float kLineStep = kBodyType * 1.45f;
  const Shape frame{.radius = kWell.radius, .border = 5, .borderColor = palette::kPaperEdge};
  Object& box = Plate(parent, std::move(name), kWhite, frame).object;
  RectOf(box).Tall(kControlHeight + (lines - 1) * kLineStep);
  ShareRow(box);

  TextField& field = box.Add<TextField>();
  field.isMultiline = lines > 1;
  TextStyle style = field.isMultiline ? Aligned(kBody, anchor::kTopLeft) : kValue;
  constexpr Insets kMargin = Insets::All(kGap + kTightGap / 2);
  field.label = Caption(box, "Text", {}, style, kMargin);
  // Changed after the label was made, so the fainter colour reaches the placeholder alone.
  style.color = palette::kPaperEdge;
  field.placeholder = Caption(box, "Placeholder", std::move(placeholder), style, kMargin).object;
  field.caret = RectOf(Plate(field.label->object, "Caret", palette::kUiBlue)).Sized({5, kLargeType});
  field.caret->object.Hide();
  // A field of several lines gets no selection, so code that uses `selection` must allow for that.
  if (field.isMultiline) return field;
  const Color highlight = palette::kUiBlue.WithAlpha(0.3f);
  field.selection =
      RectOf(Plate(field.label->object, "Selection", highlight, {.radius = 6})).Sized({0, kLineStep});
  field.selection->object.Hide();
  return field;
}

}  // namespace velmarin::kit
