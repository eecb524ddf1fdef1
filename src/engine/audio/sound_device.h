// The OpenAL device and the clips that it holds. Private to this folder.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/per_run.h"
#include "engine/base/roster.h"
#include "engine/math/math.h"

namespace velmarin {

class SoundDevice {
 public:
  // One sound that is being heard; 0 is none.
  using Voice = unsigned;

  struct Mix {
    float gain = 1;
    float pitch = 1;
    // From -1 at the left to 1 at the right.
    float pan = 0;
    bool loop = false;
  };

  // Nothing, when the output cannot be opened.
  static std::unique_ptr<SoundDevice> Open(Audio::Output output);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  void Prepare(const SoundClip& clip);
  // Gives no voice while a long clip is still being made, or when all voices are taken.
  Voice Start(const SoundClip& clip, float fromSeconds, const Mix& mix);
  void Adjust(Voice voice, const Mix& mix);
  void Cut(Voice voice);
  // Frees the voice once it has played to its end, which the device reaches a little after the game does.
  void LetFinish(Voice voice) { finishing_.push_back(voice); }
  void FreeFinished();

  void SetMasterVolume(float volume);
  void SetSuspended(bool suspended);
  Samples Render(double seconds);

 private:
  SoundDevice(Audio::Output output, ALCdevice* device, ALCcontext* context)
      : isLoopback_(output == Audio::Output::Loopback), device_(device), context_(context) {}

  // 0 while it is being made in the background.
  unsigned BufferOf(const SoundClip& clip);

  bool isLoopback_;
  ALCdevice* device_;
  ALCcontext* context_;
  std::map<SoundClip, std::shared_future<unsigned>> buffers_;
  std::vector<Voice> finishing_;
};

struct AudioState {
  std::unique_ptr<SoundDevice> device;
  Roster<AudioSource> playing;
  float masterVolume = 1;
  bool isInBackground = false;
  // Whether the time since the last frame was spent in the background, where sounds hold their place.
  bool wasInBackground = false;
};

inline AudioState& audioState = PerRun<AudioState>();

}  // namespace velmarin
