#include "ui/item_health_ui.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_tools.h"
#include "core/pools/pool_object_control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "ui/world_widget_room.h"

namespace velmarin {
namespace {

// A hit within this time of the last one moves the bar at once, and fast.
constexpr float kQuickSuccession = 0.2f;
constexpr float kQuickSpeed = 10;
// The bar of a thing that has fallen empties without figures, and shrinks away over the last of its stay, so
// that the bars of a blaze clear together.
constexpr float kShrinkSeconds = 0.4f;

}  // namespace

void ItemHealthUi::OnEnable() {
  RefreshLife();
  speed_ = 1 / animTime;
  activeTime_ = Time::Game();
  slider->fill->color = sliderColor;
  object.SetLocalScale(1);
}

void ItemHealthUi::SetSliderValue(float value, int curHealth, int maxHealth) {
  sliderValue_ = value;
  if (value == 0 && followTarget) {
    targetPosition_ = followTarget->Position() + offset * followTarget->LocalScale().y;
    followTarget = nullptr;
  }
  RefreshLife();
  if (isAnimEnd_) activeTime_ = Time::Game();
  const bool isQuick = Time::Game() - activeTime_ < kQuickSuccession;
  delayTime_ = isQuick ? 0 : kQuickSuccession;
  speed_ = isQuick ? kQuickSpeed : 1 / animTime;
  lastSetSliderTime_ = Time::Game();
  healthText->text = value == 0 ? std::string()
                                : fmt::format("{0}/{1}", GameTools::GetShortNumber(curHealth),
                                              GameTools::GetShortNumber(maxHealth));
}

void ItemHealthUi::RefreshLife() {
  object.Show();
  tempTime_ = sliderValue_ == 0 ? lifeTime / 2 : lifeTime;
}

void ItemHealthUi::OnFrame() {
  if (const double moving = Time::Game() - activeTime_ - delayTime_; moving >= 0) {
    slider->SetValue(Lerp(slider->Value(), sliderValue_, sliderCurve.Evaluate(moving * speed_)));
    isAnimEnd_ |= slider->Value() == sliderValue_;
  }
  tempTime_ -= Time::Delta();
  if (sliderValue_ == 0) object.SetLocalScale(std::clamp(tempTime_ / kShrinkSeconds, 0.0f, 1.0f));
  if (tempTime_ > 0) return;
  if (sliderValue_ <= 0) {
    Despawn();
  } else {
    object.Hide();
  }
}

// A bar gives way to those of things hit after its own, so that of two trees side by side the one being hit
// shows its figures where they belong, and the other's bar stacks beside them.
void ItemHealthUi::OnAfterFrame() {
  if (followTarget) targetPosition_ = followTarget->Position() + offset + kUp * followTarget->LocalScale().y;
  newer_.clear();
  const Object& bars = *object.Parent();
  for (int i = 0; i < bars.ChildCount(); ++i) {
    const Object& sibling = bars.Child(i);
    const auto* bar = sibling.Get<ItemHealthUi>();
    if (bar && bar != this && sibling.IsActive() && bar->lastSetSliderTime_ > lastSetSliderTime_) {
      newer_.push_back(sibling.Require<UiRect>().ScreenRect());
    }
  }
  WorldWidgetRoom::Place(object.Require<UiRect>(), Vec2(GameTools::UiWorldToScreenPoint(targetPosition_)),
                         newer_);
}

void ItemHealthUi::Despawn() {
  auto* pooled = object.Get<PoolObjectControl>();
  if (!pooled) return;
  pooled->DoDespawn([this] {
    followTarget = nullptr;
    sliderValue_ = 1;
    slider->SetValue(1);
  });
}

}  // namespace velmarin
