// A body's life inside the simulation, while it is not kinematic. Private to this folder.
#pragma once

#include <optional>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/body.h"
#include "engine/scene/layer.h"

namespace velmarin {

class SimulatedBody {
 public:
  explicit SimulatedBody(Body& body);
  ~SimulatedBody();

  // Once each frame. Takes over whatever the game has done to the object since it was last shown.
  void Resume(Roster<SimulatedBody>& moving);
  void Suspend();
  // Leaves Bullet's world until the next Resume, which builds its shape anew.
  void Withdraw();

  void BeforeStep();
  void AfterStep();
  void Show(float progress);

 private:
  // Of the body's object.
  struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
  };
  // What the shape and the inertia were built from.
  struct Makeup {
    float mass = 0;
    std::optional<Vec3> centerOfMass;
    Layer layer;

    bool operator==(const Makeup&) const = default;
  };

  Pose ObjectPose() const;
  void Build(const Makeup& makeup);
  void PlaceRigidBody();
  void OfferObstacles();
  void StopAtGround(const Pose& from);
  Bounds RigidBounds() const;

  Body& body_;
  btCompoundShape shape_{/*enableDynamicAabbTree=*/false};
  btRigidBody rigid_;
  Makeup makeup_;
  // From the object to the centre of mass, and to the middle of the shape: turned back, but not unscaled.
  Vec3 toCenterOfMass_ = kZero;
  Vec3 toMiddle_ = kZero;
  Pose previous_;
  Pose current_;
  Pose shown_;
  int obstacleCount_ = 0;
  Roster<SimulatedBody>::Seat seat_;
};

}  // namespace velmarin
