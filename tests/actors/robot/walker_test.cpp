/*
 * Walks a whole robot over a made-up terrain by posting pointer events to its joystick, then
 * measures the feet, body and camera from outside. The fixture builds the robot hidden, adds
 * ground and canvas, places the robot and presses the stick once without letting go; from then on
 * Push() drags that pointer to steer, and a direction holds until the next Push(). Heights come
 * from GroundHeight() when the robot is placed, and from a ray onto the mesh when clearance is
 * measured.
 */
#include <cmath>

#include "content/models/robot.h"
#include "content/robot/robot_body.h"
#include "core/layers.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

// Grass at 1 with a hill on it, then from z = 20 a beach down to the sea bed.
float GroundHeight(float x, float z) {
  // Both blends must clamp at their ends: the hill gives 2.5 at (30, 0) and nothing from 10 units
  // away, and the beach is level before z = 20 and after z = 26. At z = 23 it is half way down, at
  // 0.2.
  const float hill = 2.5f * SmoothStep(1, 0, Length(Vec2(x - 30, z)) / 10);
  return Lerp(1, -0.6f, (z - 20) / 6) + hill;
}

MeshData Terrain() {
  // 81 points 2 units apart make 80 squares a side, from -80 to 80.
  constexpr std::uint32_t kSide = 81;
  MeshData mesh;
  for (std::uint32_t i = 0; i < kSide * kSide; ++i) {
    const Vec2 point = Vec2(i % kSide, i / kSide) * 2.0f - 80.0f;
    mesh.vertices.push_back({OnGround(point, GroundHeight(point.x, point.y))});
    if (i % kSide == kSide - 1 || i / kSide == kSide - 1) continue;
    mesh.indices.insert(mesh.indices.end(), {i, i + kSide, i + 1, i + 1, i + kSide, i + kSide + 1});
  }
  return mesh;
}

class WalkerTest : public EngineFixture {
 protected:
  WalkerTest() {
    Object::Create("Ground").Add<MeshCollider>(Mesh("Terrain", Terrain));
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    walker.joystick = UiRect::Create(canvas, "Stick").object.Add<Joystick>();
    Place({0, 0});
    Input::Post({.phase = PointerPhase::Press, .position = walker.joystick->ScreenPointOf({})});
  }

  static Object& Hidden(Object& object) {
    object.Hide();
    return object;
  }
  void Place(Vec2 point, float above = 0) {
    Hidden(robot).SetPosition(OnGround(point, GroundHeight(point.x, point.y) + above)).Show();
  }
  void Push(Vec2 direction) const {
    Input::Post({.phase = PointerPhase::Move, .position = walker.joystick->ScreenPointOf(direction)});
  }
  static void Wall(Vec3 center, Vec3 size) {
    Object& wall = Object::Create("Wall").SetPosition(center);
    // Not the default layer, where Clearance() looks for ground, so a wall is never taken for the
    // floor.
    wall.SetLayer(layers::kOther);
    wall.Add<BoxCollider>(size);
  }
  // Where the foot is drawn.
  static Vec3 Sole(const ProceduralLegPlacement& leg) {
    return leg.object.At("Foot").Position() - leg.object.Up() * models::RobotFrame::kAnkleHeight;
  }
  // Negative when the point is under the surface. The ray has to hit, so the point must lie over
  // the terrain.
  static float Clearance(Vec3 point) {
    return point.y - Physics::Raycast(point + kUp * 9.0f, kDown, 99, {layers::kDefault})->point.y;
  }

  // Hidden because members are set up before the constructor's body makes the ground and the
  // stick; Place() shows it there once they exist.
  Object& robot = Hidden(Object::Create("Robot"));
  VirtualCamera& camera = Object::Create("Camera").Add<VirtualCamera>();
  CreatureController& walker = AddRobotBody(robot, camera).walker;
};

class GaitTest : public WalkerTest, public testing::WithParamInterface<int> {};

