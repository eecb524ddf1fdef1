/*
 * Puts together the HUD of an island in one pass: the slots first, then the joystick beside them,
 * then what goes into the slots. Parts that change during play are stored in `ui` and `control`,
 * and the click and press handlers call back into `control`. `ui.islandPanel` and
 * `ui.worldWidgetRoom` must be set before BuildIslandHud runs, since it uses both straight away.
 */
#include "content/ui/island_hud.h"

#include "content/icons.h"
#include "content/ui/hud.h"
#include "content/ui/resource_lists.h"
#include "content/ui/weapon_ui.h"
#include "control/game_control.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_handler.h"
#include "ui/ui_manager.h"
#include "ui/world_widget_room.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

Joystick& AddJoystick(const Object& layer) {
  constexpr float kRingSize = 340;
  constexpr float kKnobSize = 150;
  // The thumb is taken well outside the ring, as the player is not looking at it.
  constexpr Vec2 kTouchArea{540, 600};
  // With the ring of 340 in its middle, the area leaves 100 to either side and 130 above and
  // below.
  Object& area =
      UiRect::Create(layer.At("Safe"), "Joystick").Sized(kTouchArea).Pin(anchor::kBottomLeft).object;
  const Shape rim{.radius = Shape::kRound, .border = 6, .borderColor = kWhite.WithAlpha(0.75f)};
  Object& ring =
      RectOf(kit::Plate(area, "Ring", palette::kHudInk.WithAlpha(0.25f), rim)).Sized(Vec2(kRingSize)).object;
  // The same turn places a pointer and rotates it, so at 90 degrees it stands on the left of the
  // ring and points left.
  for (const float angle : {0, 90, 180, 270}) {
    const Quat turn = Euler(0, 0, angle);
    kit::Icon(ring, "Pointer", glyphs::Pointer(), 40, kWhite.WithAlpha(0.8f))
        .object.SetLocalRotation(turn)
        .SetLocalPosition(turn * kUp * (kRingSize / 2 - kBodyType));
  }
  const Shape knob{.radius = Shape::kRound,
                   .bottom = palette::kPaperShade,
                   .border = 8,
                   .shadowColor = palette::kHudInk.WithAlpha(0.45f),
                   .shadowOffset = {0, -8},
                   .shadowBlur = 14};
  Joystick& joystick = area.Add<Joystick>();
  joystick.handle = RectOf(kit::Plate(area, "Knob", kWhite, knob)).Sized(Vec2(kKnobSize)).object;
  return joystick;
}

void AddCameraTurn(const Object& layer, GameControl& control) {
  constexpr float kHeldScale = 0.92f;
  Object& face = hud::AddButtonFace(layer, hud::Slot::Thumb, "CameraTurn", icons::CameraTurn(), "转视角");
  // Both handlers get a copy of this, but it holds references, so `control` and `face` must live
  // as long as the handlers can fire.
  const auto hold = [&control, &face](bool isHeld) {
    face.SetLocalScale(isHeld ? kHeldScale : 1);
    control.RotateRobotCamera(isHeld);
  };
  PointerHandler& handler = face.Add<PointerHandler>();
  handler.onPress.Listen(control, [hold](Vec2) { hold(true); });
  handler.onRelease.Listen(control, [hold](Vec2) { hold(false); });
}

void AddIslandLevel(const Object& layer, UiManager& ui) {
  Object& line = hud::AddStatusLine(layer, "IslandLevel", icons::Island());
  ui.islandLevelText = kit::Text(line, "Level", {}, Outlined(kBodyType));
  // In a row a bar takes the spare width, so it fills what the level text leaves.
  ui.islandExpSlider = kit::HudBar(line, "Experience", palette::kUiAmber, 46);
  ui.islandExpText = kit::BarText(*ui.islandExpSlider);
}

void AddResourceBar(const Object& layer, UiManager& ui) {
  ResourceItemRoot& bar = kit::StockBar(hud::SlotOf(layer, hud::Slot::Notices), "Resources");
  // From the left, so that wood keeps its place as other counters come and go.
  bar.object.Require<LayoutGroup>().alignment = anchor::kTopLeft;
  // The width follows the counters up to that of the slot, which BuildSlots has fixed at
  // kMiddleWidth.
  RectOf(bar).FitWidth().maxSize.x = RectOf(*bar.object.Parent()).size.x;
  ui.GameResources = bar;
}

void AddTaskButtons(const Object& layer, UiManager& ui, GameControl& control) {
  ui.taskButton = hud::AddButton(layer, hud::Slot::Left, "Task", icons::Task(), "任务");
  ui.taskButton->onClick.Listen(control, [&control] { control.ShowTask(); });
  hud::AddButton(layer, hud::Slot::Left, "DailyTask", icons::DailyTask(), "每日")
      .onClick.Listen(control, [&control] { control.ShowDailyTask(); });
}

}  // namespace

void BuildIslandHud(UiManager& ui, GameControl& control) {
  Object& layer = *ui.islandPanel;
  hud::BuildSlots(layer);
  control.joystick = AddJoystick(layer);
  for (const hud::Slot slot : hud::kSlots) ui.worldWidgetRoom->AddCover(hud::SlotOf(layer, slot));
  // The visible ring is the cover, not the larger touch area around it.
  ui.worldWidgetRoom->AddCover(control.joystick->object.At("Ring"));
  // Added first to the thumb's slot, and so gets the corner.
  AddCameraTurn(layer, control);
  AddSkillButton(ui);
  AddIslandLevel(layer, ui);
  AddResourceBar(layer, ui);
  AddTaskButtons(layer, ui, control);
}

}  // namespace velmarin
