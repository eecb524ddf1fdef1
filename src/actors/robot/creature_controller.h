// The robot's walker. It turns the joystick into movement, has the legs step in turn, and takes the body's
// height and tilt from where the feet stand. Its object's frame is the steering frame.
#pragma once

#include <vector>

#include "actors/robot/procedural_leg_placement.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace velmarin {

class Joystick;
class OrbitalFollow;
class VirtualCamera;

class CreatureController final : public Component {
 public:
  // What is seen of the robot. It keeps its facing while the steering frame turns.
  Ref<Object> root;
  Ref<VirtualCamera> followCamera;
  Ref<OrbitalFollow> orbitalFollow;
  // The controller's, unless set.
  Ref<Joystick> joystick;
  // In stepping order.
  std::vector<Ref<ProceduralLegPlacement>> legs;

  // Moving.
  float moveInputFactor = 5;
  float walkSpeed = 2;
  float sprintSpeed = 5;
  float rotationSpeed = 10;
  // Any push on the joystick counts as a full one.
  bool isNormalze = false;
  // The share of the speed that is left on a slope, by its angle over 180.
  Curve angleSpeedCurve{{0, 1}};
  float checkStopDistance = 1;
  LayerMask stopLayer;
  // How near it lets its middle come to a wall beside it.
  float wallClearance = 0;
  float maxMoveDistance = 75;

  // Stepping. With a dynamic gait a round of steps takes `maxTargetDistance` of travel, not a fixed time.
  bool dynamicGait = false;
  float timeBetweenSteps = 0.25f;
  float stepDurationRatio = 2;
  float maxTargetDistance = 1;
  // How long it stands still before it puts its feet back under it.
  float resetTime = 0.2f;

  // Balancing. Each leg forms a triangle with the body and the leg that `nextLegTri` names for it, whose
  // normal is weighted by `sensitivityCurve`.
  bool useAlignment = true;
  std::vector<int> nextLegTri;
  Curve sensitivityCurve;
  // The wanted height of the feet in the body's frame.
  float desiredSufaceDist = -1;
  float bodyBalance = 22.5f;

  // Set by the robot.
  bool isSprint = false;
  bool isAlive = true;

  // State.
  Vec3 inputVelocity = kZero;
  Vec3 worldVelocity = kZero;
  float mSpeed = 0;
  float rSpeed = 0;
  int index = 0;
  double lastStep = 0;
  bool grounded = false;
  float dist = 0;
  float upAngle = 0;

  // Turns the steering frame and the camera for as long as it is on.
  void CameraRotate(bool isRotate);
  // Puts the camera behind the steering frame.
  void ResetCamera();
  // How far that leg's resting spot moves in half a round of steps.
  Vec3 CalculateLegVelocity(int legIndex) const;
  float AngleSpeedChange() const;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void CalculateOrientation();
  void Move();
  Vec3 SlideAlongObstacles(Vec3 velocity) const;
  Vec3 KeepClearOfWalls(Vec3 velocity) const;
  float StepInterval() const { return timeBetweenSteps / static_cast<float>(legs.size()); }
  void ScheduleStep();
  void CatchUpLegs();
  void StepLeg(int legIndex);
  Routine ResetPose();
};

}  // namespace velmarin
