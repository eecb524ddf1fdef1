/*
 * Picks trees at nearly its own height that stand where it may walk, and turns each blow into tree
 * damage.
 */
#include "actors/people/timberjack.h"

#include <cmath>

#include "control/game_control.h"
#include "core/game_data_manager.h"

namespace velmarin {
namespace {

constexpr float kMostHeightDifference = 0.2f;
constexpr double kShareOfPlayerAttack = 0.25;

}  // namespace

bool Timberjack::IsWork(const Object& candidate) const {
  const Vec3 place = candidate.Position();
  return GameControl::IsTree(candidate) && std::abs(place.y - object.Position().y) < kMostHeightDifference &&
         IsInMovePosition(place);
}

void Timberjack::Strike(Object& tree) {
  // Rounded up, so that a weak player still gives some damage: an attack of 10 makes 2.5, and thus
  // 3.
  const int damage = ToCount(std::ceil(GameDataManager::playerData.GetAttack() * kShareOfPlayerAttack));
  if (GameControl::IsTree(tree)) Game().DoTreeDamage(tree, damage, true);
}

}  // namespace velmarin
