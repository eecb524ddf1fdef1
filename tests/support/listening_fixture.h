// A running engine whose sound a test can hear.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/synth.h"
#include "support/engine_fixture.h"

namespace velmarin {

// One channel of sound.
struct Recording {
  std::vector<float> values;

  float Peak() const {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
  }
  bool IsSilent() const { return Peak() < 0.001f; }
  // Of a pure tone.
  double Hz() const {
    int waves = 0;
    for (std::size_t i = 1; i < values.size(); ++i) waves += values[i - 1] < 0 && values[i] >= 0;
    return static_cast<double>(waves) * kSampleRate / static_cast<double>(values.size());
  }
};

class ListeningFixture : public EngineFixture {
 protected:
  ListeningFixture() { Audio::Open(Audio::Output::Loopback); }

  static SoundClip Beep(float seconds, float hz = 440) {
    return {"Beep", seconds, [=] {
              Track track(seconds);
              track.Add(Tone{.hz = hz, .hold = seconds});
              return track.Finish(-12);
            }};
  }

  struct Stereo {
    Recording left;
    Recording right;
  };

  // Runs the game for that long, and gives what both speakers played.
  Stereo HearBoth(double seconds) {
    Stereo heard;
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
      const Samples stereo = Audio::Listen(kFrame);
      for (std::size_t i = 0; i + 1 < stereo.values.size(); i += 2) {
        heard.left.values.push_back(stereo.values[i]);
        heard.right.values.push_back(stereo.values[i + 1]);
      }
      Frames(1);
    }
    return heard;
  }
  // The same for one speaker: 0 is the left.
  Recording Hear(double seconds, std::size_t speaker = 0) {
    Stereo heard = HearBoth(seconds);
    return speaker == 0 ? std::move(heard.left) : std::move(heard.right);
  }
  // The same after a moment in which a change can settle.
  Recording HearSoon(double seconds, std::size_t speaker = 0) {
    Hear(0.05);
    return Hear(seconds, speaker);
  }
};

}  // namespace velmarin
