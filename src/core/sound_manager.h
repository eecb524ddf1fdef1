// All of the game's sound goes through here: one-shot effects, loops, the click and the music.
#pragma once

#include <string>

#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace velmarin {

class SoundManager : public Component {
 public:
  static inline Ref<SoundManager> Instance;

  SoundManager() = default;
  SoundManager(SoundClip music, SoundClip click) : bgm(std::move(music)), buttonSound(std::move(click)) {}

  SoundClip bgm;
  SoundClip buttonSound;
  Ref<AudioSource> bgmAudio;
  Ref<AudioSource> buttonAudio;
  // The player's settings.
  float bgmVolume = 1;
  float effectVolume = 1;
  // The scene's mix.
  float bgmVolumeMultiply = 1;
  float effectVolumeMultiply = 1;
  float spatialBlendMultiply = 1;
  bool isPlayOnAwake = true;
  // Seconds of silence before the music starts again.
  float bgmInterval = 5;
  // With more pooled sources in use than this, a one-shot gets a source that is thrown away.
  int maxAudioPoolCount = 20;

  // Both give nothing for an empty clip. The sound is put at `position`, and the more spatialBlend it has,
  // the more it is heard from there by the main camera: to its side on the screen, and fainter far away. At
  // 0, the default, it is the same in both ears wherever it is put.
  AudioSource* SetAndPlaySound(const SoundClip& clip, Vec3 position = kZero, float pitchOffset = 0,
                               float spatialBlend = 0, float volumeOffset = 0);
  // The caller stops, pauses and destroys this source.
  AudioSource* SetAndPlayLoopSound(const SoundClip& clip, Vec3 position = kZero, float pitchOffset = 0,
                                   float spatialBlend = 0, float volumeOffset = 0);
  void PlayButtonSound();

  void ChangeBgmVolume(float volume);
  void ChangeEffectVolume(float volume);

  void PlayMainBgm();
  void ChangeBGM(const SoundClip& clip);

 private:
  void OnCreate() override;
  void OnStart() override;

  AudioSource& GetSource(const std::string& name, const SoundClip& clip, Vec3 position);
  void PlayEffect(AudioSource& source, float pitchOffset, float spatialBlend, float volumeOffset) const;
  float EffectGain() const { return effectVolumeMultiply * effectVolume; }
  Routine WatchBgm();

  Template soundTemplate_;
  Job bgmWatcher_;
};

}  // namespace velmarin
