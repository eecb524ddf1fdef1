// What a Bow shoots: it flies an arc, and sticks in what it hits or vanishes there.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace velmarin {

class Collider;
class TrailRenderer;
struct RayHit;

// What a projectile can hit, and what it does then. Times are seconds after the hit.
struct ArrowSO {
  LayerMask CollisionLayerMask;
  float DisableTrailEmissionTime = 0.01f;
  float TrailFadeoutTime = 0.4f;
  float DisableTrailTime = 0.8f;
  float StuckDepthMin = 0.25f;
  float StuckDepthMax = 0.6f;
};

struct MathParabola {
  // The top of the arc lies `height` above the chord. Past t = 1 it goes on, outward and down.
  static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
};

class Arrow final : public Component {
 public:
  // Given the object of the body that was hit, if there is one, and the point where the projectile stopped.
  using HitCallback = std::function<void(Ref<Object>, Vec3)>;

  Ref<TrailRenderer> trailRenderer;
  // Holds the visible mesh.
  Ref<Object> MeshParent;
  velmarin::ArrowSO ArrowSO;
  HitCallback onHit;
  bool isHitDestroy = false;

  // The shot. The target is zero once the projectile has stuck.
  Vec3 target = kZero;
  Ref<Collider> ownerCollider;
  float flightSpeed = 0;
  float heightMultiplier = 0;
  float lifeTime = 0;
  bool readyToFly = false;

  // It covers `speed` squared units of ground in a second, and returns to its pool after `seconds`.
  void Shoot(Vec3 aim, Object& owner, float speed, float heightFactor, float seconds);
  void Arrive(const RayHit& hit);

  // A parent that is both unevenly scaled and askew would shear the mesh, so it does not stick to one.
  void MakeChildOfHitObject(Object& parent);
  static bool IsSuitedParent(const Object& parent) {
    return IsUniformScaled(parent) || IsUniformRotated(parent);
  }
  static bool IsUniformScaled(const Object& parent);
  static bool IsUniformRotated(const Object& parent);

  // The settings that its template gave it.
  const velmarin::ArrowSO& OwnSettings() const { return ownSettings_; }

  void DisableTrailEmission();
  void DisableTrail();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Init();

  velmarin::ArrowSO ownSettings_;
  Vec3 startPoint_ = kZero;
  Vec3 lastPosition_ = kZero;
  float targetDistance_ = 0;
  float flightTimer_ = 0;
  float flightTrailTime_ = 0;
  bool isInitialized_ = false;
  Job trailEmissionEnd_;
  Job trailEnd_;
};

}  // namespace velmarin
