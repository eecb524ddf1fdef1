/*
 * Sets the fields that say where a rectangle lies in its parent, and converts between its own
 * units and the screen. The setters store values and return the rectangle for chaining, while the
 * queries ask for the layout of the moment. Order matters in a chain, as Pin goes by the anchors
 * that an earlier Sized or Tall left. MoveClear stands apart and searches for a free place among
 * covers.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <optional>

#include "engine/ui/layout.h"

namespace velmarin {

// The nearest clear place has each side either where it was or against an edge of the area or of a cover, so
// trying every such pair of moves finds it. It takes no memory, as widgets are placed by it every frame.
Vec2 MoveClear(Rect rect, Rect area, std::span<const Rect> covers) {
  const Vec2 low = area.min - rect.min;
  // A rectangle larger than the area would put `high` below `low`; it is lined up with the area's
  // minimum edge instead.
  const Vec2 high = glm::max(area.max - rect.max, low);
  const Vec2 inside = glm::clamp(Vec2(0), low, high);
  // The first is where it was, kept inside; then the two sides of each cover.
  const auto stepAlong = [&](int axis, std::size_t choice) {
    if (choice == 0) return inside[axis];
    const Rect& cover = covers[(choice - 1) / 2];
    // Odd choices go before the cover, even ones after it: from 20..40 with a cover at 10..30, the
    // steps are -30, to -10..10, and 10, to 30..50.
    return choice % 2 ? cover.min[axis] - rect.max[axis] : cover.max[axis] - rect.min[axis];
  };
  // Against an edge, rounding must not count as lying over it.
  constexpr float kTouch = 0.01f;
  const auto isClear = [&](Vec2 step) {
    const Rect core{rect.min + step + kTouch, rect.max + step - kTouch};
    return std::ranges::none_of(covers, [&](const Rect& cover) { return core.Overlaps(cover); });
  };
  if (isClear(inside)) return inside;
  const std::size_t choices = 1 + 2 * covers.size();
  std::optional<Vec2> best;
  for (std::size_t i = 0; i < choices; ++i) {
    const float x = stepAlong(0, i);
    if (x < low.x || x > high.x) continue;
    for (std::size_t j = 0; j < choices; ++j) {
      const Vec2 step{x, stepAlong(1, j)};
      // Only a shorter step than the best is tested against the covers, so of two equal ones the
      // first stays.
      if (step.y < low.y || step.y > high.y || (best && Length(step) >= Length(*best))) continue;
      if (isClear(step)) best = step;
    }
  }
  return best.value_or(inside);
}

UiRect& UiRect::Create(Object& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<UiRect>();
}

UiRect& UiRect::Fill(Insets insets) {
  anchorMin = anchor::kBottomLeft;
  anchorMax = anchor::kTopRight;
  pivot = anchor::kCenter;
  size = -insets.Total();
  // Half the difference, as the pivot is central: insets of 30 left and 10 right make it 40
  // narrower and move it 10 to the right.
  offset = Vec2(insets.left - insets.right, insets.bottom - insets.top) * 0.5f;
  return *this;
}

UiRect& UiRect::Sized(Vec2 fixedSize) {
  // With both anchors on one point the span between them is zero, so `size` is the whole size.
  anchorMin = anchorMax = (anchorMin + anchorMax) * 0.5f;
  size = fixedSize;
  return *this;
}

UiRect& UiRect::Tall(float height) {
  anchorMin.y = anchorMax.y = (anchorMin.y + anchorMax.y) * 0.5f;
  anchorMin.x = 0;
  anchorMax.x = 1;
  size = {0, height};
  fitsWidth = fitsHeight = false;
  return *this;
}

UiRect& UiRect::Pin(Vec2 point, Vec2 distance) {
  for (int axis = 0; axis < 2; ++axis) {
    // Where the anchors differ the rectangle stretches, and only the offset is applied. After
    // Tall, that is the x axis.
    if (anchorMin[axis] == anchorMax[axis]) anchorMin[axis] = anchorMax[axis] = pivot[axis] = point[axis];
  }
  offset = distance;
  return *this;
}

UiRect& UiRect::CenterOn(Vec2 point, Vec2 distance) {
  // Pin sets the pivot on the axes it pins, so the centre has to be set after it.
  Pin(point, distance).pivot = anchor::kCenter;
  return *this;
}

UiRect& UiRect::FitWidth() {
  anchorMin.x = anchorMax.x = (anchorMin.x + anchorMax.x) * 0.5f;
  fitsWidth = true;
  return *this;
}

UiRect& UiRect::FitHeight() {
  anchorMin.y = anchorMax.y = (anchorMin.y + anchorMax.y) * 0.5f;
  fitsHeight = true;
  return *this;
}

UiRect& UiRect::Grow(float share) {
  grow = share;
  return *this;
}

UiRect& UiRect::IgnoreLayout() {
  ignoresLayout = true;
  return *this;
}

Vec2 UiRect::ResolvedSize() const { return FrameOf(object).size; }

Vec2 UiRect::ScreenPosition() const {
  const UiFrame frame = FrameOf(object);
  return frame.ToScreen(frame.size * pivot);
}

void UiRect::SetScreenPosition(Vec2 point) {
  const Vec2 step = point - ScreenPosition();
  const Object* parent = object.Parent();
  // The local position counts in the parent's units, so the step on the screen is converted by the
  // parent's frame, or by the canvas scale at the top.
  const Vec2 localStep = parent ? FrameOf(*parent).StepToLocal(step) : step / Canvas::Scale();
  object.SetLocalPosition(object.LocalPosition() + Vec3(localStep, 0));
}

Rect UiRect::ScreenRect() const { return FrameOf(object).Bounds(); }

Rect UiRect::ShownScreenRect() const {
  std::optional<Rect> span;
  VisitUiNodes(object, [&span](const UiNode& node) {
    const Rect place = node.frame.Bounds();
    // Nodes without a size are left out, or they would stretch the span to where nothing is seen.
    if (place.IsEmpty()) return;
    span = span ? Rect{glm::min(span->min, place.min), glm::max(span->max, place.max)} : place;
  });
  return span.value_or(Rect{});
}

Vec2 UiRect::ScreenToLocal(Vec2 point) const { return FrameOf(object).ToLocal(point); }

Vec2 UiRect::LocalToScreen(Vec2 point) const { return FrameOf(object).ToScreen(point); }

}  // namespace velmarin
