// Gives an object a sound: one clip, or a random one of several, varied a little in pitch.
#pragma once

#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace velmarin {

// As added, it plays a frame after each time its object is shown: right for a blast or a puff. A sound that
// code plays is added with OnCall. In a scene without a SoundManager it stays silent.
class PlaySound : public Component {
 public:
  PlaySound() = default;
  explicit PlaySound(SoundClip sound, float pitchSpread = 0)
      : clip(std::move(sound)), pitchOffset(pitchSpread) {}

  // Adds an emitter that sounds only when Play is called.
  static PlaySound& OnCall(Object& owner, SoundClip sound, float pitchSpread = 0);
  // The same, for a sound that fades with its distance from the listener.
  static PlaySound& OnCallInWorld(Object& owner, SoundClip sound, float pitchSpread = 0);

  bool isPlayOnAwake = true;
  // With isPlayOnAwake off: plays when first shown, and not again.
  bool isPlayAwakeOnce = false;
  SoundClip clip;
  bool isRandom = false;
  std::vector<SoundClip> randomClips;
  bool isLoop = false;
  // Each play's pitch lies within this of 1.
  float pitchOffset = 0;
  float spatialBlend = 0;
  // The volume is 1 plus this.
  float volumeOffset = 0;
  bool hasPlay = false;
  // The source of the last play.
  Ref<AudioSource> audioSource;

  void Play(Vec3 position);
  void StopSound();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Routine PlayNextFrame();

  Job awakening_;
};

}  // namespace velmarin
