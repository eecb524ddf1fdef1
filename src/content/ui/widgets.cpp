#include "content/ui/widgets.h"

#include "content/ui/kit.h"
#include "core/play_sound.h"
#include "core/pools/pool_object_control.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/ui/fade_group.h"
#include "ui/item_health_ui.h"
#include "ui/little_float_text.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

// Pops up, rises by `height`, fades and raises "End".
void AddRise(AnimationGraph& states, std::string_view part, float seconds, float height) {
  states.Add("Show", seconds)
      .Scale(part, {{0, Vec3(0.4f)}, {0.16f, kOne, Ease::OutBack}})
      .Move(part, {{0, kZero}, {1, {0, height, 0}, Ease::Linear}})
      .Value("Alpha", {{0.7f, 1}, {1, 0}})
      .Raise(1, "End");
}

void Animate(Object& root, const AnimationGraph& graph, Clock clock, Action onEnd) {
  FadeGroup& fade = root.Add<FadeGroup>();
  root.Add<Animator>(graph, clock)
      .Drive("Alpha", [&fade](float alpha) { fade.alpha = alpha; })
      .On("End", std::move(onEnd));
}

void BuildTips(Object& root) {
  Object& popup = kit::Modal(root, {});
  UiRect& description = RectOf(kit::Text(popup, "Des"));
  // Room for two lines, so that a tip of one sits between the title and the button without a gulf.
  description.size.y = 140;
  description.maxSize.y = 1200;
  kit::TextButton(popup, "CloseBtn", "好的");
}

void BuildItemHealth(Object& root) {
  // The figures sit in the bar, so that the bars of trees that burn side by side stay apart.
  root.Add<UiRect>().Sized({220, kBodyType});
  root.Add<PoolObjectControl>();
  Slider& bar = kit::HudBar(root, "Bar", kWhite, kBodyType);
  bar.SetValue(1);
  Label& text = kit::BarText(bar);
  ItemHealthUi& health = root.Add<ItemHealthUi>();
  health.slider = bar;
  health.healthText = text;
  health.sliderColor = palette::kUiGreen;
  health.sliderCurve = {{0, 0}, {0.4f, 0.7f}, {1, 1}};
}

void BuildLittleFloatText(Object& root) {
  constexpr float kRise = 280;
  constexpr float kHalfHeight = kBodyType / 2 + kTightGap + 4;
  // Fast enough to make room for the next message.
  static const AnimationGraph rise([](AnimationGraph& states) { AddRise(states, "Pill", 2.2f, kRise); });
  root.Add<UiRect>().Sized({});
  root.Add<PoolObjectControl>();
  // Nearly solid, for it often floats across an open panel.
  Shape edged = kPill;
  edged.border = 4;
  edged.borderColor = Lerp(palette::kHudInk, kWhite, 0.35f);
  Object& pill = kit::Row(root, "Pill").Add<Image>(palette::kHudInk.WithAlpha(0.92f), edged).object;
  RectOf(pill).FitWidth();
  pill.Require<LayoutGroup>().padding = Insets::Sides(kGap + kTightGap, kTightGap);
  RectOf(kit::Text(pill, "Text", {}, Outlined(kBodyType))).maxSize.x = 920;
  LittleFloatText& message = root.Add<LittleFloatText>();
  message.roomBelow = kHalfHeight + kGap;
  message.roomAbove = kHalfHeight + kRise + kTightGap;
  Animate(root, rise, Clock::Real, [&message] { message.Despawn(); });
}

void BuildFloatResourceImage(Object& root) {
  static const AnimationGraph rise([](AnimationGraph& states) { AddRise(states, "WoodImage", 1.3f, 150); });
  root.Add<UiRect>().Sized({});
  // Its clip is the kind's, which the game plays as it shows the icon.
  PlaySound::OnCall(root, {});
  PoolObjectControl& pooled = root.Add<PoolObjectControl>();
  Object& row = RectOf(kit::Row(root, "WoodImage", 0)).FitWidth().object;
  kit::Icon(row, "ResourceImage", {}, 96);
  kit::Text(row, "Count", {}, Outlined(kLargeType, palette::kText));
  Animate(root, rise, Clock::Game, [&pooled] { pooled.Despawn(); });
}

void BuildResourceMovingImage(Object& root) {
  root.Add<UiRect>().Sized(Vec2(112));
  root.Add<PoolObjectControl>();
  UiRect::Create(UiRect::Create(root, "Resource").object, "ResourceImage").object.Add<Image>();
}

}  // namespace

void RegisterWidgets() {
  Assets::RegisterTemplate("TipsUi", BuildTips);
  Assets::RegisterTemplate("ItemHealthUi", BuildItemHealth);
  Assets::RegisterTemplate("LittleFloatText", BuildLittleFloatText);
  Assets::RegisterTemplate("FloatResourceImage", BuildFloatResourceImage);
  Assets::RegisterTemplate("ResourceMovingImage", BuildResourceMovingImage);
}

}  // namespace velmarin
