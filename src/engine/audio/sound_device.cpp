/*
 * Plays clips through OpenAL, either to the speakers or into memory. Prepare turns a clip into a
 * buffer, at once on another thread or later on demand; Start puts that buffer on a new voice, and
 * Adjust changes how it sounds. A voice is an OpenAL source name, and 0 means none. Buffers are
 * kept per clip until the device is destroyed, and FreeFinished sweeps up the voices that were
 * left to play out.
 */
#include "engine/audio/sound_device.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace velmarin {
namespace {

// A clip up to this long is made within a few milliseconds, so its first play waits for it.
constexpr float kLongestQuickClip = 4;
constexpr int kOutputChannels = 2;
constexpr std::chrono::seconds kNoWait{0};

// The limiter is what keeps a crowd of sounds from clipping.
constexpr std::array<ALCint, 3> kSpeakerAttributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// Render depends on this format: two float channels at kSampleRate. The final 0 ends the list.
constexpr std::array<ALCint, 9> kLoopbackAttributes{ALC_OUTPUT_LIMITER_SOFT,
                                                    ALC_TRUE,
                                                    ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_STEREO_SOFT,
                                                    ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT,
                                                    ALC_FREQUENCY,
                                                    kSampleRate,
                                                    0};

// Safe on any thread.
ALuint MakeBuffer(const SoundClip& clip) {
  const Samples samples = clip.MakeSamples();
  std::vector<ALshort> pcm(samples.values.size());
  std::ranges::transform(samples.values, pcm.begin(), [](float value) {
    // The clamp saturates loud values instead of letting them overflow: 1.5 becomes 32767, and 0.5
    // becomes 16383.
    return static_cast<ALshort>(std::clamp(value, -1.0f, 1.0f) * std::numeric_limits<ALshort>::max());
  });
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), kSampleRate);
  return buffer;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(Audio::Output output) {
  const bool isLoopback = output == Audio::Output::Loopback;
  ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context =
      alcCreateContext(device, isLoopback ? kLoopbackAttributes.data() : kSpeakerAttributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  // The gain already contains the fading with distance, so OpenAL must not add its own.
  alDistanceModel(AL_NONE);
  return std::unique_ptr<SoundDevice>(new SoundDevice(output, device, context));
}

SoundDevice::~SoundDevice() {
  // Voices go before buffers, because OpenAL refuses to delete a buffer that a source still uses.
  for (const Voice voice : finishing_) Cut(voice);
  for (const auto& [clip, buffer] : buffers_) {
    // A future still deferred has no buffer, and get would make the samples just to delete them.
    // For one still running, get waits until its buffer exists.
    if (buffer.wait_for(kNoWait) != std::future_status::deferred) alDeleteBuffers(1, &buffer.get());
  }
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void SoundDevice::Prepare(const SoundClip& clip) {
  if (buffers_.contains(clip)) return;
  // The loopback output has no hurry, and what it hears must not depend on the speed of a thread.
  const bool inBackground = !isLoopback_ && clip.Length() > kLongestQuickClip;
  // A deferred clip costs nothing until BufferOf first asks for it, and is then made on the asking
  // thread.
  buffers_[clip] = std::async(inBackground ? std::launch::async : std::launch::deferred, MakeBuffer, clip);
}

unsigned SoundDevice::BufferOf(const SoundClip& clip) {
  Prepare(clip);
  const auto& buffer = buffers_.at(clip);
  // Only an unfinished background clip times out and gives 0. A deferred one reports deferred
  // instead, so get makes it here and the caller waits.
  return buffer.wait_for(kNoWait) == std::future_status::timeout ? 0 : buffer.get();
}

// Gives 0 if the buffer is not ready or OpenAL has no source to spare. Offset and mix are set
// before playing, so that the first sound heard is already in the right place and at the right
// volume.
SoundDevice::Voice SoundDevice::Start(const SoundClip& clip, float fromSeconds, const Mix& mix) {
  const unsigned buffer = BufferOf(clip);
  Voice voice = 0;
  if (buffer != 0) alGenSources(1, &voice);
  if (voice == 0) return 0;
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
  Adjust(voice, mix);
  alSourcePlay(voice);
  return voice;
}

void SoundDevice::Adjust(Voice voice, const Mix& mix) {
  alSourcef(voice, AL_GAIN, std::max(mix.gain, 0.0f));
  alSourcef(voice, AL_PITCH, std::max(mix.pitch, 0.0f));
  alSourcei(voice, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
  // Puts the voice ahead of or beside the listener, who looks along negative z: pan 0 gives (0, 0,
  // -1), pan 1 gives (1, 0, 0) and pan 0.5 gives (0.5, 0, -0.5). With no distance model, the
  // differing lengths do not change the volume.
  alSource3f(voice, AL_POSITION, mix.pan, 0, std::abs(mix.pan) - 1);
}

void SoundDevice::Cut(Voice voice) { alDeleteSources(1, &voice); }

void SoundDevice::FreeFinished() {
  std::erase_if(finishing_, [this](Voice voice) {
    // If the query fails, this value stands and the voice is dropped.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) Cut(voice);
    return state != AL_PLAYING;
  });
}

void SoundDevice::SetMasterVolume(float volume) { alListenerf(AL_GAIN, volume); }

void SoundDevice::SetSuspended(bool suspended) {
  // The loopback output has no clock of its own to pause: it moves on only when Render is called.
  if (isLoopback_) return;
  if (suspended) {
    alcDevicePauseSOFT(device_);
  } else {
    alcDeviceResumeSOFT(device_);
  }
}

Samples SoundDevice::Render(double seconds) {
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * kSampleRate));
  // Half a second gives 22050 frames, so 44100 values. They start at zero, so an output to the
  // speakers returns silence of the length asked for.
  Samples heard{kOutputChannels, std::vector<float>(static_cast<std::size_t>(frames) * kOutputChannels)};
  if (isLoopback_) alcRenderSamplesSOFT(device_, heard.values.data(), frames);
  return heard;
}

}  // namespace velmarin
