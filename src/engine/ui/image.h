// Fills its rectangle with a picture or with a rounded shape.
#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace velmarin {

// How an image without a sprite is drawn. It is worked out for each pixel, so it is crisp at any size.
struct Shape {
  // More than fits makes a pill or a disc.
  static constexpr float kRound = 10000;

  float radius = 0;
  // The image's colour is multiplied by these at its two ends.
  Color top = kWhite;
  Color bottom = kWhite;
  // Along the inside of the edge.
  float border = 0;
  Color borderColor = kWhite;
  // A copy behind it: blurred for a shadow, sharp for the thick lower edge of a button.
  Color shadowColor = kClear;
  Vec2 shadowOffset;
  float shadowBlur = 0;
};

class Image final : public Component {
 public:
  // Horizontal fills from the left; radial, clockwise from the top.
  enum class Fill { Horizontal, Radial };

  Image() = default;
  explicit Image(Sprite sprite, Color color = kWhite) : sprite(std::move(sprite)), color(color) {}
  explicit Image(Color color, Shape shape = {}) : color(color), shape(shape) {}

  // Keeps its proportions, in the middle of the rectangle. Its bitmap is not made until it is drawn.
  Sprite sprite;
  // Shown in place of `sprite` while it is set.
  Sprite overrideSprite;
  Color color = kWhite;
  // An image with neither a sprite nor a shape draws nothing.
  std::optional<Shape> shape;

  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  // Stops touches from reaching what lies behind it. A control needs no image for that.
  bool catchesTouches = false;

  const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
};

}  // namespace velmarin
