/*
 * Composes the sounds of work and nature on the island: chopping, chests, steps, water, birds and
 * falling rock. Most are small scenes told by offsets, with a hard knock first and its
 * consequences after it. Scatter supplies the loose matter, such as splinters, leaves, bubbles and
 * rubble, as many small grains that thin out in loudness. The attack decides the character of a
 * voice: a few milliseconds make a blow, a longer one a rustle or a sweep.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/sounds.h"

namespace velmarin::sounds {

// The knock on the trunk, then the leaves.
SoundClip Chop() {
  return Effect("Chop", 0.45f, kLoud, [](Track& track) {
    Thump(track, 0, 130, 0.2f, 0.5f);
    track.Add(Tone{.timbre = kLog, .hz = 330, .toHz = 280, .glide = 0.03f, .attack = 0.002f, .decay = 0.17f});
    track.Add(Noise{.hz = 1500, .gain = 0.6f, .decay = 0.05f});
    // The slow attack of 0.05 s lets the rustle swell behind the knock instead of adding a second
    // click.
    track.Add(Noise{.at = 0.03f, .hz = 3400, .gain = 0.05f, .attack = 0.05f, .decay = 0.5f});
  });
}

// The trunk splinters, the crown sweeps down and lands.
SoundClip TreeFall() {
  return Effect("TreeFall", 1.3f, kLoud, [](Track& track) {
    Scatter(track, 9, 0.3f, Tone{.timbre = kLog, .hz = 480, .gain = 0.8f, .attack = 0.002f, .decay = 0.06f});
    track.Add(Noise{.hz = 1300, .gain = 0.5f, .decay = 0.1f});
    // The sweep starts at 0.1 s and takes 0.35 s to swell, so it peaks at 0.45 s, just ahead of
    // the landing at 0.48 s.
    track.Add(Noise{
        .at = 0.1f, .hz = 2800, .toHz = 1100, .glide = 0.6f, .gain = 0.18f, .attack = 0.35f, .decay = 0.6f});
    Thump(track, 0.48f, 85, 0.55f, 0.7f);
    // Leaves settle for half a second after the thump, each grain softer on average than the one
    // before.
    Scatter(track, 12, 0.5f, Noise{.at = 0.5f, .hz = 2800, .gain = 0.14f, .attack = 0.01f, .decay = 0.14f});
  });
}

SoundClip ChestHit() {
  return Effect("ChestHit", 0.45f, kLoud, [](Track& track) {
    Thump(track, 0, 130, 0.2f, 0.7f);
    track.Add(Tone{.timbre = kLog, .hz = 220, .attack = 0.002f, .decay = 0.26f});
    // The contents rattle: four steel grains between 1190 and 2380 Hz, well above the wooden knock
    // at 220 Hz.
    Scatter(track, 4, 0.18f,
            Tone{.at = 0.02f, .timbre = kSteel, .hz = 1700, .gain = 0.2f, .attack = 0.002f, .decay = 0.16f});
  });
}

// The latch, the hinge, and the gleam inside.
SoundClip ChestOpen() {
  return Effect("ChestOpen", 1.7f, kClear, [](Track& track) {
    track.Add(Tone{.timbre = kLog, .hz = 560, .attack = 0.002f, .decay = 0.08f});
    // The vibrato of 36 Hz is too fast to be heard as a waver and roughens the rising tone into a
    // creak.
    track.Add(Tone{.at = 0.05f,
                   .timbre = kHorn,
                   .hz = 170,
                   .toHz = 300,
                   .glide = 0.3f,
                   .gain = 0.2f,
                   .attack = 0.05f,
                   .hold = 0.1f,
                   .decay = 0.12f,
                   .vibrato = 0.09f,
                   .vibratoHz = 36});
    // Eight notes from 0.22 s put the last at 0.22 + 7 * 0.045 = 0.535 s, and the sparkle takes
    // over at 0.55 s.
    Run(track, {"G4", "C5", "D5", "E5", "G5", "A5", "C6", "E6"}, 0.045f,
        {.at = 0.22f, .timbre = kHarp, .gain = 0.55f, .decay = 1});
    Sparkle(track, 0.55f, 0.14f);
    track.Reverberate(0.4f, 1);
  });
}

SoundClip Crate() {
  return Effect("Crate", 0.8f, kClear, [](Track& track) {
    Thump(track, 0, 150, 0.15f);
    track.Add(Noise{.hz = 1200, .gain = 0.4f, .decay = 0.07f});
    Run(track, {"C5", "G5", "C6"}, 0.07f,
        {.at = 0.08f, .timbre = kHorn, .gain = 0.45f, .attack = 0.008f, .hold = 0.03f, .decay = 0.35f});
    track.Reverberate(0.3f, 0.6f);
  });
}

SoundClip Appear() {
  return Effect("Appear", 0.7f, kSoft, [](Track& track) {
    // The slide ends on C6, which is also the middle note of the bells below, so the two agree.
    track.Add(Tone{.hz = 330, .toHz = NoteHz("C6"), .glide = 0.18f, .attack = 0.03f, .decay = 0.4f});
    Run(track, {"G5", "C6", "G6"}, 0.055f, {.at = 0.07f, .timbre = kBell, .gain = 0.35f, .decay = 0.45f});
    track.Reverberate(0.35f, 0.6f);
  });
}

SoundClip Vanish() {
  return Effect("Vanish", 0.55f, kSoft, [](Track& track) {
    track.Add(Tone{
        .timbre = kFlute, .hz = 1300, .toHz = NoteHz("G4"), .glide = 0.2f, .attack = 0.012f, .decay = 0.36f});
    // The noise falls over the same 0.2 s as the tone, so both seem to be one thing slipping away.
    track.Add(Noise{
        .hz = 3000, .toHz = 900, .glide = 0.2f, .focus = 2, .gain = 0.25f, .attack = 0.03f, .decay = 0.35f});
    track.Reverberate(0.3f, 0.5f);
  });
}

SoundClip Footstep() {
  return Effect("Footstep", 0.14f, kFaint, [](Track& track) {
    Thump(track, 0, 120, 0.1f);
    track.Add(Noise{.hz = 800, .gain = 0.4f, .attack = 0.005f, .decay = 0.09f});
  });
}

SoundClip Splash() {
  return Effect("Splash", 0.55f, kFaint, [](Track& track) {
    track.Add(Noise{.hz = 900, .toHz = 2400, .glide = 0.15f, .gain = 0.7f, .attack = 0.02f, .decay = 0.4f});
    // Each bubble slides up from 500 to 1200 Hz before Scatter shifts it. The shift multiplies
    // both ends, so the rise stays 2.4-fold at any pitch.
    Scatter(track, 6, 0.3f,
            Tone{.at = 0.02f, .hz = 500, .toHz = 1200, .glide = 0.08f, .gain = 0.8f, .decay = 0.1f});
  });
}

// One bird calls and another answers.
SoundClip Birds() {
  return Effect("Birds", 2.2f, kFaint, [](Track& track) {
    // The first three offsets belong to the first bird and the last two to the second. The peak
    // pitch is drawn for each chirp, so that they do not sound stamped out.
    for (const float at : {0.0f, 0.16f, 0.32f, 1.25f, 1.41f}) {
      track.Add(Tone{.at = at,
                     .hz = 2200,
                     .toHz = track.Vary(3200, 3600),
                     .glide = 0.06f,
                     .attack = 0.015f,
                     .hold = 0.03f,
                     .decay = 0.08f});
    }
    // The long falling note that closes each call: 0.62 s for the first bird, 1.62 s for the
    // second.
    for (const float at : {0.62f, 1.62f}) {
      track.Add(Tone{.at = at,
                     .hz = 3300,
                     .toHz = 2300,
                     .glide = 0.4f,
                     .gain = 0.6f,
                     .attack = 0.04f,
                     .hold = 0.18f,
                     .decay = 0.15f,
                     .vibrato = 0.07f,
                     .vibratoHz = 26});
    }
    track.Reverberate(0.35f, 0.7f);
  });
}

SoundClip Crumble() {
  return Effect("Crumble", 1.5f, kLoud, [](Track& track) {
    Thump(track, 0, 65, 0.7f);
    track.Add(Noise{
        .hz = 420, .toHz = 160, .glide = 0.7f, .gain = 0.7f, .attack = 0.01f, .hold = 0.15f, .decay = 1.3f});
    // 22 stones over 1.1 s is about one every 0.05 s, dense at first to the ear because the later
    // ones are softer.
    Scatter(track, 22, 1.1f,
            Tone{.timbre = kRock, .hz = 520, .gain = 0.45f, .attack = 0.002f, .decay = 0.09f});
  });
}

}  // namespace velmarin::sounds
