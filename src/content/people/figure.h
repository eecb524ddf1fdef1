// The look of a person or a cannon: its jointed model and the animator that moves it.
#pragma once

#include "core/human_type.h"
#include "engine/animation/animator.h"
#include "engine/math/color.h"
#include "engine/render/bitmap.h"

namespace velmarin {

struct Outfit;

// A figure stands on its origin, faces +z and is about 1.5 tall; a cannon is 2.4 across. The game drives it
// through the animator alone.
class Figure : public Component {
 public:
  // States, and but for kIdle the flags that lead to them. While its flag is up, a worker's or a melee
  // fighter's attack repeats. An archer, a bomb thrower and a cannon need Play(kAttack) at each shot, a
  // farmer at each plot; a villager waves.
  static constexpr auto kIdle = "Idle";
  static constexpr auto kMove = "Move";
  static constexpr auto kFastMove = "FastMove";
  static constexpr auto kAttack = "Attack";
  static constexpr auto kDie = "Die";

  // Events, for Animator::On. A tool or a weapon starts its swing or is let go; a tool or a melee weapon
  // strikes; the body has come to rest. A person's body shrinks away 3 s after that.
  static constexpr auto kPlayAttackSound = "PlayAttackSound";
  static constexpr auto kBlowLands = "BlowLands";
  static constexpr auto kDieEnd = "DieEnd";

  static constexpr int kVillagerVariants = 8;

  Ref<Animator> animator;
  // Of a person: what each hand holds. The bow is in the left; the right, with the bomb, may be hidden.
  Ref<Object> leftHand;
  Ref<Object> rightHand;
  // Of a cannon: the part that turns, the part that aims, and the barrel's mouth. All point along +z.
  Ref<Object> root;
  Ref<Object> head;
  Ref<Object> muzzle;

  // What DressAsVillager was last given.
  int villagerVariant = 0;

  // A soldier is built as a friend, a cannon as an enemy.
  void SetEnemy(bool isEnemy);
  // Any number will do: the variants repeat.
  void DressAsVillager(int variant);

  // Each adds the child "Figure" to `owner`.
  static Figure& Build(Object& owner, HumanType type);
  // Sits on its origin with its legs over the edge, holding a rod whose tip is at kRodTip.
  static Figure& BuildAngler(Object& owner);
  static constexpr Vec3 kRodTip{0, 1.9f, 2.9f};

 protected:
  void OnStart() override;

 private:
  void AddLimbs();
  void AddCannon();
  void Wear(const Outfit& outfit);
  void SetTeamColor(Color color);
};

// The portraits "Icons/Archer", "Icons/Miner" and so on.
void RegisterPeople();
Sprite VillagerPortrait(int variant);
Sprite EnemyPortrait(HumanType type);

}  // namespace velmarin
