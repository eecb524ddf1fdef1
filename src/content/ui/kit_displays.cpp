/*
 * Builds displays from a few simple makers: Plate and Caption add a child that fills its parent,
 * Icon one of a fixed size, and the larger parts resize and combine these. Text and bars look at
 * the parent's layout to settle their width, so a row needs its layout before it gets children.
 * Parts are found again by child name, as Portrait does with the glyph of a Badge.
 */
#include "content/ui/kit.h"
#include "engine/animation/animator.h"

namespace velmarin::kit {
namespace {

using namespace theme;

constexpr float kStatIconSize = 72;
constexpr float kBarRim = 5;

Slider& BarOn(Color track, Object& parent, std::string name, Color color, float height) {
  Image& ground = Plate(parent, std::move(name), track);
  RectOf(ground).Tall(height);
  ShareRow(ground.object);
  // The shading is a darker white and not a shade of `color`, so the tint alone sets the colour
  // and may be changed later.
  Image& fill =
      Plate(ground.object, "Fill", color, {.radius = Shape::kRound, .bottom = kWhite.Shaded(0.84f)});
  RectOf(fill).Fill(Insets::All(kBarRim));
  Slider& bar = ground.object.Add<Slider>();
  bar.fill = fill;
  bar.SetValue(0);
  return bar;
}

}  // namespace

Label& Text(Object& parent, std::string name, std::string text, TextStyle style) {
  Label& label = Caption(parent, std::move(name), std::move(text), style);
  UiRect& rect = RectOf(label).FitHeight();
  // In a row a single line is as wide as its text; a wrapping one needs a width to wrap in, and
  // takes a share of the row.
  if (IsRow(parent) && !style.wraps) {
    rect.FitWidth();
  } else {
    ShareRow(label.object);
  }
  return label;
}

Label& Caption(Object& parent, std::string name, std::string text, TextStyle style, Insets margin) {
  return UiRect::Create(parent, std::move(name)).Fill(margin).object.Add<Label>(std::move(text), style);
}

Image& Icon(Object& parent, std::string name, Sprite sprite, float size, Color color) {
  return UiRect::Create(parent, std::move(name))
      .Sized(Vec2(size))
      .object.Add<Image>(std::move(sprite), color);
}

Image& Plate(Object& parent, std::string name, Color color, Shape shape) {
  return UiRect::Create(parent, std::move(name)).object.Add<Image>(color, shape);
}

Object& Badge(Object& parent, std::string name, Sprite glyph, Color color, float size) {
  Shape disc = Glossy(color);
  disc.border = size * 0.08f;
  disc.shadowColor = palette::kHudInk.WithAlpha(0.3f);
  disc.shadowOffset = {0, -disc.border};
  Object& badge = RectOf(Plate(parent, std::move(name), kWhite, disc)).Sized(Vec2(size)).object;
  Icon(badge, "Glyph", std::move(glyph), size * 0.56f);
  return badge;
}

Object& Portrait(Object& parent, std::string name, Sprite picture, Color color, float size) {
  Object& portrait = Badge(parent, std::move(name), std::move(picture), color, size);
  RectOf(portrait.At("Glyph")).Sized(Vec2(size * 0.86f)).offset.y = size * 0.06f;
  return portrait;
}

Object& CaptionedRow(Object& parent, std::string name, std::string caption, Sprite icon) {
  Object& row = Row(parent, std::move(name), kTightGap);
  RectOf(row).size.y = kStatIconSize;
  if (icon) Icon(row, "Icon", std::move(icon), kStatIconSize);
  // The caption takes the spare width, which pushes whatever is added next to the right end.
  RectOf(Text(row, "Caption", std::move(caption), Aligned(kValue, anchor::kLeft))).Grow();
  return row;
}

Label& StatRow(Object& parent, std::string name, std::string caption, Sprite icon) {
  Object& row = CaptionedRow(parent, std::move(name), std::move(caption), std::move(icon));
  row.At<Label>("Caption").style.color = palette::kTextFaint;
  Label& value = Text(row, "Value", {}, kValue);
  RectOf(value).maxSize.x = 480;
  return value;
}

void Spin(Object& part, float turnsPerSecond) {
  static const AnimationGraph spinning([](AnimationGraph& states) {
    // One turn takes one second, so the speed is in turns per second: 0.5 gives a turn in two
    // seconds. Linear easing keeps the pace even where the loop starts again.
    states.Add("Spin", 1).Turn("", {{0, kZero}, {1, {0, 0, -360}, Ease::Linear}}).Loop();
  });
  part.Add<Animator>(spinning, Clock::Real).speed = turnsPerSecond;
}

Object& Spinner(Object& parent, std::string name, Color color) {
  constexpr int kDots = 8;
  Object& spinner = UiRect::Create(parent, std::move(name)).Sized({}).object;
  Spin(spinner, 1);
  for (int i = 0; i < kDots; ++i) {
    // The dots run anticlockwise from the top in steps of 45 degrees and fade from 1 to 0.23, so
    // the ring, which turns clockwise, trails its faint end.
    Object& dot = RectOf(Plate(spinner, "Dot", color.WithAlpha(1 - 0.11f * i))).Sized(Vec2(36)).object;
    dot.SetLocalPosition(Euler(0, 0, 360.0f * i / kDots) * kUp * 70.0f);
  }
  return spinner;
}

Slider& Bar(Object& parent, std::string name, Color color, float height) {
  return BarOn(palette::kPaperEdge.Shaded(0.82f), parent, std::move(name), color, height);
}

Slider& HudBar(Object& parent, std::string name, Color color, float height) {
  return BarOn(palette::kHudInk.WithAlpha(0.8f), parent, std::move(name), color, height);
}

Label& BarText(Slider& bar, std::string name) {
  // The bar's own image is the track, which is translucent on a HUD bar, so the alpha is set back
  // to 1 for the outline.
  const Color outline = bar.object.Require<Image>().color.Shaded(0.5f).WithAlpha(1);
  return Caption(bar.object, std::move(name), {}, Outlined(kSmallType, outline), Insets::Sides(kTightGap));
}

}  // namespace velmarin::kit
