// A collider's stand-in within the simulation, for as long as a moving body is near it. Private to this
// folder.
#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/base/roster.h"

namespace velmarin {

class PlacedShape;

class Obstacle {
 public:
  // Puts it where `shape` is, for this step. Returns whether it is new there.
  bool Offer(const PlacedShape& shape);
  void WithdrawUnlessOffered();
  void Withdraw();

 private:
  std::unique_ptr<btCollisionObject> object_;
  Roster<Obstacle>::Seat seat_;
  std::uint64_t placedAt_ = 0;
  bool isOffered_ = false;
};

}  // namespace velmarin
