/*
 * Lands a hand-to-hand blow on the first robot or fighter found in a small sphere ahead of the
 * soldier, with extra damage against the kind that it counters.
 */
#include "actors/fighters/melee_human.h"

#include "core/game_tools.h"

namespace velmarin {
namespace {

constexpr float kBlowRadius = 1;
constexpr float kBlowHeight = 0.5f;
constexpr double kCounterFactor = 1.25;

}  // namespace

void MeleeHuman::CheckAttackTarget() {
  if (!isAlive) return;
  const Vec3 center = object.Position() - targetOffset + object.Forward() + kUp * kBlowHeight;
  for (const Collider* collider :
       GameTools::OverlapSphereNonAlloc(center, kBlowRadius, attackLayer, Triggers::Ignore)) {
    const Body* body = collider->AttachedBody();
    // The soldier's own body can lie in the sphere and is passed over. Bodies that cannot be hurt
    // do not use up the blow.
    if (body && &body->object != &object && DoGuardDamage(body->object)) break;
  }
  EndBlow();
}

bool MeleeHuman::DoGuardDamage(Object& target) const {
  const AttackHuman* fighter = FighterOf(target);
  const bool isCountered = fighter && fighter->humanType == counters_;
  // A Guard with damage 100 takes 125 from a Bomberman and 100 from others.
  return Hurt(target, DamageToRobot(), isCountered ? ToCount(damage * kCounterFactor) : damage);
}

}  // namespace velmarin
