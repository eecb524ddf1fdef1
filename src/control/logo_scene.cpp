/*
 * Holds the logo until the shortest time, the scene load and the flags are all done, then passes
 * the load to HandOver. The load waits at kHeldProgress until HandOver allows activation, so each
 * kind of logo decides when the scene changes.
 */
#include "control/logo_scene.h"

#include <algorithm>
#include <functional>

#include "engine/base/log.h"
#include "engine/time/tween.h"

namespace velmarin {
namespace {

constexpr double kShortestShowSeconds = 2;
constexpr float kFadeSeconds = 1;

}  // namespace

void LogoSceneBase::SetWaitFlagTrue(int index) {
  if (index < 0 || index >= std::ssize(waitFlags)) {
    Log::Error("waitflag index error");
    return;
  }
  waitFlags[index] = true;
}

bool LogoSceneBase::CheckWaitFlags() const {
  // With no flags declared this is true, and only time and load count.
  return std::all_of(waitFlags.begin(), waitFlags.end(), std::identity());
}

Routine LogoSceneBase::LoadMainScene() {
  const double earliest = Time::Of(clock_) + kShortestShowSeconds;
  co_await NextFrame();
  const SceneLoad load(nextSceneName);
  co_await Until([&] {
    return Time::Of(clock_) >= earliest && load.Progress() >= SceneLoad::kHeldProgress && CheckWaitFlags();
  });
  HandOver(load);
}

void LogoScene::HandOver(const SceneLoad& load) {
  // `load` is copied into the callback, since LoadMainScene ends, and its own copy with it, before
  // the fade does.
  Tween::Value(*canvasGroup, canvasGroup->alpha, 0, kFadeSeconds,
               [this](float alpha) { canvasGroup->alpha = alpha; })
      .With(Ease::OutQuad)
      .OnComplete([load] { load.AllowActivation(); });
}

}  // namespace velmarin
