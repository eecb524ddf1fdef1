/*
 * Puts a widget on a screen point, then shifts it clear of the HUD and of the other rectangles it
 * is given. Covers gathers the shown HUD rectangles into a cache, and Place copies them, adds the
 * others and has MoveClear find the shift. Without a UI manager or a room, the widget just stays
 * on its point.
 */
#include "ui/world_widget_room.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/app/platform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

// In reference pixels: the widgets keep this far off the buttons and the edge.
constexpr float kMargin = 12;

Rect Grown(Rect rect, float by) { return {rect.min - by, rect.max + by}; }

}  // namespace

std::span<const Rect> WorldWidgetRoom::Covers() {
  if (gatheredFrame_ == Time::FrameCount() && gatheredScreen_ == App::ScreenSize()) return coverRects_;
  gatheredFrame_ = Time::FrameCount();
  gatheredScreen_ = App::ScreenSize();
  coverRects_.clear();
  for (const Ref<Object>& part : covers_) {
    if (!part || !part->IsActive()) continue;
    const Rect span = part->Require<UiRect>().ShownScreenRect();
    if (!span.IsEmpty()) coverRects_.push_back(Grown(span, kMargin * Canvas::Scale()));
  }
  return coverRects_;
}

void WorldWidgetRoom::Place(UiRect& widget, Vec2 point, std::span<const Rect> others, float height) {
  // The rectangle below is measured here, and the step is counted from here.
  widget.SetScreenPosition(point);
  const UiManager* ui = UiManager::Instance.Get();
  WorldWidgetRoom* room = ui ? ui->worldWidgetRoom.Get() : nullptr;
  if (!room) return;
  Rect extent = widget.ScreenRect();
  extent.max.y = std::max(extent.max.y, extent.min.y + height * Canvas::Scale());
  const Platform::Area safe = Platform::SafeArea();
  const std::span<const Rect> hud = room->Covers();
  // A copy, so that the others of one widget stay out of the cache that the next widget uses.
  room->placing_.assign(hud.begin(), hud.end());
  room->placing_.insert(room->placing_.end(), others.begin(), others.end());
  const float margin = kMargin * Canvas::Scale();
  const Vec2 step = MoveClear(extent, Grown({safe.min, safe.max}, -margin), room->placing_);
  widget.SetScreenPosition(point + step);
  // A widget 100 by 40 pixels moved by 75 gives 0.75, and so an alpha of 0.5. The 1 keeps an empty
  // rectangle from dividing by zero.
  const float away = Length(step) / std::max({extent.Size().x, extent.Size().y, 1.0f});
  widget.object.GetOrAdd<FadeGroup>().alpha = std::clamp(2 - 2 * away, 0.0f, 1.0f);
}

}  // namespace velmarin
