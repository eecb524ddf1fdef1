/*
 * Keeps the stock of resources. Pay, Gather and Collect all go through AddGameResource, which
 * records, saves, and tells the bar, the tasks and the listeners. The reward popup works apart:
 * openRewards_ holds each offer from the request until the popup closes, so that
 * CollectOpenRewards can still book those left open.
 */
#include "control/resource_economy.h"

#include <algorithm>
#include <utility>

#include "buildings/treasure_resource_panel.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/assets/assets.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"

namespace velmarin {

void ResourceEconomy::AddGameResource(ResourcesType type, int addCount, bool isDelay) {
  if (addCount > 0) {
    GameDataManager::gameResourcesRecord.Add(type, addCount);
    GameDataManager::everydayResourceRecord[GameTools::GetDateTimeToday()].Add(type, addCount);
  }
  GameDataManager::gameResources.Set(type, std::max(AddCounts(GetReourceCount(type), addCount), 0));

  if (type != ResourcesType::LevelUpPoint) {
    // An empty map means that no routine is waiting. The first change of a frame starts one, and
    // later ones join it: +5 and +3 wood are shown as +8.
    if (nextUiAddItemsDic_.empty()) Game().Start(SetNextAddResUi());
    nextUiAddItemsDic_[type] = AddCounts(nextUiAddItemsDic_[type], addCount);
  }
  if (isDelay) {
    Game().SaveGameResourcesDelay();
  } else {
    GameDataManager::SaveGameResources();
  }
  Game().CheckStockTask(type);
  stockChanged.Raise(type);
}

int ResourceEconomy::GetReourceCount(ResourcesType type) const {
  return GameDataManager::gameResources[type];
}

bool ResourceEconomy::CanAfford(std::span<const GameResourceItem> cost) const {
  GameResources total;
  // The running total catches a kind that is listed twice: with 100 wood, two items of 60 fail at
  // the second, as 120 is too much.
  return std::ranges::all_of(cost, [&](GameResourceItem item) {
    total.Add(item.type, item.count);
    return total[item.type] <= GetReourceCount(item.type);
  });
}

bool ResourceEconomy::Pay(std::span<const GameResourceItem> cost) {
  if (!CanAfford(cost)) return false;
  // Each item asks only for a delayed save, and the one after the loop writes them together.
  for (const auto [type, count] : cost) AddGameResource(type, -count, true);
  GameDataManager::SaveGameResources();
  return true;
}

void ResourceEconomy::Gather(GameResourceItem item, Vec3 worldPosition) {
  AddGameResource(item.type, item.count, true);
  SetResourceUiImage(item.type, worldPosition, item.count);
}

void ResourceEconomy::Collect(std::span<const GameResourceItem> items, ResourceItemRoot& shownIn) {
  for (const auto [type, count] : items) {
    AddGameResource(type, count, true);
    if (count > 0) SetResourceMovingImage(shownIn.GetResourceItemUi(type), type);
  }
  GameDataManager::SaveGameResources();
}

void ResourceEconomy::ShowTreasureResourcePanel(std::string title, std::vector<GameResourceItem> items,
                                                Action onCompleted) {
  GameTools::GamePause("TreasurePanel");
  // A list keeps this iterator valid while other rewards come and go, which both callbacks rely
  // on.
  const auto reward = openRewards_.insert(openRewards_.end(), {std::move(items), std::move(onCompleted)});
  Assets::SpawnAsync("TreasureResourcePanel", *Ui().tipsRoot,
                     [this, reward, title = std::move(title)](Object& popup) {
                       reward->popup = popup.Require<TreasureResourcePanel>();
                       reward->popup->Init(title, reward->items, [this, reward] {
                         // The callback is moved out first, since erasing the reward destroys it.
                         const Action onCompleted = std::move(reward->onCompleted);
                         openRewards_.erase(reward);
                         GameTools::GameResume("TreasurePanel");
                         if (onCompleted) onCompleted();
                       });
                     });
}

// What the reward was for, a chest or a trade, is booked by now: quitting must not lose it.
void ResourceEconomy::CollectOpenRewards() {
  for (OpenReward& reward : openRewards_) {
    // Items already collected from a popup must not be added twice; a popup that is still loading
    // counts as uncollected.
    if (!reward.popup || !reward.popup->IsCollected()) {
      for (const auto [type, count] : reward.items) AddGameResource(type, count, false);
    }
    // Emptied before it runs, so that a popup that closes later cannot run it again.
    if (const Action onCompleted = std::exchange(reward.onCompleted, {})) onCompleted();
  }
}

}  // namespace velmarin
