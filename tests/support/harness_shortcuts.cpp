// The harness's two ways around a walk.
#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/layers.h"
#include "engine/physics/physics.h"
#include "support/harness.h"

namespace velmarin {
namespace {

constexpr float kAboveEverything = 200;

GameControl& RunningControl() {
  if (!GameControl::Instance) throw HarnessError("the main scene has not started");
  return Game();
}

std::optional<Vec3> GroundAt(Vec2 point) {
  // The ray is twice as long as its starting height, so it reaches as far below zero as it starts
  // above. Triggers do not count as ground.
  const auto hit = Physics::Raycast(OnGround(point, kAboveEverything), kDown, 2 * kAboveEverything,
                                    {layers::kDefault, layers::kRobotGround}, Triggers::Ignore);
  return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace

void Harness::Enter(Vec3Int mapIndex) {
  GameControl& control = RunningControl();
  // Checked first, so that a wrong index throws before the game is started on it.
  if (!control.GetMapIsland(mapIndex)) throw HarnessError("there is no island at that map index");
  control.StartGame(mapIndex);
  Frames(1);
}

void Harness::Place(Vec2 groundPoint) {
  Robot& robot = *RunningControl().playerRobot;
  if (!robot.object.IsActive()) throw HarnessError("the robot is not on an island");
  const std::optional<Vec3> ground = GroundAt(groundPoint);
  if (!ground) throw HarnessError("there is no ground at that point");
  const Vec3 now = robot.object.Position();
  // The robot keeps its height above the ground: standing at 1.5 over ground at 1, it is put 0.5
  // above the new ground. With no ground beneath it now, the clearance is zero.
  const float clearance = now.y - GroundAt(GroundPoint(now)).value_or(now).y;
  robot.SetPosition(*ground + kUp * clearance);
  Frames(1);
}

}  // namespace velmarin
