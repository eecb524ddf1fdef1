/*
 * Composes the sounds of buttons, rewards and results, mostly as short melodies on named notes.
 * Run places the notes at a fixed step, and a step of 0 turns the same call into a chord. Later
 * voices are placed by absolute `at` offsets that continue the rhythm of the run before them, so a
 * changed step calls for new offsets too. Where there is reverberation, it comes last, after the
 * voices have been added.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/sounds.h"

namespace velmarin::sounds {

SoundClip Click() {
  return Effect("Click", 0.12f, kSoft, [](Track& track) {
    track.Add(Tone{.timbre = kMarimba,
                   .hz = 620,
                   .toHz = NoteHz("G5"),
                   .glide = 0.015f,
                   .attack = 0.002f,
                   .decay = 0.11f});
    track.Add(Noise{.hz = 2400, .gain = 0.12f, .decay = 0.015f});
  });
}

SoundClip Switch() {
  return Effect("Switch", 0.18f, kSoft, [](Track& track) {
    // Two knocks, C5 and then A5 0.06 s later, so the switch seems to flip upwards.
    track.Add(Tone{.timbre = kLog, .hz = NoteHz("C5"), .gain = 0.7f, .attack = 0.002f, .decay = 0.06f});
    track.Add(Tone{.at = 0.06f, .timbre = kLog, .hz = NoteHz("A5"), .attack = 0.002f, .decay = 0.09f});
  });
}

SoundClip Agree() {
  return Effect("Agree", 0.8f, kClear, [](Track& track) {
    // Both runs use the step 0.1, so the instruments strike in pairs: E5 with G5, then G5 with C6.
    Run(track, {"G5", "C6"}, 0.1f, {.timbre = kKalimba, .decay = 0.65f});
    Run(track, {"E5", "G5"}, 0.1f, {.timbre = kMarimba, .gain = 0.5f, .decay = 0.5f});
    track.Reverberate(0.3f, 0.6f);
  });
}

SoundClip Coins() {
  return Effect("Coins", 0.9f, kClear, [](Track& track) {
    Run(track, {"B5", "E6"}, 0.07f, {.timbre = kBell, .attack = 0.002f, .decay = 0.6f});
    // The jingle begins at 0.1 s, just after the second bell at 0.07 s. Scatter varies the pitch
    // by 0.7 to 1.4, which spreads 2300 Hz over 1610 to 3220 Hz.
    Scatter(track, 9, 0.42f,
            Tone{.at = 0.1f, .timbre = kSteel, .hz = 2300, .gain = 0.3f, .attack = 0.002f, .decay = 0.2f});
    track.Reverberate(0.25f, 0.6f);
  });
}

SoundClip Reward() {
  return Effect("Reward", 1.4f, kClear, [](Track& track) {
    Run(track, {"C5", "E5", "G5", "C6", "E6"}, 0.065f, {.timbre = kKalimba, .decay = 0.95f});
    // The fifth note of the run falls at 4 * 0.065 = 0.26 s, so the sparkle follows straight on
    // from it.
    Sparkle(track, 0.3f, 0.16f);
    track.Reverberate(0.4f, 1);
  });
}

SoundClip LevelUp() {
  return Effect("LevelUp", 2.1f, kLoud, [](Track& track) {
    Run(track, {"G4", "C5", "E5", "G5", "A5", "B5"}, 0.075f, {.timbre = kMarimba, .decay = 0.5f});
    // The run has six notes, 0.075 s apart, so 0.45 s is where a seventh would fall. The chord
    // lands there, in time, together with the bell below.
    Run(track, {"C4", "G4", "E5", "G5"}, 0,
        {.at = 0.45f,
         .timbre = kHorn,
         .gain = 0.25f,
         .attack = 0.04f,
         .hold = 0.3f,
         .decay = 1.1f,
         .vibrato = 0.003f});
    track.Add(Tone{.at = 0.45f, .timbre = kBell, .hz = NoteHz("C6"), .decay = 1.5f});
    Sparkle(track, 0.6f, 0.2f);
    track.Reverberate(0.45f, 1.2f);
  });
}

// A drum and a short bugle call.
SoundClip Recruit() {
  return Effect("Recruit", 1.2f, kClear, [](Track& track) {
    for (const float at : {0.0f, 0.11f, 0.22f})
      track.Add(Noise{.at = at, .hz = 1700, .gain = 0.3f, .decay = 0.13f});
    // The two short notes fall on the first two drum strokes, and the chord at 0.22 s on the
    // third.
    Run(track, {"G4", "G4"}, 0.11f, {.timbre = kHorn, .attack = 0.015f, .hold = 0.04f, .decay = 0.12f});
    Run(track, {"C5", "E4"}, 0,
        {.at = 0.22f, .timbre = kHorn, .gain = 0.7f, .attack = 0.02f, .hold = 0.22f, .decay = 0.5f});
    Thump(track, 0.22f, 98, 0.35f, 0.8f);
    track.Reverberate(0.35f, 0.8f);
  });
}

SoundClip MoodUp() {
  return Effect("MoodUp", 0.7f, kSoft, [](Track& track) {
    track.Add(Tone{.timbre = kFlute,
                   .hz = NoteHz("C5"),
                   .toHz = NoteHz("E5"),
                   .glide = 0.05f,
                   .attack = 0.02f,
                   .hold = 0.05f,
                   .decay = 0.2f});
    // Starts on E5, the pitch that the first tone has reached, and overlaps its decay, so the two
    // are heard as one climb from C5 to A5.
    track.Add(Tone{.at = 0.14f,
                   .timbre = kFlute,
                   .hz = NoteHz("E5"),
                   .toHz = NoteHz("A5"),
                   .glide = 0.06f,
                   .attack = 0.02f,
                   .hold = 0.1f,
                   .decay = 0.4f,
                   .vibrato = 0.008f});
  });
}

SoundClip MoodDown() {
  return Effect("MoodDown", 0.9f, kSoft, [](Track& track) {
    track.Add(Tone{.timbre = kFlute, .hz = NoteHz("A4"), .attack = 0.02f, .hold = 0.1f, .decay = 0.2f});
    track.Add(Tone{.at = 0.2f,
                   .timbre = kFlute,
                   .hz = NoteHz("G4"),
                   .toHz = NoteHz("D4"),
                   .glide = 0.3f,
                   .attack = 0.03f,
                   .hold = 0.16f,
                   .decay = 0.5f,
                   .vibrato = 0.012f});
  });
}

SoundClip Victory() {
  return Effect("Victory", 2.8f, kLoud, [](Track& track) {
    const Tone call{.timbre = kHorn, .attack = 0.02f, .hold = 0.06f, .decay = 0.2f};
    // The whole fanfare sits on a grid of 0.14 s: the run takes steps 0 to 3, and the chords fall
    // on steps 5, 7 and 9, at 0.7, 0.98 and 1.26 s.
    Run(track, {"G4", "C5", "E5", "G5"}, 0.14f, call);
    Run(track, {"F4", "C5", "A5"}, 0,
        {.at = 0.7f, .timbre = kHorn, .gain = 0.55f, .attack = 0.02f, .hold = 0.14f, .decay = 0.25f});
    Run(track, {"G4", "D5", "B5"}, 0,
        {.at = 0.98f, .timbre = kHorn, .gain = 0.55f, .attack = 0.02f, .hold = 0.14f, .decay = 0.25f});
    Run(track, {"C4", "G4", "E5", "C6"}, 0,
        {.at = 1.26f,
         .timbre = kHorn,
         .gain = 0.55f,
         .attack = 0.03f,
         .hold = 0.45f,
         .decay = 0.9f,
         .vibrato = 0.003f});
    // One drum stroke under the start of the run and one under each chord; the offsets must match
    // those above.
    for (const float at : {0.0f, 0.7f, 0.98f, 1.26f}) Thump(track, at, 98, 0.4f, 0.7f);
    Sparkle(track, 1.35f, 0.2f);
    track.Reverberate(0.4f, 1.2f);
  });
}

SoundClip Defeat() {
  return Effect("Defeat", 2.6f, kClear, [](Track& track) {
    Run(track, {"E5", "D5", "C5", "B4"}, 0.27f,
        {.timbre = kFlute, .attack = 0.03f, .hold = 0.16f, .decay = 0.3f});
    // The chord enters at 4 * 0.27 = 1.08 s, one step after the last flute note. The step of 0.02
    // s rolls it from the bottom up, with A4 sounding at 1.14 s.
    Run(track, {"A2", "E3", "C4", "A4"}, 0.02f,
        {.at = 1.08f,
         .timbre = kHorn,
         .gain = 0.4f,
         .attack = 0.07f,
         .hold = 0.3f,
         .decay = 1.1f,
         .vibrato = 0.004f});
    track.Reverberate(0.4f, 1.2f);
  });
}

}  // namespace velmarin::sounds
