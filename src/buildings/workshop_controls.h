// What the panels of the lumber mill and the smelter share: an overview, and a view in which a slider
// chooses how much to load.
#pragma once

#include "core/resources_type.h"
#include "engine/scene/object.h"

namespace velmarin {

class AdsButton;
class AnimatedButton;
class Label;
class ResourceItemUI;
class Slider;

class WorkshopControls {
 public:
  // The overview.
  Ref<Object> defalut;
  Ref<Label> proportionText;
  Ref<Label> needTimeText;
  Ref<AdsButton> fastButton;

  // The loading view.
  Ref<Object> setRes;
  Ref<Slider> setResSlider;
  Ref<ResourceItemUI> inputRes;
  Ref<ResourceItemUI> outputRes;
  Ref<Object> notEnough;
  Ref<AnimatedButton> setResButton;

  // The amount chosen, in whole lots. A lot is what one product takes.
  int setCount = 0;

 protected:
  // The most that can be loaded from the stock, but one lot at least.
  static int LargestLoad(ResourcesType input, int lot, int maxCapacity);
  static void ShowKind(ResourceItemUI& counter, ResourcesType type);

  void ShowOverview(int lot, double secondsLeft) const;
  // Reads the slider, and lets the amount be loaded if the stock covers it.
  void ShowChoice(ResourcesType input, int lot);
};

}  // namespace velmarin