TEST_P(GaitTest, NoFootSlidesOrSinksAndTheBodyIsSteady) {
  struct Way {
    const char* name;
    Vec2 push;
    double seconds;
    bool isLevel = true;
    bool isSprint = false;
    bool turnsCamera = false;
  };
  const double frame = 1.0 / GetParam();
  // Each way starts where the one before ended, still at its pace, so the order decides which
  // ground is covered.
  for (const Way& way : {Way{"setting off", {1, 0}, 2},
                         {"over the hill", {1, 0}, 5, false},
                         {"down the beach", {0, 1}, 5, false},
                         {"wading", {-0.7f, 0.7f}, 2},
                         {"turning round", {0.7f, -0.7f}, 1},
                         {"stopping", {0, 0}, 2},
                         {"creeping", {-0.15f, 0}, 4},
                         {"sprinting ashore", {-0.4f, -0.9f}, 3, /*isLevel=*/false, /*isSprint=*/true},
                         {"circling", {0, 0.5f}, 4, false, false, /*turnsCamera=*/true}}) {
    SCOPED_TRACE(way.name);
    Push(way.push);
    walker.isSprint = way.isSprint;
    walker.CameraRotate(way.turnsCamera);
    float slide = 0;
    float sink = 0;
    float jolt = 0;
    float offGround = 0;
    float climb = 0;
    int plantedSum = 0;
    const int frames = static_cast<int>(way.seconds / frame);
    for (int i = 0; i < frames; ++i) {
      const float height = robot.Position().y;
      Frames(1, frame);
      // Vertical speed in this frame, with the last one kept: their difference is the jolt. The
      // first frame of a way has no speed before it and is left out.
      const float lastClimb = std::exchange(climb, (robot.Position().y - height) / frame);
      if (i > 0) jolt = std::max(jolt, std::abs(climb - lastClimb));
      offGround = std::max(offGround, std::abs(Clearance(robot.Position())));
      for (const auto& leg : walker.legs) {
        sink = std::max(sink, -Clearance(Sole(*leg)));
        // A foot in mid-step may move freely, so it counts for sinking but not for sliding.
        if (!leg->isStepCompleted) continue;
        slide = std::max(slide, Distance(Sole(*leg), leg->stepPoint));
        plantedSum += leg->legGrounded ? 1 : 0;
      }
    }
    EXPECT_LT(slide, 0.01f);
    EXPECT_LT(sink, 0.01f);
    EXPECT_LT(jolt, way.isLevel ? 0.05f : 1.5f) << "change of the body's vertical speed within a frame";
    EXPECT_LT(offGround, way.isLevel ? 0.02f : 0.5f);
    // Over 2 seconds at 30 frames a second that is 60 frames, so the sum must pass 105.
    EXPECT_GT(plantedSum, 1.75 * frames) << "feet on the ground, on average";
  }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, GaitTest, testing::Values(30, 45, 60));

TEST_F(WalkerTest, SpeedFollowsTheStickAndTheBoost) {
  Place({-30, -60});
  // Two seconds let the pace settle; the way covered in the next half second, doubled, is the
  // speed per second.
  const auto speed = [this](float push) {
    Push({0, push});
    Wait(2);
    const Vec3 from = robot.Position();
    Wait(0.5);
    return Distance(from, robot.Position()) * 2;
  };
  EXPECT_NEAR(speed(1), walker.walkSpeed, 0.05f);
  EXPECT_NEAR(speed(0.5f), walker.walkSpeed / 2, 0.05f);
  // From here a stick pushed half way counts as a full push.
  walker.isNormalze = true;
  walker.isSprint = true;
  EXPECT_NEAR(speed(0.5f), walker.sprintSpeed, 0.05f);
}

TEST_F(WalkerTest, SlidesAlongAWallStopsInACornerAndWalksOut) {
  Wall({0, 2, 6}, {40, 4, 2});
  Wall({-13, 2, 0}, {2, 4, 40});
  Push({-0.3f, 0.95f});
  Wait(5);
  EXPECT_EQ(walker.worldVelocity, kZero);
  // The wall faces are at x = -12 and z = 5, so it comes to rest about 2 units from both.
  EXPECT_NEAR(robot.Position().x, -10, 0.3f);
  EXPECT_NEAR(robot.Position().z, 3.1f, 0.3f);
  Push({0.7f, -0.7f});
  Wait(1);
  EXPECT_LT(robot.Position().z, 0);
}

TEST_F(WalkerTest, StopsAtTheBoundAndComesBack) {
  Place({0, 70});
  Push({0, 1});
  Wait(4);
  // The terrain runs on to 80, so it is the bound that stops it and not the end of the ground.
  EXPECT_NEAR(robot.Position().z, 75, 0.2f);
  Push({0, -1});
  Wait(1);
  EXPECT_LT(robot.Position().z, 71);
}

TEST_F(WalkerTest, TurningTheCameraTurnsTheSteeringButNotTheRobot) {
  walker.CameraRotate(true);
  Wait(1);
  walker.CameraRotate(false);
  EXPECT_LT(Angle(robot.Forward(), kRight), 1);
  EXPECT_LT(Angle(walker.root->Forward(), kForward), 1);
  camera.TakePlace();
  EXPECT_LT(Angle(Flat(camera.object.Forward()), kRight), 1);
  Push({0, 1});
  Wait(1);
  EXPECT_LT(Angle(walker.worldVelocity, kRight), 1);
}

TEST_F(WalkerTest, TidiesItsFeetOnceAfterStoppingUnlessItIsDead) {
  int steps = 0;
  for (const auto& leg : walker.legs) leg->onStepCompleted.Listen([&steps] { ++steps; });
  for (const bool isAlive : {false, true}) {
    walker.isAlive = isAlive;
    Push({0, -1});
    Wait(1);
    Push({0, 0});
    Wait(0.42);
    // Drops the steps that belong to stopping, so the count holds what follows them.
    steps = 0;
    Wait(5);
    EXPECT_EQ(steps, isAlive ? 4 : 0);
  }
  for (const auto& leg : walker.legs) EXPECT_LT(Distance(Sole(*leg), leg->RestingPosition()), 0.01f);
}

TEST_F(WalkerTest, FallsUntilItsFeetFindTheGround) {
  Place({0, 0}, 8);
  Frames(1);
  EXPECT_FALSE(walker.grounded);
  Wait(4);
  EXPECT_NEAR(robot.Position().y, 1, 0.05f);
  EXPECT_LT(Angle(robot.Up(), kUp), 1);
}

}  // namespace
}  // namespace velmarin
