// Every production chain against every kind of absence, and every wait against a clock set back.
#include <tuple>

#include <gtest/gtest.h>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "support/scenario.h"

namespace velmarin {
namespace {

using namespace std::chrono_literals;
using enum ResourcesType;
using Store = GameDataManager;

struct Chain {
  std::string name;
  Vec3Int island{};
  ResourcesType product;
  // Sets it to work, on its island. The player then goes home at once.
  void (*begin)(Scenario&);
  // Takes whatever it offers to a player who has just arrived, which may be nothing; from its panel, once
  // open.
  void (*collect)(Scenario&);
  // The panel from which it pays, where it has one that keeps what it shows.
  void (*open)(Scenario&) = nullptr;
  int afterAnHour = 0;
  int afterAYear = 0;
  int withClockSetBack = 0;
  // A wait that the clock set back starts again from then on: what it pays in the next visits, once it is
  // over.
  int laterWithClockSetBack = 0;
  // After a visit with the clock set back, once it is put right again: a wait is over, but an income has
  // earned nothing since.
  int withClockPutRight = 0;
  // The same after a stay there, or by it, with the clock set back: what was paid meanwhile, or earned
  // nothing, is not paid again.
  int afterAStayWithClockSetBack = 0;
  int byItAsClockIsPutRight = 0;
  // How much of the product the player has, where that is not its stock.
  const int* owned = nullptr;
};

enum class Away {
  // On another island.
  FromTheIsland,
  FromTheGame,
  // Closed twice: to set the clock back, and to put it right after a visit.
  FromTheGameTwice,
  // Standing by the building, its panel open.
  InTheBackground,
  // Closed to set the clock back; there for a while, then home, and closed again to put the clock right.
  ThereBeforeTheClockIsPutRight,
  // Standing by the building, its panel open, while the clock is set back in the background, and put right
  // again after a while.
  ByItAsTheClockIsPutRight,
};

struct Absence {
  std::string name;
  Away away;
  double seconds;
  int Chain::*pay;
  // How long the player stays while the clock is set back.
  double stay = 0;
};

void CollectPopups(Scenario& game) {
  while (game.Shows("TreasureResourcePanel/Popup/GetButton")) game.CollectReward();
}

void OpenPanel(Scenario& game, std::string_view site, std::string_view button, float distance = 6.5f) {
  game.Approach(site, distance);
  game.TapWhenReady(button);
  game.Wait(0.5);
}

void TakeFromPanel(Scenario& game, std::string_view closeButton) {
  if (game.CanPress("GetButton")) game.TapOn("GetButton");
  game.TapOn(closeButton);
}

// Every bundle asks for the one piece of wood that it gives the player.
void OpenTrade(Scenario& game) {
  for (ResourceGroup& bundle : Game().recycleItems) bundle.group = {{Wood, 1}};
  Game().AddGameResource(Wood, 1, false);
  Game().recycleRandomCurve = {{0, 0.5f}, {1, 0.5f}};
  game.TapWhenReady("TradeTimer");
  game.Wait(0.5);
}

void Trade(Scenario& game) {
  if (!game.Shows("RecyclePanel/Popup/CloseBtn")) OpenTrade(game);
  if (game.CanPress("RecycleButton")) {
    game.TapOn("RecycleButton");
    game.CollectReward();
  }
  game.TapWhenReady("RecyclePanel/Popup/CloseBtn");
}

void VisitTowerYard(Scenario& game) {
  game.Approach("TowerSite", 4.5f);
  if (game.ShowsText("当前层数建造完成")) game.TapWhenReady("Popup/CloseBtn");
}

const Chain kChains[] = {
    {.name = "Warehouse",
     .island = {2, 0, -2},
     .product = Wood,
     // It holds two hours, and has earned a quarter of one.
     .begin =
         [](Scenario&) {
           OfflineResData& income = Store::offlineResDataDic.at(Store::lastStayIsland);
           income.level = 3;
           income.countPearHours = {40};
           income.offlineHour = 0.25f;
         },
     .collect = [](Scenario& game) { TakeFromPanel(game, "OfflineResPanel/Popup/CloseBtn"); },
     .open = [](Scenario& game) { OpenPanel(game, "Warehouse", "OpenWarehouse"); },
     .afterAnHour = 50,
     .afterAYear = 80,
     .withClockSetBack = 10,
     .byItAsClockIsPutRight = 10},
    {.name = "LumberMill",
     .island = {2, 0, -2},
     .product = Plank,
     // More than an hour's work, at a cycle a minute.
     .begin =
         [](Scenario&) {
           Store::loggingData = {.cycleTime = 60, .capacity = 1000, .lastSetResTime = Time::Now()};
           Store::SaveLoggingData();
         },
     .collect = CollectPopups,
     .afterAnHour = 60,
     .afterAYear = 100},
    {.name = "Smelter",
     .island = {0, 0, -3},
     .product = Iron,
     .begin =
         [](Scenario&) {
           Store::smelterData = {.inResCount = 20000};
           Store::SaveSmelterData();
         },
     .collect = CollectPopups,
     .afterAnHour = 200,
     .afterAYear = 200,
     .withClockPutRight = 200,
     // Half an hour there outlasts the batch, two minutes do not.
     .byItAsClockIsPutRight = 200},
    {.name = "Farm",
     .island = {0, 0, 2},
     .product = Crop,
     .begin =
         [](Scenario&) {
           Store::farmData = {.cropCycle = CropCycle::Grow};
           Store::SaveFarmData();
         },
     // Long enough for a harvest, but not for a crop to grow.
     .collect = [](Scenario& game) { game.Wait(40); },
     .afterAnHour = 60,
     .afterAYear = 60,
     // The crop ripens a minute after the farm first saw the clock, and the farmer reaps half before the
     // player leaves; a harvest cut short is not taken up again.
     .laterWithClockSetBack = 30,
     .withClockPutRight = 60},
    // These three have half an hour to go.
    {.name = "Station",
     .product = Wood,
     .begin =
         [](Scenario&) {
           Store::chronosphereData.lastChronosphereTime = Time::Now() - 150min;
           Store::SaveChronosphereData();
         },
     .collect = [](Scenario& game) { TakeFromPanel(game, "Popup/CloseBtn"); },
     .open = [](Scenario& game) { OpenPanel(game, "Spaceship", "OpenStation"); },
     .afterAnHour = 300,
     .afterAYear = 300,
     .withClockPutRight = 300,
     .afterAStayWithClockSetBack = 300,
     .byItAsClockIsPutRight = 300},
    {.name = "Trade",
     .product = Gold,
     .begin =
         [](Scenario& game) {
           Store::playerData.level = 5;
           Store::SavePlayerData();
           Store::recycleData = {.lastCycleRefreshTime = Time::Now() - 90min, .hasRecycled = true};
           Store::SaveRecycleData();
           game.Reopen();
         },
     .collect = Trade,
     .open = OpenTrade,
     .afterAnHour = 2,
     .afterAYear = 2,
     .withClockPutRight = 2,
     .afterAStayWithClockSetBack = 2,
     .byItAsClockIsPutRight = 2},
    {.name = "Tower",
     .island = {5, 0, -3},
     .product = Wood,
     .begin =
         [](Scenario&) {
           Store::bigTowerData = {
               .isStartBuilding = true, .isBuilding = true, .startBuilTime = Time::Now() - 150min};
           Store::SaveBigTowerData();
         },
     .collect = VisitTowerYard,
     .afterAnHour = 1,
     .afterAYear = 1,
     .withClockPutRight = 1,
     .afterAStayWithClockSetBack = 1,
     .byItAsClockIsPutRight = 1,
     .owned = &Store::bigTowerData.floorCount},
    {.name = "Cave",
     .island = {2, 0, -6},
     .product = GoldOre,
     // One ore in a hundred is gold, and the cave holds 8000.
     .begin =
         [](Scenario&) {
           Store::caveData = {.level = 1, .isStoneDoorBreak = true};
           Store::caveData.Init();
           Store::SaveCaveData();
         },
     .collect = [](Scenario& game) { TakeFromPanel(game, "CavePanel/Popup/CloseBtn"); },
     .open = [](Scenario& game) { OpenPanel(game, "Cave", "OpenCave", 8); },
     .afterAnHour = 72,
     .afterAYear = 80,
     // It digs whether the player is there or not, but nothing while the clock is behind its stamp.
     .afterAStayWithClockSetBack = 36,
     .byItAsClockIsPutRight = 2},
};

constexpr double kHour = 3600;
const Absence kAbsences[] = {
    {"AnHourElsewhere", Away::FromTheIsland, kHour, &Chain::afterAnHour},
    {"AnHourClosed", Away::FromTheGame, kHour, &Chain::afterAnHour},
    {"AnHourInTheBackground", Away::InTheBackground, kHour, &Chain::afterAnHour},
    {"AYearClosed", Away::FromTheGame, 365 * 24 * kHour, &Chain::afterAYear},
    {"TheClockWasSetBack", Away::FromTheGame, -24 * kHour, &Chain::withClockSetBack},
    {"TheClockWasPutRight", Away::FromTheGameTwice, -24 * kHour, &Chain::withClockPutRight},
    {"HalfAnHourThereBeforeTheClockWasPutRight", Away::ThereBeforeTheClockIsPutRight, -24 * kHour,
     &Chain::afterAStayWithClockSetBack, kHour / 2},
    {"TwoMinutesByItAsTheClockWasPutRight", Away::ByItAsTheClockIsPutRight, -24 * kHour,
     &Chain::byItAsClockIsPutRight, 120},
};

void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.name; }
void PrintTo(const Absence& absence, std::ostream* out) { *out << absence.name; }

class ProductionChainTest : public testing::TestWithParam<std::tuple<Chain, Absence>> {
 protected:
  int Owned() const { return chain.owned ? *chain.owned : Scenario::Stock(chain.product); }
  int PayOfAVisit() {
    game.Visit(chain.island.x, chain.island.z);
    OpenItsPanel();
    return PayOfCollecting();
  }
  void OpenItsPanel() {
    if (chain.open) chain.open(game);
  }
  int PayOfCollecting() {
    const int before = Owned();
    chain.collect(game);
    return Owned() - before;
  }

