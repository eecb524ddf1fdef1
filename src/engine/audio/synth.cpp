/*
 * Renders each tone or noise into the scratch buffer voice_ block by block, then adds it to the
 * channels at its start time and pan; what runs past the track's end is cut. Reverberate works on
 * what the channels hold at that moment, so voices added later stay dry. Finish and FinishLoop
 * alter the channels in place before Level measures them and returns interleaved samples, so one
 * of them comes last, once per track.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace velmarin {
namespace {

// Pitch and level are worked out once for each block of frames, and the level is ramped across it.
constexpr int kBlock = 32;
constexpr float kBlockSeconds = static_cast<float>(kBlock) / kSampleRate;
// The natural logarithm of 60 dB.
constexpr float kDecayDepth = 6.908f;
constexpr float kHighestPartialHz = 12000;
constexpr int kSineBits = 14;

int Frames(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
int Blocks(float seconds) { return Frames(seconds) / kBlock + 1; }

const auto& SineTable() {
  static const auto table = [] {
    std::array<float, 1 << kSineBits> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::sin(2 * kPi * i / values.size());
    return values;
  }();
  return table;
}

// Falls exponentially after the hold: with 0.1 s attack, 0.2 s hold and 0.5 s decay it reaches
// 0.001 at 0.8 s. An attack of 0 skips the division, but `decay` must be above 0.
float Envelope(float time, float attack, float hold, float decay) {
  if (time < attack) return SmoothStep(0, 1, time / attack);
  return std::exp(-kDecayDepth * std::max(time - attack - hold, 0.0f) / decay);
}

// Moves by equal ratios, not equal steps in hertz. From 400 to 100 Hz, the ratio 4 is raised to
// exp(-2.5), about 0.08, once `glide` has passed, which leaves 112 Hz.
float Slide(float time, float hz, float toHz, float glide) {
  constexpr float kTimeConstantsInGlide = 2.5f;
  return toHz == 0 ? hz : toHz * std::pow(hz / toHz, std::exp(-kTimeConstantsInGlide * time / glide));
}

// Adds to `wet` the echoes of one wall, each duller than the last.
void AddComb(const std::vector<float>& dry, std::vector<float>& wet, int delay, float decay) {
  constexpr float kBrightness = 0.55f;
  // Keeps a dying echo out of the denormal range, where arithmetic is slow.
  constexpr float kFloor = 1e-12f;
  // An echo returns decay * kSampleRate / delay times within the decay, and these factors multiply
  // to 0.001. A delay of a tenth of the decay gives 0.5 per pass.
  const float feedback = std::exp(-kDecayDepth * static_cast<float>(delay) / (decay * kSampleRate));
  std::vector<float> line(delay);
  float dulled = 0;
  // `line` is a ring: the slot at `at` holds what was stored `delay` frames ago, and must be read
  // before it is overwritten.
  for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
    dulled += (line[at] - dulled) * kBrightness;
    line[at] = dry[i] + dulled * feedback + kFloor;
    wet[i] += dulled;
  }
}

// Smears separate echoes into a wash.
void Diffuse(std::vector<float>& signal, int delay) {
  constexpr float kFeedback = 0.6f;
  std::vector<float> line(delay);
  for (std::size_t i = 0, at = 0; i < signal.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
    const float stored = signal[i] + line[at] * kFeedback;
    signal[i] = line[at] - stored * kFeedback;
    line[at] = stored;
  }
}

}  // namespace

float NoteHz(std::string_view name) {
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  // The position in kScale is the semitone, with blanks in place of the sharps; the octave is one
  // final digit. "C5" gives 60, 3 above concert A's 57, so 523 Hz.
  const int semitone = (name.back() - '0') * 12 + static_cast<int>(kScale.find(name[0])) + (name[1] == '#');
  return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

Track::Track(float seconds, int channels) : channels_(channels, std::vector<float>(Frames(seconds))) {}

void Track::Add(const Tone& tone) {
  static constexpr Partial kSine[] = {{}};
  // A full turn of the wave is the whole 32-bit range, so the phase wraps by overflow and its top
  // bits index the table.
  constexpr double kPhaseStepPerHz = 4294967296.0 / kSampleRate;
  const auto& sine = SineTable();
  voice_.assign(static_cast<std::size_t>(Blocks(tone.attack + tone.hold + tone.decay)) * kBlock, 0);

  for (const Partial& partial : tone.timbre.empty() ? Timbre(kSine) : tone.timbre) {
    if (std::max(tone.hz, tone.toHz) * partial.ratio > kHighestPartialHz) continue;
    // Capped at 1 because voice_ is sized for the tone's own decay; a longer partial would write
    // past its end.
    const float decay = tone.decay * std::min(partial.decay, 1.0f);
    std::uint32_t phase = 0;
    float level = 0;
    float* out = voice_.data();
    // Counts from 1, since `time` is the block's end: the level ramps from where the last block
    // left it to the envelope there, without a jump.
    for (int block = 1, blocks = Blocks(tone.attack + tone.hold + decay); block <= blocks; ++block) {
      const float time = static_cast<float>(block) * kBlockSeconds;
      const float waver = tone.vibrato == 0 ? 0 : tone.vibrato * std::sin(2 * kPi * tone.vibratoHz * time);
      const float hz = Slide(time, tone.hz, tone.toHz, tone.glide) * partial.ratio * (1 + waver);
      const auto step = static_cast<std::uint32_t>(hz * kPhaseStepPerHz);
      const float ramp =
          (tone.gain * partial.gain * Envelope(time, tone.attack, tone.hold, decay) - level) / kBlock;
      for (int i = 0; i < kBlock; ++i, phase += step, level += ramp)
        *out++ += sine[phase >> (32 - kSineBits)] * level;
    }
  }
  MixInVoice(tone.at, tone.pan);
}

void Track::Add(const Noise& noise) {
  // Brings the band's power to that of a sine.
  constexpr float kPowerMatch = 1.2f * kSampleRate / 2;
  const int blocks = Blocks(noise.attack + noise.hold + noise.decay);
  voice_.assign(static_cast<std::size_t>(blocks) * kBlock, 0);

  // A state-variable band-pass, and a low-pass after it that takes off the hiss.
  float band = 0;
  float low = 0;
  float softened = 0;
  float level = 0;
  float* out = voice_.data();
  for (int block = 1; block <= blocks; ++block) {
    const float time = static_cast<float>(block) * kBlockSeconds;
    const float hz = Slide(time, noise.hz, noise.toHz, noise.glide);
    const float turn = 2 * std::sin(kPi * hz / kSampleRate);
    const float softness = std::min(2 * turn, 1.0f);
    // The filter passes power in proportion to hz * focus, so dividing by its root evens the
    // loudness: four times the focus halves the gain.
    const float gain = noise.gain * std::sqrt(kPowerMatch / (hz * noise.focus));
    const float ramp = (gain * Envelope(time, noise.attack, noise.hold, noise.decay) - level) / kBlock;
    for (int i = 0; i < kBlock; ++i, level += ramp) {
      low += turn * band;
      // Reads the `low` just updated above. Each frame draws from random_, which Vary shares, so
      // changing one noise alters the random values of what follows.
      band += turn * (random_.Range(-1.0f, 1.0f) - low - band / noise.focus);
      softened += (band - softened) * softness;
      *out++ = softened * level;
    }
  }
  MixInVoice(noise.at, noise.pan);
}

void Track::MixInVoice(float at, float pan) {
  const std::size_t start = std::max(Frames(at), 0);
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    // The squares of the two gains add up to 1, so power stays even across the pan: 0.5 gives 0.5
    // left and 0.87 right.
    const float gain = channels_.size() == 1 ? 1 : std::sqrt((c == 0 ? 1 - pan : 1 + pan) / 2);
    std::vector<float>& channel = channels_[c];
    const std::size_t end = std::min(start + voice_.size(), channel.size());
    for (std::size_t i = start; i < end; ++i) channel[i] += voice_[i - start] * gain;
  }
}

void Track::Reverberate(float wet, float decay) {
  // In frames, and without common factors, so that the echoes never line up.
  constexpr std::array kWalls{1187, 1321, 1489, 1613, 1787, 1949};
  constexpr std::array kDiffusers{557, 337, 211};
  constexpr int kStereoSpread = 46;
  int spread = 0;
  for (std::vector<float>& channel : channels_) {
    std::vector<float> room(channel.size());
    for (const int delay : kWalls) AddComb(channel, room, delay + spread, decay);
    for (const int delay : kDiffusers) Diffuse(room, delay + spread);
    for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += room[i] * wet / kWalls.size();
    spread += kStereoSpread;
  }
}

Samples Track::Finish(float decibels) {
  constexpr float kLongestFade = 0.25f;
  for (std::vector<float>& channel : channels_) {
    const std::size_t fade = std::min<std::size_t>(channel.size() / 5, Frames(kLongestFade));
    for (std::size_t i = 0; i < fade; ++i)
      channel[channel.size() - 1 - i] *= SmoothStep(0, 1, Ratio(i, fade));
  }
  return Level(decibels);
}

Samples Track::FinishLoop(float decibels, float overlap) {
  const std::size_t blend = Frames(overlap);
  for (std::vector<float>& channel : channels_) {
    // The frame at `length` becomes the first, so the last kept frame runs straight on into the
    // start. A 10 s track with 2 s of overlap gives 8 s. The blend completes only if the overlap
    // is at most half the track.
    const std::size_t length = channel.size() - blend;
    for (std::size_t i = 0; i < blend; ++i) {
      const float angle = Ratio(i, blend) * kPi / 2;
      channel[i] = channel[i] * std::sin(angle) + channel[length + i] * std::cos(angle);
    }
    channel.resize(length);
  }
  return Level(decibels);
}

Samples Track::Level(float decibels) {
  constexpr float kHighestPeak = 0.8f;
  constexpr std::size_t kWindow = kSampleRate / 10;
  float peak = 0;
  double loudest = 0;
  for (const std::vector<float>& channel : channels_) {
    double energy = 0;
    for (std::size_t i = 0; i < channel.size(); ++i) {
      energy += channel[i] * channel[i];
      if (i >= kWindow) energy -= channel[i - kWindow] * channel[i - kWindow];
      loudest = std::max(loudest, energy);
      peak = std::max(peak, std::abs(channel[i]));
    }
  }
  const auto loudness = static_cast<float>(std::sqrt(loudest / kWindow));
  // The smaller gain wins: at -18 dB, a loudness of 0.1 asks for 1.26, but a peak of 0.9 allows
  // only 0.89.
  const float gain = std::min(Ratio(std::pow(10.0f, decibels / 20), loudness), Ratio(kHighestPeak, peak));

  const std::size_t count = channels_.size();
  Samples samples{static_cast<int>(count), std::vector<float>(channels_[0].size() * count)};
  for (std::size_t c = 0; c < count; ++c) {
    for (std::size_t i = 0; i < channels_[c].size(); ++i)
      samples.values[i * count + c] = channels_[c][i] * gain;
  }
  return samples;
}

}  // namespace velmarin
