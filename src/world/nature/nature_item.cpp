/*
 * Carries what pickups share: Place spawns one, Give pays its resources directly or through the
 * popup, and Release runs the owner's clean-up.
 */
#include "world/nature/nature_item.h"

#include <utility>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "engine/assets/assets.h"
#include "world/effects.h"
#include "world/island_generator.h"

namespace velmarin {

void NatureItem::Place(std::string key, Vec3 position) {
  Assets::SpawnAsync(std::move(key), Game().curIsland->object, position, [](Object& item) {
    item.Require<NatureItem>().onRelease = [&item] { item.Destroy(); };
  });
}

void NatureItem::GetResourcesItem() {
  for (const GameResourceItem item : items) Game().Gather(item, object.Position());
  GameDataManager::SaveGameResources();
}

void NatureItem::Give(bool throughPopup) {
  if (throughPopup) {
    Game().ShowTreasureResourcePanel(itemName, items);
  } else {
    GetResourcesItem();
  }
}

void NatureItem::Release() {
  // The flag is set before the action runs. Destroying the item calls Release again from
  // OnDestroy, which then does nothing.
  if (!std::exchange(isRelease_, true) && onRelease) onRelease();
}

void NatureItem::SetEffect() { ShowPassingEffect(selfEffect, object.Position()); }

}  // namespace velmarin
