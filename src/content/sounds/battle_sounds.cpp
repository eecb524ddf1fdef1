/*
 * Composes the sounds of fighting from tones and bursts of noise laid on a track. Each function
 * gives Effect a name, a length, a loudness and a lambda that adds the voices. The first call
 * creates a static clip, and later calls return that same clip. In Sword and Spear a swish of
 * noise leads and the contact follows, set apart by the `at` offsets.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/sounds.h"

namespace velmarin::sounds {

SoundClip Bow() {
  return Effect("Bow", 0.35f, kSoft, [](Track& track) {
    track.Add(
        Tone{.timbre = kHorn, .hz = 290, .toHz = 220, .glide = 0.04f, .attack = 0.002f, .decay = 0.24f});
    // The arrow's hiss starts 0.02 s after the string and sinks from 3200 to 1500 Hz as it flies
    // off.
    track.Add(Noise{.at = 0.02f,
                    .hz = 3200,
                    .toHz = 1500,
                    .glide = 0.2f,
                    .focus = 3,
                    .gain = 0.3f,
                    .attack = 0.04f,
                    .decay = 0.26f});
  });
}

// The point strikes and the shaft quivers.
SoundClip ArrowHit() {
  return Effect("ArrowHit", 0.3f, kSoft, [](Track& track) {
    track.Add(Tone{.timbre = kLog, .hz = 640, .toHz = 480, .glide = 0.02f, .attack = 0.002f, .decay = 0.07f});
    track.Add(Noise{.hz = 1900, .gain = 0.5f, .attack = 0.002f, .decay = 0.035f});
    track.Add(
        Tone{.timbre = kHarp, .hz = 260, .gain = 0.3f, .decay = 0.32f, .vibrato = 0.14f, .vibratoHz = 38});
  });
}

SoundClip Sword() {
  return Effect("Sword", 0.5f, kSoft, [](Track& track) {
    track.Add(Noise{.hz = 900, .toHz = 3200, .focus = 2, .gain = 0.6f, .attack = 0.06f, .decay = 0.12f});
    // The blades meet at 0.08 s, while the swish still sounds. The two pitches, 1250 and 1690 Hz,
    // form no simple ratio, so they clang rather than chime.
    track.Add(Tone{.at = 0.08f, .timbre = kSteel, .hz = 1250, .attack = 0.002f, .decay = 0.38f});
    track.Add(
        Tone{.at = 0.08f, .timbre = kSteel, .hz = 1690, .gain = 0.5f, .attack = 0.002f, .decay = 0.28f});
  });
}

SoundClip Spear() {
  return Effect("Spear", 0.32f, kSoft, [](Track& track) {
    track.Add(Noise{
        .hz = 600, .toHz = 1900, .glide = 0.08f, .focus = 3, .gain = 0.6f, .attack = 0.06f, .decay = 0.1f});
    // The thump and the steel tone share the offset 0.09 s; move them together or the hit falls
    // apart.
    Thump(track, 0.09f, 190, 0.14f);
    track.Add(Tone{.at = 0.09f, .timbre = kSteel, .hz = 830, .gain = 0.3f, .attack = 0.002f, .decay = 0.14f});
  });
}

SoundClip Throw() {
  return Effect("Throw", 0.4f, kFaint, [](Track& track) {
    track.Add(Noise{.hz = 380, .toHz = 1500, .glide = 0.25f, .focus = 4, .attack = 0.12f, .decay = 0.3f});
  });
}

SoundClip Cannon() {
  return Effect("Cannon", 0.9f, kClear, [](Track& track) {
    Thump(track, 0, 82, 0.5f);
    track.Add(Noise{.hz = 900, .toHz = 240, .glide = 0.08f, .focus = 2, .decay = 0.35f});
    track.Add(Noise{.hz = 2000, .gain = 0.3f, .attack = 0.002f, .decay = 0.06f});
    track.Reverberate(0.5f, 0.8f);
  });
}

// More rubber toy than injury.
SoundClip Squash() {
  return Effect("Squash", 0.35f, kClear, [](Track& track) {
    track.Add(Tone{.timbre = kHorn,
                   .hz = 760,
                   .toHz = 170,
                   .glide = 0.16f,
                   .attack = 0.008f,
                   .hold = 0.03f,
                   .decay = 0.28f,
                   .vibrato = 0.08f,
                   .vibratoHz = 30});
    track.Add(Noise{.hz = 1100, .toHz = 350, .focus = 3, .gain = 0.5f, .attack = 0.006f, .decay = 0.14f});
  });
}

}  // namespace velmarin::sounds
