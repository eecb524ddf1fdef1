/*
 * Moves the camera toward a target point: drags shift the target, Focus puts it over an island,
 * and OnAfterFrame closes part of the gap each frame.
 */
#include "world/map/map_camera_control.h"

#include <utility>

#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/ui/pointer_handler.h"
#include "world/map/island_tile.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

constexpr float kPixelsPerMoveScale = 100;
constexpr float kGlideRate = 10;

}  // namespace

void MapCameraControl::OnCreate() {
  targetPositon = object.Position();
  PointerHandler& touches = GameTools::AddTrigger(*worldTouchUi);
  touches.onBeginDrag.Listen(*this, [this](Vec2 point) { inputPosition_ = point; });
  touches.onDrag.Listen(*this, [this](Vec2 point) {
    // The target moves against the finger, so the map seems to follow it. At a `moveScale` of 1,
    // dragging 50 pixels moves it 0.5 units.
    targetPositon -=
        OnGround(point - std::exchange(inputPosition_, point)) * (moveScale / kPixelsPerMoveScale);
  });
}

void MapCameraControl::OnEnable() {
  ResetPosition();
  // Jumps there, as the camera would otherwise glide in from where it was left.
  object.SetPosition(targetPositon);
  worldTouchUi->Show();
}

void MapCameraControl::OnDisable() { GameTools::SetObjActive(worldTouchUi, false); }

void MapCameraControl::OnAfterFrame() {
  // At a `moveSpeed` of 1 and 60 frames a second, each frame covers about a sixth of what remains.
  object.SetPosition(Lerp(object.Position(), targetPositon, moveSpeed * Time::Delta() * kGlideRate));
}

void MapCameraControl::ResetPosition() { Focus(GameDataManager::lastStayIsland); }

void MapCameraControl::SetPosition() { Focus(IslandTile::curSelectedMapIndex); }

void MapCameraControl::Focus(Vec3Int index) {
  const Ref<IslandTile> tile = GameTools::TryGetValue(WorldGrid::islandTiles, index);
  targetPositon = (tile ? tile->object.Position() : kZero) + offset;
}

}  // namespace velmarin
