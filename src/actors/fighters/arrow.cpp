/*
 * Flies an arrow along a parabola and leaves it stuck in, or hidden at, what it hits. Shoot stores
 * the aim and calls Init, which resets what an earlier flight left behind, as the object comes
 * from a pool. OnFrame then moves the arrow and casts a ray over each step; a hit passes to
 * Arrive, which ends the flight, fades the trail, attaches the arrow and calls onHit. The despawn
 * timer runs from the shot, whether or not anything is hit.
 */
#include "actors/fighters/arrow.h"

#include <cmath>

#include "core/pools/pool_object_control.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/trail_renderer.h"

namespace velmarin {
namespace {

// An aim 20 away gives an arc 4 high, before the height multiplier.
constexpr float kDistancePerHeight = 5;

// Rounds first, so 89.6 counts as 90. Zero and negative multiples pass too.
bool IsRightAngle(float degrees) { return std::lrint(degrees) % 90 == 0; }

}  // namespace

// The added height is 0 at both ends and peaks at t = 0.5: with height 4, t = 0.25 adds 3. Past t
// = 1 it turns negative, so an arrow that misses goes on downwards.
Vec3 MathParabola::Parabola(Vec3 start, Vec3 end, float height, float t) {
  return OnGround(GroundPoint(start + (end - start) * t), 4 * height * t * (1 - t) + Lerp(start.y, end.y, t));
}

void Arrow::OnCreate() {
  ownSettings_ = ArrowSO;
  // Kept because Arrive overwrites the trail's time and Init has to restore it.
  flightTrailTime_ = trailRenderer->time;
}

void Arrow::Shoot(Vec3 aim, Object& owner, float speed, float heightFactor, float seconds) {
  target = aim;
  ownerCollider = owner.Get<Collider>();
  flightSpeed = speed;
  heightMultiplier = heightFactor;
  lifeTime = seconds;
  // Comes last, since Init reads the target and the lifetime set above.
  Init();
}

void Arrow::Init() {
  flightTimer_ = 0;
  readyToFly = false;
  isInitialized_ = true;
  startPoint_ = lastPosition_ = object.Position();
  targetDistance_ = Distance(startPoint_, target);
  // Undoes the rotation that MakeChildOfHitObject gave the mesh. It stays hidden until the next
  // OnFrame.
  MeshParent->SetLocalPosition(kZero).SetLocalRotation(kNoRotation).Hide();

  // Timers left from the last hit would otherwise switch off the trail in mid-flight.
  trailEmissionEnd_.Stop();
  trailEnd_.Stop();
  trailRenderer->SetEnabled(true);
  trailRenderer->emitting = true;
  trailRenderer->time = flightTrailTime_;

  object.Require<PoolObjectControl>().DoDespawnDelay(lifeTime);
}

void Arrow::OnFrame() {
  if (std::exchange(isInitialized_, false)) {
    MeshParent->Show();
    readyToFly = true;
  }
  // A target of kZero means none, so an aim at exactly the origin never flies. Without time there
  // is no step, and so no direction to face.
  if (!readyToFly || Time::Delta() == 0 || target == kZero) return;

  flightTimer_ += Time::Delta();
  // Progress per second is the speed squared over the distance: speed 4 over 32 units gives 0.5,
  // so the flight takes 2 s.
  const Vec3 position =
      MathParabola::Parabola(startPoint_, target, targetDistance_ / kDistancePerHeight * heightMultiplier,
                             flightTimer_ * Ratio(flightSpeed * flightSpeed, targetDistance_));
  const Vec3 step = position - lastPosition_;
  object.SetPosition(position);
  // The ray covers the whole way since the last frame, so a fast arrow can't skip a thin collider.
  const auto hit =
      Physics::Raycast(lastPosition_, step, Length(step), ArrowSO.CollisionLayerMask, Triggers::Ignore);
  if (hit && hit->collider != ownerCollider) {
    Log::Info("Arrow Hit: {}", hit->collider->object.name);
    return Arrive(*hit);
  }
  object.SetForward(step);
  lastPosition_ = position;
}

void Arrow::Arrive(const RayHit& hit) {
  readyToFly = false;
  trailRenderer->time = ArrowSO.TrailFadeoutTime;
  trailEmissionEnd_ = After(ArrowSO.DisableTrailEmissionTime, [this] { DisableTrailEmission(); });
  trailEnd_ = After(ArrowSO.DisableTrailTime, [this] { DisableTrail(); });

  // Forward is still that of the previous step here, as OnFrame returns before it turns the arrow.
  const Vec3 stuckPoint =
      hit.point + object.Forward() * Random().Range(ArrowSO.StuckDepthMin, ArrowSO.StuckDepthMax);
  object.SetPosition(stuckPoint);
  MakeChildOfHitObject(hit.collider->object);

  // A collider without a body reports null to onHit, so listeners must check for it.
  const Body* body = hit.collider->AttachedBody();
  if (onHit) onHit(body ? &body->object : nullptr, stuckPoint);
  if (isHitDestroy) {
    object.Hide();
  } else {
    target = kZero;
  }
}

void Arrow::MakeChildOfHitObject(Object& parent) {
  if (!IsSuitedParent(parent)) return;
  // Read before the next line clears it. The mesh takes over the pose, so the arrow looks
  // unchanged while its root has no rotation.
  const Quat pose = object.Rotation();
  object.SetRotation(kNoRotation);
  if (!isHitDestroy) object.SetParent(parent);
  MeshParent->SetRotation(pose);
}

bool Arrow::IsUniformScaled(const Object& parent) {
  const Vec3 scale = parent.LocalScale();
  return scale.x == scale.y && scale.y == scale.z;
}

// Equal x, y and z cover the unrotated case. Otherwise all three angles must be multiples of 90:
// (0, 90, 180) passes, (0, 45, 0) doesn't.
bool Arrow::IsUniformRotated(const Object& parent) {
  const Quat rotation = parent.Rotation();
  const Vec3 angles = EulerAngles(rotation);
  return (rotation.x == rotation.y && rotation.y == rotation.z) ||
         (IsRightAngle(angles.x) && IsRightAngle(angles.y) && IsRightAngle(angles.z));
}

void Arrow::DisableTrailEmission() { trailRenderer->emitting = false; }

void Arrow::DisableTrail() { trailRenderer->SetEnabled(false); }

}  // namespace velmarin
