/*
 * Keeps a marker at its island's place on the screen, following it after each frame, and moves the
 * bar of trees. SlideTreeBar serves other panels too, so the caller keeps the running tween.
 */
#include "ui/island_tips_ui.h"

#include <string>

#include "core/game_tools.h"
#include "core/pools/pool_object_control.h"
#include "engine/app/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "ui/world_widget_room.h"

namespace velmarin {

void SlideTreeBar(Slider& bar, float value, bool isAnim, Tween& slide) {
  constexpr float kSeconds = 0.5f;
  // Stopped even for an immediate change, or the older slide would overwrite the new value on its
  // next step.
  slide.Kill();
  if (!isAnim || bar.Value() == value) return bar.SetValue(value);
  slide = Tween::Value(bar, bar.Value(), value, kSeconds, [&bar](float now) {
            bar.SetValue(now);
          }).With(Ease::OutQuad);
}

void IslandTipsUi::OnEnable() { slider->fill->color = sliderColor; }

void IslandTipsUi::Follow() {
  // Without a target the last known position stays in use.
  if (followTarget) targetPosition_ = followTarget->Position();
  // On a screen twice the reference size, the default offset of 120 becomes 240.
  const Vec2 offset = screenOffset * Vec2(App::ScreenSize()) / Canvas::kReferenceSize;
  // The signs stand over the bar.
  constexpr float kSignsTop = 150;
  const bool hasSigns = location->IsShown() || warring->IsShown() || predictedImage->IsShown();
  WorldWidgetRoom::Place(object.Require<UiRect>(),
                         Vec2(GameTools::UiWorldToScreenPoint(targetPosition_)) + offset, {},
                         hasSigns ? kSignsTop : 0);
}

void IslandTipsUi::SetSliderValue(float value, bool isAnim) { SlideTreeBar(*slider, value, isAnim, slide_); }

void IslandTipsUi::SetLevelText(int level) { levelText->text = std::to_string(level); }

void IslandTipsUi::SetPredictedImage(bool active) {
  predictedImage->SetShown(active);
  root->SetShown(!active);
}

void IslandTipsUi::DoDespwan() {
  if (auto* pooled = object.Get<PoolObjectControl>()) {
    pooled->Despawn();
  } else {
    object.Destroy();
  }
  // Cleared so that a pooled marker does not carry these signs to its next use.
  SetLocation(false);
  SetWarring(false);
}

}  // namespace velmarin
