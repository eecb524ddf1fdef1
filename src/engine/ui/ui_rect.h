// The place of an object in the interface.
#pragma once

#include <limits>
#include <span>
#include <string>

#include "engine/scene/object.h"

namespace velmarin {

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  Rect Within(Rect other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Overlaps(Rect other) const { return !Within(other).IsEmpty(); }
};

// The shortest move that brings `rect` inside `area` and off every one of `covers`, which it may touch. Where
// no place is clear, the shortest that brings it inside.
Vec2 MoveClear(Rect rect, Rect area, std::span<const Rect> covers);

struct Insets {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical = 0) {
    return {horizontal, horizontal, vertical, vertical};
  }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

// Points of a rectangle, as fractions of its size: for anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

// Lengths are reference pixels, with y up. The object's local position, scale and turn about z apply on top,
// around the pivot, so tweens and animations need know nothing of the interface. An object under a Canvas
// that has no UiRect fills its parent.
//
// Nothing is laid out until it is drawn, touched or asked about, so fields may be changed at any time.
class UiRect final : public Component {
 public:
  // A new child of `parent` that fills it.
  static UiRect& Create(Object& parent, std::string name);

  // The rectangle is the span between the anchors in its parent, made larger by `size`, moved by `offset`.
  Vec2 anchorMin = anchor::kBottomLeft;
  Vec2 anchorMax = anchor::kTopRight;
  Vec2 pivot = anchor::kCenter;
  Vec2 offset;
  Vec2 size;

  // Takes that length from its Label or LayoutGroup: at least `size`, at most `maxSize`.
  bool fitsWidth = false;
  bool fitsHeight = false;
  Vec2 maxSize{std::numeric_limits<float>::infinity()};
  // Its share of the room that is left over along a row or column.
  float grow = 0;
  // Placed by its anchors even though its parent has a LayoutGroup.
  bool ignoresLayout = false;
  // Keeps clear of the device's notch and rounded corners. For a child of something that fills the screen.
  bool staysInSafeArea = false;
  // What lies below it is neither drawn nor touched outside it.
  bool clips = false;

  // Ways to set the fields, which can be chained.
  UiRect& Fill(Insets insets = {});
  UiRect& Sized(Vec2 fixedSize);
  // The parent's width, and this height.
  UiRect& Tall(float height);
  // Puts the same point of this rectangle on `point` of the parent's, on the axes that do not stretch.
  UiRect& Pin(Vec2 point, Vec2 distance = {});
  // Puts the middle of this rectangle there instead.
  UiRect& CenterOn(Vec2 point, Vec2 distance = {});
  UiRect& FitWidth();
  UiRect& FitHeight();
  UiRect& Fit() { return FitWidth().FitHeight(); }
  UiRect& Grow(float share = 1);
  UiRect& IgnoreLayout();

  // As laid out now, in reference pixels, before any scale.
  Vec2 ResolvedSize() const;

  // In real pixels from the bottom left. The position is the pivot's; setting it moves the object's local
  // position.
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 point);
  Rect ScreenRect() const;
  // The span of it and of all that is shown in it, such as the captions that hang below buttons; empty when
  // nothing of it has a size.
  Rect ShownScreenRect() const;
  // A screen point in reference pixels from this rectangle's bottom left.
  Vec2 ScreenToLocal(Vec2 point) const;
  Vec2 LocalToScreen(Vec2 point) const;
};

}  // namespace velmarin
