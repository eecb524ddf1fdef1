// Marks the trading ship with a bubble.
#pragma once

#include <vector>

#include "core/config/resource_group.h"
#include "engine/assets/template.h"

namespace velmarin {

class WorldBubble;

// The bubble is there until the save says that the ship has been shown.
class Ship final : public Component {
 public:
  std::vector<ExchangeItem> exchangeItems;
  Template tipUiPrefab;
  Vec3 uiOffset{0, 7, 0};
  Ref<Object> tipUi;
  bool isShowTipUi = false;

 private:
  void OnEnable() override;
  void OnFrame() override { Refresh(); }
  void OnDisable() override;

  void Refresh();

  Ref<WorldBubble> bubble_;
};

}  // namespace velmarin
