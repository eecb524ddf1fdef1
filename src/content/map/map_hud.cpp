/*
 * Builds the HUD of the world map and wires it to the game: a heading at the top, a dock at the
 * bottom with two buttons and the island panel, and a map button on the island HUD. Button presses
 * call GameControl, while island selection and tree growth reach the panel as global messages.
 * Widgets that are needed later are handed over through fields of UiManager. Its mapPanel,
 * islandPanel and worldWidgetRoom must be set before BuildMapHud runs, as it uses them at once.
 */
#include "content/map/map_hud.h"

#include "content/icons.h"
#include "content/map/island_panels.h"
#include "content/ui/hud.h"
#include "control/game_control.h"
#include "core/messages/global_message_event_receiver.h"
#include "ui/island_ads_panel.h"
#include "ui/island_data_panel.h"
#include "ui/ui_manager.h"
#include "ui/widgets/show_hide_events.h"
#include "ui/world_widget_room.h"
#include "world/map/map_camera_control.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

constexpr float kContentWidth = 984;

void AddHeading(Object& safe, UiManager& ui) {
  Object& heading = kit::Row(safe, "Heading");
  RectOf(heading).FitWidth().Pin(anchor::kTop, {0, -kWideGap});
  heading.Require<LayoutGroup>().padding = {.left = kGap, .right = kWideGap, .top = 4, .bottom = 4};
  heading.Add<Image>(palette::kHudInk.WithAlpha(0.72f), kPill);
  ui.mapHeading = RectOf(heading);
  kit::Icon(heading, "Icon", icons::Map(), 104);
  RectOf(kit::Text(heading, "Title", "世界地图", Outlined(kLargeType))).FitWidth().Grow(0);
  ui.mapIndexText = kit::Text(heading, "Index", {}, Outlined(kBodyType, palette::kHudInk, palette::kYellow));
  RectOf(*ui.mapIndexText).FitWidth().Grow(0).size.x = 190;
}

void AddControls(Object& dock, GameControl& control, IslandDataPanel& panel) {
  Object& row = kit::Row(dock, "Controls");
  AnimatedButton& reset = kit::TextButton(row, "ResetCamera", "定位", kit::Role::Secondary, glyphs::Pin());
  kit::Spacer(row);
  AnimatedButton& close = kit::TextButton(row, "CloseMap", "返回", kit::Role::Secondary, icons::Island());
  // Held at 300 wide, so that the spacer between them takes the rest of the dock's 984 and pushes
  // the buttons to its ends.
  for (const AnimatedButton* button : {&reset, &close}) RectOf(*button).Grow(0).size.x = 300;
  reset.onClick.Listen(control, [&control, &panel] {
    control.ResetMapCamera();
    // Otherwise the panel would go on describing an island that the view has left.
    panel.object.Hide();
  });
  close.onClick.Listen(control, [&control] { control.CloseMap(); });
}

// The receiver sits on the canvas, as the map is hidden when the scene starts.
void BindIslandPanel(UiManager& ui, IslandDataPanel& panel) {
  ui.islandDataPanel = panel;
  ui.object.Add<GlobalMessageEventReceiver>()
      .On(messages::kIslandTileSelected,
          [&panel] {
            // Anew, so that it pops up for each island.
            panel.object.Hide();
            panel.object.Show();
            Game().mapCamera->Require<MapCameraControl>().SetPosition();
          })
      .On(messages::kTreeAutoGrow, [&panel] {
        // Trees also grow while no panel is up, and then there is nothing to refresh.
        if (panel.IsRunning()) panel.RefreshPanel(false);
      });
  // Hiding the layer does not hide the panel itself, which would still be up when the map is next
  // opened.
  ui.mapPanel->Add<HideEvent>().onHidden.Listen(panel, [&panel] { panel.object.Hide(); });
}

}  // namespace

void BuildMapHud(UiManager& ui, GameControl& control) {
  UiRect& safe = UiRect::Create(*ui.mapPanel, "Safe");
  safe.staysInSafeArea = true;
  AddHeading(safe.object, ui);

  Object& dock = kit::Column(safe.object, "Dock", kGap + kTightGap);
  RectOf(dock).Sized({kContentWidth, 0}).Pin(anchor::kBottom, {0, kWideGap + kTightGap});
  IslandDataPanel& panel = AddIslandDataPanel(dock);
  AddControls(dock, control, panel);
  // Made first because the reset button needs a reference to it, then moved so that the column
  // places it after the Controls row.
  panel.object.MoveToEnd();
  BindIslandPanel(ui, panel);
  ui.worldWidgetRoom->AddCover(ui.mapHeading->object);
  ui.worldWidgetRoom->AddCover(dock);

  ui.mapButton = hud::AddButton(*ui.islandPanel, hud::Slot::Thumb, "Map", icons::Map(), "地图");
  ui.mapButton->onClick.Listen(control, [&control] { control.ShowMap(); });
  ui.newIslandArrowTip = hud::AddHintArrow(ui.mapButton->object, anchor::kTop);
  hud::SlotOf(*ui.islandPanel, hud::Slot::Right).Add<IslandAdsPanel>();
}

}  // namespace velmarin
