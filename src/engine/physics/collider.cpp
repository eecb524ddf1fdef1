/*
 * Passes an object's changes on to its placed shape, which is only marked stale when the object
 * moves. Queries refresh the shape before reading it, so they answer for the present place.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/placed_shape.h"
#include "engine/scene/object.h"

namespace velmarin {

Collider::Collider(Geometry geometry) : shape_(std::make_unique<PlacedShape>(*this, std::move(geometry))) {
  WatchPlacement();
}

Collider::~Collider() = default;

void Collider::OnEnable() { shape_->Enter(); }

void Collider::OnDisable() { shape_->Leave(); }

void Collider::OnPlacementChanged() { shape_->MarkStale(); }

Body* Collider::AttachedBody() const {
  // A collider that is not running looks up its parents directly instead of asking its shape.
  if (!IsRunning()) return object.GetInParents<Body>();
  shape_->Refresh();
  return shape_->GetBody();
}

Bounds Collider::WorldBounds() const {
  shape_->Refresh();
  return shape_->GetSolid().WorldBounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const Bounds bounds = WorldBounds();
  // The distance to the middle plus the full diagonal exceeds the distance to any point of the
  // bounds.
  return shape_->GetSolid().ClosestPoint(point, Distance(point, bounds.Center()) + Length(bounds.Size()));
}

}  // namespace velmarin
