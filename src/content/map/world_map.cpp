/*
 * Puts the world map into the main scene: the grid, the clouds, the drag area, a camera that
 * carries the map's light and cloud cover, and then the HUD. What GameControl steers is stored in
 * its worldGrid and mapCamera. Dragging passes from the touch area to MapCameraControl, which gets
 * its scale afresh at each press. Camera and clouds start hidden. RegisterWorldMap is separate and
 * supplies the templates for tiles and island panels.
 */
#include "content/map/world_map.h"

#include <cmath>

#include "content/map/cloud_cover.h"
#include "content/map/island_panels.h"
#include "content/map/map_hud.h"
#include "content/map/map_tiles.h"
#include "content/map/view_tower.h"
#include "content/palette.h"
#include "content/scenes/main_camera.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/layers.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/lighting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"
#include "ui/ui_manager.h"
#include "world/map/map_camera_control.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

constexpr float kPitch = 52;
constexpr float kDistance = 26;
constexpr float kFieldOfView = 32;
// The island in focus lies this far above the middle of the screen, clear of the island panel.
constexpr float kFocusRise = 0.9f;
constexpr float kGlideSpeed = 1.8f;

// Haze and shadows are measured from the camera, hence the sums with kDistance: haze begins at 28,
// just behind the focus at 26, and shadows reach to 40.
constexpr Daylight kMapDaylight{.sunElevation = 55,
                                .sunHeading = 225,
                                .sunColor = Color::Hex(0xFFF6DC),
                                .sunStrength = 0.8f,
                                .skyLight = Color::Hex(0xC4D8FF),
                                .ambientStrength = 0.8f,
                                .hazeColor = palette::kSky,
                                .hazeStart = kDistance + 2,
                                .hazeEnd = kDistance + 40,
                                .shadowDistance = kDistance + 14};

// What keeps the map under the finger, on a screen of any resolution.
float MoveScale() {
  // The height of the view at the focus: 2 * 26 * tan(16 degrees), about 14.9 world units. Divided
  // by the canvas height in pixels, it gives the distance that one pixel covers.
  const float viewHeight = 2 * kDistance * std::tan(Radians(kFieldOfView / 2));
  return 100 * viewHeight / (Canvas::kReferenceSize.y * Canvas::Scale());
}

Object& AddMapCamera(Object& scene, Object& clouds, Object& touchArea) {
  Object& camera = scene.AddChild(kMapCameraName).SetLocalRotation(Euler(kPitch, 0, 0));
  camera.Hide();
  // From the camera to the point it looks at, about 20.5 down and 16 forward.
  const Vec3 focus = camera.LocalRotation() * kForward * kDistance;
  camera.Add<VirtualCamera>().fieldOfView = kFieldOfView;
  auto& control = camera.Add<MapCameraControl>();
  control.worldTouchUi = touchArea;
  // Stepping back by the whole focus would centre the island. The extra 0.9 makes the camera look
  // at a point in front of it, which raises the island on the screen.
  control.offset = -focus - kForward * kFocusRise;
  control.moveSpeed = kGlideSpeed;
  // Worked out at each press and not once, since the canvas scale changes with the size of the
  // screen.
  GameTools::AddTrigger(touchArea).onPress.Listen(control,
                                                  [&control](Vec2) { control.moveScale = MoveScale(); });
  camera.Add<Lighting>(kMapDaylight);
  camera.Add<CloudCover>(clouds, focus);
  return camera;
}

}  // namespace

void AddWorldMap(Object& scene, GameControl& control, UiManager& ui) {
  control.worldGrid = scene.AddChild("WorldGrid").Add<WorldGrid>();
  Object& clouds = scene.AddChild("MapClouds");
  clouds.Hide();
  // Made before BuildMapHud adds its own children to the same panel, so that the HUD comes later
  // in order and lies over the drag area.
  Object& touchArea = UiRect::Create(*ui.mapPanel, "DragArea").object;
  touchArea.SetLayer(layers::kWorldUi);
  control.mapCamera = AddMapCamera(scene, clouds, touchArea);

  BuildMapHud(ui, control);
  AddViewTowerPanel(ui, control);
}

void RegisterWorldMap() {
  RegisterMapTiles();
  RegisterIslandPanels();
}

}  // namespace velmarin
