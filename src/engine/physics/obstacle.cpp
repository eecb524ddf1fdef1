#include "engine/physics/obstacle.h"

#include <utility>

#include "engine/physics/placed_shape.h"
#include "engine/physics/simulation.h"

namespace velmarin {
namespace {

// Bullet multiplies the values of the two sides, so these leave the choice to the body.
constexpr float kFriction = 1;
constexpr float kBounciness = 1;

}  // namespace

bool Obstacle::Offer(const PlacedShape& shape) {
  isOffered_ = true;
  // Already there and not moved since: nothing to update, and the caller is told so.
  if (seat_.IsTaken() && placedAt_ == shape.MovedAt()) return false;
  placedAt_ = shape.MovedAt();

  if (!object_) object_ = std::make_unique<btCollisionObject>();
  object_->setWorldTransform(shape.GetSolid().Transform());
  if (seat_.IsTaken()) {
    // An object already in the world needs only its box renewed; shape and layer are set on entry.
    simulation.world.updateSingleAabb(object_.get());
    return true;
  }
  object_->setCollisionShape(shape.GetSolid().Shape());
  object_->setFriction(kFriction);
  object_->setRestitution(kBounciness);
  object_->setActivationState(ISLAND_SLEEPING);
  object_->setUserIndex(shape.GetLayer().Index());
  simulation.world.addCollisionObject(object_.get());
  simulation.obstacles.Join(*this, seat_);
  return true;
}

void Obstacle::WithdrawUnlessOffered() {
  // Reading the mark also clears it, so staying takes a new offer every round.
  if (!std::exchange(isOffered_, false)) Withdraw();
}

void Obstacle::Withdraw() {
  if (!seat_.IsTaken()) return;
  seat_.Leave();
  simulation.world.removeCollisionObject(object_.get());
}

}  // namespace velmarin
