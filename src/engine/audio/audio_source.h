// Plays one clip at a time.
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/base/roster.h"
#include "engine/scene/component.h"

namespace velmarin {

// A source keeps its own time, in real seconds, so it behaves the same with or without a sound device. It
// stops when it is hidden or disabled, and does not play while it is. The fields may be changed at any time;
// a new clip is taken up by the next Play.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  SoundClip clip;
  float volume = 1;
  float pitch = 1;
  // At 0 the sound is the same everywhere; at 1 it comes from the object, as heard from the main camera.
  float spatialBlend = 0;
  bool loop = false;

  // Goes on from where it was paused, and otherwise starts over.
  void Play();
  void PlayDelayed(float realSeconds);
  void Pause();
  void Stop();

  // Also true while it waits out a delay.
  bool IsPlaying() const { return state_ == State::Playing; }
  // Seconds into the clip: 0 when it has finished.
  float Position() const { return static_cast<float>(position_); }

 private:
  friend class Audio;
  enum class State { Stopped, Playing, Paused };

  void OnDisable() override { Stop(); }
  void Advance(double seconds);
  void Sound();
  void Silence();

  Roster<AudioSource>::Seat seat_;
  SoundClip playing_;
  State state_ = State::Stopped;
  double delay_ = 0;
  double position_ = 0;
  // The device's voice; 0 while it has none.
  unsigned voice_ = 0;
};

}  // namespace velmarin
