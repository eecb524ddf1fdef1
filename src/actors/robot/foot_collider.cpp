/*
 * Looks once per call for colliders in a sphere around the foot, kills the living enemies among
 * them except those of type Cannon, and counts each kill.
 */
#include "actors/robot/foot_collider.h"

#include "actors/people/human.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/tag_manager.h"

namespace velmarin {

void FootCollider::CheckDamage() const {
  for (const Collider* collider :
       GameTools::OverlapSphereNonAlloc(object.Position(), radius, layerMask, Triggers::Ignore)) {
    const Body* body = collider->AttachedBody();
    // The tag is read from the body but Human from the collider's own object, so a collider on a
    // child without a Human is passed over.
    if (!body || body->object.tag != TagManager::AttackHuman) continue;
    Human* human = collider->object.Get<Human>();
    if (!human || !human->isAlive || !human->isEnemy || human->humanType == HumanType::Cannon) continue;
    human->Die(HumanDieType::RobotFoot);
    Game().CountStatistic(&DailyData::killEnemyCount, &TotalGamePlayData::killEnemyCount);
  }
}

}  // namespace velmarin
