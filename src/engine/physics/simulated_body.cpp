/*
 * Carries one body into Bullet and back. Each frame Resume takes over what the game did to the
 * object, and rebuilds or moves the rigid body if needed. Around each fixed step, BeforeStep hands
 * over velocities and nearby obstacles, and AfterStep reads the result. Show then sets the object
 * between the last two steps. previous_ and current_ are the poses of those steps, while shown_ is
 * what the object was last seen to have, so a difference from it means that the game moved it.
 */
#include "engine/physics/simulated_body.h"

#include <utility>

#include "engine/physics/shape_index.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

// Bullet takes a mass of zero to mean a static object.
constexpr float kLightestMass = 1e-4f;
constexpr float kFastestSpin = 7;
// It falls asleep after two seconds below both.
constexpr float kRestingSpeed = 0.15f;
constexpr float kRestingSpin = 0.3f;
constexpr float kObstacleReach = 0.25f;
// A step longer than this could carry a small body right through the ground.
constexpr float kLongestSafeStep = 0.15f;
constexpr float kGroundClearance = 0.1f;

// A drag of 5 keeps 1 - 5 * 0.02 = 0.9 of the speed each step; from 50 on nothing is kept, and the
// clamp stops the motion from reversing.
float KeptAfterDrag(float drag) { return Clamp01(1 - drag * Physics::kStep); }

// That of a solid box, about a point `offset` from its middle.
Vec3 Inertia(float mass, Vec3 size, Vec3 offset) {
  // The offset is added by the parallel-axis rule. A unit cube of mass 1 has 1/6 about each axis;
  // with its middle 1 away along x, y and z rise to 7/6.
  const Vec3 spread = size * size / 12.0f + offset * offset;
  return mass * Vec3(spread.y + spread.z, spread.x + spread.z, spread.x + spread.y);
}

}  // namespace

SimulatedBody::SimulatedBody(Body& body) : body_(body), rigid_(1, nullptr, &shape_) {}

SimulatedBody::~SimulatedBody() { Withdraw(); }

SimulatedBody::Pose SimulatedBody::ObjectPose() const {
  return {body_.object.Position(), body_.object.Rotation()};
}

void SimulatedBody::Resume(Roster<SimulatedBody>& moving) {
  const Pose pose = ObjectPose();
  // Must be read before Join, which takes the seat.
  const bool isNew = !seat_.IsTaken();
  const bool isPlacedByHand = isNew || pose != shown_;
  moving.Join(*this, seat_);
  // Apart, so that a body which is only being turned by hand keeps flying smoothly.
  if (isNew || pose.position != shown_.position) previous_.position = current_.position = pose.position;
  // Both poses are set, so Show does not glide from the old rotation to the new one.
  if (isNew || pose.rotation != shown_.rotation) previous_.rotation = current_.rotation = pose.rotation;
  shown_ = pose;

  const Makeup makeup{body_.mass, body_.centerOfMass, body_.object.GetLayer()};
  // A body that was withdrawn because one of its colliders changed is out of the world, and so
  // gets built again here.
  if (!rigid_.isInWorld() || makeup != makeup_) {
    Build(makeup);
  } else if (isPlacedByHand) {
    PlaceRigidBody();
  }
}

void SimulatedBody::Suspend() {
  seat_.Leave();
  Withdraw();
}

void SimulatedBody::Withdraw() {
  if (rigid_.isInWorld()) simulation.world.removeRigidBody(&rigid_);
}

void SimulatedBody::Build(const Makeup& makeup) {
  Withdraw();
  makeup_ = makeup;
  const Vec3 centerOfMass = body_.WorldCenterOfMass();
  // Bullet takes the origin of a shape as its centre of mass, so the children are placed relative
  // to that point.
  const btTransform fromWorld = ToBullet(centerOfMass, shown_.rotation).inverse();
  while (shape_.getNumChildShapes() > 0) shape_.removeChildShapeByIndex(shape_.getNumChildShapes() - 1);
  // Adding a child only ever grows the compound's box, so the extents of the old children must be
  // cleared first.
  shape_.recalculateLocalAabb();
  body_.ForEachSolid(
      [&](const Solid& solid) { shape_.addChildShape(fromWorld * solid.Transform(), solid.Shape()); });

  // Without any shape the body gets the inertia of a unit box.
  btVector3 min(-0.5f, -0.5f, -0.5f);
  btVector3 max(0.5f, 0.5f, 0.5f);
  if (shape_.getNumChildShapes() > 0) shape_.getAabb(btTransform::getIdentity(), min, max);
  const Bounds bounds{FromBullet(min), FromBullet(max)};
  toCenterOfMass_ = Inverse(shown_.rotation) * (centerOfMass - shown_.position);
  toMiddle_ = toCenterOfMass_ + bounds.Center();

  const float mass = std::max(makeup.mass, kLightestMass);
  rigid_.setMassProps(mass, ToBullet(Inertia(mass, bounds.Size(), bounds.Center())));
  // Set before the body is added, because the layer filter reads it as soon as Bullet looks for
  // pairs.
  rigid_.setUserIndex(makeup.layer.Index());
  PlaceRigidBody();
  simulation.world.addRigidBody(&rigid_);
}

