/*
 * Checks a single audio source twice over: by its reported state where there is no sound device,
 * and by recording the mix where there is one. The source keeps its place in the clip by real
 * time, so delay, pause and end can be read from its position or heard as sound and silence. The
 * later tests cover pitch, volume, placing and the limit on many sounds together.
 */
#include "engine/audio/audio_source.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "support/listening_fixture.h"

namespace velmarin {
namespace {

AudioSource& MakeSource(SoundClip clip) {
  auto& source = Object::Create("Source").Add<AudioSource>();
  source.clip = std::move(clip);
  return source;
}

using AudioSourceWithoutDevice = EngineFixture;

TEST_F(AudioSourceWithoutDevice, KeepsRealTimeAndMakesNoSamples) {
  bool wasMade = false;
  AudioSource& source = MakeSource({"Long", 2, [&] {
                                      wasMade = true;
                                      return Samples{};
                                    }});
  Time::SetScale(0);
  source.PlayDelayed(1);
  Wait(0.9);
  // A source counts as playing while it still waits for its delay, with its position at 0.
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.Position(), 0);
  Wait(1.1);
  // Two seconds have passed, one of them the delay. Game time stands still, so this is real time.
  EXPECT_NEAR(source.Position(), 1, 0.04);

  app.SetInBackground(true);
  // The minute in the background must not count, or the 2 s clip would be long over.
  environment.Pass(60);
  app.SetInBackground(false);
  Frames(1);
  EXPECT_NEAR(source.Position(), 1, 0.04);

  Wait(1.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Position(), 0);
  EXPECT_FALSE(wasMade);
}

using AudioSourceTest = ListeningFixture;

TEST_F(AudioSourceTest, IsHeardAtItsPitchAndVolume) {
  AudioSource& source = MakeSource(Beep(4));
  source.Play();
  const Recording plain = HearSoon(0.5);
  EXPECT_NEAR(plain.Hz(), 440, 4);

  source.pitch = 1.5f;
  source.volume = 0.5f;
  const Recording changed = HearSoon(0.5);
  // 440 * 1.5 = 660; the pitch is a factor on the frequency.
  EXPECT_NEAR(changed.Hz(), 660, 4);
  EXPECT_NEAR(changed.Peak() / plain.Peak(), 0.5, 0.02);

  Audio::SetMasterVolume(0);
  EXPECT_TRUE(HearSoon(0.2).IsSilent());
  Audio::SetMasterVolume(1);
  EXPECT_FALSE(HearSoon(0.2).IsSilent());
}

TEST_F(AudioSourceTest, WaitsPausesLoopsAndStopsWhenHidden) {
  AudioSource& source = MakeSource(Beep(0.5f));
  source.PlayDelayed(0.3f);
  EXPECT_TRUE(Hear(0.25).IsSilent());
  // The beep starts at 0.3 s and has played about 0.3 of its 0.5 s by the end of this recording.
  // After the pause some 0.2 s are left, which fit into the next 0.25 s.
  EXPECT_FALSE(Hear(0.35).IsSilent());

  source.Pause();
  EXPECT_TRUE(HearSoon(1).IsSilent());
  source.Play();
  EXPECT_FALSE(Hear(0.25).IsSilent());
  EXPECT_TRUE(Hear(0.5).IsSilent()) << "only the rest of the clip is played";

  source.loop = true;
  source.Play();
  Hear(2);
  EXPECT_FALSE(Hear(0.3).IsSilent());
  source.object.Hide();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(HearSoon(0.3).IsSilent());
}

TEST_F(AudioSourceTest, APlacedSoundComesFromItsSideAndFades) {
  Object::Create("Camera").Add<Camera>();
  AudioSource& source = MakeSource(Beep(4));
  source.spatialBlend = 1;
  source.object.SetPosition({10, 0, 0});
  source.Play();
  // Channel 1 is the right one and 0 the left.
  const float right = HearSoon(0.1, 1).Peak();
  EXPECT_LT(HearSoon(0.1, 0).Peak(), right / 2);
  source.object.SetPosition({80, 0, 0});
  // At eight times the distance a quarter of the loudness is left.
  EXPECT_NEAR(HearSoon(0.1, 1).Peak() / right, 0.25, 0.02);
}

TEST_F(AudioSourceTest, ACrowdOfSoundsDoesNotClip) {
  const SoundClip beep = Beep(1);
  for (int i = 0; i < 40; ++i) MakeSource(beep).Play();
  // Forty equal beeps in step would add up to far more than 1. The mix must be held at 1, yet not
  // be pushed down to a whisper.
  const float peak = Hear(1).Peak();
  EXPECT_GT(peak, 0.5f);
  EXPECT_LT(peak, 1.0001f);
}

}  // namespace
}  // namespace velmarin
