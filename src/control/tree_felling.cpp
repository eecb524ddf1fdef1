// The half of ItemHealth that is about trees.
#include <algorithm>
#include <array>
#include <charconv>

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/pools/object_pool_manager.h"
#include "core/pools/pool_object_control.h"
#include "core/tag_manager.h"
#include "engine/animation/shake_animation.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"
#include "world/nature/foliage.h"
#include "world/nature/nature_item.h"

namespace velmarin {
namespace {

// A tree's kind is told by the name of its first child, which marks its crown.
struct TreeKind {
  std::string_view marker;
  std::string_view leafPool;
  // The place in both treeItemAssets and treeItemProbability.
  int treeItemIndex;
};

constexpr auto kTreeKinds = std::to_array<TreeKind>({
    {"LeafEffectPoint", "LeafEffect", 0},
    {"PinkLeafEffectPoint", "PinkLeafEffect", 0},
    {"CoconutPoint", "CoconutLeafEffect", 1},
});

constexpr float kLogSeconds = 3;
constexpr float kLeafSeconds = 2;
constexpr float kShotLogKick = 10;
constexpr float kShotLogKickRadius = 5;
constexpr float kBlastLift = 2;
// The hints wait for this many seconds of play; the one to regrow, also for this share of the trees to be
// down.
constexpr int kHintPlayTime = 30;
// With 40 trees on the island, the hint appears once 30 are down.
constexpr float kRegrowHintShare = 0.75f;

// Reads the number after the last underscore: "Tree_12" gives 12, while "Tree_" and "Tree_12a"
// give nothing. In a name without an underscore, npos + 1 wraps round to 0, so the whole name has
// to be a number.
std::optional<int> TreeId(std::string_view name) {
  const std::string_view digits = name.substr(name.rfind('_') + 1);
  int id = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), id);
  return error == std::errc() && end == digits.end() ? std::optional(id) : std::nullopt;
}

void Shake(const Object& tree) {
  if (auto* shake = tree.GetInChildren<ShakeAnimation>()) shake->Restart();
}

void ShowFellingHints(IslandGenerator& island) {
  // The play time has to pass the limit, so the first hint can come at 31.
  if (GameDataManager::totalGamePlayData.playTime <= kHintPlayTime) return;
  const Guide& guide = GameDataManager::guide;
  if (!guide.firstGrowIslandTree &&
      island.GetAllTreesCount() * kRegrowHintShare <= island.cutDownTreeIdList().size()) {
    GameTools::SetObjActive(Ui().growTreesArrowTip, true);
  }
  if (!guide.firstAddTimberjackTime) GameTools::SetObjActive(Ui().timberjackArrowTip, true);
}

}  // namespace

bool ItemHealth::IsTree(const Object& object) {
  return object.tag == TagManager::Tree || object.tag == TagManager::CoconutTree;
}

// Returns the health that is left, or nothing if ReduceItemHealth gave no result, in which case
// the object is untouched. The log is thrown and the wood paid here instead of in FellAtOnce,
// because this path gives a log to both kinds of tree and shows the wood at the robot.
std::optional<int> ItemHealth::DoTreeWeaponDamage(Object& tree, int damage) {
  const std::optional<int> left = ReduceItemHealth(tree, damage);
  if (!left) return left;
  if (left == 0) {
    if (IsTree(tree)) {
      Object& log = SetWood(tree);
      // The centre of the push lies below the log, so the log jumps upwards.
      log.Require<Body>().AddExplosionForce(kShotLogKick, log.Position() + kDown, kShotLogKickRadius, 0,
                                            ForceMode::VelocityChange);
    }
    // From here on IsTree answers false for this object.
    tree.tag = TagManager::Untagged;
    PayWood(Game().playerRobot->object.Position());
    CutDownTree(tree);
    tree.Destroy();
  }
  // Each hit that counts sheds leaves, but only the last one can also drop an item.
  SetLeafEffect(tree, left == 0);
  Game().CheckAndSetSupply();
  return left;
}

void ItemHealth::DoTreeDamage(Object& hitTarget, int damage, bool isAnim) {
  const std::optional<int> left = ReduceItemHealth(hitTarget, damage);
  // An empty optional is not equal to 0, so a hit without a result goes past both branches.
  if (left == 0) {
    FellAtOnce(hitTarget);
    Game().CheckAndSetSupply();
  } else if (left && isAnim) {
    Shake(hitTarget);
  }
}

