/*
 * Gathers what game code asks of a body between physics steps. Forces of every mode are turned
 * into impulses and summed, to be applied by the next step, while the centre and nearest point are
 * worked out afresh from the solid colliders at each call. Enabling enters the body in the
 * simulation's roster, and disabling takes it out and brings it to rest.
 */
#include "engine/physics/body.h"

#include "engine/physics/shape_index.h"
#include "engine/physics/simulated_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object.h"

namespace velmarin {

Body::Body(Motion motion) : isKinematic(motion == Motion::Kinematic) {}

Body::~Body() = default;

void Body::OnCreate() {
  for (Collider* collider : object.GetAllInChildren<Collider>()) collider->shape_->Attach();
}

void Body::OnEnable() { simulation.bodies.Join(*this, seat_); }

void Body::OnDisable() {
  seat_.Leave();
  if (simulated_) simulated_->Suspend();
  // Pending impulses go as well, or a body enabled again would start with a push from before.
  velocity = angularVelocity = impulse_ = angularImpulse_ = kZero;
}

void Body::ForEachSolid(const std::function<void(const Solid&)>& visit) const {
  // Colliders may have moved since the last step, so their places are brought up to date before
  // any is visited.
  shapeIndex.RefreshStale();
  shapes_.ForEach([&visit](const PlacedShape& shape) {
    const Solid& solid = shape.GetSolid();
    if (solid.Shape() && !solid.IsMesh() && !shape.collider.isTrigger) visit(solid);
  });
}

Vec3 Body::WorldCenterOfMass() const {
  if (centerOfMass) return object.PointToWorld(*centerOfMass);
  Vec3 sum = kZero;
  float count = 0;
  ForEachSolid([&](const Solid& solid) {
    sum += solid.Center();
    // Each collider counts the same, whatever its size: centres at heights 0 and 2 give 1 even if
    // one is far larger.
    ++count;
  });
  return count > 0 ? sum / count : object.Position();
}

Vec3 Body::ClosestPoint(Vec3 point) const {
  std::optional<Vec3> closest;
  ForEachSolid([&](const Solid& solid) {
    const Vec3 candidate = solid.ClosestPoint(point, 0);
    if (!closest || Distance(candidate, point) < Distance(*closest, point)) closest = candidate;
  });
  // Without a solid collider there is no surface to measure, so the centre stands in.
  return closest ? *closest : WorldCenterOfMass();
}

Vec3 Body::ToImpulse(Vec3 force, ForceMode mode) const {
  if (isKinematic) return kZero;
  const bool isContinuous = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // Modes that ignore mass are multiplied by it here, because the sum is kept as an impulse: a
  // velocity change of 3 on a mass of 2 becomes 6.
  return force * (isContinuous ? Physics::kStep : 1) * (ignoresMass ? mass : 1);
}

void Body::AddForce(Vec3 force, ForceMode mode) { impulse_ += ToImpulse(force, mode); }

void Body::AddTorque(Vec3 torque, ForceMode mode) { angularImpulse_ += ToImpulse(torque, mode); }

void Body::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier, ForceMode mode) {
  const Vec3 point = ClosestPoint(origin);
  // Falls off in a straight line: at distance 1 of radius 4 three quarters of the force remain,
  // and beyond the radius none.
  const float strength = force * Clamp01(1 - Ratio(Distance(point, origin), radius));
  const Vec3 center = WorldCenterOfMass();
  Vec3 direction = Normalize(point - origin + kUp * upwardsModifier);
  // From inside a collider it pushes on the centre, and from the very centre upward.
  if (direction == kZero) direction = Normalize(center - origin);
  if (direction == kZero) direction = kUp;
  AddForce(direction * strength, mode);
  // The arm from the centre to the point struck turns the push into spin; a push at the centre
  // itself gives none.
  AddTorque(Cross(point - center, direction * strength), mode);
}

}  // namespace velmarin
