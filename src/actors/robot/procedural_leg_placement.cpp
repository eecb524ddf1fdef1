/*
 * Picks a foothold for one foot and moves the leg's IK target there over several frames. Step
 * fixes the goal in stepPoint, going through AdjustPosition and FindGround, and OnFrame blends
 * foot_ toward it, adds the lift and, with autoStep, begins the next step after the cooldown.
 * Progress is derived from lastStep and stepDuration, so changing either shifts a step under way.
 * OnCreate has to measure legLength before ground is sought, because Probe checks reach against
 * it.
 */
#include "actors/robot/procedural_leg_placement.h"

#include <utility>

#include "engine/math/random.h"
#include "engine/physics/physics.h"

namespace velmarin {
namespace {

// How much of each ground ray lies before the wanted spot.
constexpr float kPoleRayLead = 0.75f;
constexpr float kFlipRayLead = 0.25f;

}  // namespace

Vec3 ProceduralLegPlacement::RestingPosition() const { return object.PointToWorld(optimalRestingPosition); }

Vec3 ProceduralLegPlacement::DesiredPosition() const {
  const Vec3 jitter =
      placementRandomization > 0 ? Random().InsideUnitSphere() * placementRandomization : kZero;
  return RestingPosition() + worldVelocity * speedFactor + jitter;
}

// A duration of zero counts as finished, which also avoids the division. With 0.5 seconds, a step
// begun 0.2 seconds ago stands at 0.4.
float ProceduralLegPlacement::Percent() const {
  return stepDuration > 0 ? Clamp01(static_cast<float>(Time::Game() - lastStep) / stepDuration) : 1;
}

bool ProceduralLegPlacement::CanHoldAfter(Vec3 shift) const {
  return Distance(stepPoint, legStart->Position() + shift) <= legLength;
}

void ProceduralLegPlacement::Step() {
  worldTarget = stepPoint = AdjustPosition(DesiredPosition());
  lastStep = Time::Game();
  isStepCompleted = false;
}

void ProceduralLegPlacement::ResetLeg() {
  // After a jump of the body, the step starts from where that has carried the foot.
  foot_ = ikTarget->Position();
  worldVelocity = kZero;
  Step();
}

void ProceduralLegPlacement::MoveVelocity(Vec3 newVelocity) {
  // A quarter into a step the leg takes three quarters of the new velocity; once landed it takes
  // none until the next Step.
  worldVelocity = Lerp(worldVelocity, newVelocity, 1 - Percent());
}

Vec3 ProceduralLegPlacement::AdjustPosition(Vec3 position) {
  // Set before the search because Probe adds it to the reach: at speed 4 and factor 0.25 the leg
  // may stretch 1 unit further.
  legLengthOffset = Length(worldVelocity) * speedFactor;
  const std::optional<RayHit> ground = FindGround(position);
  legGrounded = ground.has_value();
  if (!ground) return position;
  stepNormal = ground->normal;
  return ground->point;
}

std::optional<RayHit> ProceduralLegPlacement::FindGround(Vec3 position) const {
  const Vec3 side = Flat(object.PointToLocal(legStart->Position()));
  // A velocity of zero makes the product zero, so this ray is never cast without a direction.
  if (forwardTarget && Dot(side, object.DirectionToLocal(worldVelocity)) > 0) {
    const Vec3 origin = forwardTarget->Position() - Normalize(worldVelocity);
    if (auto hit = Probe(origin, worldVelocity, 2 * Length(worldVelocity))) return hit;
  }
  for (const auto& [toward, lead] : {std::pair(position - ikPoleTarget->Position(), kPoleRayLead),
                                     std::pair(flipTarget->Position() - position, kFlipRayLead),
                                     std::pair(flipTarget2->Position() - position, kFlipRayLead)}) {
    // With a rayDistance of 5 the pole ray starts 3.75 units before the spot and ends 1.25 past
    // it; a flip ray starts 1.25 before and ends 3.75 past.
    const Vec3 origin = position - Normalize(toward) * (lead * rayDistance);
    if (auto hit = Probe(origin, toward, rayDistance)) return hit;
  }
  return std::nullopt;
}

std::optional<RayHit> ProceduralLegPlacement::Probe(Vec3 origin, Vec3 direction, float length) const {
  const std::optional<RayHit> hit = Physics::Raycast(origin, direction, length, solidLayer, Triggers::Ignore);
  const bool isReachable = hit && Distance(hit->point, legStart->Position()) <= legLength + legLengthOffset;
  return isReachable ? hit : std::nullopt;
}

void ProceduralLegPlacement::OnCreate() {
  optimalRestingPosition = ikTarget->LocalPosition();
  legLength = 0;
  for (const Object* joint = legStart.Get(); joint->ChildCount() > 0; joint = &joint->Child(0)) {
    legLength += Distance(joint->Position(), joint->Child(0).Position());
  }
  if (!forwardTarget && legStart->ChildCount() > 0) forwardTarget = legStart->Child(0);
}

void ProceduralLegPlacement::OnEnable() {
  // The velocity of the last island's walk would plant the foot off its resting spot.
  worldVelocity = kZero;
  foot_ = worldTarget = stepPoint = AdjustPosition(DesiredPosition());
  // Dated back by a whole step, so that Percent gives 1 and the foot stands at once.
  lastStep = Time::Game() - stepDuration;
  isStepCompleted = true;
  ikTarget->SetPosition(worldTarget);
}

void ProceduralLegPlacement::OnFrame() {
  // The lift adds up from frame to frame, so it would go on rising in a pause.
  if (Time::Delta() == 0) return;
  // Starts from worldTarget, not from the last stepPoint, or the lead would add up frame after
  // frame.
  if (isDynamic) stepPoint = AdjustPosition(worldTarget + worldVelocity * speedFactor);

  const float percent = Percent();
  const Vec3 lift = stepNormal * (stepHeightCurve.Evaluate(percent) * stepHeightMultiplier);
  // The blend starts from last frame's foot_, not from where the step began: at 0.5 it covers half
  // of what is still left.
  foot_ = Lerp(foot_, stepPoint, percent) + lift;
  ikTarget->SetPosition(foot_);

  const bool wasCompleted = std::exchange(isStepCompleted, percent >= 1);
  if (isStepCompleted && !wasCompleted) onStepCompleted.Raise();
  if (autoStep && Time::Game() > lastStep + stepCooldown) Step();
}

}  // namespace velmarin
