/*
 * Opens the sound device and passes volume, suspension and rendering on to it, doing without where
 * there is none. Step moves the playing sources on by real time with or without a device. All of
 * this shares audioState with the sources.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/sound_device.h"
#include "engine/base/log.h"
#include "engine/time/time.h"

namespace velmarin {

void Audio::Open(Output output) {
  audioState.device = SoundDevice::Open(output);
  if (!audioState.device) Log::Warning("No sound device: the game plays silently");
  // Hands the new device a volume that may have been set before it was opened.
  SetMasterVolume(audioState.masterVolume);
}

float Audio::MasterVolume() { return audioState.masterVolume; }

void Audio::SetMasterVolume(float volume) {
  audioState.masterVolume = Clamp01(volume);
  if (audioState.device) audioState.device->SetMasterVolume(audioState.masterVolume);
}

void Audio::Prepare(const SoundClip& clip) {
  if (audioState.device) audioState.device->Prepare(clip);
}

Samples Audio::Listen(double seconds) {
  return audioState.device ? audioState.device->Render(seconds) : Samples{};
}

void Audio::SetInBackground(bool inBackground) {
  audioState.isInBackground = inBackground;
  audioState.wasInBackground |= inBackground;
  if (audioState.device) audioState.device->SetSuspended(inBackground);
}

void Audio::Step() {
  // The flag is sticky: going to the background and back between two steps still skips the next
  // one, so time spent away does not push the sounds ahead. The exchange then clears it, and the
  // step after that advances again.
  if (std::exchange(audioState.wasInBackground, audioState.isInBackground)) return;
  audioState.playing.ForEach([](AudioSource& source) { source.Advance(Time::RealDelta()); });
  if (audioState.device) audioState.device->FreeFinished();
}

}  // namespace velmarin
