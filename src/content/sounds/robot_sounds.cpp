/*
 * Builds the robot's weapon and movement sounds. One-shots go through Effect and the two
 * continuous ones through Loop, whose recipe also gets a hold for its steady layers. Many recipes
 * stack a pitched layer and a noise, sliding down for a shot or a fall and up for a gain in speed.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/sounds.h"

namespace velmarin::sounds {

SoundClip Gun() {
  return Effect("Gun", 0.2f, kSoft, [](Track& track) {
    track.Add(
        Tone{.timbre = kHarp, .hz = 950, .toHz = 190, .glide = 0.06f, .attack = 0.002f, .decay = 0.17f});
    track.Add(Noise{.hz = 2200, .toHz = 700, .glide = 0.04f, .gain = 0.6f, .attack = 0.002f, .decay = 0.09f});
  });
}

SoundClip Impact() {
  return Effect("Impact", 0.22f, kSoft, [](Track& track) {
    Thump(track, 0, 170, 0.14f);
    track.Add(Noise{.hz = 1400, .toHz = 500, .glide = 0.06f, .gain = 0.8f, .attack = 0.002f, .decay = 0.15f});
  });
}

SoundClip Flame() {
  return Loop("Flame", 2, kSoft, [](Track& track, float hold) {
    track.Add(Noise{.hz = 230, .hold = hold});
    track.Add(Noise{.hz = 850, .gain = 0.45f, .hold = hold});
    // Crackle over the two steady noises: 36 grains start at varied times within hold. Braces
    // evaluate from left to right, so each grain draws its start, pitch and gain in that order.
    for (int i = 0; i < 36; ++i) {
      track.Add(Noise{.at = track.Vary(0, hold),
                      .hz = track.Vary(1600, 3600),
                      .focus = 2,
                      .gain = track.Vary(0.2f, 0.7f),
                      .decay = 0.025f});
    }
  });
}

// Each wave fits the loop a whole number of times.
SoundClip Laser() {
  // In a loop of 1, the tones make 196 and 1176 cycles and the vibratos 8 and 12 swings. At a
  // length of 1.3 the low tone would make 254.8 cycles and the seam would be heard.
  return Loop("Laser", 1, kSoft, [](Track& track, float hold) {
    track.Add(Tone{.timbre = kHorn, .hz = 196, .hold = hold, .vibrato = 0.012f, .vibratoHz = 8});
    track.Add(Tone{.hz = 1176, .gain = 0.2f, .hold = hold, .vibrato = 0.03f, .vibratoHz = 12});
    track.Add(Noise{.hz = 2600, .focus = 6, .gain = 0.1f, .hold = hold});
  });
}

SoundClip MissileFall() {
  return Effect("MissileFall", 1.1f, kSoft, [](Track& track) {
    // The glide of 1.7 outlasts the envelope, 0.25 + 0.55 + 0.35 = 1.15, so the whistle is still
    // falling as it fades and does not get down to 420. A glide of 0.8 would level out before the
    // end.
    track.Add(Tone{.timbre = kFlute,
                   .hz = 1700,
                   .toHz = 420,
                   .glide = 1.7f,
                   .gain = 0.6f,
                   .attack = 0.25f,
                   .hold = 0.55f,
                   .decay = 0.35f});
    track.Add(Noise{.hz = 1900,
                    .toHz = 500,
                    .glide = 1.4f,
                    .focus = 2,
                    .gain = 0.5f,
                    .attack = 0.6f,
                    .hold = 0.2f,
                    .decay = 0.35f});
  });
}

SoundClip Explosion() {
  return Effect("Explosion", 1.5f, kLoud, [](Track& track) {
    Thump(track, 0, 55, 0.9f);
    track.Add(Noise{.hz = 1500, .toHz = 140, .glide = 0.3f, .attack = 0.005f, .hold = 0.04f, .decay = 1.3f});
    track.Add(Noise{.hz = 650, .gain = 0.4f, .decay = 0.7f});
    // The debris waits until 0.18, so the first burst of the blast is heard without it.
    Scatter(track, 12, 0.8f, Noise{.at = 0.18f, .hz = 1500, .focus = 2, .gain = 0.12f, .decay = 0.07f});
    track.Reverberate(0.3f, 0.9f);
  });
}

SoundClip SpeedUp() {
  return Effect("SpeedUp", 0.9f, kClear, [](Track& track) {
    track.Add(Tone{.timbre = kHorn,
                   .hz = 130,
                   .toHz = NoteHz("G5"),
                   .glide = 0.55f,
                   .attack = 0.08f,
                   .hold = 0.3f,
                   .decay = 0.5f,
                   .vibrato = 0.02f,
                   .vibratoHz = 22});
    track.Add(Noise{
        .hz = 500, .toHz = 3000, .glide = 0.5f, .focus = 2, .gain = 0.4f, .attack = 0.25f, .decay = 0.7f});
  });
}

SoundClip SpeedDown() {
  return Effect("SpeedDown", 0.9f, kSoft, [](Track& track) {
    // Starts on G5, the note on which SpeedUp's slide ends. Change both together to keep the two
    // sounds a pair.
    track.Add(Tone{.timbre = kHorn,
                   .hz = NoteHz("G5"),
                   .toHz = 120,
                   .glide = 0.6f,
                   .attack = 0.02f,
                   .hold = 0.25f,
                   .decay = 0.7f,
                   .vibrato = 0.02f,
                   .vibratoHz = 14});
    track.Add(Noise{
        .hz = 2400, .toHz = 400, .glide = 0.5f, .focus = 2, .gain = 0.3f, .attack = 0.03f, .decay = 0.7f});
  });
}

// It beeps, winds down and clatters to the ground.
SoundClip RobotDown() {
  return Effect("RobotDown", 1.7f, kClear, [](Track& track) {
    Run(track, {"E5", "C5", "A4"}, 0.13f,
        {.timbre = kFlute, .gain = 0.7f, .attack = 0.008f, .hold = 0.06f, .decay = 0.08f});
    // 0.39 is three steps of 0.13, where a fourth beep would come, and F4 carries on the fall of
    // E5, C5 and A4. The slide runs until 1.19, so the thump and the clatter at 0.9 land while the
    // horn is still sinking.
    track.Add(Tone{.at = 0.39f,
                   .timbre = kHorn,
                   .hz = NoteHz("F4"),
                   .toHz = 60,
                   .glide = 0.8f,
                   .gain = 0.6f,
                   .attack = 0.02f,
                   .hold = 0.3f,
                   .decay = 0.7f,
                   .vibrato = 0.05f,
                   .vibratoHz = 11});
    Thump(track, 0.9f, 80, 0.45f);
    Scatter(track, 6, 0.4f,
            Tone{.at = 0.9f, .timbre = kSteel, .hz = 760, .gain = 0.3f, .attack = 0.002f, .decay = 0.25f});
  });
}

}  // namespace velmarin::sounds
