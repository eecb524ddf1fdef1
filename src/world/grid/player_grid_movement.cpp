/*
 * Takes a new index from the keys while the figure stands, then glides its position after that
 * index, ignoring keys until it arrives.
 */
#include "world/grid/player_grid_movement.h"

#include "engine/input/input.h"
#include "world/grid/cell.h"
#include "world/grid/func_layer.h"

namespace velmarin {
namespace {

constexpr float kArrivalDistance = 0.1f;

int StepOf(Key positive, Key negative) {
  return Input::WasKeyPressed(positive) - Input::WasKeyPressed(negative);
}

}  // namespace

void PlayerGridMovement::OnStart() { object.SetPosition(grid->GetPositionCell(indexGrid)); }

void PlayerGridMovement::OnFrame() {
  if (!isMoving_) TryStep({StepOf(Key::D, Key::Q), 0, StepOf(Key::Z, Key::S)});
  if (isMoving_) Glide();
}

void PlayerGridMovement::TryStep(Vec3Int step) {
  if (step == Vec3Int{}) return;
  const Vec3Int target = indexGrid + step;
  // The step needs a cell below the target and none in it.
  const Tessaloom::Cell* floor = grid->TryGetCellByIndex(target - Vec3Int{0, 1, 0});
  if (!floor || grid->HaveCell(target)) return;
  if (!Tessaloom::FuncLayer::HaveLayer(groundLayerMask, floor->object.GetLayer())) return;
  indexGrid = target;
  isMoving_ = true;
}

void PlayerGridMovement::Glide() {
  const Vec3 target = grid->GetPositionCell(indexGrid);
  // With a share of 0.5, a way of 1 shrinks to 0.5, 0.25, 0.125 and 0.0625; the next frame snaps
  // to the target.
  isMoving_ = Distance(object.Position(), target) > kArrivalDistance;
  object.SetPosition(isMoving_ ? Lerp(target, object.Position(), speedMove) : target);
}

}  // namespace velmarin