void SimulatedBody::PlaceRigidBody() {
  // Starts from current_ and not from the object, which Show may have left short of the last step.
  rigid_.setCenterOfMassTransform(
      ToBullet(current_.position + current_.rotation * toCenterOfMass_, current_.rotation));
  rigid_.activate();
}

void SimulatedBody::BeforeStep() {
  // Taken once: if a frame has several steps only the first gets the impulse, and if it has none
  // the impulse waits.
  const Vec3 impulse = std::exchange(body_.impulse_, kZero);
  const Vec3 angularImpulse = std::exchange(body_.angularImpulse_, kZero);
  const Vec3 velocity = body_.velocity + impulse * rigid_.getInvMass();
  const Vec3 spin =
      body_.angularVelocity + FromBullet(rigid_.getInvInertiaTensorWorld() * ToBullet(angularImpulse));
  // AfterStep copied Bullet's velocities into the body, so a difference here comes from the game
  // or from an impulse.
  const bool isDisturbed =
      velocity != FromBullet(rigid_.getLinearVelocity()) || spin != FromBullet(rigid_.getAngularVelocity());
  if (isDisturbed || !body_.useGravity) rigid_.activate();

  // A sleeper gets no gravity, or it would gather speed while lying still. An active body falls
  // 9.81 * 0.02 = 0.196 faster each step before drag.
  if (rigid_.isActive()) {
    const Vec3 fall = body_.useGravity ? Physics::kGravity * Physics::kStep : kZero;
    rigid_.setLinearVelocity(ToBullet((velocity + fall) * KeptAfterDrag(body_.drag)));
    rigid_.setAngularVelocity(ToBullet(ClampLength(spin, kFastestSpin) * KeptAfterDrag(body_.angularDrag)));
    rigid_.setFriction(body_.friction);
    rigid_.setRestitution(body_.bounciness);
    rigid_.setSleepingThresholds(kRestingSpeed, kRestingSpin);
  }
  OfferObstacles();
}

Bounds SimulatedBody::RigidBounds() const {
  btVector3 min;
  btVector3 max;
  rigid_.getAabb(min, max);
  return {FromBullet(min), FromBullet(max)};
}

void SimulatedBody::OfferObstacles() {
  if (shape_.getNumChildShapes() == 0) return;
  const Bounds bounds = RigidBounds();
  int count = 0;
  bool hasChanged = false;
  shapeIndex.SearchIn(shapeIndex.CollidingLayers(makeup_.layer.Index()),
                      Around(bounds.min, bounds.max, kObstacleReach), [&](PlacedShape& other) {
                        // Running simulated bodies, this one included, are already in Bullet as
                        // compounds. Kinematic bodies and loose colliders are not, and so become
                        // obstacles.
                        const Body* body = other.GetBody();
                        if (other.collider.isTrigger || (body && body->simulated_ && body->IsRunning()))
                          return true;
                        // With || the later obstacles would not be offered once one had changed,
                        // and Simulation::Step would withdraw them.
                        hasChanged |= other.obstacle.Offer(other);
                        ++count;
                        return true;
                      });
  // A sleeper wakes when something next to it comes, moves or goes.
  if (std::exchange(obstacleCount_, count) != count || hasChanged) rigid_.activate();
}

void SimulatedBody::AfterStep() {
  // Done for sleepers too, so that both poses become equal and Show can leave the object alone.
  previous_ = current_;
  body_.velocity = FromBullet(rigid_.getLinearVelocity());
  body_.angularVelocity = FromBullet(rigid_.getAngularVelocity());
  if (!rigid_.isActive()) return;
  current_.rotation = FromBullet(rigid_.getOrientation());
  current_.position = FromBullet(rigid_.getCenterOfMassPosition()) - current_.rotation * toCenterOfMass_;
  StopAtGround(previous_);
}

// Bullet sweeps only single convex shapes, and a mesh has no inside to be pushed out of.
void SimulatedBody::StopAtGround(const Pose& from) {
  const Vec3 start = from.position + from.rotation * toMiddle_;
  const Vec3 end = current_.position + current_.rotation * toMiddle_;
  const float length = Distance(start, end);
  // At 0.02 per step this lets through bodies slower than 7.5 units a second. It also keeps the
  // division below away from zero.
  if (length < kLongestSafeStep || shape_.getNumChildShapes() == 0) return;

  shapeIndex.SearchIn(
      shapeIndex.CollidingLayers(makeup_.layer.Index()), Around(start, end), [&](PlacedShape& other) {
        if (!other.GetSolid().IsMesh()) return true;
        const std::optional<RayHit> hit = other.GetSolid().CastRay(start, (end - start) / length, length);
        if (!hit) return true;
        // Moves the middle of the shape to just above the hit. If it ended at -0.5 under flat
        // ground at 0, it goes up by 0.6 to 0.1.
        current_.position += hit->point + hit->normal * kGroundClearance - end;
        PlaceRigidBody();
        return false;
      });
}

void SimulatedBody::Show(float progress) {
  if (!rigid_.isActive() && previous_ == current_) return;
  body_.object.SetPosition(Lerp(previous_.position, current_.position, progress));
  body_.object.SetRotation(Slerp(previous_.rotation, current_.rotation, progress));
  // Read back instead of copied, since a rounding difference in the object would look to Resume
  // like a move by the game.
  shown_ = ObjectPose();
}

}  // namespace velmarin
