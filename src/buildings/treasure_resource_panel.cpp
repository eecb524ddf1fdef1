/*
 * Shows a reward, hands it over on the first click and then destroys the popup. Init may pause the
 * game, and OnDestroy lifts that pause whether or not the reward was collected.
 */
#include "buildings/treasure_resource_panel.h"

#include <utility>

#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/play_sound.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"

namespace velmarin {

void TreasureResourcePanel::Init(const std::string& title, std::vector<GameResourceItem> reward,
                                 Action onRelease) {
  panelTitle->text = GameTools::GetTranslation(title.empty() ? "获得物品" : title);
  items = std::move(reward);
  onRelease_ = std::move(onRelease);
  ShowPanel();
  // Remembered, so that a later change of isPauseGame cannot leave a pause without its resume.
  isPause_ = isPauseGame;
  if (isPause_) GameTools::GamePause("TreasureUi");
}

void TreasureResourcePanel::SetResources() { resourceRoot->ShowItems(items); }

void TreasureResourcePanel::OnButtonClick() {
  if (std::exchange(isCollected_, true)) return;
  getResourcesButton->interactable = closeButton->interactable = false;
  // Comes before Destroy, as collecting still uses the popup's resource root.
  GetResourcesItem();
  object.Destroy();
}

void TreasureResourcePanel::GetResourcesItem() {
  Game().Collect(items, *resourceRoot);
  getItemSound->Play(kZero);
}

void TreasureResourcePanel::OnDestroy() {
  if (onRelease_) onRelease_();
  if (isPause_) GameTools::GameResume("TreasureUi");
}

}  // namespace velmarin
