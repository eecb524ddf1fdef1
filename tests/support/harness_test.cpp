// Every scenario trusts the harness to fail where a player would be stuck.
#include "support/harness.h"

#include "core/game_data_manager.h"
#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text_field.h"

namespace velmarin {
namespace {

void BuildDesk(Object& desk) {
  desk.Add<Canvas>();
  const auto add = [&desk](const char* name, Vec2 place) -> Object& {
    return UiRect::Create(desk, name).Sized({400, 400}).Pin(place).object;
  };
  add("Stick", anchor::kBottomLeft).Add<Joystick>();
  add("Field", anchor::kTop).Add<TextField>();
  Object& button = add("Button", anchor::kBottomRight);
  button.Add<Button>();
  UiRect::Create(button, "Text").object.Add<Label>("确定");
  Object& cover = UiRect::Create(desk, "Cover").object;
  cover.Add<Image>().catchesTouches = true;
  // Hidden at first, so that the controls can be reached until a test shows it.
  cover.Hide();
}

void OpenDesk() {
  Assets::RegisterTemplate("Desk", BuildDesk);
  Scene::Activate("Desk");
}

TEST(HarnessTest, WorksControlsWithTwoFingersButNotThroughACover) {
  // OpenDesk runs before the first frame, so the test starts at the desk and has no logo to pass.
  Harness game({.beforeStart = OpenDesk});
  int clicks = 0;
  game.First<Button>().onClick.Listen([&] { ++clicks; });
  // The stick is held by finger 9 and the taps use finger 0, so the joystick must still read -1
  // after both clicks.
  game.Stick({0, -1});
  game.TapOn("确定");
  game.TapWhenReady("Desk/Button");
  EXPECT_EQ(clicks, 2);
  EXPECT_NEAR(game.First<Joystick>().Vertical(), -1, 1e-3);
  game.Stick({});
  EXPECT_EQ(game.First<Joystick>().Vertical(), 0);

  // Nothing is being edited yet, so Type has to refuse; the tap on the field is what starts an
  // edit.
  EXPECT_THROW(game.Type("早"), HarnessError);
  game.TapOn("Field");
  game.Type("小岛");
  EXPECT_EQ(game.First<TextField>().Text(), "小岛");
  // Matches by base class: the joystick, the text field and the button.
  EXPECT_EQ(game.Find("Control").size(), 3);

  game.First<Canvas>().object.At("Cover").Show();
  EXPECT_THROW(game.TapOn("确定"), HarnessError);
  // Unlike TapOn, which throws at once, this one first runs through its ten seconds of game time.
  EXPECT_THROW(game.TapWhenReady("确定"), HarnessError);
  // The stick was let go above, so this needs a new press, which the cover prevents.
  EXPECT_THROW(game.Stick({1, 0}), HarnessError);
  EXPECT_FALSE(game.Shows("utton"));
}

TEST(HarnessTest, ARestartKeepsTheSaveAndTheClockAndAKillLosesWhatWasNotWritten) {
  // The state is written before beforeStart runs, so the load in it already reads 70.
  Harness game({.state = R"({"HumanMoodValue": 70})", .beforeStart = [] {
                  OpenDesk();
                  GameDataManager::GameStartLoadData();
                }});
  const auto changeMood = [](int value) {
    GameDataManager::humanMoodValue = value;
    GameDataManager::SaveHumanMoodValue();
  };
  EXPECT_EQ(GameDataManager::humanMoodValue, 70);
  changeMood(80);
  game.Restart(3600);
  EXPECT_EQ(GameDataManager::humanMoodValue, 80);
  // The test runs no Frames, and Launch steps the app without passing time, so the clock is ahead
  // by exactly the 3600 s.
  EXPECT_EQ(Time::Now(), ManualEnvironment::kDefaultClock + std::chrono::hours(1));

  changeMood(90);
  // Without the app's Quit the 90 is lost, and the launch finds the 80 that the restart had left.
  game.Kill();
  game.Launch();
  EXPECT_EQ(GameDataManager::humanMoodValue, 80);
}

}  // namespace
}  // namespace velmarin
