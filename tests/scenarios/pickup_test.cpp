/*
 * Plays through opening chests, picking up eggs and sea items, and healing a dead robot. Each test
 * drives its own Scenario with moves and waits, then checks the stock, the health or what still
 * lies on the island. Several reopen the game midway, which shows what the save remembers.
 */
#include <gmock/gmock.h>

#include "actors/robot/robot.h"
#include "buildings/treasure.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "support/scenario.h"
#include "ui/guide_dirrection_arrow.h"
#include "world/nature/sea_item.h"
#include "world/nature/tree_item.h"

namespace velmarin {
namespace {

using enum ResourcesType;
using testing::IsEmpty;

void BreakOpen(Scenario& game, Treasure& chest) {
  game.WalkTo(chest.object.Position(), 5);
  // Stops once the hits reach the chest's maximum; the cap of ten ends the loop even when rams do
  // not count.
  for (int rams = 0; rams < 10 && chest.hitCount < chest.maxHitCount; ++rams) {
    game.Ram(chest.object);
    if (game.CanPress("Popup/CloseBtn")) game.TapOn("Popup/CloseBtn");
  }
  game.CollectReward();
}

TEST(PickupTest, ANewcomerFollowsTheArrowToTheFirstChestWhichNeverComesBack) {
  Scenario game(Scenario::FreshSave{});
  game.PassWelcome();
  auto& chest = game.First<Treasure>();
  // Copied now, because the chest is gone from the island by the end and the stock is compared
  // after it opens.
  const GameResourceItem reward = chest.items.back();
  const Object& arrow = game.First<GuideDirrectionArrow>().object;
  EXPECT_LT(Angle(arrow.Forward(), Flat(chest.object.Position() - game.RobotPosition())), 1);

  BreakOpen(game, chest);
  EXPECT_TRUE(game.Shows("Resource/ResourceImage")) << "an icon flies to the bar";
  EXPECT_EQ(game.Stock(reward.type), reward.count);
  EXPECT_TRUE(GameDataManager::guide.firstTreasure);
  game.Wait(3);
  EXPECT_THAT(game.All<Treasure>(), IsEmpty());
  game.Reopen();
  EXPECT_THAT(game.All<Treasure>(), IsEmpty());
}

TEST(PickupTest, TheRichChestIsRememberedApartFromTheFirstOne) {
  Scenario game;
  game.Visit(-2, -1);
  ASSERT_EQ(game.All<Treasure>().size(), 2u);
  // Opens the last chest directly, without ramming. The one left after the restart must be the
  // first, so the save has to tell them apart.
  game.All<Treasure>().back()->AddTreasure();
  game.Reopen();
  game.Visit(-2, -1);
  ASSERT_EQ(game.All<Treasure>().size(), 1u);
  EXPECT_EQ(game.First<Treasure>().object.Parent()->name, "FirstTreasure");
}

TEST(PickupTest, OnlyTheFirstEggIsIntroducedByThePopup) {
  Scenario game(
      R"({"Guide": {"isFirstHumanMood": true, "firstTips": true, "firstCutDownTip": true, "firstSupply": true}})");
  Game().treeItemProbability = {1, 1};
  // The loop value is both the round and the stock expected after it: round 1 shows the popup and
  // ends with one egg, round 2 shows none and ends with two.
  for (const int eggs : {1, 2}) {
    Game().SetTreeItem(game.RobotPosition() + kUp * 4.0f, 0);
    game.Wait(3);
    if (const auto lying = game.All<TreeItem>(); !lying.empty()) game.Ram(lying[0]->object);
    game.Wait(0.5);
    ASSERT_EQ(game.Shows("Popup/GetButton"), eggs == 1);
    if (eggs == 1) game.CollectReward();
    EXPECT_EQ(game.Stock(Egg), eggs);
    EXPECT_THAT(game.All<TreeItem>(), IsEmpty());
  }
}

TEST(PickupTest, ASeaItemWashesUpOnceAMinuteAndCanBeWadedTo) {
  Scenario game;
  EXPECT_THAT(game.All<SeaItem>(), IsEmpty());
  game.Reopen(61);
  const Ref item = game.First<SeaItem>();
  const GameResourceItem reward = item->items[0];
  const Vec3 spot = item->object.Position();
  EXPECT_TRUE(Game().islandRoot->Find("Rainbow"));

  // Starts six units farther from the origin than the item, so the robot comes in from the outer
  // side: an item at x = 30 on the axis gives a start at x = 36.
  game.Place(GroundPoint(spot + Normalize(spot) * 6.0f));
  game.WalkTo(spot);
  game.CollectReward();
  EXPECT_EQ(game.Stock(reward.type), reward.count);
  EXPECT_FALSE(item);
  EXPECT_FALSE(Game().islandRoot->Find("Rainbow"));
  game.Reopen();
  EXPECT_THAT(game.All<SeaItem>(), IsEmpty());
}

TEST(PickupTest, TheRecoveryZoneBringsADeadRobotBackTenHealthASecond) {
  Scenario game(R"({"PlayerData": {"health": 0}})");
  EXPECT_FALSE(Game().playerRobot->isAlive);
  const Vec3 start = game.RobotPosition();
  game.WalkTo(Game().islandRoot->At("Home/RecoveryZone").Position());
  EXPECT_TRUE(game.Shows("护甲缓慢恢复中"));
  const int before = GameDataManager::playerData.health;
  game.Wait(5);
  EXPECT_EQ(GameDataManager::playerData.health, before + 50);
  EXPECT_TRUE(Game().playerRobot->isAlive);

  game.WalkTo(start);
  game.Wait(1);
  // Read a second after leaving, since health may still rise on the way out; from here it must
  // stand still.
  const int after = GameDataManager::playerData.health;
  game.Wait(5);
  EXPECT_EQ(GameDataManager::playerData.health, after);
}

}  // namespace

}  // namespace velmarin
