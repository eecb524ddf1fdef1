/*
 * Runs tweens, which feed an eased progress to a callback. Every factory ends in Progress, which
 * adds a RunningTween to a shared list and returns a handle whose settings write straight into it.
 * StepAll steps the list and then erases what was killed. It reads the frame's delta, so it
 * belongs after Time::BeginFrame.
 */
#include "engine/time/tween.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace velmarin {

// isPlaying and isKilled give its state: playing, finished but kept for a restart, or killed,
// which is final.
struct RunningTween : Trackable {
  Identity owner;
  std::function<void(float)> apply;
  Action onComplete;
  Action onKill;
  float duration = 0;
  float delay = 0;
  double elapsed = 0;
  Ease ease = Ease::Linear;
  Clock clock = Clock::Game;
  bool isReusable = false;
  bool isPlaying = true;
  bool isKilled = false;

  // The flag is set before onKill runs, so a Kill from inside the callback does nothing. The
  // object itself stays in the list until StepAll erases it.
  void Kill() {
    if (!std::exchange(isKilled, true) && onKill) onKill();
  }

  void Step() {
    constexpr double kTolerance = 1e-5;
    if (!owner.Exists()) Kill();
    if (isKilled || !isPlaying || Time::DeltaOf(clock) == 0) return;
    elapsed += Time::DeltaOf(clock);
    if (elapsed < delay) return;
    // With a delay of 1 and a duration of 0.5, it is done from 1.49999 on. A duration of 0 is done
    // as soon as the delay is over, so the division below never meets it.
    const bool isDone = elapsed + kTolerance >= delay + duration;
    // Cleared before the callbacks, so that a Restart from onComplete sets it again and the last
    // check spares the tween.
    isPlaying = !isDone;
    apply(isDone ? 1 : Eased(ease, (elapsed - delay) / duration));
    if (!isDone || isKilled) return;
    if (onComplete) onComplete();
    if (!isReusable && !isPlaying) Kill();
  }
};

namespace {

auto& tweens = PerRun<std::vector<std::unique_ptr<RunningTween>>>();

// Not clamped, unlike Lerp, so that an ease may overshoot.
template <class T>
T Mix(T from, T to, float t) {
  // The target is returned as it is, since the sum could miss it by a rounding error.
  return t == 1 ? to : from + (to - from) * t;
}

}  // namespace

Tween Tween::Progress(const Trackable& owner, float duration, std::function<void(float)> apply) {
  RunningTween& tween = *tweens.emplace_back(std::make_unique<RunningTween>());
  tween.owner = owner.Id();
  tween.duration = duration;
  tween.apply = std::move(apply);
  return Tween(tween);
}

Tween Tween::Value(const Trackable& owner, float from, float to, float duration,
                   std::function<void(float)> apply) {
  return Progress(owner, duration, [=, apply = std::move(apply)](float t) { apply(Mix(from, to, t)); });
}

// The object is also the owner, and Step checks the owner before it calls this, so the captured
// reference is not used after the object is gone.
Tween Tween::Move(Object& object, Vec3 worldPosition, float duration) {
  return Progress(object, duration, [&object, from = object.Position(), worldPosition](float t) {
    object.SetPosition(Mix(from, worldPosition, t));
  });
}

Tween Tween::MoveLocal(Object& object, Vec3 localPosition, float duration) {
  return Progress(object, duration, [&object, from = object.LocalPosition(), localPosition](float t) {
    object.SetLocalPosition(Mix(from, localPosition, t));
  });
}

Tween Tween::Scale(Object& object, Vec3 scale, float duration) {
  return Progress(object, duration, [&object, from = object.LocalScale(), scale](float t) {
    object.SetLocalScale(Mix(from, scale, t));
  });
}

Tween Tween::PunchScale(Object& object, Vec3 punch, float duration) {
  // Pairs of progress and swell: full punch at 0.25, 0.08 of it at 0.8, and 0 at the end, which
  // restores the scale found at the start.
  static const Curve kSwell{{0, 0}, {0.25f, 1}, {0.8f, 0.08f}, {1, 0}};
  return Progress(object, duration, [&object, rest = object.LocalScale(), punch](float t) {
    object.SetLocalScale(rest + punch * kSwell.Evaluate(t));
  });
}

Tween Tween::With(Ease ease) const {
  if (tween_) tween_->ease = ease;
  return *this;
}

Tween Tween::InRealTime() const {
  if (tween_) tween_->clock = Clock::Real;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (tween_) tween_->delay = seconds;
  return *this;
}

Tween Tween::Reusable() const {
  if (tween_) tween_->isReusable = true;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (tween_) tween_->onComplete = std::move(action);
  return *this;
}

Tween Tween::OnKill(Action action) const {
  if (tween_) tween_->onKill = std::move(action);
  return *this;
}

Tween::operator bool() const { return tween_ && !tween_->isKilled; }

bool Tween::IsPlaying() const { return *this && tween_->isPlaying; }

void Tween::Restart() const {
  if (!*this) return;
  // The delay is part of the elapsed time, so a restarted tween waits it out again.
  tween_->elapsed = 0;
  tween_->isPlaying = true;
}

void Tween::Kill() const {
  if (tween_) tween_->Kill();
}

void Tween::StepAll() {
  // Callbacks may add tweens and so move the vector's storage: hence the index, and the count
  // taken beforehand, which leaves new tweens for the next call.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Step();
  std::erase_if(tweens, [](const auto& tween) { return tween->isKilled; });
}

}  // namespace velmarin
