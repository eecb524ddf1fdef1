// The popup in which every reward is collected. Opened by GameControl::ShowTreasureResourcePanel.
#pragma once

#include <string>
#include <vector>

#include "core/game_resources.h"
#include "engine/scene/object.h"

namespace velmarin {

class AnimatedButton;
class Label;
class PlaySound;
class ResourceItemRoot;

class TreasureResourcePanel final : public Component {
 public:
  Ref<Label> panelTitle;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> getResourcesButton;
  Ref<AnimatedButton> closeButton;
  Ref<PlaySound> getItemSound;
  bool isPauseGame = true;
  std::vector<GameResourceItem> items;

  // `onRelease` runs when the popup is destroyed, collected or not.
  void Init(const std::string& title, std::vector<GameResourceItem> reward, Action onRelease);
  void ShowPanel() { SetResources(); }
  // Collects, once, and closes.
  void OnButtonClick();
  bool IsCollected() const { return isCollected_; }

 private:
  void OnDestroy() override;
  void SetResources();
  void GetResourcesItem();

  Action onRelease_;
  bool isPause_ = false;
  bool isCollected_ = false;
};

}  // namespace velmarin
