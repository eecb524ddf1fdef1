// Repairs, the warehouses, the lumber mill and the smelter, played through their panels.
#include <gmock/gmock.h>

#include "buildings/building.h"
#include "buildings/logging.h"
#include "buildings/smelter.h"
#include "buildings/treasure_resource_panel.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "support/scenario.h"

namespace velmarin {
namespace {

using enum ResourcesType;
using Store = GameDataManager;
using testing::IsEmpty;

constexpr double kHour = 3600;
constexpr Vec3Int kForest{2, 0, -2};

class IndustryTest : public testing::Test {
 protected:
  // Runs after each test's body, so a test that leaves a pausing panel open or logs an error on
  // the way fails here even when its own checks hold.
  void TearDown() override {
    EXPECT_THAT(GameTools::PauseId, IsEmpty());
    EXPECT_THAT(game.LoggedErrors(), IsEmpty());
  }

  static void Give(ResourcesType type, int count) { Game().AddGameResource(type, count, false); }
  static int Stock(ResourcesType type) { return Scenario::Stock(type); }

  // Waits for what the tap has opened to settle.
  void Tap(std::string_view widget) {
    game.TapWhenReady(widget);
    game.Wait(0.4);
  }

  void GoTo(int x, int z, std::string_view site) {
    game.Visit(x, z);
    game.Approach(site);
  }

