/*
 * Renders the registered sound effects to samples and measures them directly, then listens to the
 * scene's sound manager for a minute. The music is left out of the first test and covered by the
 * second.
 */
#include "content/sounds/sounds.h"

#include <set>

#include "engine/assets/assets.h"
#include "support/listening_fixture.h"

namespace velmarin {
namespace {

using SoundsTest = ListeningFixture;

TEST_F(SoundsTest, EveryEffectIsItsOwnAudibleUnclippedAndSoftEdged) {
  RegisterSounds();
  std::set<std::vector<float>> heard;
  for (const std::string& key : Assets::KeysOf<SoundClip>()) {
    SCOPED_TRACE(key);
    const SoundClip clip = *Assets::Load<SoundClip>(key);
    if (clip == sounds::Music()) continue;
    const Recording sound{clip.MakeSamples().values};
    EXPECT_NEAR(static_cast<double>(sound.values.size()) / kSampleRate, clip.Length(), 0.001);
    EXPECT_TRUE(std::ranges::all_of(sound.values, [](float value) { return std::abs(value) < 0.81f; }));
    EXPECT_GT(sound.Peak(), 0.04f);
    // A loop's ends meet each other; any other sound's meet silence.
    EXPECT_NEAR(sound.values.front(), sound.values.back(), 0.03);
    // With the check above, a sound that ends within 0.001 of silence also starts within 0.031 of
    // it.
    if (clip != sounds::Flame() && clip != sounds::Laser()) EXPECT_NEAR(sound.values.back(), 0, 0.001);
    // The set compares whole sample lists, so an effect identical to an earlier one is not
    // inserted.
    EXPECT_TRUE(heard.insert(sound.values).second);
  }
  EXPECT_FALSE(heard.empty());
}

TEST_F(SoundsTest, TheSceneSoundManagerPlaysTheTuneWithoutAGap) {
  EXPECT_GE(sounds::Music().Length(), 60);
  AddSoundManager(Object::Create("Scene"));
  Hear(1.2);
  for (int second = 0; second < 60; ++second) {
    const float peak = Hear(1).Peak();
    EXPECT_GT(peak, 0.02f) << second;
    EXPECT_LT(peak, 0.7f) << second;
  }
}

}  // namespace
}  // namespace velmarin
