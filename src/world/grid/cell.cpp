#include "world/grid/cell.h"

#include "engine/physics/collider.h"

namespace velmarin::Tessaloom {
inline namespace Core {
namespace {

// A tile is modelled one unit wide, and a hexagon is the root of 3 times as wide as its size.
constexpr float kScale = 1.7320508f;
constexpr float kResetScale = 1.732051f;
constexpr float kColliderRadius = 0.5f;

}  // namespace

void Cell::Initialize(Vec3Int gridIndex, Grid3D& parent) {
  gridIndex_ = gridIndex;
  parent_ = parent;
  Place(parent, kScale);
}

void Cell::ResetTransform() {
  Grid3D* grid = GetGridParent();
  if (!grid) return;
  Place(*grid, kResetScale);
  object.SetRotation(grid->GetDefaultRotation());
}

Grid3D* Cell::GetGridParent() {
  if (!parent_ && object.Parent()) parent_ = object.Parent()->Get<Grid3D>();
  return parent_.Get();
}

void Cell::OnDisable() {
  if (Grid3D* grid = GetGridParent()) grid->DeleteCell(*this);
}

void Cell::Place(Grid3D& grid, float scalePerSize) {
  object.SetLocalPosition(Flat(grid.GetLocalPositionCell(gridIndex_)));
  object.SetLocalScale(grid.SizeCell * scalePerSize);
  if (!object.GetInChildren<Collider>()) object.Add<SphereCollider>(kColliderRadius);
}

}  // namespace Core
}  // namespace velmarin::Tessaloom
