// Runs one battle in the arena: it fields both camps, counts them, and declares the win or the defeat. The
// soldiers fight on their own.
#pragma once

#include "actors/fighters/arrow.h"
#include "actors/people/human_ground.h"

namespace velmarin {

class HumanBattle final : public Component {
 public:
  static inline Ref<HumanBattle> Instance;

  // Camp A is the player's, which enters one soldier at a time. Camp B is there from the start.
  Ref<HumanGround> humanGround;
  HumanGround::GroundAndHuman campA;
  HumanGround::GroundAndHuman campB;
  ArrowSO campArrowA;
  ArrowSO campArrowB;
  ArrowSO campBombA;
  ArrowSO campBombB;
  Ref<Object> battleCamera;

  HumanGround::Humans campA_Human;
  HumanGround::Humans campB_Human;
  // Those on the field who are alive.
  int armyCount = 0;
  int enemyCount = 0;
  // Set by the battle's HUD when it announces the result.
  bool isEnd = false;

  // Starts the battle, once `campB` lists the enemy.
  void Init();
  // Deploys one soldier.
  void SetPlayerHuman(HumanType humanType, const Action& onDie);
  // Gives new soldiers their camp and their strength in battle.
  void SetCampHuman(bool isCampA, const HumanGround::Humans& humen, Layer layer, LayerMask attackLayer,
                    LayerMask damageLayer) const;
  // Removes both camps. Nobody dies of it.
  void ClearAllHuman();

  void EnemyDie();
  void ArmyDie();
  // The battle is lost when the player has no soldier left, on the field or at home.
  void CheckPlayFail();
  // Does nothing once the battle has ended.
  void PlayerWin();

 private:
  void OnCreate() override { Instance = this; }
  void SetEnemy();
  HumanGround::Humans Field(bool isCampA);
};

}  // namespace velmarin
