// Decides where one foot goes, and carries the leg's IK target there in an arc.
#pragma once

#include <optional>

#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace velmarin {

struct RayHit;

class ProceduralLegPlacement final : public Component {
 public:
  // The root of the chain of joints that measures the leg.
  Ref<Object> legStart;
  // A child of this object. Where it stands at first is the foot's resting spot.
  Ref<Object> ikTarget;
  // The ground is sought from the pole through the wanted spot, then from there toward each flip target. A
  // leading leg first feels ahead from `forwardTarget`, which is the second joint unless set.
  Ref<Object> ikPoleTarget;
  Ref<Object> flipTarget;
  Ref<Object> flipTarget2;
  Ref<Object> forwardTarget;
  LayerMask solidLayer;
  float rayDistance = 5;

  // How far ahead of its resting spot the foot lands, for each unit of `worldVelocity`.
  float speedFactor = 0.25f;
  float placementRandomization = 0;
  Curve stepHeightCurve;
  float stepHeightMultiplier = 0.25f;
  // Steps by itself when it has stood for `stepCooldown`.
  bool autoStep = true;
  float stepCooldown = 1;
  // Seeks the ground anew each frame.
  bool isDynamic = false;

  // Set by the walker before a step.
  float stepDuration = 0.5f;
  Vec3 worldVelocity = kRight;

  // State.
  bool legGrounded = false;
  Vec3 stepPoint = kZero;
  Vec3 stepNormal = kZero;
  Vec3 worldTarget = kZero;
  Vec3 optimalRestingPosition = kForward;
  float legLength = 0;
  float legLengthOffset = 1;
  double lastStep = 0;
  bool isStepCompleted = false;

  // Raised once for each step, when the foot has come down.
  Event<> onStepCompleted;

  Vec3 RestingPosition() const;
  Vec3 DesiredPosition() const;
  // The progress of the step, from 0 to 1.
  float Percent() const;
  // Whether the planted foot is still within reach once the body has moved by `shift`.
  bool CanHoldAfter(Vec3 shift) const;

  void Step();
  // Steps straight to the resting spot.
  void ResetLeg();
  // The earlier in its step the leg is, the more it takes of the new velocity.
  void MoveVelocity(Vec3 newVelocity);
  // Ground near `position` that the leg can reach, or else `position` itself.
  Vec3 AdjustPosition(Vec3 position);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  std::optional<RayHit> FindGround(Vec3 position) const;
  std::optional<RayHit> Probe(Vec3 origin, Vec3 direction, float length) const;

  // In the world: between frames the IK target is carried along by the body.
  Vec3 foot_ = kZero;
};

}  // namespace velmarin
