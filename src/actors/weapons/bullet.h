// The robot's gun. It fires by itself for as long as it exists, and its shots hurt trees alone.
#pragma once

#include <span>
#include <string>

#include "engine/assets/template.h"
#include "engine/base/per_run.h"

namespace velmarin {

class CameraImpulseShake;
class ParticleSystem;

class Bullet final : public Component {
 public:
  struct projectile {
    // The shot has a Body and an ExplodingProjectile. All three have a ParticleSystem.
    Template bombPrefab;
    Template muzzleflare;
    Template impactPrefab;
    // The range of the force that launches a shot.
    float min = 0;
    float max = 0;
    bool rapidFire = false;
    float rapidFireCooldown = 0;
  };

  // How many guns there have been. Each has pools of its own, named with its number.
  static inline int& id = PerRun<int>();

  // Shots leave along the locator's forward axis.
  Ref<Object> spawnLocator;
  Ref<Object> spawnLocatorMuzzleFlare;
  // Optional.
  Ref<CameraImpulseShake> cameraShake;
  projectile bomb;
  float rapidFireDelay = 0;
  float damageMultiply = 2;
  float bulletLifeTime = 2;
  // The most that a shot strays, in degrees.
  float rotateRandom = 3;

  bool swarmMissileLauncher = false;
  int projectileSimFire = 1;
  // Spins each shot.
  bool Torque = false;
  float Tor_min = 0;
  float Tor_max = 0;
  // The gun wobbles after each shot, a little or a lot.
  bool MinorRotate = false;
  bool MajorRotate = false;

  std::string bulletPoolName;
  std::string impactPoolName;

  Event<> onFire;
  // It has fired its last shot.
  Event<> onEnd;

  int Damage() const;
  void Fire();
  void SetImpact(Vec3 pos, Quat rot) const;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void ShowMuzzleFlare();
  void Wobble(std::span<const Vec3> pattern);

  Ref<ParticleSystem> muzzleflare_;
  float firingTimer_ = 0;
  std::size_t seq_ = 0;
};

}  // namespace velmarin
