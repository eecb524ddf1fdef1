// Where the player collects what an island has earned meanwhile, and enlarges its store.
#pragma once

#include <vector>

#include "core/game_resources.h"
#include "engine/scene/object.h"

namespace velmarin {

class AnimatedButton;
class Label;
class PlaySound;
class ResourceItemRoot;
struct OfflineResData;

class OfflineResPanel final : public Component {
 public:
  Ref<Label> panelTitle;
  Ref<Label> levelText;
  Ref<Label> offlineText;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> getResourcesButton;
  Ref<AnimatedButton> addLevelButton;
  Ref<AnimatedButton> doubleResButton;
  Ref<PlaySound> getItemSound;
  bool isPauseGame = true;
  // Raised whenever the panel has been filled.
  Event<> onFilled;

  // The store's own record, which is changed in place, and what it came to when it was last read.
  OfflineResData* offlineResData = nullptr;
  float offlineHour = 0;
  std::vector<GameResourceItem> items;

  void Init(OfflineResData& data);
  void GetData();
  void ShowPanel();

  void OnGetResButtonClick() { Collect(1); }
  void OnDoubleResButtonClick() { Collect(2); }
  void OnAddLevelButtonClick();
  void OnCloseButtonClick() { object.Hide(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Collect(int factor);

  bool isPause_ = false;
};

}  // namespace velmarin
