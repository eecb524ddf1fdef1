/*
 * Fires projectiles out of a pool, with a muzzle flare and an impact effect. OnStart sets up one
 * pool for shots and one for impacts, which have to exist before Fire or SetImpact draws on them,
 * and OnDestroy removes both. OnFrame turns the gun by the horizontal input and, with rapidFire,
 * calls Fire whenever the wait is over. Every shot is given a pointer back to this Bullet.
 */
#include "actors/weapons/bullet.h"

#include "actors/weapons/exploding_projectile.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/pools/object_pool_manager.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "world/cameras/camera_impulse_shake.h"

namespace velmarin {
namespace {

constexpr int kMadeInAdvance = 3;
constexpr int kSwarmSize = 5;
constexpr float kImpactSeconds = 3;
constexpr float kKeyTurnSpeed = 25;
// In both tables the entries add up to zero on every axis, so a full round brings the gun back to
// about where it pointed: 25, -50 and 25 cancel out.
constexpr Vec3 kMinorWobble[] = {{0, 1, 0}, {1, 1, 0}, {1, -3, 0}, {-2, 1, 0}, {1, 1, 1}, {-1, -1, -1}};
constexpr Vec3 kMajorWobble[] = {{0, 25, 0}, {0, -50, 0}, {0, 25, 0}, {25, 0, 0}, {-50, 0, 0}, {25, 0, 0}};

// The pool has to be registered under this name already. The object goes back to it after the
// given seconds.
Object& SpawnFor(float seconds, const std::string& poolName, Vec3 position, Quat rotation) {
  Object& spawned = ObjectPoolManager::objectPool[poolName]->Spawn(position, rotation);
  spawned.Require<PoolObjectControl>().DoDespawnDelay(seconds);
  spawned.Require<ParticleSystem>().Play();
  return spawned;
}

}  // namespace

int Bullet::Damage() const { return ToCount(damageMultiply * GameDataManager::playerData.GetAttack()); }

void Bullet::OnStart() {
  const std::string thisId = std::to_string(++id);
  bulletPoolName = "Bullet" + thisId;
  impactPoolName = "Impact" + thisId;
  const Ref<Object> root = Game().islandObjectPoolRoot;
  ObjectPoolManager::AddPoolObject(bulletPoolName, bomb.bombPrefab, root, kMadeInAdvance);
  ObjectPoolManager::AddPoolObject(impactPoolName, bomb.impactPrefab, root, kMadeInAdvance);
  if (swarmMissileLauncher) projectileSimFire = kSwarmSize;
}

void Bullet::OnDestroy() {
  ObjectPoolManager::RemovePoolObject(bulletPoolName);
  ObjectPoolManager::RemovePoolObject(impactPoolName);
  onEnd.Raise();
}

void Bullet::OnFrame() {
  if (Input::Button("Horizontal"))
    object.Turn(kUp * (Input::Axis("Horizontal") * kKeyTurnSpeed * Time::Delta()));
  // With a cooldown of 0.5 and a delay of 0.1 it fires on the first frame past 0.6 seconds. Time
  // beyond that is dropped, not carried over to the next shot.
  if (bomb.rapidFire && firingTimer_ > bomb.rapidFireCooldown + rapidFireDelay) {
    Fire();
    firingTimer_ = 0;
  }
  firingTimer_ += Time::Delta();
}

void Bullet::Fire() {
  if (cameraShake) cameraShake->Shake();
  ShowMuzzleFlare();

  // One stray serves both the turn of the shot and the direction of its force. Its last part is
  // zero, so it adds no roll.
  const Vec3 stray{Random().Range(-rotateRandom, rotateRandom), Random().Range(-rotateRandom, rotateRandom),
                   0};
  Object& shot = SpawnFor(bulletLifeTime, bulletPoolName, spawnLocator->Position(), spawnLocator->Rotation());
  shot.Turn(stray);
  auto& flight = shot.Require<ExplodingProjectile>();
  // A pooled shot may have flown before, so it is set up afresh for each firing.
  flight.Init();
  flight.bullet = this;
  auto& body = shot.Require<Body>();
  body.AddForce(Euler(stray) * spawnLocator->Forward() * Random().Range(bomb.min, bomb.max));
  if (Torque) body.AddTorque(spawnLocator->Up() * Random().Range(Tor_min, Tor_max));

  if (MinorRotate) Wobble(kMinorWobble);
  if (MajorRotate) Wobble(kMajorWobble);
  onFire.Raise();
}

void Bullet::ShowMuzzleFlare() {
  // The flare is made at the first shot and kept, so later shots replay it.
  if (muzzleflare_) return muzzleflare_->Play();
  muzzleflare_ = bomb.muzzleflare.Instantiate(spawnLocatorMuzzleFlare).Require<ParticleSystem>();
}

void Bullet::Wobble(std::span<const Vec3> pattern) {
  object.Turn(pattern[seq_]);
  // After the sixth entry the index returns to 0. Both tables share it, so they must stay equally
  // long for it to be valid in either.
  seq_ = (seq_ + 1) % pattern.size();
}

void Bullet::SetImpact(Vec3 pos, Quat rot) const { SpawnFor(kImpactSeconds, impactPoolName, pos, rot); }

}  // namespace velmarin
