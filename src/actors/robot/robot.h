// The player's robot: what it does to the things that it touches, and its health, death and level.
// Its legs and its motion belong to the CreatureController on the same object.
#pragma once

#include <vector>

#include "actors/robot/weapon_slot.h"
#include "engine/scene/object.h"

namespace velmarin {

class Body;
class CreatureController;

class Robot final : public Component, public WeaponSlot {
 public:
  Robot() : WeaponSlot(*this) {}

  Ref<CreatureController> creatureController;
  // It turns toward where the player steers: the faster the larger either of these is.
  Ref<Object> head;
  float lookAtSpeed = 1;
  float rotateSpeed = 90;
  // Shown below half health, at none, and while healing.
  Ref<Object> damageSmoke;
  Ref<Object> dieFire;
  Ref<Object> healEffect;
  // Health gained each second in the recovery zone.
  int recoverHpCount = 10;

  // Where it starts on the current island.
  Vec3 birthPlace = kZero;
  Quat birthRotation = kNoRotation;
  // A dead robot still walks, but takes no damage.
  bool isAlive = true;
  bool isRecover = false;

  // Raised for each ram on a tree, with whether it fell.
  Event<bool> onRam;
  Event<> onDie;

  // Readies it for an island, while it is hidden.
  void Init();
  void ResetPosition();
  // Sets it down somewhere else, feet and all.
  void SetPosition(Vec3 position);

  // Negative for damage. Only `isForceAdd` reaches a dead robot.
  void AddHp(int addCount, bool isSaveDelay, bool isForceAdd);
  void SetStateEffect();
  // It has entered or left the recovery zone.
  void SetRecover(bool isInside);
  void LevelUp();

  void OnTriggerEnter(Collider& other) override;

 private:
  // A tree that has been pushed over, and lies for a moment before it is booked.
  struct Trunk {
    Ref<Object> tree;
    double removalTime;
    bool leavesLog;
  };

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void SteerHead();

  void Ram(Object& tree, Body& body);
  void PushOver(Body& body);
  void RemoveTrunks(double dueBy);

  Routine HealthRecover();
  void OnDead();
  void ShowDieUi();

  std::vector<Trunk> cutDownTrees_;
  Job healthRecover_;
  int lastHp_ = 0;
};

}  // namespace velmarin
