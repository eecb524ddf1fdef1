// Makes one thing of the colliders on and under its object, and lets gravity, forces and contacts move it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/roster.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace velmarin {

class PlacedShape;
class SimulatedBody;
class Solid;

// The continuous modes, Force and Acceleration, act for one physics step. Acceleration and VelocityChange
// take no account of the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Its object is drawn smoothly between physics steps, and may be placed by hand at any time. Hiding it stops
// it. While it is not kinematic, its colliders must keep their places on it.
class Body final : public Component {
 public:
  enum class Motion { Dynamic, Kinematic };

  explicit Body(Motion motion = Motion::Dynamic);
  ~Body() override;

  // A kinematic body moves only with its object, ignores forces, and costs next to nothing.
  bool isKinematic;
  bool useGravity = true;
  float mass = 1;
  // The share of its speed, and of its spin, that it loses in a second.
  float drag = 0;
  float angularDrag = 0.05f;
  float friction = 0.6f;
  float bounciness = 0;
  // In its object's own frame. The middle of its colliders when not set.
  std::optional<Vec3> centerOfMass;

  Vec3 velocity = kZero;
  // In radians a second.
  Vec3 angularVelocity = kZero;

  Vec3 WorldCenterOfMass() const;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // Pushes on the point of the body that is nearest to `origin`, the less the nearer that is to `radius`. The
  // push comes from `upwardsModifier` below the origin, so that things are thrown up.
  void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

 private:
  friend class PlacedShape;
  friend class SimulatedBody;
  friend class Simulation;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Visits the colliders that it can rest on: no triggers and no meshes.
  void ForEachSolid(const std::function<void(const Solid&)>& visit) const;
  Vec3 ToImpulse(Vec3 force, ForceMode mode) const;
  Vec3 ClosestPoint(Vec3 point) const;

  mutable Roster<PlacedShape> shapes_;
  Roster<Body>::Seat seat_;
  std::unique_ptr<SimulatedBody> simulated_;
  // What the next step will apply.
  Vec3 impulse_ = kZero;
  Vec3 angularImpulse_ = kZero;
};

}  // namespace velmarin
