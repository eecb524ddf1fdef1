/*
 * Builds the sounds for gathered goods, each as a recipe that Effect gets with the clip's name,
 * length and loudness. The recipe lays notes and noises on a Track, and decay helps to tell the
 * materials apart: 0.09 for rock, 0.24 for wood, 0.5 for steel.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/sounds.h"

namespace velmarin::sounds {

SoundClip Wood() {
  return Effect("Wood", 0.35f, kClear, [](Track& track) {
    Run(track, {"G4", "C5"}, 0.065f, {.timbre = kLog, .attack = 0.002f, .decay = 0.24f});
  });
}

SoundClip Stone() {
  return Effect("Stone", 0.3f, kSoft, [](Track& track) {
    Run(track, {"D5", "A5"}, 0.075f, {.timbre = kRock, .attack = 0.002f, .decay = 0.09f});
    Scatter(track, 4, 0.14f, Noise{.hz = 1900, .focus = 2, .gain = 0.4f, .decay = 0.05f});
  });
}

SoundClip Metal() {
  return Effect("Metal", 0.6f, kSoft, [](Track& track) {
    Run(track, {"A5", "D6"}, 0.07f, {.timbre = kSteel, .attack = 0.002f, .decay = 0.5f});
  });
}

SoundClip Crystal() {
  return Effect("Crystal", 1.1f, kSoft, [](Track& track) {
    // The four notes start 0.05 apart but decay over 0.8, so they ring together as a chord.
    Run(track, {"E6", "B6", "G6", "E7"}, 0.05f, {.timbre = kBell, .decay = 0.8f});
    track.Reverberate(0.5f, 0.9f);
  });
}

SoundClip Crop() {
  return Effect("Crop", 0.4f, kSoft, [](Track& track) {
    track.Add(Noise{.hz = 2000, .toHz = 3800, .gain = 0.35f, .attack = 0.025f, .decay = 0.16f});
    Run(track, {"E5", "A5"}, 0.06f, {.at = 0.04f, .timbre = kHarp, .decay = 0.28f});
  });
}

SoundClip Shell() {
  return Effect("Shell", 0.7f, kSoft, [](Track& track) {
    // The slide takes 0.07 to reach D6, just before the run enters on the same note at 0.08. Move
    // one and the other must follow.
    track.Add(Tone{.hz = 420, .toHz = NoteHz("D6"), .glide = 0.07f, .decay = 0.2f});
    Run(track, {"D6", "G6"}, 0.08f, {.at = 0.08f, .timbre = kKalimba, .gain = 0.6f, .decay = 0.45f});
    track.Reverberate(0.4f, 0.6f);
  });
}

SoundClip Pop() {
  return Effect("Pop", 0.18f, kClear, [](Track& track) {
    track.Add(Tone{.timbre = kFlute, .hz = 260, .toHz = 880, .glide = 0.06f, .decay = 0.17f});
  });
}

}  // namespace velmarin::sounds
