// Where the player collects the ore that the miners have dug. Collecting is what raises the cave's level.
#pragma once

#include "ui/pausing_panel.h"

namespace velmarin {

class AnimatedButton;
class Label;
class PlaySound;
class ResourceItemRoot;
class Slider;

class CavePanel final : public PausingPanel {
 public:
  CavePanel() : PausingPanel("Cave") {}

  Ref<Label> capacityText;
  Ref<Label> levelText;
  Ref<Slider> levelSlider;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> getResButton;
  Ref<PlaySound> getItemSound;
  // Raised whenever the panel has been filled.
  Event<> onFilled;

  void Init();
  // Brings the pile up to date.
  static void GetData();
  void ShowPanel();
  void SetResources() const;

  void OnGetResButtonClick();
  // Hands out twice the pile through the reward popup.
  void OnGetDoubleResButtonClick();
  // Pays the pile out, and leaves emptying it to the caller.
  void GetResourcesItem(int multiply) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void EmptyPile();
};

}  // namespace velmarin
