/*
 * Compares the overlaps of this call with those of the last one and tells both sides of each pair
 * that appeared or ended. Report gathers the pairs through Collect, sorts them, and sends the
 * differences through Tell to the components of the collider's object and of its body's.
 */
#include "engine/physics/trigger_watch.h"

#include <algorithm>

#include "engine/physics/shape_index.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

using Callback = void (Component::*)(Collider&);

// The count is read again on each pass, so the loop keeps to the list's end even if a callback
// changes it.
void TellComponents(const Object& object, Callback callback, Collider& other) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (component.IsRunning()) (component.*callback)(other);
  }
}

// A body may sit on another object than its collider. When both share one object, its components
// are told once.
void TellOwners(const Collider& collider, Callback callback, Collider& other) {
  const Body* body = collider.AttachedBody();
  TellComponents(collider.object, callback, other);
  if (body && &body->object != &collider.object) TellComponents(body->object, callback, other);
}

}  // namespace

void TriggerWatch::Report() {
  shapeIndex.RefreshStale();
  // The last result becomes the one to compare with, and Collect reads it for pairs that have not
  // moved.
  previous_.swap(current_);
  current_.clear();
  shapeIndex.TriggerShapes().ForEach([this](const PlacedShape& trigger) { Collect(trigger); });
  // The binary searches below need this order, and so do those of the next call.
  std::sort(current_.begin(), current_.end());
  // Set only after collecting, because Collect compares each move with the time of the check
  // before.
  checkedAt_ = shapeIndex.Tick();

  for (const Overlap& overlap : previous_) {
    if (!std::binary_search(current_.begin(), current_.end(), overlap))
      Tell(overlap, &Component::OnTriggerExit);
  }
  for (const Overlap& overlap : current_) {
    if (!std::binary_search(previous_.begin(), previous_.end(), overlap)) {
      Tell(overlap, &Component::OnTriggerEnter);
    }
  }
}

void TriggerWatch::Collect(const PlacedShape& trigger) {
  const Solid& solid = trigger.GetSolid();
  shapeIndex.SearchIn(
      shapeIndex.CollidingLayers(trigger.GetLayer().Index()), solid.WorldBounds(), [&](PlacedShape& other) {
        // The same body, or neither has one.
        if (other.GetBody() == trigger.GetBody() || other.GetSolid().IsMesh()) return true;
        // Two triggers find each other twice.
        if (other.collider.isTrigger && other.EnteredAt() < trigger.EnteredAt()) return true;

        // The key holds the trigger first. Triggers that entered at 4 and 9 are kept once, as {4,
        // 9}.
        const Overlap overlap{{trigger.EnteredAt(), other.EnteredAt()}, trigger.collider, other.collider};
        // If neither has moved since the last check, the earlier answer still holds and the exact
        // test is spared.
        const bool hasMoved = std::max(trigger.MovedAt(), other.MovedAt()) > checkedAt_;
        if (hasMoved ? solid.Overlaps(other.GetSolid())
                     : std::binary_search(previous_.begin(), previous_.end(), overlap)) {
          current_.push_back(overlap);
        }
        return true;
      });
}

// Comparing the key as well catches a collider that has left and come back: it still exists, but
// its entry time differs.
bool TriggerWatch::IsIntact(const Overlap& overlap) {
  return overlap.trigger && overlap.other &&
         overlap.key == std::pair(overlap.trigger->shape_->EnteredAt(), overlap.other->shape_->EnteredAt());
}

void TriggerWatch::Tell(const Overlap& overlap, Callback callback) {
  // An earlier callback may have taken one of the two away.
  if (!IsIntact(overlap)) return;
  TellOwners(*overlap.trigger, callback, *overlap.other);
  TellOwners(*overlap.other, callback, *overlap.trigger);
}

}  // namespace velmarin
