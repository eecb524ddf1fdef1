/*
 * Checks what a video button pays and what it blocks, from a watched clip to one that fails, is
 * closed early or is cut off by quitting. The fixture puts one button in a panel and counts its
 * rewards, while StandInAds::fault chooses the step at which the ad service fails. The fault is
 * static, so it stays in force until a test sets another. A further test covers a free use before
 * the service has started, and the last one the log of events.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "content/icons.h"
#include "content/ui/kit.h"
#include "content/ui/main_canvas.h"
#include "content/ui/video_buttons.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/audio/audio.h"
#include "services/ads/ads_provider.h"
#include "services/ads/stand_in_ad_sdk.h"
#include "services/analytics/analytics_manager.h"
#include "support/scenario.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using testing::IsEmpty;

// A panel with one ad button, "Bonus".
class VideoTest : public testing::Test {
 protected:
  VideoTest() {
    video.onPlayedAds.Listen([this] { ++rewards; });
    panel.Show();
  }

  // A running ad pauses the game and mutes the sound. Afterwards the pause list and the touch
  // locks must be empty and the volume back at 1, or the game would stay stuck behind a finished
  // ad.
  void ExpectNothingHeld() {
    EXPECT_THAT(GameTools::PauseId, IsEmpty());
    EXPECT_THAT(Ui().stopTouhId, IsEmpty());
    EXPECT_EQ(Audio::MasterVolume(), 1);
  }

  Scenario game;
  // The order of these members matters: the panel needs the running game's Ui(), and the button
  // needs the panel.
  Object& panel = AddPanel(Ui(), "Offer");
  AdsButton& video = kit::VideoButton(kit::Dialog(panel, "奖励"), "Bonus", "领取", "bonus");
  int rewards = 0;
};

TEST_F(VideoTest, AWatchedVideoPaysOnceThenRestsAndStopsAtTheDaysCap) {
  kit::LimitPerDay(video, 2);
  game.WatchVideo("Bonus");
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(game.ShowsText("等待 "));
  game.Wait(7);
  // The button is still resting 7 seconds after a reward, although the day's cap of 2 is not
  // reached.
  EXPECT_FALSE(game.CanPress("Bonus"));
  game.WatchVideo("Bonus");
  game.Wait(10);
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(GameDataManager::dailyData.adsPlayCount, 2);
  EXPECT_FALSE(game.CanPress("Bonus"));
  EXPECT_TRUE(game.Shows("今日广告次数已用完"));
  ExpectNothingHeld();

  // The day changes while the panel is hidden, so the button has to notice it when it is shown
  // again.
  panel.Hide();
  game.MoveWallClock(24 * 3600);
  game.Wait(2);
  panel.Show();
  game.Wait(1);
  EXPECT_TRUE(game.CanPress("Bonus"));
  EXPECT_FALSE(game.Shows("今日广告次数已用完"));
}

TEST_F(VideoTest, AVideoThatIsClosedEarlyOrFailsEarnsNothing) {
  game.TapWhenReady("Bonus");
  game.Wait(2);
  EXPECT_THAT(GameTools::PauseId, testing::ElementsAre("ads"));
  EXPECT_EQ(Audio::MasterVolume(), 0);
  // Set while the clip is still open, so that the next ad fails to load and the button is left
  // waiting for a connection.
  StandInAds::fault = StandInAds::Fault::Load;
  game.TapOn("AdClip/Safe/CloseBtn");
  game.Wait(3);
  EXPECT_TRUE(game.Shows("等待连接"));

  // Now an ad loads and the button can be pressed, but the clip itself fails.
  StandInAds::fault = StandInAds::Fault::Play;
  game.TapWhenReady("Bonus");
  game.Wait(10);
  EXPECT_EQ(rewards, 0);
  ExpectNothingHeld();

  StandInAds::fault = StandInAds::Fault::None;
  game.WatchVideo("Bonus");
  EXPECT_EQ(rewards, 1);
}

TEST_F(VideoTest, TheRewardSurvivesItsButtonBeingHiddenAndTheAppQuitting) {
  const auto watchToTheEnd = [this] {
    game.TapWhenReady("Bonus");
    // Stops between the end of the clip and the payment, the moment at which a reward could get
    // lost.
    game.WaitUntil("the hand-over", [] { return Ui().netLoadingPanel->IsShown(); });
  };
  watchToTheEnd();
  panel.Hide();
  game.Wait(3);
  EXPECT_EQ(rewards, 1);
  ExpectNothingHeld();

  panel.Show();
  watchToTheEnd();
  // No time passes between the hand-over and quitting, so the second reward has to be paid on the
  // way out.
  game.Quit();
  EXPECT_EQ(rewards, 2);
}

TEST(VideoStartTest, AButtonRetriesAnSdkThatDidNotStartAndOffersItsFreeUseOnce) {
  // The fault must be set before the start, since the ad service is started along with the game.
  Scenario game("{}", {.beforeStart = [] { StandInAds::fault = StandInAds::Fault::Start; }});
  int bonuses = 0;
  hud::AddVideoButton(*Ui().islandPanel, hud::Slot::Notices, "Bonus", icons::Gift(), "奖励",
                      [&] { ++bonuses; });
  // The free use needs no ad, so it pays although the service is down.
  game.TapWhenReady("BonusFree");
  game.Wait(3);
  EXPECT_EQ(bonuses, 1);
  EXPECT_FALSE(game.Shows("BonusFree"));
  EXPECT_FALSE(game.CanPress("Bonus"));
  EXPECT_FALSE(AdsProvider::hasInited);

  StandInAds::fault = StandInAds::Fault::None;
  // Works without a restart of the game, as the button tries to start the service again.
  game.WatchVideo("Bonus");
  EXPECT_EQ(bonuses, 2);
  game.Reopen();
  EXPECT_EQ(GameDataManager::adsFreeCount["Bonus"], 1);
}

TEST(AnalyticsTest, EventsAreListedInAFileThatStaysSmall) {
  const Scenario game;
  const std::filesystem::path file = game.DataFolder() / "analytics.log";
  AnalyticsManager::Instance->StartLevel("7");
  std::ifstream events(file);
  // Read while the game is running, so the events must already have reached the file.
  const std::string listed(std::istreambuf_iterator(events), {});
  EXPECT_THAT(listed, testing::HasSubstr("Island\t(0, 0, 0)\n"));
  EXPECT_THAT(listed, testing::HasSubstr("Start\tAndroid_CN\n"));
  EXPECT_THAT(listed, testing::HasSubstr("Level\t7\n"));

  for (int i = 0; i < 5000; ++i) AnalyticsManager::Instance->PlayAds("bonus");
  // The limit leaves 8 bytes for each of the 5000 events. In the form above, the word bonus with
  // its tab and line end takes 7 before any event name, so old lines have to go.
  EXPECT_LT(std::filesystem::file_size(file), 40000);
}

}  // namespace

}  // namespace velmarin
