/*
 * Listens to what the sound manager and the sound emitters really put out, by recording the mix
 * for a stretch of time and checking its loudness, pitch and sides. The manager plays the music
 * and lends pooled sources for effects; an emitter plays its clip through such a source when it is
 * shown or called. Since sources go back to the pool and are reused, several tests check that
 * nothing of one use leaks into the next. Different pitches, 440 and 880 Hz, tell which clip is
 * heard.
 */
#include "core/sound_manager.h"

#include <optional>
#include <set>

#include "core/game_setting.h"
#include "core/play_sound.h"
#include "core/pools/object_pool_manager.h"
#include "engine/render/camera.h"
#include "support/listening_fixture.h"

namespace velmarin {
namespace {

class SoundManagerTest : public ListeningFixture {
 protected:
  SoundManager& AddManager(SoundClip music = {}) {
    auto& manager = Object::Create("SoundManager").Add<SoundManager>(std::move(music), Beep(0.2f));
    Frames(1);
    return manager;
  }
  static PlaySound& AddHiddenEmitter(SoundClip clip) {
    Object& owner = Object::Create("Emitter");
    // Hidden before the emitter is added, so that a test can set its fields before the first
    // showing plays anything.
    owner.Hide();
    return owner.Add<PlaySound>(std::move(clip));
  }
  static int PooledSources() { return ObjectPoolManager::objectPool["Sound"]->Count(); }
};

TEST_F(SoundManagerTest, MusicRestsFiveSecondsBetweenPlaysAlsoWhilePaused) {
  SoundManager& manager = AddManager(Beep(2));
  Time::SetScale(0);
  // The recordings follow on from each other. Music that starts after one second sounds from 1 to
  // 3 s and again from 8 s, so 0 to 0.9 and 3.1 to 7.9 are silent, while 0.9 to 3.1 and 7.9 to 8.4
  // are not. The time scale of 0 shows that real time counts.
  EXPECT_TRUE(Hear(0.9).IsSilent());
  EXPECT_FALSE(Hear(2.2).IsSilent());
  EXPECT_TRUE(Hear(4.8).IsSilent());
  EXPECT_FALSE(Hear(0.5).IsSilent());

  manager.ChangeBgmVolume(0);
  EXPECT_TRUE(HearSoon(0.2).IsSilent());
  manager.ChangeBgmVolume(1);
  manager.ChangeBGM(Beep(2, 880));
  // Lets the delay before the new music pass, so that the next half second holds only its 880 Hz.
  Hear(1.1);
  EXPECT_NEAR(Hear(0.5).Hz(), 880, 4);
}

TEST_F(SoundManagerTest, SwitchedOffItIsSilentUntilSwitchedOn) {
  // Set before the manager exists, so that it starts with both switches off.
  GameSettingManager::gameSetting = {.isBGMOn = false, .isSoundOn = false};
  SoundManager& manager = AddManager(Beep(9, 880));
  manager.PlayButtonSound();
  manager.SetAndPlaySound(Beep(4));
  EXPECT_TRUE(Hear(1.5).IsSilent());
  manager.ChangeEffectVolume(1);
  // The 4 s effect began while effects were off and is still running after 1.5 s. It must
  // therefore have been played muted, not dropped.
  EXPECT_NEAR(HearSoon(0.5).Hz(), 440, 4) << "the effect, without the music";
}

TEST_F(SoundManagerTest, OneShotsReturnToABoundedPoolInGameTime) {
  SoundManager& manager = AddManager();
  EXPECT_EQ(manager.SetAndPlaySound({}), nullptr);
  const SoundClip beep = Beep(2);
  std::vector<Ref<AudioSource>> sources;
  for (int i = 0; i < 20; ++i) sources.emplace_back(manager.SetAndPlaySound(beep, kZero, 0.1f));
  // The pitch varies by up to the 0.1 passed above, and differs between shots so that repeats do
  // not sound alike.
  EXPECT_NEAR(sources[0]->pitch, 1, 0.1);
  EXPECT_NE(sources[0]->pitch, sources[1]->pitch);

  Time::SetScale(0);
  // Longer than the 2 s clip, but in a pause. Sources return by game time, so all twenty are still
  // out after this and two further seconds, and come back only within the next 0.2 s.
  Wait(3);
  Time::SetScale(1);
  Wait(2);
  EXPECT_EQ(PooledSources(), 21);
  Wait(0.2);
  EXPECT_EQ(PooledSources(), 2);
  EXPECT_TRUE(sources[18]);
  EXPECT_FALSE(sources[19]) << "the twentieth was thrown away";
}

TEST_F(SoundManagerTest, ALoopFollowsItsEmitterAndTheSoundSwitch) {
  SoundManager& manager = AddManager();
  PlaySound& emitter = AddHiddenEmitter(Beep(0.3f));
  emitter.isLoop = true;
  emitter.object.Show();
  Hear(1);
  const Ref<AudioSource> loop = emitter.audioSource;
  emitter.object.Hide();
  EXPECT_TRUE(HearSoon(0.4).IsSilent());
  emitter.object.Show();
  EXPECT_FALSE(HearSoon(0.4).IsSilent());
  // Hiding must pause the loop and keep its source; returning it to the pool would let another
  // sound take it.
  EXPECT_EQ(emitter.audioSource, loop);

  emitter.object.Hide();
  manager.ChangeEffectVolume(0);
  // Showing resumes the loop, which must take up the current state of the switch and not the one
  // it had when it was paused.
  emitter.object.Show();
  EXPECT_TRUE(HearSoon(0.4).IsSilent()) << "it was switched off while the loop was paused";

  emitter.object.Destroy();
  Frames(2);
  EXPECT_FALSE(loop);
}

TEST_F(SoundManagerTest, EmittersPlayAtEachShowingOnceOrOnCall) {
  AddManager();
  const auto isHeardWhenShown = [&](PlaySound& emitter) {
    emitter.object.Hide();
    emitter.object.Show();
    // Longer than the 0.2 s clips, so one showing has fallen silent before the next begins.
    return !Hear(0.4).IsSilent();
  };
  PlaySound& each = AddHiddenEmitter(Beep(0.2f));
  EXPECT_TRUE(isHeardWhenShown(each));
  EXPECT_TRUE(isHeardWhenShown(each));

  PlaySound& once = AddHiddenEmitter(Beep(0.2f));
  once.isPlayOnAwake = false;
  once.isPlayAwakeOnce = true;
  EXPECT_TRUE(isHeardWhenShown(once));
  EXPECT_FALSE(isHeardWhenShown(once));

  PlaySound& called = PlaySound::OnCall(Object::Create("Called"), Beep(0.2f));
  called.isRandom = true;
  // Random play with no clips to choose from must stay silent and not fall back on the emitter's
  // own clip.
  called.Play(kZero);
  called.randomClips = {Beep(1, 880)};
  EXPECT_TRUE(Hear(0.4).IsSilent());
  called.Play(kZero);
  EXPECT_NEAR(HearSoon(0.5).Hz(), 880, 4);
  called.StopSound();
  EXPECT_TRUE(HearSoon(0.2).IsSilent());
}

TEST_F(SoundManagerTest, APlacedSoundIsHeardFromItsSideOfTheScreenAndAnUnplacedOneFromBoth) {
  SoundManager& manager = AddManager();
  // The listener is the camera, which looks down on the robot from behind, the camera turned away from the
  // world's axes and the robot away from the island's centre.
  constexpr Vec3 kRobot{14, 0, -6};
  auto& camera = Object::Create("Camera").Add<Camera>();
  camera.object.SetPosition(kRobot + Euler(0, 130, 0) * Vec3(0, 21, -22)).LookAt(kRobot);
  const auto groundAt = [&](float screenFraction) {
    const Ray ray = camera.ScreenRay(App::ScreenSize() * Vec2(screenFraction, 0.5f));
    // Follows the ray down to the ground at y = 0. From a height of 21 with a direction.y of -0.7,
    // for example, that is 30 units along it.
    return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
  };

  const SoundClip chop = Beep(0.3f);
  PlaySound& timberjack = PlaySound::OnCallInWorld(Object::Create("Timberjack"), chop);
  PlaySound& hum = PlaySound::OnCallInWorld(Object::Create("LaserTurret"), Beep(0.3f, 660));
  hum.isLoop = true;
  enum class Louder { Left, Neither, Right };
  struct Case {
    const char* what;
    PlaySound* emitter;
    // Across the screen, from 0 at its left; none for a sound played without a position.
    std::optional<float> at;
    Louder louder;
  };
  const Case cases[] = {
      {"a chop at the left", &timberjack, 0.2f, Louder::Left},
      {"the same chop at the right", &timberjack, 0.8f, Louder::Right},
      {"a chop near the middle at the left", &timberjack, 0.4f, Louder::Left},
      {"a chop near the middle at the right", &timberjack, 0.6f, Louder::Right},
      {"a loop at the left", &hum, 0.2f, Louder::Left},
      {"a chop without a position, on a source that played one with", nullptr, std::nullopt, Louder::Neither},
  };
  std::set<const AudioSource*> placed;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const AudioSource* source = nullptr;
    if (test.at) {
      test.emitter->Play(groundAt(*test.at));
      source = test.emitter->audioSource.Get();
    } else {
      source = manager.SetAndPlaySound(chop);
    }
    // Until the chop has played out and given its source back.
    const Stereo heard = HearBoth(0.45);
    const float left = heard.left.Peak();
    const float right = heard.right.Peak();
    ASSERT_GT(left + right, 0.1f);
    switch (test.louder) {
      case Louder::Left:
        // The factor of 1.1 asks for a clear difference, even for the places near the middle of
        // the screen.
        EXPECT_GT(left, right * 1.1f);
        break;
      case Louder::Right:
        EXPECT_GT(right, left * 1.1f);
        break;
      case Louder::Neither:
        EXPECT_NEAR(left / right, 1, 0.01);
        // Shows that the source really was reused; on a fresh one, equal sides would not prove
        // that the old placing was cleared.
        EXPECT_TRUE(placed.contains(source));
        break;
    }
    placed.insert(source);
    // The loop would otherwise sound on into the next case. Stopping it does no harm in cases
    // where it was not started.
    hum.StopSound();
    Hear(0.05);
  }
}

TEST_F(SoundManagerTest, AnEmitterDoesNotStopTheNextUserOfItsSource) {
  SoundManager& manager = AddManager();
  PlaySound& emitter = PlaySound::OnCall(Object::Create("Emitter"), Beep(0.1f));
  emitter.Play(kZero);
  // The 0.1 s clip has ended and its source is back in the pool, though the emitter still refers
  // to it. One of the three new sounds takes that source, and StopSound must see that it is no
  // longer the emitter's.
  Wait(0.3);
  for (int i = 0; i < 3; ++i) manager.SetAndPlaySound(Beep(1));
  emitter.StopSound();
  EXPECT_TRUE(emitter.audioSource->IsPlaying());
}

}  // namespace
}  // namespace velmarin
