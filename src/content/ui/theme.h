// The interface's one type scale, one spacing scale and its surfaces. Lengths are reference pixels.
#pragma once

#include "content/palette.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velmarin::theme {

inline constexpr float kTightGap = 12;
inline constexpr float kGap = 24;
inline constexpr float kWideGap = 48;

inline constexpr float kSmallType = 30;
inline constexpr float kBodyType = 40;
inline constexpr float kLargeType = 48;
inline constexpr float kTitleType = 60;

// Text on a panel.
inline constexpr TextStyle kHeading{.size = kLargeType, .color = palette::kText};
inline constexpr TextStyle kBody{.size = kBodyType, .color = palette::kText, .wraps = true};
inline constexpr TextStyle kValue{.size = kBodyType, .color = palette::kText};
inline constexpr TextStyle kNote{.size = kSmallType, .color = palette::kTextFaint, .wraps = true};
inline constexpr TextStyle kWarning{.size = kBodyType, .color = palette::kTextBad, .wraps = true};

// Text over the world, or over a colour of which `outline` is a dark shade.
constexpr TextStyle Outlined(float size, Color outline = palette::kHudInk, Color color = kWhite) {
  constexpr float kOutlinePerSize = 0.1f;
  return {.size = size, .color = color, .outline = size * kOutlinePerSize, .outlineColor = outline};
}
constexpr TextStyle Aligned(TextStyle style, Vec2 alignment) {
  style.alignment = alignment;
  return style;
}
constexpr TextStyle Wrapping(TextStyle style) {
  style.wraps = true;
  return style;
}

// The shade of a colour for its edge, and for the outline of text on it.
constexpr Color EdgeOf(Color color) { return Lerp(color.Shaded(0.62f), palette::kHudInk, 0.12f); }

// Surfaces. Their radius is that of a pill or a disc unless given.
inline constexpr Shape kPill{.radius = Shape::kRound};
inline constexpr Shape kWell{.radius = 32};
constexpr Shape Glossy(Color color, float radius = Shape::kRound) {
  return {.radius = radius, .top = Lerp(color, kWhite, 0.28f), .bottom = color.Shaded(0.94f)};
}
// Stands on a thick lower edge, as everything does that can be pressed.
constexpr Shape Chunky(Color color, float radius = Shape::kRound) {
  Shape shape = Glossy(color, radius);
  shape.border = 4;
  shape.borderColor = Lerp(color, kWhite, 0.4f);
  shape.shadowColor = EdgeOf(color);
  shape.shadowOffset = {0, -10};
  return shape;
}

}  // namespace velmarin::theme
