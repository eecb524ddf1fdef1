/*
 * Moves the hook by one step a frame according to hookStatue, then places it and redraws its line.
 * StartFishing begins the descent and FinishFishing the return, which ends with onEnd and a hidden
 * object.
 */
#include "actors/props/fish_pole.h"

#include "engine/time/time.h"

namespace velmarin {

void FishPole::OnEnable() {
  onEnable.Raise();
  StartFishing();
}

void FishPole::OnStart() {
  hookPositionY = origHookPositionY = hook->LocalPosition().y;
  hookRotation_ = hook->Rotation();
  hookStatue = HookStatue::Orig;
}

void FishPole::OnFrame() {
  const float step = moveSpeed * Time::Delta();
  if (hookStatue == HookStatue::Set) {
    const float lowest = origHookPositionY - maxDistance;
    // The clamp lands exactly on the limit, so the equality test below is reliable: from a rest of
    // 0 with a maxDistance of 5 it stops at -5.
    hookPositionY = std::max(hookPositionY - step, lowest);
    if (hookPositionY == lowest) hookStatue = HookStatue::Stay;
  } else if (hookStatue == HookStatue::Back) {
    hookPositionY = std::min(hookPositionY + step, origHookPositionY);
    if (hookPositionY == origHookPositionY) {
      hookStatue = HookStatue::Orig;
      onEnd.Raise();
      object.Hide();
    }
  }
  PlaceHook();
}

void FishPole::OnDisable() {
  // A pole that is disabled halfway starts its next descent from the top.
  hookPositionY = origHookPositionY;
  PlaceHook();
  hookStatue = HookStatue::Orig;
  onDisable.Raise();
}

void FishPole::PlaceHook() {
  if (!hookRotation_ || !hook || !line) return;
  const Vec3 tip = line->object.Position();
  hook->SetPosition(tip + kUp * hookPositionY).SetRotation(*hookRotation_);
  line->points = {tip, hook->Position()};
}

}  // namespace velmarin
