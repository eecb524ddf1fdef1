/*
 * Makes the bubble on first use, moves it to its object's point on the screen after each frame,
 * and hides it when disabled.
 */
#include "ui/world_bubble.h"

#include "control/game_control.h"
#include "core/game_tools.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "ui/world_widget_room.h"

namespace velmarin {

Object& WorldBubble::Bubble() {
  if (!bubble_) bubble_ = prefab.InstantiateHidden(Game().uiObjectPoolRoot);
  return *bubble_;
}

void WorldBubble::OnAfterFrame() {
  const Vec3 point = object.Position() + offset;
  WorldWidgetRoom::Place(Bubble().Require<UiRect>(), Vec2(GameTools::UiWorldToScreenPoint(point)));
  bubble_->SetShown(Camera::Main() && Camera::Main()->WorldToScreen(point).z > 0);
}

void WorldBubble::OnDisable() { GameTools::SetObjActive(bubble_, false); }

void WorldBubble::OnDestroy() {
  // The copy is kept under the pool root, so it does not go with this object by itself.
  if (bubble_) bubble_->Destroy();
}

}  // namespace velmarin
