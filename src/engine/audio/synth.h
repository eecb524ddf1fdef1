// A small synthesiser: a sound is tones and bands of noise laid on a track.
//
//   Track track(0.4f);
//   track.Add(Tone{.hz = 300, .toHz = 120, .decay = 0.2f});
//   track.Add(Noise{.hz = 1500, .gain = 0.3f, .decay = 0.05f});
//   return track.Finish(-18);
//
// Times are seconds. Each voice swells for `attack`, stays for `hold` and dies away, by 60 dB, over `decay`.
// The same recipe always gives the same samples.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/math/random.h"

namespace velmarin {

// The frequency of a note such as "C5" or "F#3".
float NoteHz(std::string_view name);

// One sine wave of a tone, relative to the tone's own frequency, gain and decay.
struct Partial {
  float ratio = 1;
  float gain = 1;
  float decay = 1;
};
using Timbre = std::span<const Partial>;

struct Tone {
  float at = 0;
  // A pure sine when empty.
  Timbre timbre;
  float hz = 440;
  // When set, the pitch slides there, most of the way within `glide`.
  float toHz = 0;
  float glide = 0.1f;
  float gain = 1;
  float attack = 0.004f;
  float hold = 0;
  float decay = 0.3f;
  // How far the pitch wavers, as a share of it.
  float vibrato = 0;
  float vibratoHz = 5;
  // From -1 at the left to 1 at the right, on a stereo track.
  float pan = 0;
};

// A band of noise, about as loud as a tone of the same gain whatever its width.
struct Noise {
  float at = 0;
  float hz = 1000;
  float toHz = 0;
  float glide = 0.1f;
  // Higher is narrower: 1 is a hiss, 10 a whistle.
  float focus = 1;
  float gain = 1;
  float attack = 0.003f;
  float hold = 0;
  float decay = 0.2f;
  float pan = 0;
};

class Track {
 public:
  explicit Track(float seconds, int channels = 1);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // For scattering grains and loosening a player's timing.
  float Vary(float min, float max) { return random_.Range(min, max); }

  // Sets all that was added so far in a room that rings for `decay`.
  void Reverberate(float wet, float decay);

  // Fades the end, and scales the loudest tenth of a second to `decibels` below full scale, or lower if the
  // peaks would come near clipping.
  Samples Finish(float decibels);
  // The same for a loop: the last `overlap` seconds are blended into the start, and dropped.
  Samples FinishLoop(float decibels, float overlap);

 private:
  void MixInVoice(float at, float pan);
  Samples Level(float decibels);

  std::vector<std::vector<float>> channels_;
  std::vector<float> voice_;
  RandomStream random_;
};

}  // namespace velmarin
