/*
 * Steps Bullet's world for the bodies that are not kinematic. Advance refreshes stale shapes,
 * gives bodies their simulated part or takes it away, runs the steps and shows the result. Within
 * a step the moving bodies offer obstacles first, those left unoffered go, and only then does
 * Bullet move anything.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/shape_index.h"
#include "engine/physics/simulated_body.h"

namespace velmarin {
namespace {

// Bullet's default pools take megabytes; beyond these it falls back on the heap.
constexpr int kPooledContacts = 512;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 2 * kPooledContacts;
  return info;
}

}  // namespace

Simulation::Simulation()
    : configuration_(SmallPools()),
      dispatcher_(&configuration_),
      world(&dispatcher_, &broadphase_, &solver_, &configuration_) {
  // Each body adds its own gravity.
  world.setGravity({0, 0, 0});
  // Bullet then renews the boxes of active objects only.
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(&filter_);
}

bool Simulation::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                                      btBroadphaseProxy* second) const {
  const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
  const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
  if (a.isStaticObject() && b.isStaticObject()) return false;
  // If a's mask is binary 101 and b is on layer 2, the shift brings up a 1 and they collide.
  return (shapeIndex.CollidingLayers(a.getUserIndex()) >> b.getUserIndex() & 1) != 0;
}

void Simulation::Advance(int steps, float progress) {
  // Refreshing can withdraw a body whose collider changed, so it must come before Resume, which
  // rebuilds it.
  shapeIndex.RefreshStale();
  bodies.ForEach([this](Body& body) { SortOut(body); });
  for (int i = 0; i < steps; ++i) Step();
  moving_.ForEach([progress](SimulatedBody& body) { body.Show(progress); });
}

void Simulation::SortOut(Body& body) {
  if (body.isKinematic) {
    if (body.simulated_) body.simulated_.reset();
    return;
  }
  if (!body.simulated_) body.simulated_ = std::make_unique<SimulatedBody>(body);
  body.simulated_->Resume(moving_);
}

void Simulation::Step() {
  moving_.ForEach([](SimulatedBody& body) { body.BeforeStep(); });
  obstacles.ForEach([](Obstacle& obstacle) { obstacle.WithdrawUnlessOffered(); });
  // Comes after the withdrawal, so no obstacle outlasts the last moving body.
  if (moving_.Size() == 0) return;
  // With 0 substeps Bullet takes exactly one step of this length and keeps no time of its own.
  world.stepSimulation(Physics::kStep, 0);
  moving_.ForEach([](SimulatedBody& body) { body.AfterStep(); });
}

}  // namespace velmarin
