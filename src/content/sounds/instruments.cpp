/*
 * Expands one pattern voice into a run, a chord, a scatter or a thump.
 */
#include "content/sounds/instruments.h"

namespace velmarin::sounds {
namespace {

template <class Voice>
void Strew(Track& track, int count, float span, const Voice& grain) {
  for (int i = 0; i < count; ++i) {
    // The shift stays below one slot, so grains keep their order: with 9 grains, grain 4 falls
    // between 4/9 and 4.8/9 of the span.
    const float progress = Ratio(static_cast<float>(i) + track.Vary(0, 0.8f), static_cast<float>(count));
    const float pitch = track.Vary(0.7f, 1.4f);
    Voice copy = grain;
    copy.at += span * progress;
    // One factor for both ends keeps the interval of the glide.
    copy.hz *= pitch;
    copy.toHz *= pitch;
    copy.gain *= track.Vary(0.5f, 1) * Lerp(1, 0.25f, progress);
    track.Add(copy);
  }
}

}  // namespace

// A step of 0 strikes the notes together as a chord. The tone is a copy, so moving `at` leaves the
// caller's tone alone.
void Run(Track& track, std::initializer_list<std::string_view> notes, float step, Tone tone) {
  for (const std::string_view note : notes) {
    tone.hz = NoteHz(note);
    track.Add(tone);
    tone.at += step;
  }
}

void Scatter(Track& track, int count, float span, const Tone& grain) { Strew(track, count, span, grain); }
void Scatter(Track& track, int count, float span, const Noise& grain) { Strew(track, count, span, grain); }

void Thump(Track& track, float at, float hz, float decay, float gain) {
  track.Add(Tone{.at = at,
                 .timbre = kDrum,
                 .hz = hz * 1.9f,
                 .toHz = hz,
                 .glide = decay / 7,
                 .gain = gain,
                 .decay = decay});
}

void Sparkle(Track& track, float at, float gain) {
  Run(track, {"G6", "E7", "C7", "G7", "D7", "E7"}, 0.06f, {.at = at, .gain = gain, .decay = 0.45f});
}

}  // namespace velmarin::sounds
