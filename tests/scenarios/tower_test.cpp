// The great tower, from its unlocking to its floors.
#include <gtest/gtest.h>

#include "actors/robot/robot.h"
#include "buildings/big_tower.h"
#include "buildings/tower_building.h"
#include "content/models/robot.h"
#include "control/game_control.h"
#include "core/messages/global_message_event_manager.h"
#include "core/messages/messages.h"
#include "support/scenario.h"

namespace velmarin {
namespace {

// Shares one game and the tower's record among the tests. The record's flags give the stage:
// isStartBuilding for a site that is open, isBuilding for a floor in work, and floorCount for the
// floors already counted.
class TowerTest : public testing::Test {
 protected:
  void Arrive(BigTowerData record) {
    // Set before the visit, so that the island is entered with this record in place. As data is a
    // reference, the assignment changes the game's own record.
    data = record;
    game.Visit(5, -3);
  }
  static Vec3 Yard() { return Game().towerBuilding->object.Position(); }
  void FollowArrow() {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(Game().towerBuilding->isBuildComplete);
    game.WaitUntil("the robot to reach the yard", [this] {
      // A finished floor stays in work until the robot comes to the yard, so isBuilding falling is
      // the sign of arrival. The stick is let go afterwards, or the robot would walk on.
      if (data.isBuilding) game.WalkToward(Yard());
      return !data.isBuilding;
    });
    game.Stick({});
  }
  void OpenPanel() {
    game.WalkTo(Yard(), 7);
    game.TapWhenReady("OpenTower");
    game.Wait(0.4);
  }

