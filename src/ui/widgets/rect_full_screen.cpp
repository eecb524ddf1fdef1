/*
 * On each enable, divides the screen's size by the object's world scale times the canvas scale, so
 * that these scales cancel out, and centres the result.
 */
#include "ui/widgets/rect_full_screen.h"

#include "core/tag_manager.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace velmarin {

void RectFullScreen::OnEnable() {
  if (!rectTransform) rectTransform = object.Require<UiRect>();
  const Vec3 scale = object.WorldScale() * Canvas::Scale();
  const Vec2 screen = App::ScreenSize();
  // A screen 1080 wide under a combined scale of 2 needs a width of 540.
  const Vec2 size{Ratio(screen.x, scale.x), Ratio(screen.y, scale.y)};
  rectTransform->anchorMin = rectTransform->anchorMax = rectTransform->pivot = anchor::kCenter;
  rectTransform->size = size;
  if (Scene::FindWithTag(TagManager::CanvasRoot)) rectTransform->SetScreenPosition(screen / 2.0f);
  Log::Info("FullScreen: ({}, {})", size.x, size.y);
}

}  // namespace velmarin
