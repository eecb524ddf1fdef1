/*
 * Answers each click with a bounce and a sound, both hooked up in OnStart.
 */
#include "ui/animated_button.h"

#include "core/play_sound.h"
#include "core/sound_manager.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

constexpr Vec3 kPunch{0.2f, 0.2f, 0.2f};
constexpr float kPunchSeconds = 0.35f;

}  // namespace

void AnimatedButton::OnStart() {
  onClick.Listen([this] { DoAnim(); });
  onClick.Listen([this] { PlayClick(); });
}

void AnimatedButton::DoAnim() {
  // Built on the first tap and kept; later taps only restart it.
  if (!tweener_) tweener_ = Tween::PunchScale(object, kPunch, kPunchSeconds).InRealTime().Reusable();
  tweener_.Restart();
}

void AnimatedButton::PlayClick() {
  // With neither an override nor a SoundManager, the button stays silent.
  if (overrideButtonSound) {
    overrideButtonSound->Play(object.Position());
  } else if (SoundManager::Instance) {
    SoundManager::Instance->PlayButtonSound();
  }
}

}  // namespace velmarin
