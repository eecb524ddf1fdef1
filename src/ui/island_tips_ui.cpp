#include "ui/island_tips_ui.h"

#include <algorithm>
#include <string>

#include "core/game_tools.h"
#include "core/pools/pool_object_control.h"
#include "engine/app/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "ui/ui_manager.h"

namespace velmarin {

void SlideTreeBar(Slider& bar, float value, bool isAnim, Tween& slide) {
  constexpr float kSeconds = 0.5f;
  slide.Kill();
  if (!isAnim || bar.Value() == value) return bar.SetValue(value);
  slide = Tween::Value(bar, bar.Value(), value, kSeconds, [&bar](float now) {
            bar.SetValue(now);
          }).With(Ease::OutQuad);
}

void IslandTipsUi::OnEnable() { slider->fill->color = sliderColor; }

void IslandTipsUi::Follow() {
  if (followTarget) targetPosition_ = followTarget->Position();
  const Vec2 offset = screenOffset * Vec2(App::ScreenSize()) / Canvas::kReferenceSize;
  UiRect& rect = object.Require<UiRect>();
  rect.SetScreenPosition(Vec2(GameTools::UiWorldToScreenPoint(targetPosition_)) + offset);
  FadeUnderHeading(rect);
}

// A marker that slides under the map's heading fades out as it goes, so that neither hides the other.
void IslandTipsUi::FadeUnderHeading(const UiRect& rect) {
  auto* fade = object.Get<FadeGroup>();
  const UiManager* ui = UiManager::Instance.Get();
  if (!fade || !ui || !ui->mapHeading) return;
  const Rect heading = ui->mapHeading->ScreenRect();
  const Rect marker = rect.ScreenRect();
  // The signs stand over the bar.
  constexpr float kSignsTop = 150;
  const bool hasSigns = location->IsShown() || warring->IsShown() || predictedImage->IsShown();
  const float height = hasSigns ? kSignsTop * Canvas::Scale() : marker.Size().y;
  const float depth = marker.min.y + height - heading.min.y;
  const bool isBeside = marker.max.x < heading.min.x || marker.min.x > heading.max.x;
  fade->alpha = isBeside ? 1 : std::clamp(1 - depth / height, 0.0f, 1.0f);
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
  SetLocation(false);
  SetWarring(false);
}

}  // namespace velmarin
