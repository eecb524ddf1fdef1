/*
 * Carries a shot from the pool to its end. Init clears what the last flight left behind; after
 * that each frame adds to the timer, may set off the timed explosion, steers a homing shot, turns
 * the shot along its velocity and sweeps a sphere over the way it has come. A hit moves the shot
 * to the point struck, ends its flight by kind, and goes through the gun for the impact effect and
 * the damage to a tree.
 */
#include "actors/weapons/exploding_projectile.h"

#include <algorithm>

#include "actors/weapons/bullet.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/pools/pool_object_control.h"
#include "engine/animation/shake_animation.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"

namespace velmarin {
namespace {

// The launching force needs a physics step to become a velocity.
constexpr float kSecondsBeforeTurning = 0.05f;
constexpr float kSpentMissileSeconds = 5;

// An empty optional compares as less than 0, so the tree shakes only when the call reports a
// number above 0.
void Strike(Object& tree, int damage) {
  const std::optional<int> left = Game().DoTreeWeaponDamage(tree, damage);
  auto* shake = tree.GetInChildren<ShakeAnimation>();
  if (left > 0 && shake) shake->Restart();
}

}  // namespace

void ExplodingProjectile::Init() {
  // The sweep starts from here, so without this the first one would run from where the shot last
  // ended.
  previousPosition_ = object.Position();
  timer_ = 0;
  projectileSpeed = 0;
  object.Require<Body>().velocity = kZero;
  struck_ = nullptr;
  hasLanded_ = false;
  // A homing shot put these away where it last hit.
  if (!Missile) return;
  object.Require<Collider>().SetEnabled(true);
  GameTools::SetObjActive(particleKillGroup, true);
}

void ExplodingProjectile::OnStart() {
  if (!Missile) return;
  // If several active objects bear the tag, the last one visited becomes the target.
  Scene::ForEachActive([this](Object& candidate) {
    if (candidate.tag == "Target") missileTarget = candidate;
  });
}

void ExplodingProjectile::OnFrame() {
  timer_ += Time::Delta();
  // The frame ends here, so a shot whose time is up isn't tested for a hit on its last stretch.
  if (explodeOnTimer && timer_ >= explosionTimer) return Explode();
  if (Missile && !hasLanded_) Home();
  if (LookRotation && timer_ >= kSecondsBeforeTurning) object.SetForward(object.Require<Body>().velocity);
  if (!Same(object.Position(), previousPosition_)) CheckCollision();
  previousPosition_ = object.Position();
}

void ExplodingProjectile::Home() {
  projectileSpeed += projectileSpeed * projectileSpeedMultiplier;
  if (missileTarget) object.LookAt(missileTarget->Position());
  object.Require<Body>().AddForce(object.Forward() * projectileSpeed);
}

void ExplodingProjectile::CheckCollision() {
  const Vec3 way = object.Position() - previousPosition_;
  const auto hits = GameTools::SphereCastNonAlloc(previousPosition_, radius, way, Length(way), hitLayer);
  // A shot that flies on sets out from inside what it has just hit, and passes through it.
  const auto first =
      std::ranges::find_if(hits, [this](const RayHit& hit) { return hit.collider != struck_; });
  if (first == hits.end()) return;
  const RayHit hit = *first;
  const Body* body = hit.collider->AttachedBody();
  const bool isTree = body && GameControl::IsTree(body->object);
  if (hit.collider->isTrigger && !isTree) return;

  struck_ = hit.collider;
  object.SetPosition(hit.point);
  // The flight ends before the gun is looked for, so a shot whose gun is gone still stops, though
  // it leaves no impact and does no damage.
  EndFlight();
  if (!bullet) return;
  bullet->SetImpact(hit.point, FromToRotation(kForward, hit.normal));
  if (isTree) Strike(body->object, bullet->Damage());
}

// A homing shot stays for a while with its collider and trail off, a timed one is left to fly on,
// and any other goes at once. A shot that is both homing and timed is handled as homing, but its
// timer still runs.
void ExplodingProjectile::EndFlight() {
  if (Missile) {
    hasLanded_ = true;
    object.Require<Collider>().SetEnabled(false);
    GameTools::SetObjActive(particleKillGroup, false);
    object.Require<Body>().velocity = kZero;
    Destroy(object, kSpentMissileSeconds);
  } else if (!explodeOnTimer) {
    Destroy(object);
  }
}

void ExplodingProjectile::Explode() {
  if (explosionPrefab) explosionPrefab.Instantiate(Game().islandObjectPoolRoot, object.Position());
  Destroy(object);
}

void ExplodingProjectile::Destroy(Object& obj, float delayTime) {
  if (auto* pooled = obj.Get<PoolObjectControl>()) {
    pooled->DoDespawnDelay(delayTime);
  } else if (delayTime > 0) {
    obj.DestroyAfter(delayTime);
  } else {
    obj.Destroy();
  }
}

}  // namespace velmarin
