/*
 * Works through a fixed list of goals, each a condition on the game's stored data paired with an
 * action that brings it closer. An action is one attempt: it may fetch part of what is missing and
 * return, and the loop in Reach then tests the condition and calls it again. Progress is therefore
 * read from the game and not remembered here, so a goal that is already met costs no work.
 * Movement and buttons go through the hands, which the gatherer shares.
 */
#include "autoplayer/campaign.h"

#include <algorithm>

#include "actors/fighters/human_battle.h"
#include "actors/interaction.h"
#include "actors/people/civilian.h"
#include "autoplayer/islands.h"
#include "buildings/castle.h"
#include "buildings/tower_building.h"
#include "buildings/treasure.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "world/island_generator.h"
#include "world/map/island_tile.h"

namespace velmarin {
namespace {

using namespace island;
using enum ResourcesType;
using Store = GameDataManager;

constexpr double kHour = 3600;
// Counted for one goal, so the fifth setback ends the run.
constexpr int kMostSetbacks = 4;
constexpr int kTradeLevel = 5;
constexpr int kMoodToRecruit = 40;
constexpr int kCropForAnOffer = 300;
// In seconds, like the other times handed to the hands.
constexpr double kLongestWait = 240;

}  // namespace

// The order matters: an island whose view tower is used to discover another has itself been
// discovered on an earlier line, apart from home, where the game begins.
void Campaign::Play() {
  const auto fell = [this] { gatherer_.FellTree(); };
  // The amount is worked out when the action runs, not here. With 4 eggs in stock a round asks for
  // 5, and the next round for 6, until the task counts as done. The type is copied because the
  // inner function outlives this call.
  const auto oneMore = [this](ResourcesType type) {
    return [this, type] { gatherer_.Obtain({{type, Hands::Stock(type) + 1}}); };
  };
  Reach(
      "a first tree", [] { return Store::totalGamePlayData.cutDownTreeCount > 0; }, fell);
  OpenFirstChest(kHome);
  Complete(task::kWood, fell);
  Discover(kForest, kHome);
  Help(kForest, 3);
  Discover(kWheat, kHome);
  Discover(kQuarry, kHome);
  Discover(kBlossom, kHome);
  Help(kBlossom, 1);
  Complete(task::kPlayerLevel3, fell);
  Complete(task::kEggs, oneMore(Egg));
  Complete(task::kCrop, oneMore(Crop));
  Help(kWheat, 2);
  Complete(task::kPlanks, [this] { gatherer_.Obtain({{Plank, 100}}); });
  Help(kQuarry, 0);
  Discover(kMine, kQuarry);
  Discover(kPalm, kBlossom);
  Complete(task::kSeaItems, oneMore(Conch));
  Complete(task::kCoconuts, oneMore(Coconut));
  Help(kPalm, 4);
  Reach(
      "the neighbour's level", [] { return Store::playerData.level >= kTradeLevel; }, fell);
  Reach(
      "a trade", [] { return Store::recycleData.hasRecycled; }, [this] { Trade(); });
  Discover(kOutpost, kHome);
  Help(kOutpost, 5);
  Discover(kCamp, kWheat);
  Help(kCamp, 6);
  Complete(task::kArmy, [this] { Recruit(); });
  Discover(kCastle, kOutpost);
  Complete(task::kWinBattle, [this] { Fight(); });
  Discover(kTower, kForest);
  Help(kTower, 7);
  Discover(kMeteor, kCamp);
  // There is no button to press here, as coming close is enough.
  Complete(task::kMeteorite, [this] {
    hands_.Travel(kMeteor);
    hands_.Approach(Hands::Site("Meteorite"), 1);
    hands_.Idle(1);
  });
  Reach(
      "a tower floor", [] { return Store::bigTowerData.floorCount > 0; }, [this] { BuildFloor(); });
}

// The goal is tested before the first attempt. Setbacks add up over the whole goal and are not
// forgiven by a round that succeeds. A failure while healing or doing chores counts as well, since
// both are inside the try block.
void Campaign::Reach(std::string_view goal, const Hands::Condition& isMet, const Action& work) {
  for (int setbacks = 0; !isMet();) {
    try {
      if (Store::playerData.HealthShare() < 0.5f) Heal();
      work();
      gatherer_.DoChores();
    } catch (const HarnessError& error) {
      std::string reason = fmt::format("on the way to {}: {}", goal, error.what());
      // Keeps the message on one line, also when it is wrapped again by an outer goal.
      std::ranges::replace(reason, '\n', ' ');
      if (++setbacks > kMostSetbacks) throw HarnessError(reason);
      fmt::print("  setback {}\n", reason);
      // Restarting the app clears whatever window or place the failed attempt ended in.
      hands_.CloseApp(0);
    }
  }
}

void Campaign::Complete(int task, const Action& work) {
  Reach(
      fmt::format("task {}", task), [task] { return Tasks::IsTaskDone(task); }, work);
}

void Campaign::Heal() {
  hands_.Travel(kHome);
  hands_.Approach(Hands::Site("RecoveryZone"), 1);
  hands_.Idle(kLongestWait, [] { return Store::playerData.HealthShare() == 1; });
}

void Campaign::Discover(Vec3Int island, Vec3Int from) {
  // Buys one widening of the view. The first trip makes the current tile that of the view tower,
  // since the price depends on how far that tile sees now. Gathering the price may lead to other
  // islands, hence the second trip.
  const auto widenView = [&] {
    hands_.Travel(from);
    gatherer_.Obtain(MapMode::ViewRangeCost(GameControl::CurIslandTile().visableDistance));
    hands_.Travel(from);
    hands_.Use(Hands::Site("ViewTower"), "AddVisableButton");
  };
  Reach(
      Game().GetMapIsland(island)->islandName + "'s tile", [&] { return IslandTile::CanEnter(island); },
      widenView);
  OpenFirstChest(island);
}

void Campaign::OpenFirstChest(Vec3Int island) {
  // Other treasures may be on the island, and the first chest is told apart by the name of its
  // parent.
  const auto chest = [this]() -> Treasure* {
    for (Treasure* any : hands_.All<Treasure>()) {
      if (any->object.Parent()->name == "FirstTreasure") return any;
    }
    return nullptr;
  };
  const auto isOpened = [&] {
    // The lookup throws for an island without an entry, so its presence is tested first.
    return Store::islandUsedFirstItemDic.contains(island) &&
           !Store::islandUsedFirstItemDic.at(island).empty();
  };
  Reach("a first chest", isOpened, [&] {
    hands_.Travel(island);
    const Ref target = chest();
    if (!target || !hands_.RamWhile(target->object, [&] { return target->hitCount < target->maxHitCount; })) {
      throw HarnessError("the chest does not open");
    }
    // The chest has taken its hits, but the game may record the opening a little later.
    hands_.Idle(3, isOpened);
  });
}

void Campaign::Help(Vec3Int island, int request) {
  Reach(
      fmt::format("request {}", request),
      [request] { return std::ranges::count(Store::humanTaskData.completeMainTask, request) > 0; },
      [&] { Grant(island, true); });
}

// Or else gathers what is asked for, to come back with.
void Campaign::Grant(Vec3Int island, bool isMainRequest) {
  // Serves both as the condition to wait for, where a null pointer means not yet, and as the
  // lookup afterwards.
  const auto findAsker = [&]() -> const Civilian* {
    for (const Civilian* villager : hands_.All<Civilian>()) {
      if (villager->task && villager->hasMainHumanTask == isMainRequest) return villager;
    }
    return nullptr;
  };
  hands_.Travel(island);
  hands_.Idle(kLongestWait, findAsker);
  const Civilian* asker = findAsker();
  if (!asker) throw HarnessError("nobody asks for anything");
  // Gathering may lead to other islands, so the villager is not used again after it. The next
  // round travels back and looks for one anew.
  if (const Gatherer::Cost cost = asker->task->items; !Game().CanAfford(cost)) return gatherer_.Obtain(cost);
  const auto isListening = [asker] { return asker->interaction->isEnter; };
  hands_.Approach(asker->object, 1, isListening);
  hands_.Idle(1);
  // The villager may have moved off. Returning quietly lets the next round try again without
  // counting a setback.
  if (!isListening()) return;
  hands_.Tap("Talk");
  hands_.Tap("AgreeButton");
}

// Takes one step toward a new recruit per call. Low mood comes first and is raised by granting a
// side request, which is what the false stands for.
void Campaign::Recruit() {
  if (Store::humanMoodValue < kMoodToRecruit) return Grant(kBlossom, false);
  gatherer_.Obtain({{Crop, kCropForAnOffer}});
  gatherer_.MakeUsable(kCamp, "Barracks");
  hands_.Use(Hands::Site("Barracks"), "OpenBarracks");
  hands_.Tap("RecruitViewBtn");
  if (hands_.CanPress("RecruitBtn")) return hands_.Tap("RecruitBtn");
  // With nobody on offer, an hour away gives the game time to change that.
  if (Store::recruitData.GetHumanCount() == 0) return hands_.CloseApp(kHour);
  hands_.Dismiss();
  // There are recruits but the button cannot be pressed, so the stock of crop is raised by one
  // before the next try.
  gatherer_.Obtain({{Crop, Hands::Stock(Crop) + 1}});
}

void Campaign::Fight() {
  constexpr double kSecondsToSendAll = 4;
  if (Store::army.empty()) return Recruit();
  hands_.Travel(kCastle);
  hands_.Use(hands_.First<Castle>().interaction->object, "Action/StartBattle");
  // The arena can exist while the loading screen still covers it, so both are tested.
  hands_.WaitUntil("the arena", [] { return HumanBattle::Instance && !Game().isShowLoading; });
  hands_.WaitUntil(
      "the battle's end",
      [this] {
        // Runs again and again until the battle ends, so fighters that become available later are
        // sent too.
        for (const char* kind :
             {"Buttons/Guard", "Buttons/Swordsman", "Buttons/Archer", "Buttons/Bomberman"}) {
          if (hands_.CanPress(kind)) hands_.Hold(kind, kSecondsToSendAll);
        }
        return HumanBattle::Instance->isEnd;
      },
      kLongestWait);
  // Which popup appears depends on the outcome. A lost battle is no setback: the task stays open
  // and the next round fights again.
  hands_.Tap(Tasks::IsTaskDone(task::kWinBattle) ? "Win/Popup/GetBtn" : "Fail/Popup/CloseBtn");
  // Out of the cannons' range.
  hands_.Travel(kHome);
}

void Campaign::Trade() {
  // The neighbour comes when the home island is next entered.
  hands_.CloseApp(0);
  hands_.Tap("TradeTimer");
  if (hands_.CanPress("RecycleButton")) return hands_.Tap("RecycleButton");
  hands_.Dismiss();
  // Gathers what the current offer asks for. The trade itself is left to the next round.
  gatherer_.Obtain(Gatherer::Cost(Game().recycleItems[Store::recycleData.curRecycleIndex].group));
}

void Campaign::BuildFloor() {
  // If an earlier round was cut short after construction began, this skips paying and goes
  // straight to the wait.
  if (!Store::bigTowerData.isBuilding) {
    gatherer_.Obtain(Gatherer::Cost(Game().towerBuildRes.group));
    hands_.Travel(kTower);
    hands_.Use(Hands::Site("TowerSite"), "OpenTower");
    hands_.Tap("AddFloorButton");
  }
  hands_.CloseApp(TowerBuilding::buildWaitHours * kHour);
  hands_.Travel(kTower);
  // The robot has to come to the site once the time is up, and the goal looks at the floor count
  // after that.
  hands_.Approach(Hands::Site("TowerSite"), 1);
  hands_.Idle(1);
}

}  // namespace velmarin
