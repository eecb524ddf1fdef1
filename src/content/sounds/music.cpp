// The island's tune: a verse on kalimba, a bridge on flute, and the verse again on both.
#include <array>
#include <span>
#include <string_view>

#include "content/sounds/instruments.h"
#include "content/sounds/sounds.h"

namespace velmarin::sounds {
namespace {

constexpr float kBeatsPerMinute = 84;
// Half a beat: 60 / 84 / 2 = 0.357 s, which makes a bar of eight about 2.86 s.
constexpr float kEighth = 30 / kBeatsPerMinute;
constexpr int kEighthsInBar = 8;
constexpr float kBarSeconds = kEighth * kEighthsInBar;
// Off-beats come this much of an eighth late, for an easy sway.
constexpr float kSwing = 0.1f;
// Seconds added after the last bar. With that bar's 2.86 s they leave 4.86 s, enough for the decay
// of 4.5 s that the final harp and bass notes have.
constexpr float kRingOut = 2;
constexpr float kDecibels = -24;

// The notes run from low to high. The pad takes the lowest three and the harp reaches all four by
// index, so their number cannot shrink without changing both.
struct Chord {
  std::string_view bass;
  std::string_view secondBass;
  std::array<std::string_view, 4> notes;
};

constexpr Chord kC{"C3", "G2", {"G3", "C4", "E4", "G4"}};
constexpr Chord kCOverE{"E2", "G2", {"G3", "C4", "E4", "G4"}};
constexpr Chord kDMinor{"D2", "A2", {"A3", "C4", "D4", "F4"}};
constexpr Chord kEMinor{"E2", "B2", {"G3", "B3", "E4", "G4"}};
constexpr Chord kF{"F2", "C3", {"A3", "C4", "F4", "A4"}};
constexpr Chord kG{"G2", "D3", {"G3", "B3", "D4", "G4"}};
constexpr Chord kGOverB{"B2", "G2", {"G3", "B3", "D4", "G4"}};
constexpr Chord kAMinor{"A2", "E2", {"A3", "C4", "E4", "G4"}};

// A melody has one two-letter cell for each eighth: a note, "--" to hold it, or ".." to rest.
struct Bar {
  Chord chord;
  // Eight rests, so a bar given only a chord, as in the intro, is accompaniment alone.
  std::string_view melody = ".. .. .. .. .. .. .. ..";

  // Cells start three characters apart, two letters and a space: Cell(2) of "E5 -- G5" reads from
  // position 6 and gives "G5". A melody therefore needs 23 characters, with single spaces, and
  // `eighth` must lie in 0 to 7.
  std::string_view Cell(int eighth) const { return melody.substr(static_cast<std::size_t>(eighth) * 3, 2); }
};

// clang-format off
constexpr Bar kIntro[] = {{kC}, {kF}};
constexpr Bar kVerse[] = {
    {kC,      "E5 -- G5 A5 G5 -- -- E5"},
    {kGOverB, "D5 -- -- E5 D5 -- B4 --"},
    {kAMinor, "C5 -- E5 G5 A5 -- -- G5"},
    {kEMinor, "E5 -- -- -- -- -- .. .."},
    {kF,      "A5 -- C6 A5 G5 -- F5 --"},
    {kCOverE, "G5 -- -- E5 C5 -- E5 --"},
};
constexpr Bar kOpenEnding[] = {
    {kDMinor, "F5 -- E5 D5 A4 -- C5 --"},
    {kG,      "D5 -- -- -- -- -- .. .."},
};
constexpr Bar kBridge[] = {
    {kF,      ".. A4 C5 F5 A5 -- -- --"},
    {kG,      "G5 -- A5 B5 G5 -- D5 --"},
    {kEMinor, ".. B4 E5 G5 B5 -- -- --"},
    {kAMinor, "C6 -- B5 A5 E5 -- -- .."},
    {kDMinor, "F5 -- -- E5 F5 -- A5 --"},
    {kEMinor, "G5 -- -- E5 G5 -- B5 --"},
    {kF,      "C6 -- -- A5 F5 -- A5 --"},
    {kG,      "B5 -- -- A5 G5 -- F5 --"},
};
constexpr Bar kClosedEnding[] = {
    {kDMinor, "F5 -- E5 D5 A5 -- -- --"},
    {kG,      "G5 -- F5 E5 D5 -- B4 --"},
};
constexpr Bar kLastBar[] = {
    {kC,      "C5 -- -- -- -- -- .. .."},
};
// clang-format on

// Who plays in a section, and how loud.
struct Section {
  // Only a view; the bars live in the constant arrays above.
  std::span<const Bar> bars;
  // Gains of the optional voices. Zero leaves a voice out, while harp, pad and bass play in every
  // section.
  float kalimba = 0;
  float flute = 0;
  float shaker = 0;
  // The accompaniment strikes its chord once and lets it ring.
  bool isFinal = false;
};

// Played from top to bottom. The bars add up to 2 + 6 + 2 + 8 + 6 + 2 + 1 = 27, about 77 s before
// the ring-out.
constexpr Section kSections[] = {
    {.bars = kIntro},
    {.bars = kVerse, .kalimba = 1},
    {.bars = kOpenEnding, .kalimba = 1},
    {.bars = kBridge, .flute = 0.4f, .shaker = 0.7f},
    {.bars = kVerse, .kalimba = 0.8f, .flute = 0.3f, .shaker = 1},
    {.bars = kClosedEnding, .kalimba = 0.8f, .flute = 0.3f, .shaker = 0.7f},
    {.bars = kLastBar, .kalimba = 0.8f, .flute = 0.25f, .isFinal = true},
};

// Counts the bars from the table, so a section added there lengthens the track and the clip alike.
constexpr float TuneSeconds() {
  std::size_t bars = 0;
  for (const Section& section : kSections) bars += section.bars.size();
  return static_cast<float>(bars) * kBarSeconds + kRingOut;
}

// When an eighth of the bar is played: swung, and never quite on the dot.
float TimeOf(Track& track, float barStart, int eighth) {
  // Eighth 3 is odd, so it falls at 3.1 * 0.357 = 1.107 s into the bar, plus up to 0.012 s of
  // chance.
  return barStart + (static_cast<float>(eighth) + (eighth % 2 == 1 ? kSwing : 0)) * kEighth +
         track.Vary(0, 0.012f);
}

void PlayMelody(Track& track, float start, const Bar& bar, const Section& section) {
  for (int eighth = 0; eighth < kEighthsInBar; ++eighth) {
    // Holds and rests start no note; a hold has already been counted into the note before it.
    if (bar.Cell(eighth) == "--" || bar.Cell(eighth) == "..") continue;
    // In "D5 -- -- E5" the D5 runs to cell 3 and lasts three eighths, 1.07 s. The search stops at
    // the bar's end, so a hold cannot carry a note into the next bar.
    int end = eighth + 1;
    while (end < kEighthsInBar && bar.Cell(end) == "--") ++end;
    const float length = static_cast<float>(end - eighth) * kEighth;
    // Time and accent are drawn once per note, so kalimba and flute stay together when both play
    // it.
    const float at = TimeOf(track, start, eighth);
    const float hz = NoteHz(bar.Cell(eighth));
    const float accent = track.Vary(0.9f, 1) * (eighth % 2 == 0 ? 1 : 0.8f);
    if (section.kalimba > 0) {
      track.Add(Tone{.at = at,
                     .timbre = kKalimba,
                     .hz = hz,
                     .gain = section.kalimba * accent,
                     .decay = 1.3f + length,
                     .pan = 0.15f});
    }
    // Beside the kalimba the flute plays an octave down.
    if (section.flute > 0) {
      // Attack and hold together end 0.07 s short of the written length, which leaves room to
      // breathe. The shortest note, one eighth, still has a hold of 0.357 - 0.14 = 0.217 s.
      track.Add(Tone{.at = at,
                     .timbre = kFlute,
                     .hz = section.kalimba > 0 ? hz / 2 : hz,
                     .gain = section.flute * accent,
                     .attack = 0.07f,
                     .hold = length - 0.14f,
                     .decay = 0.5f,
                     .vibrato = 0.0035f,
                     .pan = -0.1f});
    }
  }
}

void PlayHarp(Track& track, float start, const Chord& chord, bool isFinal) {
  // Indices into the chord's notes, one per eighth. The first four must name each note once,
  // because the final strum plays only those.
  constexpr std::array kPattern{0, 1, 2, 3, 1, 2, 3, 2};
  constexpr float kStrum = 0.06f;
  for (int step = 0; step < (isFinal ? std::ssize(chord.notes) : kEighthsInBar); ++step) {
    // The final chord is strummed from low to high, its fourth note 0.18 s after the first. The
    // pan follows the pitch, from -0.5 for the lowest note to -0.05 for the highest.
    track.Add(Tone{.at = isFinal ? start + kStrum * static_cast<float>(step) : TimeOf(track, start, step),
                   .timbre = kHarp,
                   .hz = NoteHz(chord.notes[kPattern[step]]),
                   .gain = track.Vary(0.22f, 0.28f) * (step % 4 == 0 ? 1.2f : 1),
                   .attack = 0.006f,
                   .decay = isFinal ? 4.5f : 1.7f,
                   .pan = -0.5f + 0.15f * static_cast<float>(kPattern[step])});
  }
}

// Each note twice, a hair apart in pitch and on opposite sides, which makes the chord wide.
void PlayPad(Track& track, float start, const Chord& chord) {
  constexpr float kAttack = 0.8f;
  // The top note is left out, which keeps the pad below the melody.
  for (const std::string_view note : std::span(chord.notes).first(3)) {
    for (const float side : {-1.0f, 1.0f}) {
      // The pair lies 0.2 % above and below the note, so 440 Hz becomes 440.88 and 439.12 Hz.
      // Attack and hold end 0.15 s before the bar does, and the decay of 1.6 s melts into the next
      // chord.
      track.Add(Tone{.at = start,
                     .timbre = kFlute,
                     .hz = NoteHz(note) * (1 + 0.002f * side),
                     .gain = 0.055f,
                     .attack = kAttack,
                     .hold = kBarSeconds - kAttack - 0.15f,
                     .decay = 1.6f,
                     .pan = 0.8f * side});
    }
  }
}

void PlayBass(Track& track, float start, const Chord& chord, bool isFinal) {
  const auto pluck = [&](int eighth, std::string_view note, float gain, float decay) {
    track.Add(Tone{.at = TimeOf(track, start, eighth),
                   .timbre = kHarp,
                   .hz = NoteHz(note),
                   .gain = gain,
                   .attack = 0.014f,
                   .hold = 0.1f,
                   .decay = decay});
  };
  // The downbeat carries the bar. In the final bar it rings alone, as long as the harp; otherwise
  // a soft pickup on eighth 3 leads to the second bass on eighth 4.
  pluck(0, chord.bass, 0.5f, isFinal ? 4.5f : 2.6f);
  if (isFinal) return;
  pluck(3, chord.bass, 0.28f, 0.8f);
  pluck(4, chord.secondBass, 0.38f, 2.2f);
}

void PlayShaker(Track& track, float start, float gain) {
  for (int eighth = 0; eighth < kEighthsInBar; ++eighth) {
    // Eighths 2 and 6, the second and fourth beats, are twice as loud as the rest.
    const float accent = eighth % 4 == 2 ? 0.07f : 0.035f;
    track.Add(Noise{.at = TimeOf(track, start, eighth),
                    .hz = 5200,
                    .focus = 2,
                    .gain = gain * accent,
                    .attack = 0.014f,
                    .decay = 0.12f,
                    .pan = 0.5f});
  }
}

Samples Perform() {
  Track track(TuneSeconds(), 2);
  float start = 0;
  for (const Section& section : kSections) {
    for (const Bar& bar : section.bars) {
      PlayMelody(track, start, bar, section);
      PlayHarp(track, start, bar.chord, section.isFinal);
      PlayPad(track, start, bar.chord);
      if (section.shaker > 0) PlayShaker(track, start, section.shaker);
      start += kBarSeconds;
    }
  }
  // Affects what has been laid so far, so a new voice that should have the room's echo must be
  // added above this line.
  track.Reverberate(0.45f, 2.2f);

  // The bass stays out of the room, where it would turn to mud.
  start = 0;
  // The same walk as before with `start` back at zero, so that the bass lines up with the other
  // voices bar by bar.
  for (const Section& section : kSections) {
    for (const Bar& bar : section.bars) {
      PlayBass(track, start, bar.chord, section.isFinal);
      start += kBarSeconds;
    }
  }
  return track.Finish(kDecibels);
}

}  // namespace

SoundClip Music() {
  // Created at the first call and kept. The length given here must match that of the track in
  // Perform, so both take it from TuneSeconds.
  static const SoundClip clip("Music", TuneSeconds(), Perform);
  return clip;
}

}  // namespace velmarin::sounds
