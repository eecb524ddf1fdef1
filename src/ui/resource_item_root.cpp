/*
 * Keeps one counter for each kind in resourcesUiDic, made from the template when first needed and
 * then reused. ShowCost stores the cost, draws it and from then on listens to the stock; a change
 * to a kind in the cost starts FollowStock, which waits a frame, redraws and raises readyChanged
 * if the answer has turned. ShowItems instead destroys the old counters, so that the new ones are
 * made in the order given.
 */
#include "ui/resource_item_root.h"

#include <algorithm>
#include <utility>

#include "control/game_control.h"
#include "core/game_tools.h"

namespace velmarin {

bool ResourceItemRoot::ShowCost(std::span<const GameResourceItem> cost) {
  cost_.assign(cost.begin(), cost.end());
  // Listens once, however often a new cost is shown; a second listener would answer each change
  // twice.
  if (!std::exchange(isListening_, true)) {
    Game().stockChanged.Listen(*this, [this](ResourcesType type) { OnStockChanged(type); });
  }
  return DrawCost();
}

bool ResourceItemRoot::DrawCost() {
  // Counters left from an earlier cost must not stay up; SetResourceUiCount shows again those that
  // this cost needs.
  HideAll();
  for (const auto [type, count] : cost_) {
    SetResourceUiCount(type, count);
    SetResourceReady(type, Game().GetReourceCount(type) >= count);
  }
  return isAffordable_ = Game().CanAfford(cost_);
}

// Drawn again once the frame's changes are all made: a payment changes several kinds one by one.
void ResourceItemRoot::OnStockChanged(ResourcesType type) {
  const bool isShown =
      std::ranges::any_of(cost_, [type](GameResourceItem item) { return item.type == type; });
  // One redraw serves a whole frame: if a payment changes two shown kinds, the second change finds
  // the job running and starts nothing.
  if (isShown && IsRunning() && !redraw_.IsRunning()) redraw_ = Start(FollowStock());
}

Routine ResourceItemRoot::FollowStock() {
  co_await NextFrame();
  // Read before DrawCost, which overwrites isAffordable_.
  const bool wasAffordable = isAffordable_;
  if (DrawCost() != wasAffordable) readyChanged.Raise();
}

void ResourceItemRoot::ShowItems(std::span<const GameResourceItem> items) {
  ClearAll();
  for (const auto [type, count] : items) SetResourceUiCount(type, count);
}

ResourceItemUI& ResourceItemRoot::SetResourceUiCount(ResourcesType type, int count) {
  Ref<ResourceItemUI>& counter = resourcesUiDic[type];
  if (!counter) {
    counter = counterTemplate.Instantiate(object).Require<ResourceItemUI>();
    counter->type = type;
    counter->Init();
  }
  if (isCountWithAll) {
    counter->SetCount(count, Game().GetReourceCount(type));
  } else {
    counter->SetCount(count);
  }
  // Must follow SetCount, which shows the object whatever the count.
  counter->object.SetShown(count != 0 || !isHideZero);
  return *counter;
}

bool ResourceItemRoot::SetResourceReady(ResourcesType type, bool isReady) {
  if (ResourceItemUI* counter = Find(type)) counter->SetReady(isReady);
  return isReady;
}

void ResourceItemRoot::SetResourceUiAddCount(ResourcesType type, int addCount) {
  if (ResourceItemUI* counter = Find(type)) counter->SetAddCount(addCount);
}

Image& ResourceItemRoot::GetResourceItemUi(ResourcesType type) {
  ResourceItemUI* counter = Find(type);
  // With isHideZero and a stock of 0, the counter made here stays hidden, but its icon is still
  // returned.
  return *(counter ? *counter : SetResourceUiCount(type, Game().GetReourceCount(type))).itemImage;
}

void ResourceItemRoot::HideAll() {
  for (const auto& [type, counter] : resourcesUiDic) counter->object.Hide();
}

void ResourceItemRoot::ClearAll() {
  // Hidden as well, so that they take no room beside their successors until the frame ends.
  HideAll();
  for (const auto& [type, counter] : resourcesUiDic) counter->object.Destroy();
  resourcesUiDic.clear();
  // With no cost left, OnStockChanged passes over each change, though the listener stays.
  cost_.clear();
}

ResourceItemUI* ResourceItemRoot::Find(ResourcesType type) const {
  return GameTools::TryGetValue(resourcesUiDic, type).Get();
}

}  // namespace velmarin
