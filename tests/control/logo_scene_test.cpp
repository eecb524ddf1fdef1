/*
 * Runs both logo scenes through simulated time and checks when each hands over to MainScene. The
 * fixture registers an empty MainScene template and builds a Logo object with a fade group; the
 * tests then stop the game clock or leave flags unset to see which waits hold the scene back.
 */
#include "control/logo_scene.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

class LogoSceneTest : public EngineFixture {
 protected:
  LogoSceneTest() {
    Assets::RegisterTemplate("MainScene", [](Object&) {});
  }

  template <class Logo>
  static Logo& Show() {
    Logo& logo = Object::Create("Logo").Add<Logo>();
    logo.canvasGroup = logo.object.template Add<FadeGroup>();
    return logo;
  }

  // Checks 0.05 s before and after the moment: for 2 that is at 1.95 and 2.05.
  void ExpectMainSceneAfter(double seconds) {
    Wait(seconds - 0.05);
    EXPECT_NE(Scene::Name(), "MainScene");
    Wait(0.1);
    EXPECT_EQ(Scene::Name(), "MainScene");
  }
};

TEST_F(LogoSceneTest, WaitsTwoGameSecondsThenFadesForOne) {
  const Ref fade = Show<LogoScene>().canvasGroup;
  Time::SetScale(0);
  Wait(10);
  Time::SetScale(1);
  Wait(2.5);
  // Half a second into the one-second fade alpha is 0.25, not 0.5: the fade is not linear.
  EXPECT_NEAR(fade->alpha, 0.25, 0.03);
  ExpectMainSceneAfter(0.5);
}

TEST_F(LogoSceneTest, TheNewLogoWaitsTwoRealSecondsAndDoesNotFade) {
  Show<NewLogoScene>();
  Time::SetScale(0);
  ExpectMainSceneAfter(2);
}

TEST_F(LogoSceneTest, WaitsForEveryFlagAndLogsABadIndex) {
  LogoScene& logo = Show<LogoScene>();
  logo.waitFlags = {false, false};
  std::vector<std::string> lines;
  Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  for (const int index : {-1, 1, 2}) logo.SetWaitFlagTrue(index);
  Log::SetSink({});
  EXPECT_EQ(lines, std::vector<std::string>(2, "waitflag index error"));

  // Index 1 was accepted above, so only flag 0 still blocks; once it is set, just the one-second
  // fade remains.
  Wait(10);
  logo.SetWaitFlagTrue(0);
  ExpectMainSceneAfter(1);
}

}  // namespace
}  // namespace velmarin
