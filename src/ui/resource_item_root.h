// A list of resource counters, one for each kind, made as they are needed: the HUD's bar, a cost, a reward.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/game_resources.h"
#include "engine/assets/template.h"
#include "engine/base/event.h"
#include "ui/resource_item_ui.h"

namespace velmarin {

class ResourceItemRoot final : public Component {
 public:
  // Its root carries a ResourceItemUI.
  Template counterTemplate;
  bool isHideZero = false;
  // Counters show what is owned over what is required, not the bare count.
  bool isCountWithAll = false;
  std::map<ResourcesType, Ref<ResourceItemUI>> resourcesUiDic;

  // Shows just these, each marked as covered by the stock or not, and tells whether all are. While the list
  // is up, the counters follow the stock, and readyChanged tells when that answer has turned.
  bool ShowCost(std::span<const GameResourceItem> cost);
  Event<> readyChanged;
  // Shows just these, in their order.
  void ShowItems(std::span<const GameResourceItem> items);

  ResourceItemUI& SetResourceUiCount(ResourcesType type, int count);
  // These two pass over a kind that has no counter. The first returns `isReady`.
  bool SetResourceReady(ResourcesType type, bool isReady);
  void SetResourceUiAddCount(ResourcesType type, int addCount);
  // The kind's icon. A counter that is missing is made, with the stock as its count.
  Image& GetResourceItemUi(ResourcesType type);

  void HideAll();
  void ClearAll();

 private:
  bool DrawCost();
  void OnStockChanged(ResourcesType type);
  Routine FollowStock();
  ResourceItemUI* Find(ResourcesType type) const;

  // What ShowCost shows, and whether the stock covered it when it was drawn.
  std::vector<GameResourceItem> cost_;
  bool isAffordable_ = false;
  bool isListening_ = false;
  Job redraw_;
};

}  // namespace velmarin
