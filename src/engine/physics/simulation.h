// Moves the bodies that are not kinematic. Private to this folder.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/base/per_run.h"
#include "engine/base/roster.h"

namespace velmarin {

class Body;
class Obstacle;
class SimulatedBody;

// Bullet's world holds only those bodies and the colliders next to them, so an island full of trees and
// soldiers costs it nothing.
class Simulation {
 public:
  Simulation();

  // Takes that many steps, then shows each body `progress` of the way through the last one.
  void Advance(int steps, float progress);

 private:
  // An object's user index is its layer.
  struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
  };

  void SortOut(Body& body);
  void Step();

  LayerFilter filter_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  Roster<SimulatedBody> moving_;

 public:
  btDiscreteDynamicsWorld world;
  Roster<Body> bodies;
  Roster<Obstacle> obstacles;
};

inline Simulation& simulation = PerRun<Simulation>();

}  // namespace velmarin
