/*
 * Fades the station's panel in and out, and hands out its bundle when the wait is over. Enabling
 * it stocks an empty station, fills the panel and starts a loop that updates the time every
 * second. The timer is rebuilt from the saved collection time at each look, so the wait does not
 * depend on the panel being open.
 */
#include "buildings/chronosphere_panel.h"

#include "control/game_control.h"
#include "core/play_sound.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"

namespace velmarin {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

WallTimer ChronospherePanel::StationTimer() {
  return WallTimer::Of(GameDataManager::chronosphereData.lastChronosphereTime,
                       FromSeconds(ChronosphereData::GetRefreshHours() * 3600),
                       GameDataManager::SaveChronosphereData);
}

void ChronospherePanel::OnEnable() {
  if (data.items.empty()) RefreshResourcesItem();
  ShowPanel();
  Start(RefreshTime());
}

void ChronospherePanel::ShowPanel() {
  // Being enabled comes back here.
  if (!object.IsShown()) return object.Show();
  RefreshPanel();
  FadeTo(1);
}

void ChronospherePanel::HidePanel() {
  FadeTo(0).OnComplete([this] { object.Hide(); });
}

Tween ChronospherePanel::FadeTo(float alpha) {
  // The running fade is dropped first, so that two fades do not pull the alpha in opposite
  // directions. The new one sets out from the alpha reached so far.
  fade_.Kill();
  const auto apply = [this](float value) { canvasGroup->alpha = value; };
  return fade_ = Tween::Value(*this, canvasGroup->alpha, alpha, kFadeSeconds, apply).InRealTime();
}

void ChronospherePanel::RefreshPanel() {
  SetTime();
  SetResources();
}

Routine ChronospherePanel::RefreshTime() {
  for (;;) {
    co_await RealSeconds(1);
    SetTime();
  }
}

void ChronospherePanel::SetTime() {
  const WallTimer timer = StationTimer();
  isReady = timer.IsOver();
  timeSlider->SetValue(timer.Progress());
  timeText->text = timer.RemainingText();
  getResourcesButton->interactable = isReady;
}

void ChronospherePanel::SetResources() { resourceRoot->ShowItems(data.items); }

void ChronospherePanel::GetResourcesItem() {
  if (!isReady) return;
  Game().Collect(data.items, *resourceRoot);
  // The stamp must be set before the station is restocked, because that call saves the record and
  // judges readiness by the new stamp.
  data.lastChronosphereTime = Time::Now();
  // The next bundle is chosen now rather than when the wait ends, so the panel can show it
  // meanwhile.
  RefreshResourcesItem();
  getItemSound->Play(kZero);
}

void ChronospherePanel::Test() {
  isReady = true;
  GetResourcesItem();
}

void ChronospherePanel::RefreshItem() { data.items = Game().offlineRes.group; }

void ChronospherePanel::RefreshResourcesItem() {
  RefreshItem();
  GameDataManager::SaveChronosphereData();
  RefreshPanel();
}

}  // namespace velmarin