  Scenario game;
};

TEST_F(IndustryTest, ARaidIsToldOnceAndTheWarehouseEarnsOnlyWhenRepaired) {
  game.Visit(-3, 2);
  game.WaitUntil(
      "the news", [this] { return game.ShowsText("敌人偷袭了这里"); }, 2);
  game.Reopen(kHour);
  GoTo(-3, 2, "Warehouse");
  game.Wait(2);
  EXPECT_FALSE(game.ShowsText("敌人偷袭了这里"));
  // The hour away counts for nothing while the warehouse is damaged.
  EXPECT_EQ(Store::offlineResDataDic.at({-3, 0, 2}).offlineHour, 0);

  // The repair takes 150 wood and 10 planks. With 9 planks the button is unusable; the tenth frees
  // it, and 20 of the 170 wood remain.
  Give(Wood, 170);
  Give(Plank, 9);
  Tap("Repair");
  EXPECT_FALSE(game.CanPress("RepairButton"));
  Tap("RepairBuildingPanel/Popup/CloseBtn");
  Give(Plank, 1);
  Tap("Repair");
  Tap("RepairButton");
  EXPECT_TRUE(game.Shows("建筑已修复"));
  EXPECT_EQ(Stock(Wood), 20);
  EXPECT_EQ(Stock(Plank), 0);

  game.Reopen(kHour);
  GoTo(-3, 2, "Warehouse");
  Tap("OpenWarehouse");
  Tap("GetButton");
  Tap("OfflineResPanel/Popup/CloseBtn");
  EXPECT_EQ(Stock(Egg), 5);
}

TEST_F(IndustryTest, DamageRuinsABuildingAndOnlyAWeakOneCanBeHealed) {
  game.Visit(2, -2);
  auto& building = game.First<Building>();
  std::string events;
  building.onDestroying.Listen([&events] { events += "falling "; });
  building.destroyed.Listen([&events] { events += "down "; });
  building.notDestroyed.Listen([&events] { events += "up "; });
  // Pairs of a change and the health it must leave, starting from 1000. At 150 healing has no
  // effect, at 99 it works, so the limit lies between. Health stays within 0 and 1000, and a ruin
  // at 0 can be healed.
  const std::pair<int, int> steps[] = {{-850, 150}, {10, 150}, {-51, 99}, {5000, 1000},
                                       {-1020, 0},  {-5, 0},   {1, 1},    {-1, 0}};
  for (const auto& [change, health] : steps) {
    building.AddHealth(change);
    EXPECT_EQ(building.health, health) << change;
  }
  // The signals belong to reaching and leaving zero: -1020 brings falling and down, -5 on the ruin
  // nothing, +1 up, and -1 ruins it again.
  EXPECT_EQ(events, "falling down up falling down ");
  EXPECT_TRUE(Store::islandBuildingData.at(kForest).buildingDestroyedDic.at(building.id));
}

TEST_F(IndustryTest, VideosEnlargeAWarehouseAndThenDoubleItsIncome) {
  game.Visit(2, -2);
  // Level 4 holds 2.5 hours of income, so ten hours away count as 2.5. The next level holds 3 but
  // adds no income for time already past.
  Store::offlineResDataDic.at(kForest).level = 4;
  game.Visit(0, 0);
  game.MoveWallClock(10 * kHour);
  GoTo(2, -2, "Warehouse");
  Tap("OpenWarehouse");
  EXPECT_TRUE(game.Shows("2.5h / 2.5h (已满)"));
  EXPECT_FALSE(game.Shows("DoubleResButton"));

  game.WatchVideo("AddLevelButton");
  game.Wait(0.5);
  EXPECT_TRUE(game.Shows("最大离线时长增加"));
  Tap("好的");
  EXPECT_TRUE(game.Shows("2.5h / 3h"));
  EXPECT_FALSE(game.Shows("AddLevelButton"));

  game.WatchVideo("DoubleResButton");
  // 2.5 hours doubled make 3000 wood, so an hour earns 600 undoubled.
  EXPECT_EQ(Stock(Wood), 3000);
  game.Wait(10);
  EXPECT_FALSE(game.CanPress("DoubleResButton") || game.CanPress("GetButton"));
  Tap("OfflineResPanel/Popup/CloseBtn");
}

TEST_F(IndustryTest, TimeOnAnIslandEarnsNothingAlsoWhenThePlayerQuitsThere) {
  game.Visit(2, -2);
  game.MoveWallClock(kHour);
  game.Reopen();
  game.Visit(2, -2);
  // 0.01 hours are 36 seconds, room for the moments spent off the island; the hour that passed on
  // it would show as 1.
  EXPECT_LT(Store::offlineResDataDic.at(kForest).offlineHour, 0.01f);
}

TEST_F(IndustryTest, TheMillSawsWhileTheGameRunsAndAVideoFinishesTheRest) {
  Give(Wood, 1205);
  GoTo(2, -2, "LumberMill");
  Tap("OpenMill");
  EXPECT_FALSE(game.CanPress("FastButton"));
  Tap("LoadButton");
  Tap("SetResButton");
  // The load takes 1000 of the 1205 wood. Ten wood make a plank in two seconds, so the batch is
  // 100 planks.
  EXPECT_EQ(Stock(Wood), 205);
  game.WaitUntil(
      "two planks", [] { return Stock(Plank) == 2; }, 4.1);

  Tap("OpenMill");
  game.Wait(5);
  // The open panel holds the saw: five seconds add no plank. 98 planks are left, at two seconds
  // each 196 seconds, shown as 00:03:16.
  EXPECT_EQ(Stock(Plank), 2);
  EXPECT_TRUE(game.Shows("00:03:16"));
  Tap("LoadButton");
  EXPECT_TRUE(game.Shows("Surplus"));
  EXPECT_FALSE(game.CanPress("SetResButton"));
  Tap("Back");
  game.WatchVideo("FastButton");
  EXPECT_EQ(Stock(Plank), 100);
  EXPECT_EQ(Store::loggingData.exp, 1000);
}

TEST_F(IndustryTest, TheMillsLevelIsBoughtAtTheShownCost) {
  Store::loggingData.level = 4;
  // Going from level 4 to 5 costs five times the base group, so the one spare unit of each type is
  // what must be left.
  for (const auto [type, count] : Game().loggingLevelUpRes.group) Give(type, 5 * count + 1);
  GoTo(2, -2, "LumberMill");
  Tap("OpenMill");
  Tap("LevelUpButton");
  Tap("AddLevelButton");
  EXPECT_TRUE(game.Shows("当前等级: 5 / 5"));
  EXPECT_FALSE(game.Shows("LevelUpButton"));
  for (const auto [type, count] : Game().loggingLevelUpRes.group) EXPECT_EQ(Stock(type), 1);
  Tap("LoggingPanel/Popup/CloseBtn");
}

TEST_F(IndustryTest, AMillThatNeverSawedCatchesUpOnItsLoadAloneHoweverOftenItIsShown) {
  Store::loggingData.capacity = 100;
  // The island is shown twice, yet the catch-up pays once: 100 wood in the mill become 10 planks
  // and 100 experience, and the load is used up.
  game.Enter(kForest);
  game.Visit(2, -2);
  EXPECT_EQ(game.All<TreasureResourcePanel>().size(), 1);
  game.CollectReward();
  EXPECT_EQ(Stock(Plank), 10);
  EXPECT_EQ(Store::loggingData.exp, 100);
  EXPECT_EQ(Store::loggingData.capacity, 0);
}

TEST_F(IndustryTest, TheSmelterTakesFuelAndWholeLotsOfOreAndGoesColdAgain) {
  Store::playerData.level = 13;
  Store::smelterData.Init();
  Give(Wood, 231);
  Give(IronOre, 50);
  Give(GoldOre, 250);
  GoTo(0, -3, "Smelter");
  Tap("OpenSmelter");
  Tap("ConfirmButton");
  EXPECT_EQ(Stock(Wood), 1);
  // The fuel holds until a batch has burnt it.
  Tap("SmelterPanel/Popup/CloseBtn");
  Tap("OpenSmelter");
  EXPECT_FALSE(game.Shows("ConfirmButton"));

  Tap("LoadButton");
  EXPECT_TRUE(game.Shows("NotEnough"));
  EXPECT_FALSE(game.CanPress("SetResButton"));
  Tap("Back");
  Tap("ChangeResButton");
  Tap("LoadButton");
  Tap("SetResButton");
  // 200 of the 250 gold ore go in and come out as 2 gold, 100 ore to one. The odd 50 stay in
  // stock, too few for a lot.
  EXPECT_EQ(Stock(GoldOre), 50);
  EXPECT_TRUE(game.First<Smelter>().workEffect->IsActive());

  game.Wait(6);
  EXPECT_FALSE(game.Shows("冶炼完成"));
  game.Wait(1);
  game.CollectReward();
  EXPECT_EQ(Stock(Gold), 2);
  EXPECT_FALSE(game.First<Smelter>().workEffect->IsActive());
  Tap("OpenSmelter");
  // The batch has burnt the fuel, so the button is back, but the 1 wood left does not cover the
  // 230 it takes.
  EXPECT_TRUE(game.Shows("ConfirmButton"));
  EXPECT_FALSE(game.CanPress("ConfirmButton"));
}

TEST_F(IndustryTest, ABatchPaysOnceAlsoWhenItEndsWhileAVideosRewardIsOnItsWay) {
  // In the first round the video's reward lands while the batch still runs; in the second the
  // batch ends by itself during an hour away, before the reward lands.
  for (const bool endsMeanwhile : {false, true}) {
    Store::smelterData = {.inResCount = 3000};
    GoTo(0, -3, "Smelter");
    Tap("OpenSmelter");
    game.TapWhenReady("FastButton");
    game.WaitUntil("the hand-over", [this] { return game.Shows("奖励马上就到"); });
    if (endsMeanwhile) game.Away(kHour);
    game.Wait(1.5);
    EXPECT_EQ(game.Shows("冶炼完成"), endsMeanwhile);
    EXPECT_EQ(game.Shows("00:00:00"), endsMeanwhile);
    game.Wait(1.5);
    EXPECT_EQ(game.All<TreasureResourcePanel>().size(), 1);
    game.CollectReward();
  }
  game.Wait(110);
  // Each load of 3000 ore is worth 30 iron. The long wait before this check gives a second payment
  // time to show.
  EXPECT_EQ(Stock(Iron), 60);
}

}  // namespace
}  // namespace velmarin