void ItemHealth::DoTreeExplosionDamage(Object& hitTarget, int damage, float force, Vec3 explosionPosition,
                                       float radius, ForceMode forceMode) {
  const std::optional<int> left = ReduceItemHealth(hitTarget, damage);
  if (!left) return;
  // From here the tree is known to be down, as the surviving ones have only been shaken.
  if (left > 0) return Shake(hitTarget);
  if (Object* log = FellAtOnce(hitTarget)) {
    log->Require<Body>().AddExplosionForce(force, explosionPosition, radius, kBlastLift, forceMode);
  }
}

// Leaves, pay and bookkeeping read the tree's position, crown and name, so they all come before
// Destroy. Only the plain Tree tag yields a log; for a coconut tree the result is null, and the
// caller has to check it.
Object* ItemHealth::FellAtOnce(Object& tree) {
  Object* log = tree.tag == TagManager::Tree ? &SetWood(tree) : nullptr;
  SetLeafEffect(tree, true);
  PayWood(tree.Position());
  CutDownTree(tree);
  tree.Destroy();
  return log;
}

void ItemHealth::PayWood(Vec3 iconPosition) {
  // The amount follows from the level of the current island, not from the size or kind of the
  // tree.
  const int wood = GameControl::GetIslandResourceCount(GameControl::GetCurIslandLevel());
  Game().Gather({ResourcesType::Wood, wood}, iconPosition);
}

// Puts a pooled log exactly where the tree stands. It is due back in the pool after three seconds,
// so the reference must not be kept for longer.
Object& ItemHealth::SetWood(const Object& tree) {
  Object& log = ObjectPoolManager::objectPool["Wood"]->Spawn(tree.Position(), tree.Rotation());
  // Pooled logs are used again, so the scale has to be set each time or the log could keep that of
  // an earlier tree.
  log.SetLocalScale(tree.LocalScale());
  log.SetParent(Game().islandRoot);
  log.Require<PoolObjectControl>().DoDespawnDelay(kLogSeconds);
  return log;
}

void ItemHealth::SetLeafEffect(const Object& tree, bool isDie) {
  // The crown gives both the kind and the place of the drop, so a tree without children gets
  // neither leaves nor an item.
  if (tree.ChildCount() == 0) return Log::Error("the tree \"{}\" has no child to mark its crown", tree.name);
  const Object& crown = tree.Child(0);
  const auto kind = std::ranges::find(kTreeKinds, crown.name, &TreeKind::marker);
  const bool hasLeaves = kind != kTreeKinds.end();
  if (hasLeaves) {
    Object& leaves = ObjectPoolManager::objectPool[kind->leafPool]->Spawn(crown.Position(), crown.Rotation());
    leaves.SetLocalScale(1).Require<PoolObjectControl>().DoDespawnDelay(kLeafSeconds);
    if (const auto* foliage = crown.Get<Foliage>()) foliage->Dress(leaves);
  }
  // A crown of unknown kind sheds no leaves but may still drop the item at index 0.
  if (isDie) SetTreeItem(crown.Position(), hasLeaves ? kind->treeItemIndex : 0);
}

void ItemHealth::SetTreeItem(Vec3 position, int treeItemIndex) {
  // An index past the end of the list means that this kind drops nothing: with a single asset,
  // coconut trees (index 1) leave no item.
  if (treeItemIndex >= std::ssize(treeItemAssets)) return;
  // A chance of 1 or more needs no draw.
  if (const float chance = treeItemProbability.at(treeItemIndex); chance < 1) {
    // Trees that fall in the same instant must not all draw the same number.
    ReseedFromClock(static_cast<int>(Random().Next()));
    // With a chance of 0.3, a draw of 0.3 or more drops nothing, and a chance of 0 can never
    // succeed.
    if (Random().Value() >= chance) return;
  }
  NatureItem::Place(treeItemAssets[treeItemIndex], position);
}

// Enters a felled tree in all the books: the island's list, its experience, the statistics and the
// save. A tree whose name has no id cannot be listed, but it still counts for the rest.
void ItemHealth::CutDownTree(const Object& tree) {
  GameControl& control = Game();
  IslandGenerator& island = *control.curIsland;
  if (const std::optional<int> id = TreeId(tree.name)) {
    island.CutDownTree(*id);
  } else {
    Log::Error("the tree \"{}\" has no id at the end of its name", tree.name);
  }
  control.IslandAddExp(island.mapIndex, 1, false);
  control.CountStatistic(&DailyData::cutDownTreeCount, &TotalGamePlayData::cutDownTreeCount);
  control.SaveCutDownTreeDelay();
  // Comes last because the hint to regrow measures the island's list of felled trees, which should
  // already have this one.
  ShowFellingHints(island);
}

}  // namespace velmarin
