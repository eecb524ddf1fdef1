/*
 * Offers the next step of map view for the current island, and fades itself in and out.
 * RefreshPanel redraws the level, the button and the price together.
 */
#include "buildings/visable_tower_panel.h"

#include "control/game_control.h"
#include "core/game_tools.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void VisableTowerPanel::OnEnable() {
  ShowPanel();
  GameTools::SetObjActive(Ui().visableTowerArrowTip, false);
}

// The game goes on around the panel, so a tree may fall while it is up.
void VisableTowerPanel::OnCreate() {
  resourceRoot->readyChanged.Listen(*this, [this] { RefreshPanel(); });
}

void VisableTowerPanel::ShowPanel() {
  // Showing the object leads to OnEnable, which calls this again; the drawing and the fade happen
  // in that second pass.
  if (!object.IsShown()) return object.Show();
  RefreshPanel();
  FadeTo(1);
}

void VisableTowerPanel::HidePanel() {
  FadeTo(0).OnComplete([this] { object.Hide(); });
}

Tween VisableTowerPanel::FadeTo(float alpha) {
  // Otherwise a fade-out that reopening has cut short could still hide the panel at its end. The
  // new fade starts from the present alpha, so there is no jump.
  fade_.Kill();
  fade_ = Tween::Value(*this, canvasGroup->alpha, alpha, kFadeSeconds,
                       [this](float now) { canvasGroup->alpha = now; });
  return fade_.InRealTime();
}

void VisableTowerPanel::RefreshPanel() {
  const int level = GameControl::CurIslandTile().visableDistance;
  levelText->text = fmt::format("{0}: {1}/{2}", GameTools::GetTranslation("地图获取"), level, maxLevel);
  // Below the top level this is provisional: SetResources sets it again by whether the price can
  // be met.
  addVisableButton->interactable = level < maxLevel;
  maxLevelTip->SetShown(level >= maxLevel);
  SetResources(level);
}

void VisableTowerPanel::SetResources(int level) {
  if (level >= maxLevel) return resourceRoot->ClearAll();
  addVisableButton->interactable = resourceRoot->ShowCost(GameControl::ViewRangeCost(level));
}

}  // namespace velmarin
