/*
 * Builds the view tower on an island and the panel that offers to widen the island's view. The two
 * parts meet through UiManager: the tower's enter and exit events show and hide whatever panel
 * AddViewTowerPanel stored there. The panel's button passes the purchase to GameControl, and
 * VisableTowerPanel receives the widgets to fill in. The panel must be stored before the player
 * first comes near a tower.
 */
#include "content/map/view_tower.h"

#include "buildings/visable_tower.h"
#include "buildings/visable_tower_panel.h"
#include "content/icons.h"
#include "content/models/towers.h"
#include "content/ui/hud.h"
#include "content/ui/nearby.h"
#include "content/ui/resource_lists.h"
#include "control/game_control.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/fade_group.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

// Wider than the guide arrow's goal, so that the panel is up by the time that its hint is due.
constexpr float kNearbyRadius = 7;
constexpr Vec3 kSolidSize{3.6f, 8, 3.6f};
constexpr float kPanelWidth = 900;
// Just above the joystick.
constexpr float kPanelHeight = 560;

}  // namespace

void BuildViewTower(Object& site) {
  static const AnimationGraph scan([](AnimationGraph& states) {
    // One sweep each way takes 7 of the 14 seconds. Equal first and last keys keep the loop
    // smooth, and the name must be that of the child added below.
    states.Add("Scan", 14)
        .Turn("Telescope", {{0, kUp * -70.0f}, {0.5f, kUp * 70.0f}, {1, kUp * -70.0f}})
        .Loop();
  });
  site.SetLayer(layers::kOther);
  site.Add<MeshRenderer>(models::ViewTower());
  // The box is placed by its middle, so half its height, 4, puts its foot on the ground.
  site.Add<BoxCollider>(kSolidSize, kUp * (kSolidSize.y / 2));
  site.AddChild("Telescope", models::kTelescopeMount).Add<MeshRenderer>(models::Telescope());
  site.Add<Animator>(scan);

  auto& tower = site.Add<VisableTower>();
  // Not exclusive: its panel takes no room from the buttons of a building next to it.
  MarkNearbyZone(tower, kNearbyRadius).isOnly = false;
  tower.levelUpPoint = site.AddChild("LevelUpPoint", kUp);
  // The panel is looked up when the player arrives, not here, so a tower may be built before the
  // panel exists.
  tower.OnPlayerEnter.Listen([] { Ui().visableTowerPanel->ShowPanel(); });
  tower.OnPlayerExit.Listen([] { Ui().visableTowerPanel->HidePanel(); });
}

void AddViewTowerPanel(UiManager& ui, GameControl& control) {
  Object& sheet = kit::Sheet(ui.islandPanel->At("Safe"), "ViewTowerPanel");
  // The sheet starts hidden and, through its FadeGroup, fully clear; the tower's events bring it
  // up from there.
  sheet.Hide();
  RectOf(sheet).Sized({kPanelWidth, 0}).Pin(anchor::kBottom, {0, kPanelHeight});
  sheet.Require<LayoutGroup>().padding = Insets::Sides(kGap + kTightGap, kGap);
  auto& panel = sheet.Add<VisableTowerPanel>();
  panel.canvasGroup = sheet.Add<FadeGroup>(0.0f);

  Object& row = kit::Row(sheet, "Offer");
  panel.resourceRoot = kit::CostList(row, "Cost");
  panel.resourceRoot->object.Require<LayoutGroup>().spacing = 0;
  Object& column = kit::Column(row, "Step", kTightGap);
  // The step column keeps a fixed 340, so that its button stays put however many costs the list
  // beside it shows.
  RectOf(column).Grow(0).size.x = 340;
  panel.levelText = kit::Text(column, "Level", {}, kValue);
  panel.addVisableButton = kit::TextButton(column, "AddVisableButton", "扩大视野");
  RectOf(*panel.addVisableButton).size.x = 340;
  panel.addVisableButton->onClick.Listen(control, [&control] { control.AddCurIslandVisableDistance(); });
  // A child of the cost list itself, so that it stands where the costs would be, next to the
  // button's column.
  panel.maxLevelTip = kit::Text(panel.resourceRoot->object, "MaxLevelTip", "视野已达最大", kHeading).object;
  RectOf(*panel.maxLevelTip).Sized({400, 120});

  ui.visableTowerPanel = panel;
  ui.visableTowerArrowTip = hud::AddHintArrow(panel.addVisableButton->object, anchor::kBottom);
}

}  // namespace velmarin
