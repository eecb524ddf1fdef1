/*
 * Drops a missile straight down and deals its blast. At the start it puts the marker on the ground
 * below; each frame then lowers it until the ground lies within that frame's fall. Land sets it
 * there, swaps the model for the explosion and lights a short fuse, after which DoDamage gathers
 * the bodies in reach and Blast treats each by its tag. isWaitDestroy keeps a landed missile from
 * falling on.
 */
#include "actors/weapons/missile.h"

#include <algorithm>
#include <vector>

#include "actors/people/human.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/tag_manager.h"
#include "engine/assets/assets.h"
#include "engine/physics/body.h"
#include "world/nature/break_item.h"

namespace velmarin {
namespace {

constexpr float kMarkerReach = 200;
constexpr float kMarkerLift = 0.1f;
constexpr float kFuseSeconds = 0.1f;
constexpr float kAftermathSeconds = 5;
constexpr int kTreeDamageFactor = 10;
constexpr float kForce = 2000;
constexpr float kItemLift = 2;

}  // namespace

void Missile::OnStart() {
  object.DestroyAfter(maxLifeTime);
  const std::optional<RayHit> ground = FindGround(kMarkerReach);
  if (!ground) return;
  // Moved out from under the missile, or the marker would fall along with it.
  worldUi->SetParent(object.Parent());
  worldUi->SetPosition(ground->point + kUp * kMarkerLift).Show();
}

void Missile::OnFrame() {
  if (isWaitDestroy) return;
  const float fall = moveSpeed * Time::Delta();
  // The ray is as long as the coming step, so thin ground can't be skipped: at a speed of 50 and a
  // frame of 0.02 seconds, it looks 1 unit down.
  if (const std::optional<RayHit> ground = FindGround(fall)) return Land(ground->point);
  object.SetPosition(object.Position() + kDown * fall);
}

void Missile::OnDestroy() {
  if (onRelease) onRelease();
  // The explosion, and the marker once it is placed, hang from the missile's parent, so they
  // wouldn't go with the missile.
  if (effectObj_) effectObj_->Destroy();
  if (worldUi) worldUi->Destroy();
}

std::optional<RayHit> Missile::FindGround(float within) const {
  return Physics::Raycast(object.Position(), kDown, within, hitLayer, Triggers::Ignore);
}

void Missile::Land(Vec3 point) {
  isWaitDestroy = true;
  effectObj_ = Assets::Spawn("MissileExplosion", object.Parent(), point);
  object.SetPosition(point);
  object.Child(0).Hide();
  object.DestroyAfter(kAftermathSeconds);
  worldUi->Destroy();
  After(kFuseSeconds, [this] { DoDamage(); });
  onExplode.Raise();
}

void Missile::DoDamage() const {
  std::vector<Body*> bodies;
  for (const Collider* collider :
       GameTools::OverlapSphereNonAlloc(object.Position(), radius, damageLayer, Triggers::Ignore)) {
    Body* body = collider->AttachedBody();
    // A body with several colliders in reach is listed once, or it would take the blast for each
    // of them.
    if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
  }
  for (Body* body : bodies) Blast(body->object, *body);
}

void Missile::Blast(Object& target, Body& body) const {
  const Vec3 center = object.Position();
  if (GameControl::IsTree(target)) {
    // The leading 1.0 makes this a double product; as an int, an attack of 300 million would
    // overflow.
    const int damage = ToCount(1.0 * kTreeDamageFactor * GameDataManager::playerData.GetAttack());
    Game().DoTreeExplosionDamage(target, damage, kForce, center, radius, ForceMode::Force);
  } else if (target.tag == TagManager::AttackHuman) {
    if (Human* human = target.Get<Human>()) Kill(*human);
  } else if (target.tag == TagManager::NatureItem) {
    body.AddExplosionForce(kForce, center, radius, kItemLift);
  } else if (target.tag == TagManager::BreakItem) {
    target.Require<BreakItem>().Break();
  }
}

void Missile::Kill(Human& human) const {
  // Those already dead are passed over, so they don't add to the kill counts again.
  if (!human.isAlive || human.humanType == HumanType::Timberjack) return;
  human.Die(HumanDieType::Explosion);
  human.DoDieExplosion(kForce, object.Position(), radius, ForceMode::Force);
  if (human.isEnemy) {
    Game().CountStatistic(&DailyData::killEnemyCount, &TotalGamePlayData::killEnemyCount);
  } else {
    Game().CountStatistic(&DailyData::killPlayArmyCount, &TotalGamePlayData::killPlayArmyCount);
  }
}

}  // namespace velmarin
