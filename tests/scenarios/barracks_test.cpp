/*
 * Repairs the barracks on its island and then recruits in it or raises its level, through the same
 * buttons that a player presses. Both tests start from one stocked save, and the repair has to
 * come before the panel can be opened. They set the offer, the mood and the highest level straight
 * in GameDataManager, and read the outcome from the widgets, the stock and the saved army.
 */
#include <gmock/gmock.h>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "support/scenario.h"

namespace velmarin {
namespace {

using enum HumanType;
using enum ResourcesType;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

// The planks, iron, gold and blue crystal are just enough for the repair and one level, which the
// level test checks by finding none left.
constexpr auto kWellStocked =
    R"({"GameResources": {"allResources": {"0": 400, "30": 80, "3": 30, "20": 135, "10": 4, "11": 2, "12": 2}}})";

void RepairBarracks(Scenario& game) {
  game.Visit(2, 3);
  game.WaitUntil("the news of the raid", [&] { return game.ShowsText("敌人偷袭"); });
  game.TapWhenReady("Popup/CloseBtn");
  game.WalkTo({3, 0, 0});
  game.WalkTo({0, 0, 8});
  game.TapWhenReady("Action/Repair");
  EXPECT_EQ(game.Widget("RepairBuildingPanel/Popup/Title").text, "兵营") << "as the battle's tips call it";
  game.TapWhenReady("RepairButton");
}

TEST(BarracksTest, ItRecruitsByMoodOncePerHourAndAfterAVideo) {
  Scenario game(kWellStocked);
  RepairBarracks(game);
  RecruitData& record = GameDataManager::recruitData;
  record.humem = {{Guard, 3}, {Archer, 2}, {Bomberman, 2}, {Swordsman, 1}};
  // With the last change set to this moment, the hourly change does not replace the offer put in
  // above.
  record.lastRecruitTime = Time::Now();

  GameDataManager::humanMoodValue = 10;
  game.TapWhenReady("OpenBarracks");
  EXPECT_TRUE(game.ShowsText("友善值太低"));
  game.TapWhenReady("Popup/CloseBtn");

  GameDataManager::humanMoodValue = 75;
  game.TapWhenReady("OpenBarracks");
  game.TapWhenReady("RecruitViewBtn");
  game.TapWhenReady("RecruitBtn");
  EXPECT_EQ(game.Stock(Crop), 5);
  EXPECT_EQ(game.Widget("Guard/Count/Text").text, "5");
  EXPECT_FALSE(game.CanPress("RecruitBtn"));

  // Offers change on the same minute of every hour.
  const DateTime start = std::chrono::floor<std::chrono::seconds>(record.lastRecruitTime);
  // In 4 h 47 min four changes fall due, so the recorded time moves on by exactly 4 h. The next is
  // then 13 minutes off, less the seconds already spent, which shows as 12 minutes and some
  // seconds.
  game.Away(TotalSeconds(4h + 47min));
  game.Wait(1.1);
  EXPECT_EQ(record.lastRecruitTime, start + 4h);
  EXPECT_TRUE(game.ShowsText("刷新: 00:12:"));
  EXPECT_GT(record.GetHumanCount(), 0);
  EXPECT_FALSE(game.CanPress("RecruitBtn")) << "the crops are spent";
  Game().AddGameResource(Crop, 1000, false);
  EXPECT_TRUE(game.CanPress("RecruitBtn")) << "crops brought in while the panel is up";

  // The offer is emptied first, so soldiers found in it afterwards can only have come with the
  // video.
  record.SetZero();
  game.WatchVideo("RefreshBtn");
  EXPECT_GT(record.GetHumanCount(), 0);
  // Unlike the hourly change, the video sets the recorded time to the present.
  EXPECT_GT(record.lastRecruitTime, Time::Now() - 1min);

  game.Reopen();
  EXPECT_THAT(GameDataManager::army,
              ElementsAre(Pair(Archer, 3), Pair(Bomberman, 3), Pair(Guard, 5), Pair(Swordsman, 2)));
}

TEST(BarracksTest, ALevelIsPaidForOnceAndTheLastIsFinal) {
  Scenario game(kWellStocked);
  RepairBarracks(game);
  // With a maximum of 2, the first level bought is also the last.
  GameDataManager::recruitData.maxLevel = 2;
  game.TapWhenReady("OpenBarracks");
  game.TapWhenReady("LevelUpViewBtn");
  game.TapWhenReady("AddLevelBtn");
  EXPECT_TRUE(game.ShowsText("最大招募人数增加"));
  EXPECT_TRUE(game.ShowsText("当前等级: 2 / 2"));
  EXPECT_TRUE(game.Shows("MaxLevel"));
  for (const ResourcesType type : {Plank, Iron, Gold, BlueCrytal}) EXPECT_EQ(game.Stock(type), 0);
}

}  // namespace
}  // namespace velmarin
