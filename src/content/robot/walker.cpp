#include "content/robot/walker.h"

#include "actors/robot/foot_collider.h"
#include "actors/robot/leg_ik.h"
#include "content/models/robot.h"
#include "core/layers.h"

namespace velmarin {
namespace {

using models::RobotFrame;

// The ground is sought from high above the resting spot, so the search runs almost straight down.
constexpr float kPoleHeight = 6;
constexpr float kGroundRayLength = 8;
// Wider than the foot looks, so that walking through a soldier seldom misses him.
constexpr float kStompRadius = 0.75f;

void AddLimbs(Object& mount, const ProceduralLegPlacement& leg) {
  Object& foot = leg.object.AddChild("Foot", RobotFrame::kFoot + kUp * RobotFrame::kAnkleHeight);
  foot.SetLocalRotation(LookRotation(RobotFrame::kFoot));
  foot.Add<MeshRenderer>(models::RobotFoot());

  auto& limbs = mount.Add<LegIk>();
  limbs.ikTarget = leg.ikTarget->AddChild("Ankle", kUp * RobotFrame::kAnkleHeight);
  limbs.poleTarget = leg.ikPoleTarget;
  limbs.tip = foot;
  limbs.isMounted = true;
  limbs.iterations = 1;
  limbs.segmentCount = 2;
  limbs.segmentLength = limbs.minThickness = limbs.maxThickness = RobotFrame::kLimbLength;
  limbs.segmentMesh = models::RobotThigh();
  limbs.endMesh = models::RobotShin();
}

void AddSole(ProceduralLegPlacement& leg) {
  auto& sole = leg.ikTarget->AddChild("Sole", kUp * RobotFrame::kAnkleHeight).Add<FootCollider>();
  sole.radius = kStompRadius;
  sole.layerMask = {layers::kHuman};
  leg.onStepCompleted.Listen([&sole] { sole.CheckDamage(); });
}

// The quarters go clockwise from the front right.
ProceduralLegPlacement& AddLeg(Object& root, Object& torso, int quarter) {
  const Quat turn = AngleAxis(90.0f * static_cast<float>(quarter), kUp);
  Object& object = root.AddChild(fmt::format("Leg{}", quarter)).SetLocalRotation(turn);
  // The hip rides on the torso, so the knees take up its bobbing.
  Object& hip = torso.AddChild(fmt::format("Hip{}", quarter), turn * RobotFrame::kHip);
  hip.AddChild("Knee", turn * Normalize(RobotFrame::kFoot) * RobotFrame::kLimbLength)
      .AddChild("Ankle", kDown * RobotFrame::kLimbLength);

  auto& leg = object.Add<ProceduralLegPlacement>();
  leg.legStart = hip;
  leg.ikTarget = object.AddChild("Target", RobotFrame::kFoot);
  leg.ikPoleTarget = object.AddChild("Pole", RobotFrame::kFoot + kUp * kPoleHeight);
  // Where the spot is over a drop, the foot looks for ground nearer to the body.
  leg.flipTarget = object.AddChild("Flip", Flat(RobotFrame::kHip) + kDown);
  leg.flipTarget2 = object.AddChild("Flip2", kDown * 0.3f);
  leg.solidLayer = {layers::kDefault, layers::kRobotGround};
  leg.rayDistance = kGroundRayLength;
  leg.speedFactor = 1.35f;
  leg.stepHeightCurve = {{0, 0}, {0.2f, 0.75f}, {0.55f, 1}, {1, 0}};
  leg.stepHeightMultiplier = 0.27f;
  leg.stepDuration = 0.2f;
  leg.autoStep = false;

  AddLimbs(hip.AddChild("Limbs"), leg);
  AddSole(leg);
  return leg;
}

}  // namespace

CreatureController& AddWalker(Object& object) {
  Object& root = object.AddChild("Root");
  Object& torso = root.AddChild("Torso");
  torso.Add<MeshRenderer>(models::RobotChassis());

  auto& walker = object.Add<CreatureController>();
  walker.root = root;
  // Opposite corners follow each other, and each leg's triangle runs to its anticlockwise neighbour.
  for (const int quarter : {0, 2, 3, 1}) walker.legs.emplace_back(AddLeg(root, torso, quarter));
  walker.nextLegTri = {2, 3, 1, 0};

  walker.walkSpeed = 6.4f;
  walker.sprintSpeed = 10;
  walker.rotationSpeed = 90;
  walker.moveInputFactor = 6;
  walker.angleSpeedCurve = {{0.08f, 1}, {0.3f, 0.7f}};
  walker.checkStopDistance = 2;
  walker.wallClearance = 1.1f;
  walker.stopLayer = {layers::kOther};

  walker.dynamicGait = true;
  walker.maxTargetDistance = 2.4f;
  walker.stepDurationRatio = 1.75f;

  walker.sensitivityCurve = {{0, 0}, {1, 0.5f}};
  walker.desiredSufaceDist = 0;
  walker.bodyBalance = 1.6f;
  return walker;
}

}  // namespace velmarin