  const Chain& chain = std::get<Chain>(GetParam());
  const Absence& absence = std::get<Absence>(GetParam());
  // With a stock, so that a negative pay would show.
  Scenario game{fmt::format(R"({{"GameResources": {{"allResources": {{"{}": 5}}}}}})",
                            static_cast<int>(chain.product))};
};

TEST_P(ProductionChainTest, PaysWhatIsDueOnce) {
  game.Visit(chain.island.x, chain.island.z);
  chain.begin(game);
  game.Visit(0, 0);
  switch (absence.away) {
    case Away::FromTheIsland:
      game.MoveWallClock(absence.seconds);
      break;
    case Away::FromTheGame:
      game.Reopen(absence.seconds);
      break;
    case Away::FromTheGameTwice:
      game.Reopen(absence.seconds);
      PayOfAVisit();
      game.Reopen(-absence.seconds);
      break;
    case Away::InTheBackground:
      game.Visit(chain.island.x, chain.island.z);
      OpenItsPanel();
      game.Away(absence.seconds);
      game.Wait(1);
      break;
    case Away::ThereBeforeTheClockIsPutRight:
      game.Reopen(absence.seconds);
      PayOfAVisit();
      game.Wait(absence.stay);
      game.Visit(0, 0);
      game.Reopen(-absence.seconds);
      break;
    case Away::ByItAsTheClockIsPutRight:
      game.Visit(chain.island.x, chain.island.z);
      OpenItsPanel();
      game.Away(absence.seconds);
      game.Wait(absence.stay);
      game.Away(-absence.seconds);
      game.Wait(1);
      break;
  }

  const bool isByIt = absence.away == Away::InTheBackground || absence.away == Away::ByItAsTheClockIsPutRight;
  EXPECT_EQ(isByIt ? PayOfCollecting() : PayOfAVisit(), chain.*absence.pay);
  const int onEnteringAgain = PayOfAVisit();
  game.Reopen();
  const int afterARestart = PayOfAVisit();
  EXPECT_EQ(onEnteringAgain + afterARestart,
            absence.pay == &Chain::withClockSetBack ? chain.laterWithClockSetBack : 0)
      << "on entering again " << onEnteringAgain << ", after a restart " << afterARestart;
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(, ProductionChainTest,
                         testing::Combine(testing::ValuesIn(kChains), testing::ValuesIn(kAbsences)),
                         [](const auto& info) {
                           return std::get<Chain>(info.param).name + "After" +
                                  std::get<Absence>(info.param).name;
                         });

struct Wait {
  std::string name;
  Vec3Int island{};
  // Starts it now, and saves it.
  void (*begin)();
  DateTime (*start)();
  // Goes where it shows, on its island.
  void (*look)(Scenario&) = nullptr;
};

void PrintTo(const Wait& wait, std::ostream* out) { *out << wait.name; }

const Wait kWaits[] = {
    {.name = "CastleRest",
     .island = {-4, 0, -2},
     .begin =
         [] {
           Store::gameDateTime.lastBattleTime = Time::Now();
           Store::SaveGameDateTime();
         },
     .start = [] { return Store::gameDateTime.lastBattleTime; }},
    {.name = "Station",
     .begin =
         [] {
           Store::chronosphereData.lastChronosphereTime = Time::Now();
           Store::SaveChronosphereData();
         },
     .start = [] { return Store::chronosphereData.lastChronosphereTime; },
     .look =
         [](Scenario& game) {
           game.Approach("Spaceship");
           game.TapWhenReady("OpenStation");
         }},
    {.name = "Trade",
     .begin =
         [] {
           Store::recycleData = {.lastCycleRefreshTime = Time::Now(), .hasRecycled = true};
           Store::SaveRecycleData();
         },
     .start = [] { return Store::recycleData.lastCycleRefreshTime; },
     .look = [](Scenario& game) { game.TapWhenReady("TradeTimer"); }},
    {.name = "SmelterBatch",
     .island = {0, 0, -3},
     .begin =
         [] {
           Store::smelterData = {.inResCount = 20000};
           Store::SaveSmelterData();
         },
     .start = [] { return Store::smelterData.lastSetResTime; }},
    {.name = "TowerFloor",
     .island = {5, 0, -3},
     .begin =
         [] {
           Store::bigTowerData = {.isStartBuilding = true, .isBuilding = true, .startBuilTime = Time::Now()};
           Store::SaveBigTowerData();
         },
     .start = [] { return Store::bigTowerData.startBuilTime; }},
    {.name = "Recruits",
     .island = {2, 0, 3},
     .begin =
         [] {
           Store::recruitData.lastRecruitTime = Time::Now();
           Store::SaveRecruitData();
         },
     .start = [] { return Store::recruitData.lastRecruitTime; },
     // It was raided meanwhile.
     .look =
         [](Scenario& game) {
           game.WaitUntil("the news of the raid", [&] { return game.ShowsText("敌人偷袭"); });
           game.TapWhenReady("Popup/CloseBtn");
           game.WalkTo({3, 0, 0});
           game.WalkTo({0, 0, 8});
           game.TapWhenReady("Action/Repair");
           game.TapWhenReady("RepairButton");
           game.TapWhenReady("OpenBarracks");
         }},
    {.name = "FarmStage",
     .island = {0, 0, 2},
     .begin =
         [] {
           Store::farmData = {.cropCycle = CropCycle::Grow};
           Store::SaveFarmData();
         },
     .start = [] { return Store::farmData.lastWorkDate; }},
};

class WaitTest : public testing::TestWithParam<Wait> {
 protected:
  const Wait& wait = GetParam();
  Scenario game{
      R"({"PlayerData": {"level": 5},
          "GameResources": {"allResources": {"0": 400, "30": 80, "3": 30, "20": 135, "10": 4, "11": 2, "12": 2}}})"};
};

TEST_P(WaitTest, LastsNoLongerThanItsLengthOnAClockSetBack) {
  wait.begin();
  game.Reopen(-24 * kHour);
  game.Visit(wait.island.x, wait.island.z);
  if (wait.look) wait.look(game);
  game.Wait(1.1);

  // It starts again when it is first seen.
  EXPECT_LE(wait.start(), Time::Now());
  EXPECT_GT(wait.start(), Time::Now() - 10min);
  game.Reopen();
  EXPECT_LE(wait.start(), Time::Now()) << "after a restart";
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(, WaitTest, testing::ValuesIn(kWaits),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmarin
