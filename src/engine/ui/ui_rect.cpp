#include "engine/ui/ui_rect.h"

#include "engine/ui/layout.h"

namespace velmarin {

UiRect& UiRect::Create(Object& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<UiRect>();
}

UiRect& UiRect::Fill(Insets insets) {
  anchorMin = anchor::kBottomLeft;
  anchorMax = anchor::kTopRight;
  pivot = anchor::kCenter;
  size = -insets.Total();
  offset = Vec2(insets.left - insets.right, insets.bottom - insets.top) * 0.5f;
  return *this;
}

UiRect& UiRect::Sized(Vec2 fixedSize) {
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
    if (anchorMin[axis] == anchorMax[axis]) anchorMin[axis] = anchorMax[axis] = pivot[axis] = point[axis];
  }
  offset = distance;
  return *this;
}

UiRect& UiRect::CenterOn(Vec2 point, Vec2 distance) {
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
  const Vec2 localStep = parent ? FrameOf(*parent).StepToLocal(step) : step / Canvas::Scale();
  object.SetLocalPosition(object.LocalPosition() + Vec3(localStep, 0));
}

Rect UiRect::ScreenRect() const { return FrameOf(object).Bounds(); }

Vec2 UiRect::ScreenToLocal(Vec2 point) const { return FrameOf(object).ToLocal(point); }

Vec2 UiRect::LocalToScreen(Vec2 point) const { return FrameOf(object).ToScreen(point); }

}  // namespace velmarin
