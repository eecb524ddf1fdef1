#include "ui/resource_item_root.h"

#include "control/game_control.h"
#include "core/game_tools.h"

namespace velmarin {

bool ResourceItemRoot::ShowCost(std::span<const GameResourceItem> cost) {
  HideAll();
  for (const auto [type, count] : cost) {
    SetResourceUiCount(type, count);
    SetResourceReady(type, Game().GetReourceCount(type) >= count);
  }
  return Game().CanAfford(cost);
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
    const int stock = Game().GetReourceCount(type);
    counter->SetCount(count, stock);
    shown_[type] = {count, stock};
  } else {
    counter->SetCount(count);
  }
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
  shown_.clear();
}

void ResourceItemRoot::OnFrame() {
  for (auto& [type, shown] : shown_) {
    const ResourceItemUI* counter = Find(type);
    const int stock = Game().GetReourceCount(type);
    if (!counter || !counter->object.IsShown() || stock == shown.stock) continue;
    SetResourceUiCount(type, shown.count);
    SetResourceReady(type, stock >= shown.count);
  }
}

ResourceItemUI* ResourceItemRoot::Find(ResourcesType type) const {
  return GameTools::TryGetValue(resourcesUiDic, type).Get();
}

}  // namespace velmarin
