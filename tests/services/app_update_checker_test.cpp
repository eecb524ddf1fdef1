/*
 * Checks how the app compares its version with the one published on a board, and what the player
 * is told. A test publishes an entry, starts a check and waits for isChecking to clear, then reads
 * the pop-ups. Closing a pop-up about a new version is what opens the link.
 */
#include "services/app_update_checker.h"

#include <gmock/gmock.h>

#include "core/game_tools.h"
#include "engine/app/platform.h"
#include "support/online_fixture.h"
#include "support/scripted_peer.h"
#include "support/tips_popups.h"

namespace velmarin {
namespace {

using testing::ElementsAre;

// The fixture's app is version 1.2.3.
class AppUpdateCheckerTest : public OnlineFixture {
 protected:
  // Otherwise the checker could send a request of its own before the test has published anything.
  AppUpdateCheckerTest() { checker.isAutoCheck = false; }

  void Publish(int verson, int importance, const std::string& link) {
    // A new name for each entry keeps the earlier ones out of the next check.
    checker.appName += "x";
    server.Add(Board::Version, {checker.appName, verson, importance, link});
  }
  void Finish() {
    ASSERT_TRUE(Await([&] { return !checker.isChecking; }));
  }
  void Check() {
    checker.CheckVerson();
    Finish();
  }

  AppUpdateChecker& checker = Object::Create("Checker").Add<AppUpdateChecker>();
  TipsPopups tips;
};

TEST_F(AppUpdateCheckerTest, TheStartUpCheckOffersANewerVersionAndOpensItsLink) {
  // Dashes in a published link become slashes when it is opened, and a missing scheme becomes
  // https. The number 124 is read as 1.2.4, and 1203 below as 12.0.3.
  Publish(124, 0, "store.example-apps-velmarin");
  checker.isAutoCheck = true;
  Frames(1);
  Finish();
  ASSERT_THAT(tips.Texts(), ElementsAre("有新版本(1.2.4)"));
  EXPECT_TRUE(GameTools::IsPause());
  tips.CloseTopmost();
  EXPECT_THAT(Platform::OpenedUrls(), ElementsAre("https://store.example/apps/velmarin"));
  EXPECT_FALSE(GameTools::IsPause());
}

TEST_F(AppUpdateCheckerTest, OnlyThePlayersCheckReportsAnythingElse) {
  const auto checkBothWays = [&] {
    checker.AutoCheckVerson();
    Finish();
    Check();
  };
  checkBothWays();
  Publish(123, 4, "store.example");
  checkBothWays();
  // The peer is a temporary and gone by the end of this line, so nothing answers at its address.
  Set("leaderboard_url", ScriptedPeer().Url());
  checkBothWays();
  Set("leaderboard_url", "");
  checkBothWays();
  EXPECT_THAT(tips.Texts(), ElementsAre("获取版本数据错误", "没有新版本", "获取版本数据错误"));
  EXPECT_FALSE(GameTools::IsPause());
}

TEST_F(AppUpdateCheckerTest, ASecondCheckIsRefusedWhileOneIsUnderWay) {
  // It has to live through the test, since it holds the first check open.
  const ScriptedPeer silent;
  Set("leaderboard_url", silent.Url());
  checker.CheckVerson();
  Set("leaderboard_url", "");
  checker.CheckVerson();
  EXPECT_THAT(tips.Texts(), testing::IsEmpty());
}

TEST_F(AppUpdateCheckerTest, ImportanceChoosesTheTextAndAForcedUpdateKeepsComingBack) {
  for (const int importance : {2, 3, 4}) {
    Publish(1203, importance, "http:--store.example");
    Check();
  }
  // The forced update came last and lies on top. Closing it opens the link and brings it back, so
  // the second closing meets the same text.
  tips.CloseTopmost();
  tips.CloseTopmost();
  EXPECT_THAT(tips.Texts(),
              ElementsAre("有紧急更新(12.0.3)", "有重大版本更新(12.0.3)", "有必须更新的版本(12.0.3)"));
  EXPECT_EQ(std::ranges::count(GameTools::PauseId, "ForceUpdate"), 2);
  EXPECT_THAT(Platform::OpenedUrls(), ElementsAre("http://store.example", "http://store.example"));
}

TEST_F(AppUpdateCheckerTest, ALinkThatIsNotAWebAddressIsNotOpened) {
  Publish(200, 0, "file:---etc-httpd");
  Check();
  tips.CloseTopmost();
  EXPECT_TRUE(Platform::OpenedUrls().empty());
}

}  // namespace
}  // namespace velmarin
