/*
 * Checks the player's panel, name, death, tree regrowth and resource bar through the widgets a
 * player would tap. Tests seed a save as JSON, act through Scenario, and compare what the screen
 * shows with the data in GameDataManager. Panels hold named entries in the pause and touch-stop
 * lists while they are open or animating, so several tests also check that these lists are empty
 * again afterwards.
 */
#include <gmock/gmock.h>

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "support/scenario.h"
#include "ui/player_info_panel.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

PlayerData& Player() { return GameDataManager::playerData; }
float ShownHealth() { return Ui().playerInfoPanel->healthSlider->Value(); }

// Leaves the dialog open with the name typed in, so that each caller decides how to confirm or
// dismiss it.
void Rename(Scenario& game, const std::string& name) {
  game.TapWhenReady("Player/Name");
  game.TapWhenReady("Popup/Input");
  game.Type(name);
}

TEST(PlayerTest, PointsBuyALevelWhileThePanelStandsAside) {
  Scenario game(R"({"PlayerData": {"level": 2, "health": 250}, "GameResources": {"allResources": {"-1": 4}},
                    "Guide": {"firstTips": true}})");
  EXPECT_NEAR(ShownHealth(), 250.0 / 700, 1e-4);
  EXPECT_TRUE(Ui().playerLevelUpArrowTip->IsShown());
  game.TapOn("Player/Portrait");
  game.TapWhenReady("知道了");
  EXPECT_FALSE(Ui().playerLevelUpArrowTip->IsShown());
  for (const char* text : {"250 / 700", "150", "当前等级: 2"}) EXPECT_TRUE(game.Shows(text)) << text;

  game.TapWhenReady("AddLevel");
  // Two seconds in, the level-up is still running: its button is hidden and touches are blocked.
  // One more second completes it, so both waits depend on its length.
  game.Wait(2);
  EXPECT_FALSE(game.Shows("AddLevel"));
  EXPECT_THAT(Ui().stopTouhId, ElementsAre("PlayerLevelUp"));
  EXPECT_THAT(GameTools::PauseId, ElementsAre("PlayerData"));
  game.Wait(1);
  EXPECT_TRUE(game.Shows("800 / 800"));
  EXPECT_EQ(Ui().playerInfoPanel->playerLevelText->text, "3");
  EXPECT_EQ(ShownHealth(), 1);
  EXPECT_FALSE(game.CanPress("AddLevel"));
  game.TapOn("Popup/CloseBtn");
  EXPECT_THAT(GameTools::PauseId, IsEmpty());

  game.Reopen();
  EXPECT_EQ(Player().level, 3);
  // Four points less the two that this level cost. Reading them after the restart shows that the
  // purchase was saved.
  EXPECT_EQ(game.Stock(ResourcesType::LevelUpPoint), 2);
  game.TapOn("Player/Portrait");
  game.Wait(1);
  EXPECT_FALSE(game.Shows("知道了"));
}

TEST(PlayerTest, TheFirstRealChangeOfNameIsFreeAndTheNextCostsAVideo) {
  Scenario game(R"({"PlayerData": {"playerName": "A"}, "Guide": {"firstTips": true}})");
  EXPECT_TRUE(game.Shows("Name/Tip/Glyph"));
  // Confirming the unchanged name clears the tip but does not use up the free change, which the
  // later rename still gets.
  Rename(game, "A");
  game.TapOn("ChangeNameButton");
  EXPECT_FALSE(game.Shows("Name/Tip/Glyph"));

  Rename(game, " b!");
  EXPECT_TRUE(game.Shows("Warrning"));
  EXPECT_FALSE(game.CanPress("ChangeNameButton"));
  game.TapOn("Popup/CloseBtn");

  Rename(game, "樵夫");
  game.TapOn("ChangeNameButton");
  EXPECT_TRUE(game.Shows("樵夫"));

  game.Reopen();
  Rename(game, "阿木_2");
  // The free change stays spent across the restart, so the plain button is gone and the name holds
  // until the video has been watched.
  EXPECT_FALSE(game.Shows("ChangeNameButton"));
  EXPECT_EQ(Player().playerName, "樵夫");
  game.WatchVideo("Popup/AdsButton");
  EXPECT_EQ(Player().playerName, "阿木_2");
  EXPECT_FALSE(game.Shows("Popup/Input"));
}

