/*
 * Plays a clip through the SoundManager and keeps the source it gets back, so that the sound can
 * be stopped later. Showing the object schedules a play for the next frame, unless the emitter was
 * made with OnCall. A loop holds on to one source, paused while hidden and resumed when shown,
 * whereas a one-shot asks for a source at each play.
 */
#include "core/play_sound.h"

#include "core/sound_manager.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"

namespace velmarin {

PlaySound& PlaySound::OnCall(Object& owner, SoundClip sound, float pitchSpread) {
  auto& emitter = owner.Add<PlaySound>(std::move(sound), pitchSpread);
  emitter.isPlayOnAwake = false;
  // On an active object it has been enabled already.
  emitter.awakening_.Stop();
  return emitter;
}

PlaySound& PlaySound::OnCallInWorld(Object& owner, SoundClip sound, float pitchSpread) {
  PlaySound& emitter = OnCall(owner, std::move(sound), pitchSpread);
  emitter.spatialBlend = 1;
  return emitter;
}

void PlaySound::Play(Vec3 position) {
  // With no clips to pick from, the clip becomes empty and the next line returns.
  if (isRandom) clip = randomClips.empty() ? SoundClip() : Random().Pick(randomClips);
  if (!clip || !SoundManager::Instance) return;
  SoundManager& manager = *SoundManager::Instance;
  if (!isLoop) {
    audioSource = manager.SetAndPlaySound(clip, position, pitchOffset, spatialBlend, volumeOffset);
  } else if (!audioSource) {
    audioSource = manager.SetAndPlayLoopSound(clip, position, pitchOffset, spatialBlend, volumeOffset);
  }
}

void PlaySound::StopSound() {
  // A one-shot's source goes back to the pool, and may be playing another sound by now.
  if (audioSource && (isLoop || audioSource->clip == clip)) audioSource->Stop();
}

void PlaySound::OnEnable() {
  // The exchange runs only with isPlayOnAwake off, and marks the first showing so that later ones
  // stay silent.
  if (isPlayOnAwake || (isPlayAwakeOnce && !std::exchange(hasPlay, true)))
    awakening_ = Start(PlayNextFrame());
  if (isLoop && audioSource && !audioSource->IsPlaying()) audioSource->Play();
}

void PlaySound::OnDisable() {
  if (isLoop && audioSource) audioSource->Pause();
}

void PlaySound::OnDestroy() {
  // A loop's source goes with its emitter; a one-shot's is left to the pool.
  if (isLoop && audioSource) audioSource->object.Destroy();
}

Routine PlaySound::PlayNextFrame() {
  // Fields set right after the component is added still count, as Play reads them a frame later.
  co_await NextFrame();
  Play(object.Position());
}

}  // namespace velmarin
