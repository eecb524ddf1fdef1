// The hit points of what stands on the island, the ways to hurt a tree, and what follows when one is felled.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/health.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace velmarin {

class ItemHealthUi;

class ItemHealth {
 public:
  std::unordered_map<Ref<Object>, Health> itemHealthDic;
  std::unordered_map<Ref<Object>, Ref<ItemHealthUi>> itemHealthUiDic;
  // The keys of what a felled tree may drop, and the chance of it: first for leafy trees, then for palms.
  std::vector<std::string> treeItemAssets;
  std::vector<float> treeItemProbability;

  // Hit points. `origHealth` is what the item has before the island's level multiplies it.
  void SetItemOrigHealth(Object& item, int health, int origHealth);
  int CheckItemHealth(Object& item) const;
  // What is left, or nothing for an item that has no hit points. At 0 the item is forgotten.
  std::optional<int> ReduceItemHealth(Object& item, int reduceHealth);
  void AddItemHealthUi(Object& item);
  // Heals every item, to this multiple of its original hit points.
  void RescaleItemHealth(float multiply);
  void ClearItemHealth();

  // Damage from a shot or a beam; from a flame or an axe; from a blast, which throws the log.
  std::optional<int> DoTreeWeaponDamage(Object& tree, int damage);
  void DoTreeDamage(Object& hitTarget, int damage, bool isAnim);
  void DoTreeExplosionDamage(Object& hitTarget, int damage, float force, Vec3 explosionPosition, float radius,
                             ForceMode forceMode);

  // The steps of a felling, for the robot, which takes them at its own pace.
  static bool IsTree(const Object& object);
  void PayWood(Vec3 iconPosition);
  // The log that takes the tree's place for a moment.
  Object& SetWood(const Object& tree);
  void SetLeafEffect(const Object& tree, bool isDie);
  void SetTreeItem(Vec3 position, int treeItemIndex);
  // Books the felling: the tree stays felled, and the island gains experience.
  void CutDownTree(const Object& tree);

 private:
  // Fells it on the spot, and returns its log if it leaves one.
  Object* FellAtOnce(Object& tree);
};

}  // namespace velmarin
