/*
 * Plays one-shot effects on pooled sources, loops on sources of their own, and music on one source
 * that a routine restarts after a silence. OnCreate has to run before any playing, since it
 * registers the pool and takes the click and music sources from it; OnStart then applies the
 * player's settings and may start the music. Effects and the click share one gain, while the music
 * has its own.
 */
#include "core/sound_manager.h"

#include "core/game_setting.h"
#include "core/pools/object_pool_manager.h"
#include "engine/math/random.h"

namespace velmarin {
namespace {

constexpr const char* kPoolName = "Sound";
constexpr int kSourcesMadeInAdvance = 5;
// How long a one-shot keeps its source after its clip's length.
constexpr float kReleaseMargin = 0.1f;
constexpr float kBgmLeadIn = 1;
constexpr float kBgmWatchInterval = 0.1f;

AudioSource& SourceOn(Object& object, const std::string& name, const SoundClip& clip, Vec3 position) {
  object.name = name;
  object.SetPosition(position);
  auto& source = object.Require<AudioSource>();
  source.clip = clip;
  return source;
}

}  // namespace

void SoundManager::OnCreate() {
  soundTemplate_ = Template(kPoolName, [](Object& sound) { sound.Add<AudioSource>(); });
  // The pool must be registered before the GetSource calls below look it up by name.
  ObjectPoolManager::AddPoolObject(kPoolName, soundTemplate_, object, kSourcesMadeInAdvance);
  Instance = this;
  buttonAudio = GetSource("ButtonAudio", buttonSound, kZero);
  bgmAudio = GetSource("Bgm", {}, kZero);
}

void SoundManager::OnStart() {
  ChangeBgmVolume(GameSettingManager::gameSetting.isBGMOn ? 1 : 0);
  ChangeEffectVolume(GameSettingManager::gameSetting.isSoundOn ? 1 : 0);
  if (isPlayOnAwake) PlayMainBgm();
}

AudioSource* SoundManager::SetAndPlaySound(const SoundClip& clip, Vec3 position, float pitchOffset,
                                           float spatialBlend, float volumeOffset) {
  if (!clip) return nullptr;
  AudioSource& source = GetSource(clip.Name(), clip, position);
  PlayEffect(source, pitchOffset, spatialBlend, volumeOffset);
  const float life = clip.Length() + kReleaseMargin;
  // Tells apart the two kinds of source that GetSource hands out: a pooled one goes back to its
  // pool, one made past the limit is destroyed.
  if (auto* pooled = source.object.Get<PoolObjectControl>()) {
    pooled->DoDespawnDelay(life);
  } else {
    source.object.DestroyAfter(life);
  }
  return &source;
}

AudioSource* SoundManager::SetAndPlayLoopSound(const SoundClip& clip, Vec3 position, float pitchOffset,
                                               float spatialBlend, float volumeOffset) {
  if (!clip) return nullptr;
  // A loop has no end to time a return by, so it gets a source outside the pool, which the caller
  // may destroy.
  AudioSource& source = SourceOn(soundTemplate_.Instantiate(object), clip.Name(), clip, position);
  source.loop = true;
  PlayEffect(source, pitchOffset, spatialBlend, volumeOffset);
  return &source;
}

void SoundManager::PlayButtonSound() {
  buttonAudio->volume = EffectGain();
  buttonAudio->Play();
}

void SoundManager::ChangeBgmVolume(float volume) {
  bgmVolume = volume;
  bgmAudio->volume = bgmVolumeMultiply * bgmVolume;
}

void SoundManager::ChangeEffectVolume(float volume) {
  effectVolume = volume;
  // The resting sources too: a paused loop comes back at the volume that it holds.
  for (AudioSource* source : object.GetAllInChildren<AudioSource>()) {
    if (source != bgmAudio.Get()) source->volume = EffectGain();
  }
}

void SoundManager::PlayMainBgm() {
  if (bgm) ChangeBGM(bgm);
}

void SoundManager::ChangeBGM(const SoundClip& clip) {
  // Comes before the check for an empty clip, so an empty clip leaves the current music to run out
  // without being restarted.
  bgmWatcher_.Stop();
  if (!clip) return;
  bgmAudio->Stop();
  bgmAudio->clip = clip;
  // The source must not loop by itself: WatchBgm restarts the clip after the silence.
  bgmAudio->loop = false;
  bgmAudio->pitch = 1;
  bgmAudio->PlayDelayed(kBgmLeadIn);
  bgmWatcher_ = Start(WatchBgm());
}

AudioSource& SoundManager::GetSource(const std::string& name, const SoundClip& clip, Vec3 position) {
  ObjectPool& pool = *ObjectPoolManager::objectPool[kPoolName];
  // With a limit of 20, a count of 20 still spawns from the pool and 21 makes a separate source.
  return SourceOn(pool.Count() > maxAudioPoolCount ? soundTemplate_.Instantiate(object) : pool.Spawn(), name,
                  clip, position);
}

void SoundManager::PlayEffect(AudioSource& source, float pitchOffset, float spatialBlend,
                              float volumeOffset) const {
  // The offset is relative to the gain: at a gain of 0.8, an offset of -0.25 gives 0.6.
  source.volume = (volumeOffset + 1) * EffectGain();
  // An offset of 0.1 gives a random pitch between 0.9 and 1.1, so repeated effects do not sound
  // identical.
  source.pitch = pitchOffset == 0 ? 1 : 1 + Random().Range(-pitchOffset, pitchOffset);
  source.spatialBlend = spatialBlendMultiply * spatialBlend;
  source.Play();
}

Routine SoundManager::WatchBgm() {
  while (true) {
    co_await RealSeconds(kBgmWatchInterval);
    // Both tests are needed: a source paused partway is not playing either, but its position is
    // not 0.
    if (bgmAudio->Position() == 0 && !bgmAudio->IsPlaying()) bgmAudio->PlayDelayed(bgmInterval);
  }
}

}  // namespace velmarin
