/*
 * Checks the rules of the game's stored records: stock, player, daily counters, timer, offline
 * income, cave, levels, recruits and names. Most tests build a record directly, call one or two
 * methods and compare fields. Rules that depend on time are driven by moving the fixture's wall
 * clock, so hours pass without waiting. Rules that depend on chance are repeated often enough for
 * the outcomes to show.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "core/config/random_human_name.h"
#include "core/game_data_manager.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace velmarin {
namespace {

using RecordsTest = EngineFixture;
using enum ResourcesType;
using testing::ElementsAre;
using Items = std::vector<GameResourceItem>;

TEST_F(RecordsTest, AStockCountsAbsentKindsAsZeroAndStopsAtTheLimits) {
  constexpr int kMost = std::numeric_limits<int>::max();
  GameResources stock;
  EXPECT_EQ(stock[Gold], 0);
  EXPECT_EQ(stock.TryGetValue(Gold), std::nullopt);
  stock.Add(Gold, -3);
  EXPECT_EQ(stock.TryGetValue(Gold), -3);
  stock.Add(Wood, kMost);
  // The sum would overflow an int, so it must stop at the largest value instead of wrapping to a
  // negative one.
  stock.Add(Wood, 5);
  EXPECT_EQ(stock[Wood], kMost);
}

TEST_F(RecordsTest, ANewPlayerIsNamedAfterTheEndOfAnIdThatStartsWithTheFileTime) {
  for (int i = 0; i < 50; ++i) {
    PlayerData player;
    player.Init();
    // 2026-03-02T09:00:00Z is Unix time 1772442000, which counts from 11644473600 s after 1601.
    ASSERT_THAT(player.playerId, testing::MatchesRegex("1341691560000000000[0-9]{5}"));
    // The file time is 13416915600 s in units of 100 ns, which takes 18 digits, so the name uses
    // what follows them.
    EXPECT_EQ(player.playerName, "编号" + player.playerId.substr(18));
  }
}

TEST_F(RecordsTest, ANewDayKeepsOnlyTheTradeRefreshes) {
  DailyData day{.playTime = 9, .refreshRecycleCount = 3, .adsPlayCountDic = {{"Regrow", 1}}};
  environment.MoveWallClock(86400);
  day.Clear();
  EXPECT_EQ(day.today, ParseDateTime("2026-03-03T00:00:00"));
  EXPECT_EQ(day.playTime, 0);
  EXPECT_EQ(day.refreshRecycleCount, 3);
  EXPECT_TRUE(day.adsPlayCountDic.empty());
}

TEST_F(RecordsTest, TheTimerReportsRunningOutOnce) {
  GameTimer timer{4};
  EXPECT_FALSE(timer.Add(-1));
  // From 4 the timer goes to 3, then to 0 rather than -2. Only the call that reaches 0 returns
  // true.
  EXPECT_TRUE(timer.Add(-5));
  EXPECT_FALSE(timer.Add(-5));
  EXPECT_EQ(timer.timberjackTimer, 0);
}

TEST_F(RecordsTest, OfflineIncomeIsCappedAndPairsKindsWithRates) {
  OfflineResData island{.level = 8, .resourcesTypes = {Wood, Egg}, .countPearHours = {10.5f}};
  EXPECT_EQ(island.GetOfflineHour(Time::Now() + std::chrono::minutes(90)), 1.5f);
  EXPECT_EQ(island.GetOfflineHour(Time::Now() - std::chrono::hours(1)), -1);
  island.lastOfflineTime = kNever;
  EXPECT_EQ(island.GetOfflineHour(Time::Now()), 3);
  // Wood yields 10.5 * 3 = 31.5, cut to 31. Egg has no rate at its index and is left out.
  EXPECT_EQ(island.GetItems(3), (Items{{Wood, 31}}));
}

TEST_F(RecordsTest, TheCaveMinesTwoOreASecondUntilItIsFull) {
  CaveData cave;
  cave.Init();
  environment.MoveWallClock(1800);
  cave.UpdateRes();
  // 1800 s at two ore a second make 3600, of which one in a hundred, 36, is gold.
  EXPECT_EQ(cave.caveRes, (Items{{IronOre, 3564}, {GoldOre, 36}}));

  const DateTime stamp = Time::Now();
  // When the clock has been set back, the stamp must follow it, or the cave would stand still
  // until the old time came round again.
  environment.MoveWallClock(-60);
  cave.UpdateRes();
  EXPECT_EQ(cave.lastGetResDateTime, stamp);

  for (int i = 0; i < 2; ++i) {
    cave.lastGetResDateTime = kNever;
    cave.UpdateRes();
    EXPECT_EQ(cave.GetResCount(), 6000);
    EXPECT_EQ(cave.lastGetResDateTime, Time::Now());
  }
}

TEST_F(RecordsTest, AboutOneSmallBatchInAHundredHoldsGold) {
  int gold = 0;
  for (int i = 0; i < 3000; ++i) {
    CaveData cave;
    cave.Init();
    environment.MoveWallClock(25);
    cave.UpdateRes();
    ASSERT_EQ(cave.GetResCount(), 50);
    gold += cave.caveRes[1].count;
  }
  // 3000 batches at one in a hundred give 30 on average with a standard deviation of about 5.4, so
  // the margin of 15 is nearly three of them.
  EXPECT_NEAR(gold, 30, 15);
}

TEST_F(RecordsTest, ExperienceRaisesOneLevelACallAndStaysFullAtTheTop) {
  const LogCapture log;
  LoggingData mill;
  mill.AddExp(9999);
  EXPECT_EQ(mill.level, 0);
  // The total of 40001 pays 10000 for the first level and keeps 30001. That would also pay for the
  // second, which costs 30000, but a call raises one level at most, so the next call does it even
  // with 0.
  mill.AddExp(30002);
  EXPECT_EQ(std::pair(mill.level, mill.exp), std::pair(1, 30001));
  mill.AddExp(0);
  EXPECT_EQ(std::pair(mill.level, mill.exp), std::pair(2, 1));

  CaveData cave{.level = 4};
  cave.AddExp(14000 * 6);
  cave.AddExp(1);
  EXPECT_EQ(std::pair(cave.level, cave.exp), std::pair(5, 16000 * 7));
}

TEST_F(RecordsTest, AnOfferHoldsEachSoldierOnceWithTheGuardFirst) {
  const auto countsOffered = [](int islandLevel) {
    std::set<int> counts;
    RecruitData barracks;
    for (int i = 0; i < 30; ++i) {
      barracks.InitHumem(islandLevel);
      EXPECT_EQ(barracks.humem.front().first, HumanType::Guard);
      // A map merges repeated kinds, so a size of 4 means four different ones.
      EXPECT_EQ(std::map(barracks.humem.begin(), barracks.humem.end()).size(), 4);
      for (const auto& [kind, count] : barracks.humem) counts.insert(count);
    }
    return counts;
  };
  // The matcher wants each listed count to have turned up, which thirty offers make all but
  // certain.
  EXPECT_THAT(countsOffered(0), ElementsAre(1, 2));
  EXPECT_THAT(countsOffered(4), ElementsAre(4, 5, 6));
}

TEST_F(RecordsTest, ANameIsItsTrimmedFirstName) {
  const HumanName name = RandomHumanName{{{" 阿海 ", "  "}}, {{"林", "Lin"}}}.GetRandomName();
  EXPECT_EQ(name.ToString(), "阿海");
  EXPECT_EQ(name.ToString(/*isEN=*/true), "");
}

}  // namespace
}  // namespace velmarin
