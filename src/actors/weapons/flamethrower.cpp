/*
 * Keeps lists of the trees and soldiers whose bodies are in the trigger volume, and burns them in
 * ticks. Trigger events fill and thin the lists. The DoDamage routine waits for ignition, starts
 * the sound, then on each tick drops what is gone, damages the rest and raises onBurn. Hiding the
 * object stops the routine and empties the lists.
 */
#include "actors/weapons/flamethrower.h"

#include <algorithm>
#include <cmath>

#include "actors/fighters/attack_human.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/play_sound.h"
#include "core/tag_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace velmarin {
namespace {

constexpr float kTickSeconds = 0.15f;

AttackHuman* SoldierOf(const Object& object) {
  return object.tag == TagManager::AttackHuman ? object.Get<AttackHuman>() : nullptr;
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& entry) {
  // A body with several colliders can enter once for each, and a second entry would double its
  // damage on every tick.
  if (std::ranges::find(list, Ref(entry)) == list.end()) list.emplace_back(entry);
}

}  // namespace

void Flamethrower::OnDisable() {
  burning_.Stop();
  playSound->StopSound();
  // No exit is reported for a volume that is hidden, and what is still inside enters again.
  trees.clear();
  attackHumen.clear();
}

void Flamethrower::OnTriggerEnter(Collider& other) {
  const Body* body = other.AttachedBody();
  if (!body) return;
  if (GameControl::IsTree(body->object)) AddOnce(trees, body->object);
  if (AttackHuman* soldier = SoldierOf(body->object)) AddOnce(attackHumen, *soldier);
}

void Flamethrower::OnTriggerExit(Collider& other) {
  const Body* body = other.AttachedBody();
  if (!body) return;
  std::erase(trees, Ref(body->object));
  if (AttackHuman* soldier = SoldierOf(body->object)) std::erase(attackHumen, Ref(soldier));
}

Routine Flamethrower::DoDamage() {
  co_await Seconds(kIgnitionSeconds);
  playSound->Play(object.Position());
  while (true) {
    // This must come before the loops, which dereference each entry: a target can be destroyed
    // while it is still listed.
    std::erase_if(trees, [](const Ref<Object>& tree) { return !tree || tree->IsDoomed(); });
    std::erase_if(attackHumen, [](const Ref<AttackHuman>& soldier) { return !soldier; });
    for (const Ref<Object>& tree : trees) DoTargetDamage(*tree);
    for (const Ref<AttackHuman>& soldier : attackHumen) DoTargetDamage(soldier->object);
    onBurn.Raise();
    co_await Seconds(kTickSeconds);
  }
}

void Flamethrower::DoTargetDamage(Object& target) const {
  const float exact = damageMultiply * static_cast<float>(GameDataManager::playerData.GetAttack());
  // Rounded up, so that a weak attack still does something: with a factor of 0.3, an attack of 11
  // gives 3.3 and so 4, and an attack of 1 gives 1.
  const int damage = ToCount(std::ceil(exact));
  if (GameControl::IsTree(target)) Game().DoTreeDamage(target, damage, false);
  if (AttackHuman* soldier = SoldierOf(target)) soldier->BeFired(damage);
}

}  // namespace velmarin
