/*
 * Keeps the clock of one clip and makes a device voice follow it. Play takes a seat in the roster
 * that Audio::Step walks, Advance runs down the delay or moves the position, and Sound starts or
 * adjusts the voice. Nothing is read back from the device to set the clock.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/sound_device.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

// A placed sound is at full volume up to this far from the camera, and fades with distance beyond it.
constexpr float kFullVolumeDistance = 20;

SoundDevice::Mix MixOf(const AudioSource& source) {
  SoundDevice::Mix mix{.gain = source.volume, .pitch = source.pitch, .loop = source.loop};
  if (source.spatialBlend <= 0) return mix;
  if (const auto camera = Camera::Main()) {
    const Vec3 offset = camera->object.DirectionToLocal(source.object.Position() - camera->object.Position());
    // At distance 40 the full blend gives 20 / 40 = 0.5 of the volume, and a blend of 0.5 gives
    // 0.75.
    mix.gain *=
        Lerp(1, kFullVolumeDistance / std::max(Length(offset), kFullVolumeDistance), source.spatialBlend);
    mix.pan = Lerp(0, Normalize(offset).x, source.spatialBlend);
  }
  return mix;
}

}  // namespace

AudioSource::~AudioSource() { Silence(); }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float realSeconds) {
  // Only a paused source with the same clip skips Stop and so keeps its position.
  if (state_ != State::Paused || clip != playing_) Stop();
  if (!clip || !IsRunning()) return;
  playing_ = clip;
  state_ = State::Playing;
  delay_ = realSeconds;
  audioState.playing.Join(*this, seat_);
  Audio::Prepare(playing_);
  Sound();
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  seat_.Leave();
  Silence();
}

void AudioSource::Stop() {
  // Gives up the seat and the voice if playing; a paused source has already done so.
  Pause();
  state_ = State::Stopped;
  position_ = 0;
}

void AudioSource::Advance(double seconds) {
  if (delay_ > 0) {
    delay_ -= seconds;
  } else {
    position_ += seconds * std::max(pitch, 0.0f);
  }
  const double length = playing_.Length();
  if (position_ >= length) {
    if (!loop || length <= 0) {
      // The voice may lag a little behind this clock, so it is left to play out. Zeroing voice_
      // keeps Stop from cutting it.
      if (voice_ != 0 && !loop) audioState.device->LetFinish(std::exchange(voice_, 0));
      Stop();
      return;
    }
    // Keeps the overshoot: position 4.5 in a clip of length 2 becomes 0.5.
    position_ = std::fmod(position_, length);
  }
  Sound();
}

void AudioSource::Sound() {
  if (!audioState.device || delay_ > 0) return;
  // While the clip is still being made, Start gives 0 and the next step tries again from the
  // position reached by then.
  if (voice_ == 0) {
    voice_ = audioState.device->Start(playing_, Position(), MixOf(*this));
  } else {
    audioState.device->Adjust(voice_, MixOf(*this));
  }
}

void AudioSource::Silence() {
  if (voice_ != 0) audioState.device->Cut(std::exchange(voice_, 0));
}

}  // namespace velmarin
