// The one timed weapon that the robot can hold: taken from a crate, armed on the skill button, started by
// it, and used up.
#pragma once

#include <string>

#include "core/supply_type.h"
#include "engine/scene/object.h"

namespace velmarin {

class Robot;
class Supply;

class WeaponSlot {
 public:
  // The cradle, shown while time is left. A weapon is put beside it, so that it can outlast it.
  Ref<Object> weaponRoot;
  // The seconds of a weapon, of the speed boost, and of the last pick-up had a video been watched for it.
  float weaponTime = 15;
  float speedSupplyTime = 20;
  float adsWeaponTime = 100;

  // The seconds that are left. Missiles do not count down: each launch takes half of `weaponTime`.
  float weaponTimeTemp = 0;
  // Also the key of the weapon's template. Empty while none is held.
  std::string weaponName;
  bool isStartWeapon = false;
  bool isWeaponAds = false;

  bool IsGetWeapon() const { return weaponTimeTemp > 0 || isStartWeapon; }
  // The skill button's action.
  void StartWeapon();

  // Lets the player choose between the normal time and a video, if the crate offers that.
  void SetSupplyAdsPanel(const Supply& supply, Action onClicked);
  // These arm the slot, and leave its time as it is.
  void SetBullet();
  void SetFlamethrower();
  void SetMissile();
  void SetSpeedFast();
  void SetSpeedEffect();

 protected:
  explicit WeaponSlot(Robot& robot) : robot_(robot) {}

  // The robot has touched a crate.
  void TakeSupply(Supply& supply);
  void CountDownWeapon();

 private:
  bool Holds(SupplyType type) const;
  float NormalTime() const;
  void TakeWeapon(Supply& supply);
  void Arm(SupplyType type, Action start, Action stop);
  void StopWeapon();

  void Attach(std::string key, Object& parent, Vec3 localPosition);
  void MountWeapon();
  template <class Weapon>
  void RetireWeapon();
  void LaunchMissile();
  void EndSprint();

  Robot& robot_;
  Action setWeaponAction_;
  Action stopWeaponAction_;
  // The running gun, flamethrower or speed effect.
  Ref<Object> attachment_;
  // Tells a template that is still loading whether its weapon has ended meanwhile.
  int stopCount_ = 0;
};

}  // namespace velmarin
