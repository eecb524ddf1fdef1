/*
 * Builds the sounds of labour, from a single blow to a stretch of sawing. The recipes layer struck
 * tones, thumps and noises for the body of the sound, and several give loose grains or a chime a
 * later start so that they follow it.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/sounds.h"

namespace velmarin::sounds {

SoundClip Pickaxe() {
  return Effect("Pickaxe", 0.4f, kSoft, [](Track& track) {
    track.Add(Tone{.timbre = kSteel, .hz = 1480, .attack = 0.002f, .decay = 0.22f});
    track.Add(Tone{.timbre = kRock, .hz = 410, .attack = 0.002f, .decay = 0.08f});
    // The chips start 0.03 after the blow, which leaves its sharp attack clear.
    Scatter(track, 4, 0.2f, Noise{.at = 0.03f, .hz = 2100, .focus = 2, .gain = 0.2f, .decay = 0.05f});
  });
}

SoundClip Dig() {
  return Effect("Dig", 0.4f, kFaint, [](Track& track) {
    Thump(track, 0, 105, 0.12f, 0.7f);
    track.Add(Noise{.hz = 1500, .toHz = 600, .gain = 0.7f, .attack = 0.015f, .decay = 0.22f});
    Scatter(track, 5, 0.18f, Noise{.at = 0.12f, .hz = 1200, .gain = 0.3f, .decay = 0.06f});
  });
}

// Two strokes, each a push and a pull.
SoundClip Saw() {
  return Effect("Saw", 1.1f, kSoft, [](Track& track) {
    for (int stroke = 0; stroke < 4; ++stroke) {
      // The strokes start at 0, 0.24, 0.48 and 0.72. One lasts 0.07 + 0.07 + 0.16 = 0.30, so it
      // overlaps the next by 0.06 and leaves no gap; the last ends at 1.02, within the clip's 1.1.
      const float at = 0.24f * static_cast<float>(stroke);
      // Even strokes push at 1500, odd ones pull at 1100. The noise climbs from there to 1950 or
      // 1430, and the horn takes a ninth, about 167 or 122, so both layers follow this one value.
      const float hz = stroke % 2 == 0 ? 1500 : 1100;
      track.Add(Noise{.at = at,
                      .hz = hz,
                      .toHz = hz * 1.3f,
                      .glide = 0.2f,
                      .focus = 3,
                      .attack = 0.07f,
                      .hold = 0.07f,
                      .decay = 0.16f});
      track.Add(Tone{.at = at,
                     .timbre = kHorn,
                     .hz = hz / 9,
                     .gain = 0.4f,
                     .attack = 0.07f,
                     .hold = 0.07f,
                     .decay = 0.16f,
                     .vibrato = 0.1f,
                     .vibratoHz = 45});
    }
  });
}

SoundClip Furnace() {
  return Effect("Furnace", 1.5f, kSoft, [](Track& track) {
    track.Add(Noise{.hz = 150, .toHz = 480, .glide = 0.4f, .attack = 0.22f, .hold = 0.2f, .decay = 1.2f});
    Scatter(track, 14, 1.1f, Noise{.at = 0.15f, .hz = 2400, .focus = 2, .gain = 0.5f, .decay = 0.025f});
  });
}

SoundClip Hammer() {
  return Effect("Hammer", 0.25f, kSoft, [](Track& track) {
    track.Add(Tone{.timbre = kLog, .hz = 440, .attack = 0.002f, .decay = 0.13f});
    track.Add(Tone{.timbre = kSteel, .hz = 1950, .gain = 0.25f, .attack = 0.002f, .decay = 0.12f});
    Thump(track, 0, 160, 0.09f, 0.6f);
  });
}

// Three nails, and a chime for the finished work.
SoundClip Repair() {
  return Effect("Repair", 1.5f, kClear, [](Track& track) {
    // This run and the next share a step, so log and steel strike together at 0, 0.16 and 0.32. A
    // fourth blow would fall at 0.48; the chime waits until 0.52.
    Run(track, {"G4", "A4", "B4"}, 0.16f, {.timbre = kLog, .attack = 0.002f, .decay = 0.14f});
    Run(track, {"G6", "A6", "B6"}, 0.16f, {.timbre = kSteel, .gain = 0.2f, .attack = 0.002f, .decay = 0.12f});
    Run(track, {"C5", "G5", "E6"}, 0.03f, {.at = 0.52f, .timbre = kBell, .gain = 0.4f, .decay = 0.9f});
    track.Reverberate(0.3f, 0.8f);
  });
}

}  // namespace velmarin::sounds
