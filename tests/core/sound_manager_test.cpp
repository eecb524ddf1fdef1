#include "core/sound_manager.h"

#include "core/game_setting.h"
#include "core/play_sound.h"
#include "core/pools/object_pool_manager.h"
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
    owner.Hide();
    return owner.Add<PlaySound>(std::move(clip));
  }
  static int PooledSources() { return ObjectPoolManager::objectPool["Sound"]->Count(); }
};

TEST_F(SoundManagerTest, MusicRestsFiveSecondsBetweenPlaysAlsoWhilePaused) {
  SoundManager& manager = AddManager(Beep(2));
  Time::SetScale(0);
  EXPECT_TRUE(Hear(0.9).IsSilent());
  EXPECT_FALSE(Hear(2.2).IsSilent());
  EXPECT_TRUE(Hear(4.8).IsSilent());
  EXPECT_FALSE(Hear(0.5).IsSilent());

  manager.ChangeBgmVolume(0);
  EXPECT_TRUE(HearSoon(0.2).IsSilent());
  manager.ChangeBgmVolume(1);
  manager.ChangeBGM(Beep(2, 880));
  Hear(1.1);
  EXPECT_NEAR(Hear(0.5).Hz(), 880, 4);
}

TEST_F(SoundManagerTest, SwitchedOffItIsSilentUntilSwitchedOn) {
  GameSettingManager::gameSetting = {.isBGMOn = false, .isSoundOn = false};
  SoundManager& manager = AddManager(Beep(9, 880));
  manager.PlayButtonSound();
  manager.SetAndPlaySound(Beep(4));
  EXPECT_TRUE(Hear(1.5).IsSilent());
  manager.ChangeEffectVolume(1);
  EXPECT_NEAR(HearSoon(0.5).Hz(), 440, 4) << "the effect, without the music";
}

TEST_F(SoundManagerTest, OneShotsReturnToABoundedPoolInGameTime) {
  SoundManager& manager = AddManager();
  EXPECT_EQ(manager.SetAndPlaySound({}), nullptr);
  const SoundClip beep = Beep(2);
  std::vector<Ref<AudioSource>> sources;
  for (int i = 0; i < 20; ++i) sources.emplace_back(manager.SetAndPlaySound(beep, kZero, 0.1f));
  EXPECT_NEAR(sources[0]->pitch, 1, 0.1);
  EXPECT_NE(sources[0]->pitch, sources[1]->pitch);

  Time::SetScale(0);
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
  EXPECT_EQ(emitter.audioSource, loop);

  emitter.object.Hide();
  manager.ChangeEffectVolume(0);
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
  called.Play(kZero);
  called.randomClips = {Beep(1, 880)};
  EXPECT_TRUE(Hear(0.4).IsSilent());
  called.Play(kZero);
  EXPECT_NEAR(HearSoon(0.5).Hz(), 880, 4);
  called.StopSound();
  EXPECT_TRUE(HearSoon(0.2).IsSilent());
}

TEST_F(SoundManagerTest, AnEmitterDoesNotStopTheNextUserOfItsSource) {
  SoundManager& manager = AddManager();
  PlaySound& emitter = PlaySound::OnCall(Object::Create("Emitter"), Beep(0.1f));
  emitter.Play(kZero);
  Wait(0.3);
  for (int i = 0; i < 3; ++i) manager.SetAndPlaySound(Beep(1));
  emitter.StopSound();
  EXPECT_TRUE(emitter.audioSource->IsPlaying());
}

}  // namespace
}  // namespace velmarin
