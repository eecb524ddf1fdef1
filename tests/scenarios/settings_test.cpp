/*
 * Plays the settings panel through scenarios: choices must act on sound, frame rate and quality at
 * once and outlive a restart, and the statistics, feedback and console must open from it. A test
 * starts a Scenario, calls OpenSettings, taps widgets by name or path and then reads global state
 * such as GameTools::PauseId or SoundManager::Instance. The pause list is compared as a whole, so
 * a hold left behind by a closed panel fails the test as well.
 */
#include <gmock/gmock.h>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/sound_manager.h"
#include "engine/app/platform.h"
#include "engine/render/renderer.h"
#include "support/scenario.h"
#include "ui/switch.h"

namespace velmarin {
namespace {

using testing::ElementsAre;

void OpenSettings(Scenario& game) {
  game.TapWhenReady("Right/Settings");
  game.Wait(0.5);
}

// A phone may end an app in the background without a word, with the panel still open.
TEST(SettingsTest, ChoicesActAtOnceAndAreSavedByClosingOrByGoingToTheBackground) {
  for (const bool closes : {true, false}) {
    SCOPED_TRACE(closes ? "closed" : "sent to the background");
    Scenario game;
    OpenSettings(game);
    EXPECT_THAT(GameTools::PauseId, ElementsAre("GameSetting"));
    EXPECT_TRUE(game.Shows("V" + App::Options().version));
    for (const std::string row : {"Music", "Sound", "HighFrameRate"}) {
      // One tap turns a switch off. The button refuses presses while it slides, so a quick second
      // tap cannot turn the choice back halfway.
      game.TapOn(row + "/Track/Button");
      EXPECT_FALSE(game.CanPress(row + "/Track/Button")) << "while it slides";
    }
    // The sequence must end on High, because expectChosen asks for quality 2 before and after the
    // restart. The global volume goes with level 2, so it has to vanish at Low and Medium and
    // return at the end.
    for (const auto& [choice, level] : {std::pair("High", 2), {"Low", 0}, {"Medium", 1}, {"High", 2}}) {
      game.TapOn(choice);
      EXPECT_EQ(Renderer::Quality(), level);
      EXPECT_EQ(Game().globalVolume->IsShown(), level == 2);
    }
    const auto expectChosen = [] {
      EXPECT_EQ(SoundManager::Instance->bgmVolume, 0);
      EXPECT_EQ(SoundManager::Instance->effectVolume, 0);
      EXPECT_EQ(App::TargetFrameRate(), 45);
      EXPECT_EQ(Renderer::Quality(), 2);
    };
    expectChosen();
    if (closes) {
      game.TapOn("Popup/CloseBtn");
      EXPECT_FALSE(GameTools::IsPause());
    } else {
      game.Away(60);
    }

    // The checks are repeated after the relaunch, so a choice that acted but was not saved passes
    // the first time and fails the second.
    game.Kill();
    game.Launch();
    game.WaitForIsland();
    expectChosen();
    OpenSettings(game);
    EXPECT_TRUE(game.Shows("High/Mark/Text"));
    for (const Switch* control : game.All<Switch>()) EXPECT_FALSE(control->isOn);
  }
}

TEST(SettingsTest, StatisticsOpenOnAllTimeAndChangeToToday) {
  // 90000 seconds are 25 hours. The last digit of the time is left open in the check, as the clock
  // runs on during the test.
  Scenario game(R"({"TotalGamePlayData": {"playTime": 90000, "cutDownTreeCount": 1234}})");
  GameDataManager::gameResourcesRecord.allResources[ResourcesType::Wood] = 777;
  GameDataManager::dailyData.cutDownTreeCount = 12;
  // The first round leaves the panel on today's numbers, so the second proves that it opens on all
  // time again.
  for (int opening = 0; opening < 2; ++opening) {
    OpenSettings(game);
    game.TapOn("Menu/Statistics");
    EXPECT_TRUE(game.ShowsText("25:00:0"));
    EXPECT_TRUE(game.Shows("累计统计") && !game.Shows("今日统计"));
    EXPECT_EQ(game.Widget("Trees/Value").text, "1234");
    EXPECT_EQ(game.Widget("Card/Wood/Value").text, "777");
    game.TapOn("Buttons/Total");
    EXPECT_TRUE(game.Shows("今日统计") && !game.Shows("累计统计"));
    EXPECT_EQ(game.Widget("Trees/Value").text, "12");
    EXPECT_EQ(game.Widget("Card/Wood/Value").text, "0");
    game.TapOn("Popup/CloseBtn");
  }
}

TEST(SettingsTest, TheFeedbackPanelTakesTheSettingsPlaceUntilItCloses) {
  Scenario game;
  OpenSettings(game);
  game.TapOn("Menu/Feedback");
  EXPECT_FALSE(game.Shows("SettingsPanel"));
  // Feedback replaces the pause of the settings instead of adding to it, and closing it puts
  // GameSetting back.
  EXPECT_THAT(GameTools::PauseId, ElementsAre("Feedback"));
  game.TapOn("FeedbackPanel/Popup/CloseBtn");
  EXPECT_TRUE(game.CanPress("SettingsPanel/Popup/CloseBtn"));
  EXPECT_THAT(GameTools::PauseId, ElementsAre("GameSetting"));
  game.TapOn("SettingsPanel/Popup/CloseBtn");
  EXPECT_FALSE(GameTools::IsPause());
}

TEST(SettingsTest, TheGroupAndTheLinkAreOfferedOnlyWhenSet) {
  {
    Scenario bare("{}", {.settings = {{"player_group", ""}, {"settings_link", ""}, {"developer_tools", ""}}});
    OpenSettings(bare);
    for (const char* name : {"PlayerGroup", "Link", "Console"}) EXPECT_FALSE(bare.Shows(name)) << name;
  }
  Scenario game("{}", {.settings = {{"player_group", "123456"}, {"settings_link", "https://example.org"}}});
  OpenSettings(game);
  game.TapOn("Link");
  game.TapOn("PlayerGroup");
  game.Wait(0.5);
  // A single address in the list also shows that the tap on the group opened no page.
  EXPECT_THAT(Platform::OpenedUrls(), ElementsAre("https://example.org"));
  EXPECT_EQ(Platform::Clipboard(), "123456");
  EXPECT_TRUE(game.Shows("123456\n有问题可加群反馈\n已复制到剪切板"));
}

TEST(SettingsTest, ANewVersionIsNotedOnce) {
  Scenario game(R"({"LastAppVerson": "0.0.1"})");
  game.TapOn("VersionNote");
  EXPECT_FALSE(game.Shows("VersionNote"));
  // The save names an older version, which brings the note up. Staying away after this restart
  // means that the new version was stored.
  game.Reopen();
  EXPECT_FALSE(game.Shows("VersionNote"));
}

TEST(ConsoleTest, OnlyWellFormedLinesAct) {
  Scenario game("{}", {.settings = {{"developer_tools", "on"}}});
  OpenSettings(game);
  const auto enter = [&game](const std::string& line) {
    game.TapOn("Console");
    game.Type(line);
  };
  // The lines fail in different ways: a doubled space, a negative count, a count that is no
  // number, 石头, and a command without its slash.
  for (const char* line : {"/增加 木头  100", "/增加 木头 -5", "/增加 木头 abc", "/增加 石头 5", "武器补给"})
    enter(line);
  EXPECT_EQ(game.Stock(ResourcesType::Wood), 0);
  EXPECT_EQ(game.Stock(ResourcesType::Stone), 0);
  EXPECT_TRUE(game.Find("Supply").empty());

  enter("/增加 木头 100");
  EXPECT_EQ(game.Stock(ResourcesType::Wood), 100);
  EXPECT_TRUE(game.Shows("增加 木头 100"));
  // Spaces around a line are ignored, unlike the doubled space inside one above.
  enter("  /武器补给 ");
  game.Wait(0.5);
  EXPECT_EQ(game.Find("Supply").size(), 1);
}

}  // namespace
}  // namespace velmarin
