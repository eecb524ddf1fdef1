// The small panel beside a view tower: the steps of view range that were bought, and the price of the next.
#pragma once

#include <cstdint>

#include "control/map_mode.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"

namespace velmarin {

class AnimatedButton;
class FadeGroup;
class Label;
class ResourceItemRoot;

class VisableTowerPanel final : public Component {
 public:
  Ref<Label> levelText;
  Ref<AnimatedButton> addVisableButton;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<Object> maxLevelTip;
  Ref<FadeGroup> canvasGroup;
  int maxLevel = MapMode::kMaxViewRange;

  // Both fade, also under a pause. A panel that has faded out is hidden.
  void ShowPanel();
  void HidePanel();

  void RefreshPanel();
  void SetResources(int level);

 private:
  void OnCreate() override;
  void OnEnable() override;
  Tween FadeTo(float alpha);

  Tween fade_;
};

}  // namespace velmarin
