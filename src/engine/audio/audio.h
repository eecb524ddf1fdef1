// Where the game's sound goes, and how loud.
#pragma once

#include "engine/audio/sound_clip.h"

namespace velmarin {

// A run is silent until it opens an output, and nothing that the game can observe depends on whether it does.
class Audio {
 public:
  enum class Output {
    Speakers,
    // Mixes into memory, for Listen.
    Loopback,
  };

  // Called once after the App has launched. Without a sound device the run stays silent.
  static void Open(Output output);

  // Scales every sound, from 0 to 1.
  static float MasterVolume();
  static void SetMasterVolume(float volume);

  // Starts making a long clip in the background. One that is played before it is ready joins in late.
  static void Prepare(const SoundClip& clip);

  // The next stretch of the loopback output, in stereo.
  static Samples Listen(double seconds);

  // For the App. In the background every sound holds its place.
  static void Step();
  static void SetInBackground(bool inBackground);
};

}  // namespace velmarin
