/*
 * Obtains goods the way a player would, by felling trees, emptying warehouses and running the mill
 * and the smelter. Obtain picks the first item that is short and has Produce take one step toward
 * it, then does the chores and looks again. Goods made from other goods call Obtain in turn, so
 * the functions recurse down to raw materials. A step often ends on another island or after a
 * restart of the app, so callers must not assume that the robot is where it was. Trees and loot
 * that could not be dealt with are remembered and skipped.
 */
#include "autoplayer/gatherer.h"

#include <algorithm>
#include <array>

#include "autoplayer/islands.h"
#include "buildings/building.h"
#include "buildings/supply.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "world/island_generator.h"
#include "world/map/island_tile.h"
#include "world/nature/sea_item.h"
#include "world/nature/tree_item.h"

namespace velmarin {
namespace {

using enum ResourcesType;
using Store = GameDataManager;

constexpr std::array kWoodlands{island::kHome,   island::kForest, island::kWheat, island::kBlossom,
                                island::kQuarry, island::kPalm,   island::kCamp};
// A new warehouse is full after this long.
constexpr double kBreak = 30 * 60;
constexpr double kSeaItemInterval = 61;
constexpr double kLongestFarmRound = 240;
constexpr int kSmelterFuel = 300;
// The tops of cliffs are higher than this above the robot.
constexpr float kHighestStep = 2;
constexpr std::size_t kFewestTreesWorthATrip = 20;

// The difference is clamped before it becomes unsigned: 5 trees with 7 felled must give 0 and not
// a huge number. An island that cannot be entered counts as empty, so it is not chosen for a trip.
std::size_t StandingTrees(Vec3Int index) {
  if (!IslandTile::CanEnter(index)) return 0;
  return std::max(Game().GetMapIsland(index)->GetAllTreesCount() - IslandTile::FelledCount(index), 0);
}

}  // namespace

void Gatherer::Obtain(const Cost& cost) {
  // Making one thing may use up another, so every round looks at the whole cost again.
  const auto isShort = [](GameResourceItem item) { return Hands::Stock(item.type) < item.count; };
  // Starts from the first item in every round. An empty cost is met at once; otherwise the loop
  // ends when nothing is short or when a step throws.
  for (auto item = cost.begin(); (item = std::ranges::find_if(cost, isShort)) != cost.end();) {
    Produce(*item);
    DoChores();
  }
}

void Gatherer::Produce(GameResourceItem wanted) {
  // A function and not a number, because some cases ask again after a warehouse has been emptied.
  const auto lack = [wanted] { return wanted.count - Hands::Stock(wanted.type); };
  switch (wanted.type) {
    case Wood:
    case LevelUpPoint:
      return FellTree();
    case Egg:
      // Felling on the palm island is kept for coconuts, so eggs are sought elsewhere.
      if (Hands::Here() == island::kPalm) hands_.Travel(island::kHome);
      return FellTree();
    case Coconut:
      hands_.Travel(island::kPalm);
      if (!FellTreeHere()) hands_.CloseApp(kBreak);
      return;
    case Plank:
      return SawPlanks(lack());
    case Stone:
      // Once on the island, further calls pass the time there instead of opening the warehouse
      // again. A call made from another island empties it.
      if (Hands::Here() != island::kQuarry) return EmptyWarehouse(island::kQuarry);
      return PassTime();
    case IronOre:
      EmptyWarehouse(island::kQuarry);
      if (lack() > 0) hands_.CloseApp(kBreak);
      return;
    case Crop:
      Harvest();
      if (lack() > 0) hands_.CloseApp(kBreak);
      return;
    case Iron:
      return Smelt(lack());
    case Conch:
    case Coral:
    case Startfish:
      return Beachcomb();
    case GoldOre:
    case Gold:
    case BlueCrytal:
    case GreenCrytal:
    case RedCrytal:
      // Nothing here can make these, so looping on would not help. The error reaches the campaign,
      // which counts it as a setback.
      throw HarnessError("the tasks, chests and battles so far have paid too little gold or crystal");
  }
}

void Gatherer::DoChores() {
  const auto isRewardDue = [] {
    const auto& tasks = Tasks::taskConfig.tasks;
    // After the last task the index is past the end of the list, so the bound is tested before the
    // element is read.
    return Store::curTaskIndex < std::ssize(tasks) && Tasks::IsTaskDone(tasks[Store::curTaskIndex].id);
  };
  hands_.Dismiss();
  // The price of a level is read anew in each pass, as it may change with the level just gained.
  while (Hands::Stock(LevelUpPoint) >= Store::playerData.GetLevelUpPointCount()) {
    hands_.Tap("Player/Portrait");
    hands_.Tap("AddLevel");
    hands_.Dismiss();
  }
  while (isRewardDue()) {
    hands_.Tap("Task");
    hands_.Tap("CompleteButton");
    hands_.Dismiss();
  }
}

void Gatherer::FellTree() {
  if (std::ranges::count(kWoodlands, Hands::Here()) > 0 && FellTreeHere()) return;
  const Vec3Int fullest = std::ranges::max(kWoodlands, {}, StandingTrees);
  // Being on the fullest island already means that its trees are out of reach or given up, so a
  // trip would gain nothing. With 19 trees left it waits too, and with 20 it goes.
  if (fullest == Hands::Here() || StandingTrees(fullest) < kFewestTreesWorthATrip)
    return hands_.CloseApp(kBreak);
  // Felling is left to the next call, which starts on the new island.
  hands_.Travel(fullest);
}

// True means that a tree was tried, not that it fell. False means that no tree here is worth
// trying, and callers then wait or move on.
bool Gatherer::FellTreeHere() {
  const Vec3 robot = Hands::RobotPosition();
  std::vector<Object*> trees;
  Scene::ForEachActive([&](Object& object) {
    if (GameControl::IsTree(object) && object.Position().y < robot.y + kHighestStep) trees.push_back(&object);
  });
  std::ranges::sort(trees, {}, [robot](const Object* tree) { return Distance(tree->Position(), robot); });
  // The trees are sorted by distance and the search stops at the first match, so reachability is
  // worked out for no more trees than needed.
  const auto found = std::ranges::find_if(trees, [this](Object* tree) {
    return std::ranges::count(givenUp_, tree, &Ref<Object>::Get) == 0 && hands_.CanReach(*tree);
  });
  if (found == trees.end()) return false;
  // Held by a Ref because ramming may destroy the object.
  const Ref tree(**found);
  if (!hands_.RamWhile(*tree, [&] { return GameControl::IsTree(*tree); })) givenUp_.push_back(tree);
  PickUpLoot();
  return true;
}

// Notes the loot first and walks afterwards, since picking things up changes the scene. An item
// that has vanished in the meantime shows as an empty Ref and is skipped.
void Gatherer::PickUpLoot() {
  std::vector<Ref<Object>> loot;
  for (const TreeItem* item : hands_.All<TreeItem>()) loot.emplace_back(item->object);
  for (const Supply* crate : hands_.All<Supply>()) {
    if (crate->type == SupplyType::LevelUpPoint) loot.emplace_back(crate->object);
  }
  for (const Ref<Object>& item : loot) {
    if (!item || std::ranges::count(givenUp_, item) > 0 || !hands_.CanReach(*item)) continue;
    if (!hands_.RamWhile(*item, [&] { return item->IsActive(); })) givenUp_.push_back(item);
  }
}

// Uses a wait to gain wood where it can, and skips half an hour otherwise.
void Gatherer::PassTime() {
  if (!FellTreeHere()) hands_.CloseApp(kBreak);
}

// Leaves the robot on the island whether or not a repair was needed, which its callers rely on. A
// site without a building counts as usable.
void Gatherer::MakeUsable(Vec3Int island, std::string_view site) {
  hands_.Travel(island);
  const Building* building = Hands::Site(site).GetInChildren<Building>();
  if (!building || !building->isDestroyed) return;
  Obtain(Cost(building->repairBuildingItems.group));
  // Gathering the repair items may have led elsewhere, so the robot returns and the site is looked
  // up again.
  hands_.Travel(island);
  hands_.Use(Hands::Site(site), "Action/Repair");
  hands_.Tap("RepairButton");
  hands_.Dismiss();
}

void Gatherer::EmptyWarehouse(Vec3Int island) {
  MakeUsable(island, "Warehouse");
  hands_.Use(Hands::Site("Warehouse"), "OpenWarehouse");
  if (hands_.CanPress("GetButton")) hands_.Tap("GetButton");
  hands_.Dismiss();
}

void Gatherer::SawPlanks(int count) {
  const LoggingData& mill = Store::loggingData;
  hands_.Travel(island::kForest);
  // The mill still holds wood for at least one plank, so it is left to work and no more is loaded.
  if (mill.capacity >= mill.proportion) {
    MakeUsable(island::kForest, "LumberMill");
    return PassTime();
  }
  const int planks = Hands::Stock(Plank);
  // Asks for no more than the mill can take. If a plank needs 5 wood and the mill holds 200, a
  // lack of 100 planks asks for 200 and not 500, and later rounds do the rest.
  Obtain({{Wood, std::min(count * mill.proportion, mill.GetMaxCapacity())}});
  // Planks may have come in while the wood was gathered. The count passed in is then out of date,
  // and the caller works it out again.
  if (Hands::Stock(Plank) > planks) return;
  MakeUsable(island::kForest, "LumberMill");
  hands_.Use(Hands::Site("LumberMill"), "OpenMill");
  hands_.Tap("LoadButton");
  hands_.Tap("SetResButton");
}

void Gatherer::Harvest() {
  MakeUsable(island::kWheat, "Barn");
  EmptyWarehouse(island::kWheat);
  // Until the next crop is sown, so that it ripens while the player is away.
  hands_.Idle(kLongestFarmRound, [] { return Store::farmData.cropCycle == CropCycle::Seed; });
}

void Gatherer::Smelt(int count) {
  const SmelterData& smelter = Store::smelterData;
  // Both are asked for in one cost, so gathering the second cannot leave the first short.
  Obtain({{IronOre, count * smelter.proportion}, {Wood, kSmelterFuel}});
  MakeUsable(island::kQuarry, "Smelter");
  hands_.Use(Hands::Site("Smelter"), "OpenSmelter");
  if (hands_.Shows("ConfirmButton")) hands_.Tap("ConfirmButton");
  hands_.Tap("LoadButton");
  hands_.Tap("SetResButton");
  // Waits until the ore put in is used up, for half an hour at most.
  hands_.Idle(kBreak, [&] { return smelter.inResCount == 0; });
}

void Gatherer::Beachcomb() {
  hands_.CloseApp(kSeaItemInterval);
  const std::vector<SeaItem*> items = hands_.All<SeaItem>();
  // Tries a single item. If it is out of reach the call ends without a find, and the next one
  // waits again.
  if (!items.empty() && hands_.CanReach(items.front()->object)) {
    hands_.RamWhile(items.front()->object, [] { return true; });
  }
}

}  // namespace velmarin
