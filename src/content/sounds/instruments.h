// The timbres and gestures that the sounds share. Private to this folder.
//
// Everything with a pitch keeps to C major, so that effects and music agree.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/audio/synth.h"

namespace velmarin::sounds {

inline constexpr Partial kMarimba[] = {{1, 1, 1}, {4, 0.22f, 0.25f}, {9.2f, 0.04f, 0.08f}};
inline constexpr Partial kKalimba[] = {{1, 1, 1}, {2, 0.16f, 0.6f}, {3, 0.07f, 0.35f}, {5.9f, 0.06f, 0.08f}};
inline constexpr Partial kBell[] = {{1, 1, 1}, {2, 0.25f, 0.7f}, {3.01f, 0.1f, 0.4f}, {4.2f, 0.06f, 0.2f}};
inline constexpr Partial kHarp[] = {
    {1, 1, 1}, {2, 0.42f, 0.65f}, {3, 0.2f, 0.45f}, {4, 0.08f, 0.3f}, {5, 0.04f, 0.2f}};
inline constexpr Partial kFlute[] = {{1, 1, 1}, {2, 0.2f, 0.8f}, {3, 0.09f, 0.6f}, {4, 0.02f, 0.5f}};
inline constexpr Partial kHorn[] = {{1, 1, 1},       {2, 0.6f, 0.9f}, {3, 0.38f, 0.8f},
                                    {4, 0.2f, 0.7f}, {5, 0.1f, 0.6f}, {6, 0.04f, 0.5f}};
inline constexpr Partial kLog[] = {{1, 1, 1}, {2.3f, 0.55f, 0.6f}, {3.9f, 0.3f, 0.35f}, {6.1f, 0.1f, 0.2f}};
inline constexpr Partial kRock[] = {{1, 1, 1}, {1.47f, 0.7f, 0.8f}, {2.09f, 0.5f, 0.6f}, {2.9f, 0.25f, 0.4f}};
inline constexpr Partial kSteel[] = {
    {1, 1, 1}, {1.51f, 0.5f, 0.8f}, {2.76f, 0.45f, 0.6f}, {4.07f, 0.15f, 0.3f}};
// Low sounds need these overtones: a phone's speaker cannot play their fundamental.
inline constexpr Partial kDrum[] = {{1, 1, 1}, {2, 0.5f, 0.7f}, {3.1f, 0.3f, 0.5f}, {4.6f, 0.12f, 0.3f}};

// How loud an effect is, in decibels: the more often it is heard, the softer.
inline constexpr float kFaint = -30;
inline constexpr float kSoft = -23;
inline constexpr float kClear = -19;
inline constexpr float kLoud = -15;

// The clip that `compose` lays on a track. Each lambda has a type of its own, and so one clip.
template <class Compose>
SoundClip Effect(const char* name, float seconds, float decibels, Compose compose) {
  static const SoundClip clip(name, seconds, [=] {
    Track track(seconds);
    compose(track);
    return track.Finish(decibels);
  });
  return clip;
}

// The same without a seam. `compose` is told how long to hold its voices.
template <class Compose>
SoundClip Loop(const char* name, float seconds, float decibels, Compose compose) {
  constexpr float kOverlap = 0.25f;
  static const SoundClip clip(name, seconds, [=] {
    Track track(seconds + kOverlap);
    compose(track, seconds + kOverlap);
    return track.FinishLoop(decibels, kOverlap);
  });
  return clip;
}

// Plays `tone` on each of the notes, `step` apart.
void Run(Track& track, std::initializer_list<std::string_view> notes, float step, Tone tone);
// Strews copies of `grain` over `span` seconds, each at a pitch of its own and softer than the last.
void Scatter(Track& track, int count, float span, const Tone& grain);
void Scatter(Track& track, int count, float span, const Noise& grain);
// The weight of a blow.
void Thump(Track& track, float at, float hz, float decay, float gain = 1);
// A few high bells.
void Sparkle(Track& track, float at, float gain);

}  // namespace velmarin::sounds
