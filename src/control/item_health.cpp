/*
 * Keeps hit points and their bars in two dictionaries with the same keys. An item is registered
 * once, and each hit lowers its entry and refreshes its bar, which is taken from a pool when first
 * needed. At 0 both entries go, so a further hit finds nothing.
 */
#include "control/item_health.h"

#include <algorithm>

#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/pools/object_pool_manager.h"
#include "engine/base/log.h"
#include "ui/item_health_ui.h"
#include "ui/ui_manager.h"

namespace velmarin {

// Current and maximum hit points both start at `health`. A second call for the same item logs an
// error and leaves the first values in place.
void ItemHealth::SetItemOrigHealth(Object& item, int health, int origHealth) {
  if (!itemHealthDic.emplace(item, Health{health, health, origHealth}).second) Log::Error("物体已存在");
}

int ItemHealth::CheckItemHealth(Object& item) const {
  return GameTools::TryGetValue(itemHealthDic, item).health;
}

std::optional<int> ItemHealth::ReduceItemHealth(Object& item, int reduceHealth) {
  const auto found = itemHealthDic.find(item);
  if (found == itemHealthDic.end()) {
    Log::Info("物体不存在: {}", item.name);
    return std::nullopt;
  }
  // A hit of 5 on 3 hit points leaves 0, not -2. The bar is updated before the erasing below,
  // because AddItemHealthUi reads the item's entry.
  const int left = found->second.health = std::max(AddCounts(found->second.health, -reduceHealth), 0);
  AddItemHealthUi(item);
  if (left == 0) {
    itemHealthDic.erase(item);
    itemHealthUiDic.erase(item);
  }
  return left;
}

void ItemHealth::AddItemHealthUi(Object& item) {
  Ref<ItemHealthUi>& bar = itemHealthUiDic[item];
  if (!bar) bar = ObjectPoolManager::objectPool["ItemHealthUi"]->Spawn().Require<ItemHealthUi>();
  bar->object.SetParent(Ui().itemHealthUiRoot, Object::Keep::LocalPlace);
  bar->followTarget = item;
  const Health health = GameTools::TryGetValue(itemHealthDic, item);
  bar->SetSliderValue(health.HealthPercent(), health.health, health.maxHealth);
}

// Works from the original value, so repeated level-ups don't compound: an original 10 becomes 20
// at a multiple of 2 and 30 at 3.
void ItemHealth::RescaleItemHealth(float multiply) {
  for (auto& [item, health] : itemHealthDic)
    health.health = health.maxHealth = ToCount(health.origHealth * multiply);
}

void ItemHealth::ClearItemHealth() {
  itemHealthDic.clear();
  for (const auto& [item, bar] : itemHealthUiDic) {
    if (bar) bar->Despawn();
  }
  itemHealthUiDic.clear();
}

}  // namespace velmarin