class DeathTest : public testing::Test {
 protected:
  // The robot dies with its panel open, two frames after the tap, so the tests also cover closing
  // that panel on death. The damage exceeds any health it has here, and the result stops at 0.
  DeathTest() {
    game.Visit(2, -2);
    game.TapOn("Player/Portrait");
    game.Frames(2);
    Game().playerRobot->AddHp(-9999, false, false);
  }

  void ExpectHomeAndFree() {
    game.WaitForIsland();
    EXPECT_EQ(GameDataManager::lastStayIsland, kBirthIsland);
    EXPECT_THAT(GameTools::PauseId, IsEmpty());
    EXPECT_THAT(Ui().stopTouhId, IsEmpty());
  }

  // Members are built before the constructor's body runs, so the game is already running when the
  // body uses it.
  Scenario game;
};

TEST_F(DeathTest, TheWreckReturnsHomeAndHealsInTheRecoveryZone) {
  EXPECT_FALSE(game.Shows("AddLevel"));
  EXPECT_EQ(ShownHealth(), 0);
  game.TapWhenReady("BackButton");
  ExpectHomeAndFree();
  // Going home does not heal by itself; health rises only after the walk into the recovery zone.
  EXPECT_EQ(Player().health, 0);

  game.WalkTo(Game().curIsland->object.At("RecoveryZone").Position());
  game.Wait(5);
  EXPECT_GT(Player().health, 0);
  EXPECT_EQ(ShownHealth(), Player().HealthShare());
  EXPECT_TRUE(Game().playerRobot->isAlive);
}

TEST_F(DeathTest, AVideoBringsItHomeWhole) {
  game.WatchVideo("ResurgenceButton");
  ExpectHomeAndFree();
  EXPECT_EQ(Player().health, Player().GetMaxHp());
  EXPECT_EQ(ShownHealth(), 1);
}

TEST(RegrowButtonTest, ItWorksOnlyWhileATreeIsDownAndIsFreeOnce) {
  Scenario game(R"({"PlayerData": {"level": 20, "health": 2500}})");
  // Cleared so that the free button is offered; using it sets the flag again, and the next
  // regrowth takes a video.
  GameDataManager::guide.firstGrowIslandTree = false;
  const auto fellOne = [&game] {
    const Vec3 start = game.RobotPosition();
    game.Fell(game.NearestTree());
    // Clear of the stump, or it would ram the tree that grows there.
    game.WalkTo(start);
    game.Wait(2);
  };
  const auto& felled = GameDataManager::islandCutDownTreeDic;
  EXPECT_FALSE(game.CanPress("RegrowFree"));
  fellOne();
  game.TapOn("RegrowFree");
  EXPECT_THAT(GameTools::TryGetValue(felled, kBirthIsland), IsEmpty());
  EXPECT_TRUE(GameDataManager::guide.firstGrowIslandTree);

  game.Wait(10);
  // An assertion, because the disabled button below proves nothing if a tree has been felled in
  // the meantime.
  ASSERT_THAT(GameTools::TryGetValue(felled, kBirthIsland), IsEmpty());
  EXPECT_TRUE(game.Shows("Right/Regrow"));
  EXPECT_FALSE(game.CanPress("Right/Regrow"));
  fellOne();
  game.WatchVideo("Right/Regrow");
  EXPECT_THAT(GameTools::TryGetValue(felled, kBirthIsland), IsEmpty());
}

TEST(ResourceBarTest, ATapShowsEveryStockForAMomentAndThenWoodAlone) {
  Scenario game(R"({"GameResources": {"allResources": {"0": 50, "3": 7, "103": 2, "-1": 3}}})");
  // Lists the visible counters in a fixed order, each followed by a space, which is why the
  // expected strings end in one.
  const auto counters = [&game] {
    std::string shown;
    for (const char* kind : {"Wood", "Stone", "Egg", "LevelUpPoint"}) {
      if (game.Shows(fmt::format("Resources/{}/Count", kind))) shown += fmt::format("{} ", kind);
    }
    return shown;
  };
  EXPECT_EQ(counters(), "Wood ");
  game.TapOn("Resources/Wood/ShowAll");
  game.Wait(0.5);
  EXPECT_EQ(counters(), "Wood Stone Egg ") << "the points are the portrait's";
  EXPECT_EQ(game.Widget("Resources/Stone/Count").text, "7");
  // With the half second above, 6.5 seconds have passed since the tap, and the bar has folded back
  // to wood.
  game.Wait(6);
  EXPECT_EQ(counters(), "Wood ");
}

}  // namespace
}  // namespace velmarin
