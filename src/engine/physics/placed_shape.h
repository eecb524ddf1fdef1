// A collider as the physics world knows it. Private to this folder.
#pragma once

#include <cstdint>

#include "engine/base/roster.h"
#include "engine/physics/body.h"
#include "engine/physics/obstacle.h"
#include "engine/physics/solid.h"

struct btDbvtNode;

namespace velmarin {

// A move only marks it as stale; it catches up with its object when the world is next asked something.
class PlacedShape {
 public:
  PlacedShape(Collider& collider, Geometry geometry);
  ~PlacedShape();

  Collider& collider;
  Obstacle obstacle;

  void Enter();
  void Leave();
  void MarkStale();
  // Looks again for the body that it belongs to.
  void Attach();
  // Catches up with the object, and takes its place in the index if it has entered the world.
  void Refresh();

  // As of the last Refresh.
  const Solid& GetSolid() const { return solid_; }
  Layer GetLayer() const { return layer_; }
  Body* GetBody() const { return body_.Get(); }
  // Both are counted by the index. The first is new each time that it enters the world, and 0 outside it.
  std::uint64_t EnteredAt() const { return enteredAt_; }
  std::uint64_t MovedAt() const { return movedAt_; }

 private:
  friend class ShapeIndex;

  // The simulation must let go of the Bullet shape before that changes or goes.
  void Recall();

  Solid solid_;
  Layer layer_;
  Ref<Body> body_;
  Ref<Object> parent_;
  btDbvtNode* leaf_ = nullptr;
  std::uint64_t enteredAt_ = 0;
  std::uint64_t movedAt_ = 0;
  bool isStale_ = true;
  Roster<PlacedShape>::Seat staleSeat_;
  Roster<PlacedShape>::Seat triggerSeat_;
  Roster<PlacedShape>::Seat bodySeat_;
};

}  // namespace velmarin
