// The trade with the neighbour: once in each period, a bundle of goods for a random lot of gold and crystals.
#pragma once

#include <vector>

#include "core/game_resources.h"
#include "core/wall_timer.h"
#include "engine/scene/object.h"

namespace velmarin {

class AnimatedButton;
class Label;
class ResourceItemRoot;
class Slider;

class RecyclePanel final : public Component {
 public:
  static constexpr int refreshMinites = 120;
  // Until the next bundle. The period changes only when the panel is drawn.
  static WallTimer PeriodTimer();

  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> recycleButton;
  Ref<AnimatedButton> refreshAdsButton;
  Ref<Slider> refreshSlider;
  Ref<Label> refreshTimeText;
  // Shown once the period's trade is done.
  Ref<Object> waitTip;

  // The bundle that is asked for, and whether it can be handed over now.
  std::vector<GameResourceItem> items;
  bool isReady = false;

  void ShowPanel() { SetResources(); }
  void RefreshPanel() { SetResources(); }
  void OnRecycleButtonColick();
  // The video's reward: a new period, with another bundle.
  void OnRefreshButtonClick();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetResources();
  Routine RefreshSlider();
  void ShowTime();
};

}  // namespace velmarin
