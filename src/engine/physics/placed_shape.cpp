/*
 * Keeps a collider's solid, body and index entry in line with its object, lazily: changes only
 * queue the shape as stale, and Refresh does the work later.
 */
#include "engine/physics/placed_shape.h"

#include <utility>

#include "engine/physics/shape_index.h"
#include "engine/physics/simulated_body.h"
#include "engine/scene/object.h"

namespace velmarin {

PlacedShape::PlacedShape(Collider& collider, Geometry geometry)
    : collider(collider), solid_(std::move(geometry)) {}

PlacedShape::~PlacedShape() { Leave(); }

void PlacedShape::Enter() {
  enteredAt_ = shapeIndex.Tick();
  Attach();
}

void PlacedShape::Leave() {
  // Makes a second call harmless, such as the destructor's after an explicit Leave.
  if (std::exchange(enteredAt_, 0) == 0) return;
  Recall();
  shapeIndex.Remove(*this);
  staleSeat_.Leave();
  bodySeat_.Leave();
  body_ = nullptr;
}

void PlacedShape::MarkStale() {
  isStale_ = true;
  if (enteredAt_ != 0) shapeIndex.NoteStale(*this);
}

void PlacedShape::Attach() {
  if (enteredAt_ == 0) return;
  // Recall reaches the simulation through body_, so it runs here for the old body and again below
  // for the new one.
  Recall();
  bodySeat_.Leave();
  parent_ = collider.object.Parent();
  body_ = collider.object.GetInParents<Body>();
  if (body_) body_->shapes_.Join(*this, bodySeat_);
  Recall();
  MarkStale();
}

void PlacedShape::Refresh() {
  if (!isStale_) return;
  const Object& object = collider.object;
  if (parent_.Get() != object.Parent()) Attach();
  // Attach marks the shape stale again, so this follows it; a seat still taken would keep
  // RefreshStale looping.
  isStale_ = false;
  staleSeat_.Leave();

  const Vec3 scale = object.WorldScale();
  if (scale != solid_.Scale() || object.GetLayer() != layer_) {
    Recall();
    // The index finds the tree by layer_, so this must precede the change of layer.
    shapeIndex.Remove(*this);
    solid_.Resize(scale);
    layer_ = object.GetLayer();
  }
  solid_.Place(object);
  if (enteredAt_ != 0 && solid_.Shape()) shapeIndex.Update(*this);
}

void PlacedShape::Recall() {
  obstacle.Withdraw();
  if (body_ && body_->simulated_) body_->simulated_->Withdraw();
}

}  // namespace velmarin