  Scenario game;
  BigTowerData& data = GameDataManager::bigTowerData;
};

TEST_F(TowerTest, AFloorIsPaidForWaitedForAndCountedAtTheYard) {
  Arrive({});
  EXPECT_TRUE(game.All<TowerBuilding>().empty());
  GlobalMessageEventManager::sendToReceivers(messages::kStartTowerBuilding);
  OpenPanel();
  EXPECT_FALSE(game.CanPress("AddFloorButton"));
  // One more than the price of each resource, so that a plank is left over once the floor is paid.
  for (const auto [type, count] : Game().towerBuildRes.group) Game().AddGameResource(type, count + 1, false);
  game.Frames(2);
  EXPECT_TRUE(game.CanPress("AddFloorButton")) << "the stock brought in while the panel is up";
  game.TapOn("BigTowerPanel/Popup/CloseBtn");

  OpenPanel();
  game.TapOn("AddFloorButton");
  EXPECT_EQ(Scenario::Stock(ResourcesType::Plank), 1);
  EXPECT_TRUE(game.ShowsText("正在建造层数: 1"));

  // A floor takes three hours. The clock jumps to a minute before the end, and the next second
  // shows 59 left, of which the check reads the tens.
  game.MoveWallClock(3 * 3600 - 60);
  game.Wait(1);
  EXPECT_TRUE(game.ShowsText("00:00:5"));
  game.Wait(61);
  EXPECT_FALSE(game.ShowsText("正在建造中"));
  game.TapWhenReady("OpenTower");
  // The time is up, but the floor is not counted until the robot has been at the yard.
  EXPECT_EQ(data.floorCount, 0);
  FollowArrow();
  game.Wait(0.5);
  EXPECT_TRUE(game.ShowsText("当前层数建造完成"));
  EXPECT_EQ(game.First<BigTower>().floor.size(), 1);

  // The reward of a video that comes too late builds nothing.
  GlobalMessageEventManager::sendToReceivers(messages::kTowerBuildingFast);
  game.Wait(1);
  EXPECT_EQ(data.floorCount, 1);
}

// Standing by the yard, the robot counts the floor as soon as the site sees it finished.
TEST_F(TowerTest, AFloorFinishedInTheBackgroundClosesThePanel) {
  Arrive({.isStartBuilding = true});
  for (const auto [type, count] : Game().towerBuildRes.group) Game().AddGameResource(type, count, false);
  // Four units from the yard is close enough both for the button and for counting the floor, so no
  // walk is needed after the absence.
  game.Place(Vec2(Yard().x, Yard().z + 4));
  game.TapWhenReady("OpenTower");
  game.Wait(0.4);
  game.TapOn("AddFloorButton");
  EXPECT_TRUE(game.ShowsText("正在建造中"));

  game.Away(3 * 3600);
  game.Wait(2);
  EXPECT_EQ(data.floorCount, 1);
  EXPECT_TRUE(game.ShowsText("当前层数建造完成"));
  EXPECT_FALSE(game.Shows("BigTowerPanel/Popup/CloseBtn")) << game.ScreenText();
}

TEST_F(TowerTest, AFloorFinishedByVideoIsNotLostByLeaving) {
  Arrive({.isStartBuilding = true, .isBuilding = true, .floorCount = 120});
  OpenPanel();
  EXPECT_TRUE(game.ShowsText("最大层数: 120"));
  game.WatchVideo("FastButton");
  // The video ends the wait and leaves the count alone. The finished floor must therefore survive
  // the restart to become number 121 on the next arrival.
  EXPECT_EQ(data.floorCount, 120);

  game.Reopen();
  game.Visit(5, -3);
  FollowArrow();
  game.Wait(0.5);
  EXPECT_EQ(data.floorCount, 121);
  // The count goes on to 121, while the tower holds no more than 100 floor pieces.
  EXPECT_EQ(game.First<BigTower>().floor.size(), 100);
}

// Heights on the screen, as shares from its bottom: the bar at the top begins at the one, and the thumbs
// reach up to the other.
constexpr float kTopBar = 0.92f;
constexpr float kThumbs = 0.2f;

TEST_F(TowerTest, ItsTopAndTheRobotAreBothInSightFromTheFootOfTheTower) {
  // The three screens are a base shape, a taller one and a wider one, as the view has to fit the
  // tower in each.
  for (const Vec2Int& screen : {Vec2Int{540, 960}, Vec2Int{540, 1260}, Vec2Int{720, 960}}) {
    SCOPED_TRACE(fmt::format("on {} by {}", screen.x, screen.y));
    Arrive({.isStartBuilding = true, .floorCount = 3});
    game.Resize(screen);
    for (const Vec2& spot : {Vec2(0, -6), Vec2(-12, -4), Vec2(0, -25)}) {
      game.Place(spot);
      game.Wait(3);
      const BigTower& tower = game.First<BigTower>();
      // Measures 6 units above the place of the next floor, so there is room over the tower as it
      // stands. The robot is taken one unit above its position.
      const Vec2 top = game.ScreenPointOf(tower.object.PointToWorld(tower.NextFloorPlace()) + kUp * 6.0f);
      const Vec2 robot = game.ScreenPointOf(Scenario::RobotPosition() + kUp);
      // On a screen 960 high, the top must stay below 883.2 and the robot above 192.
      EXPECT_LT(top.y, kTopBar * static_cast<float>(screen.y)) << "from " << spot.x << ", " << spot.y;
      EXPECT_GT(robot.y, kThumbs * static_cast<float>(screen.y)) << "from " << spot.x << ", " << spot.y;
    }
  }
}

TEST_F(TowerTest, TheButtonsAtTheYardLeaveTheRobotInSight) {
  for (const Vec2Int& screen : {Vec2Int{540, 960}, Vec2Int{540, 1260}, Vec2Int{720, 960}}) {
    SCOPED_TRACE(fmt::format("on {} by {}", screen.x, screen.y));
    Arrive({.isStartBuilding = true, .floorCount = 3});
    game.Resize(screen);
    for (const Vec2& side : {Vec2(0, 6), Vec2(-5, 2), Vec2(4, -4)}) {
      game.Place(Vec2(Yard().x, Yard().z) + side);
      game.Wait(3);
      const Robot& robot = *Game().playerRobot;
      const float feet = game.ScreenPointOf(robot.object.Position()).y;
      const float top = game.ScreenPointOf(robot.head->PointToWorld(models::RobotFrame::kWeaponMount)).y;
      const Rect button = game.Widget("OpenTower").rect;
      // The button has to lie wholly above the weapon mount or wholly below the feet. Lying beside
      // the robot at the same height counts as a failure, since the horizontal place is not
      // compared.
      EXPECT_TRUE(button.min.y > top || button.max.y < feet)
          << "the button spans " << button.min.y << " to " << button.max.y << ", the robot " << feet << " to "
          << top << ", from " << side.x << ", " << side.y;
    }
  }
}

}  // namespace
}  // namespace velmarin
