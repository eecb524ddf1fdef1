/*
 * Walks the robot, one pass of OnFrame at a time: the slope under the feet sets the speed, the
 * planted feet set the body's tilt and height, the joystick moves it, and then legs are stepped.
 * The order matters, since step timing and leg velocities use the worldVelocity that Move has just
 * settled. The ResetPose routine runs beside this and brings the feet home while that velocity is
 * zero.
 */
#include "actors/robot/creature_controller.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "control/game_control.h"
#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/joystick.h"

namespace velmarin {
namespace {

constexpr float kSpeedEasing = 3;
constexpr float kFallSpeed = 50;
// The share of its error in height that the body aims to make up.
constexpr float kHeightPull = 0.5f;
constexpr Vec3 kObstacleRayOffset{0, 1, 0};
constexpr float kAirborneTimeBetweenSteps = 0.25f;
constexpr float kLongestStep = 1;
// Keeps a step on a slope that stops the robot from lasting for ever.
constexpr float kLeastSlopeFactor = 0.1f;
constexpr float kStillnessTick = 0.1f;
constexpr float kTimeBetweenResets = 0.15f;

}  // namespace

void CreatureController::CameraRotate(bool isRotate) { rSpeed = isRotate ? rotationSpeed : 0; }

void CreatureController::ResetCamera() {
  // Undoes the counter-turn that Move gives the root: once the root's local yaw is -30 degrees,
  // the bias is 30.
  if (orbitalFollow) orbitalFollow->headingBias = -SignedDegrees(EulerAngles(root->LocalRotation()).y);
}

// A slope of 45 degrees reads the curve at 0.25.
float CreatureController::AngleSpeedChange() const { return angleSpeedCurve.Evaluate(upAngle / 180); }

Vec3 CreatureController::CalculateLegVelocity(int legIndex) const {
  // A dynamic gait makes the round infinite at a standstill, and infinity times a zero velocity
  // would give NaN.
  if (std::isinf(timeBetweenSteps)) return kZero;
  const ProceduralLegPlacement& leg = *legs.at(legIndex);
  const float halfRound = timeBetweenSteps / 2;
  const Vec3 spoke = leg.RestingPosition() - object.Position();
  // The visual root keeps its facing, so a turn does not move the resting spots of the legs under it.
  const float turn = leg.object.IsWithin(*root) ? 0 : rSpeed * halfRound;
  // The first part is the shift of the spoke's end by the turn, the second the travel: 2 units a
  // second with a round of 0.5 seconds adds 0.5.
  return AngleAxis(turn, object.Up()) * spoke - spoke + worldVelocity * halfRound;
}

void CreatureController::OnEnable() { Start(ResetPose()); }

void CreatureController::OnStart() {
  if (!joystick) joystick = GameControl::Instance->joystick;
  if (followCamera) orbitalFollow = followCamera->object.Get<OrbitalFollow>();
}

void CreatureController::OnFrame() {
  if (Time::Delta() == 0) return;
  upAngle = 0;
  for (const auto& leg : legs) {
    // The steepest foot decides for the whole robot, whether or not it is planted.
    if (leg) upAngle = std::max(upAngle, Angle(object.Up(), leg->stepNormal));
  }
  mSpeed =
      Lerp(mSpeed, (isSprint ? sprintSpeed : walkSpeed) * AngleSpeedChange(), Time::Delta() * kSpeedEasing);

  if (useAlignment) CalculateOrientation();
  Move();
  if (dynamicGait) {
    const float speed = Length(worldVelocity);
    // At a speed of 2 with a maxTargetDistance of 1 a round takes 0.5 seconds. At a standstill it
    // is infinite, which keeps ScheduleStep from ever coming due.
    const float whileWalking = speed > 0 ? maxTargetDistance / speed : std::numeric_limits<float>::infinity();
    timeBetweenSteps = grounded ? whileWalking : kAirborneTimeBetweenSteps;
  }
  ScheduleStep();
  CatchUpLegs();
}

// Adds up the normals under the planted feet and those of their triangles, tilts the body towards
// the sum, and corrects its height by the feet's mean height. With no foot planted it keeps its
// tilt and sinks.
void CreatureController::CalculateOrientation() {
  const Vec3 position = object.Position();
  Vec3 normals = kZero;
  float heights = 0;
  float groundedCount = 0;
  for (std::size_t i = 0; i < legs.size(); ++i) {
    const Ref<ProceduralLegPlacement>& leg = legs[i];
    if (!leg || !leg->legGrounded) continue;
    ++groundedCount;
    heights += object.PointToLocal(leg->stepPoint).y;
    normals += leg->stepNormal;
    // Each planted leg needs an entry in nextLegTri that is a valid leg index, or `at` throws.
    if (const auto& partner = legs.at(nextLegTri.at(i))) {
      // Both edges have length 1, so the product's length is the sine of the angle between them: 1
      // at a right angle, near 0 when the three points are almost in line.
      const Vec3 triangle =
          Cross(Normalize(position - leg->stepPoint), Normalize(partner->stepPoint - leg->stepPoint));
      normals += triangle * sensitivityCurve.Evaluate(Length(triangle));
    }
  }

  grounded = groundedCount > 0;
  // Scales with mSpeed, so a faster robot also settles its body faster.
  const float pull = bodyBalance * mSpeed * Time::Delta();
  Vec3 shift = kDown * (kFallSpeed * Time::Delta());
  if (grounded) {
    dist = heights / groundedCount;
    const Quat upright = LookRotation(ProjectOnPlane(object.Forward(), normals), normals);
    object.SetRotation(Slerp(object.Rotation(), upright, pull));
    // Feet at -0.8 with a wanted -1 mean that the body is 0.2 too low, so it aims 0.1 upward.
    shift = object.Up() * ((dist - desiredSufaceDist) * kHeightPull);
  }
  object.SetPosition(Lerp(position, position + shift, pull));
}

void CreatureController::Move() {
  const Vec3 push = object.DirectionToWorld(joystick ? OnGround(joystick->Direction()) : kZero);
  const Vec3 input = isNormalze ? Normalize(push) : ClampLength(push, 1);
  inputVelocity = MoveTowards(inputVelocity, input, Time::Delta() * moveInputFactor);
  worldVelocity = mSpeed * inputVelocity;

  const Vec3 fromOrigin = Flat(object.Position());
  // Only outward movement is stopped: at 80 from the world's origin with a limit of 75, a push
  // back inward still works.
  if (SqrLength(fromOrigin) > maxMoveDistance * maxMoveDistance && Dot(fromOrigin, worldVelocity) > 0) {
    inputVelocity = worldVelocity = kZero;
  }
  // inputVelocity is left as it was, so the robot is back at full pace as soon as the wall ends.
  worldVelocity = KeepClearOfWalls(SlideAlongObstacles(worldVelocity));

  if (rSpeed != 0) {
    const Vec3 turn = kUp * (rSpeed * Time::Delta());
    object.Turn(turn);
    root->Turn(-turn);
    ResetCamera();
  }
  object.SetPosition(object.Position() + worldVelocity * Time::Delta());
}

Vec3 CreatureController::SlideAlongObstacles(Vec3 velocity) const {
  const Vec3 origin = object.Position() + kObstacleRayOffset;
  const std::optional<RayHit> stopHit = Physics::Raycast(origin, velocity, checkStopDistance, stopLayer);
  if (!stopHit) return velocity;

  const Quat heading = LookRotation(velocity);
  const Vec3 normal = Inverse(heading) * stopHit->normal;
  // The sign makes the slide go on forward rather than back. On level ground, a normal of (-0.6,
  // 0, -0.8) in the heading's frame gives a slide along (-0.8, 0, 0.6).
  const Vec3 up = normal.x < 0 ? -object.Up() : object.Up();
  const Vec3 slide = Normalize(Cross(up, -(heading * Flat(normal)))) * Length(velocity);
  // Something in the way of the slide as well means a corner, where it stops.
  const bool isCorner = Physics::Raycast(origin, slide, checkStopDistance, stopLayer).has_value();
  return isCorner ? kZero : slide;
}

// The ray ahead misses a wall that is met at a shallow angle, and a corner that is only brushed.
Vec3 CreatureController::KeepClearOfWalls(Vec3 velocity) const {
  if (wallClearance <= 0 || velocity == kZero) return velocity;
  const Vec3 origin = object.Position() + kObstacleRayOffset;
  std::array<RayHit, 4> walls;
  const int count = Physics::SphereCastAll(origin, wallClearance, velocity, 0, walls, stopLayer);
  bool isDeflected = false;
  for (const RayHit& wall : std::span(walls).first(count)) {
    const Vec3 toWall = Flat(wall.point - origin);
    // A wall that is seen from behind must not hold it in.
    if (Dot(velocity, toWall) <= 0 || !Physics::Raycast(origin, toWall, 2 * wallClearance, stopLayer))
      continue;
    // The first wall only takes away the part of the velocity that leads into it. A second one
    // that the remainder still runs into stops the robot, since another deflection could push it
    // back into the first.
    if (std::exchange(isDeflected, true)) return kZero;
    velocity = ProjectOnPlane(velocity, toWall);
  }
  return velocity;
}

void CreatureController::ScheduleStep() {
  const int count = static_cast<int>(legs.size());
  // The count is tested first because StepInterval divides by it.
  if (count == 0 || Time::Game() <= lastStep + StepInterval()) return;
  index = (index + 1) % count;
  // lastStep stays as it was, so a missing leg costs one frame and not a whole interval.
  if (!legs[index]) return;

  for (int i = 0; i < count; ++i) {
    if (legs[i]) legs[i]->MoveVelocity(CalculateLegVelocity(i));
  }
  StepLeg(index);
  lastStep = Time::Game();
}

// A foot's turn can come too late when the robot sets off or turns round, and never comes while it stands. So
// one that would be dragged, or that hangs in the air beside planted ones, steps out of turn.
void CreatureController::CatchUpLegs() {
  if (!grounded) return;
  for (int i = 0; i < std::ssize(legs); ++i) {
    const Ref<ProceduralLegPlacement>& leg = legs[i];
    if (!leg || !leg->isStepCompleted) continue;
    if (!leg->legGrounded || !leg->CanHoldAfter(worldVelocity * Time::Delta())) StepLeg(i);
  }
}

void CreatureController::StepLeg(int legIndex) {
  ProceduralLegPlacement& leg = *legs[legIndex];
  // With 4 legs, a round of 0.25 seconds and a ratio of 2, a step lasts 0.125 seconds, or 0.25
  // where the slope halves the speed. The cap also gives a finite time when the interval is
  // infinite, as for a leg that CatchUpLegs steps at a standstill.
  leg.stepDuration = std::min(kLongestStep, stepDurationRatio * StepInterval()) /
                     std::max(AngleSpeedChange(), kLeastSlopeFactor);
  leg.worldVelocity = CalculateLegVelocity(legIndex);
  leg.Step();
}

// Checks for stillness at every tick and resets the feet once per standstill; moving again arms it
// anew.
Routine CreatureController::ResetPose() {
  float stillTime = 0;
  bool isReset = false;
  while (true) {
    co_await Seconds(kStillnessTick);
    if (worldVelocity != kZero) {
      stillTime = 0;
      isReset = false;
      continue;
    }
    stillTime += kStillnessTick;
    // The comparison is strict about going past the limit: with a resetTime of 0.2 the reset comes
    // on the third still tick, after 0.3 seconds.
    if (stillTime <= resetTime || isReset) continue;
    stillTime = 0;
    isReset = true;
    // The legs go one after another, and the rest are left alone if the robot sets off meanwhile.
    for (std::size_t i = 0; i < legs.size() && worldVelocity == kZero; ++i) {
      if (isAlive && legs[i]) legs[i]->ResetLeg();
      co_await Seconds(kTimeBetweenResets);
    }
  }
}

}  // namespace velmarin
