/*
 * Adds the bubble when there is none yet, then shows or hides it by the saved flag, which is read
 * again each frame.
 */
#include "buildings/ship.h"

#include "core/game_data_manager.h"
#include "ui/world_bubble.h"

namespace velmarin {

void Ship::OnEnable() {
  if (!bubble_) bubble_ = object.Add<WorldBubble>(tipUiPrefab, uiOffset);
  tipUi = bubble_->Bubble();
  Refresh();
}

void Ship::OnDisable() {
  if (bubble_) bubble_->SetWanted(false);
}

void Ship::Refresh() {
  isShowTipUi = !GameDataManager::shipData.isShow;
  bubble_->SetWanted(isShowTipUi);
}

}  // namespace velmarin
