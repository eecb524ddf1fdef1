/*
 * Puts camera components on fresh objects, runs the engine for a set number of frames or seconds,
 * and compares what the components did to positions, shake, time scale and field of view. Keys are
 * posted as input and take effect in the frames that follow, so the checks come after the engine
 * has run.
 */
#include "content/scenes/main_camera.h"
#include "support/engine_fixture.h"
#include "world/cameras/camera_custom_blend.h"
#include "world/cameras/camera_follow_target.h"
#include "world/cameras/camera_impulse_shake.h"
#include "world/cameras/simple_follow.h"
#include "world/cameras/time_controller.h"

namespace velmarin {
namespace {

using CamerasTest = EngineFixture;

TEST_F(CamerasTest, TheMainCameraCutsToTheMapByTheGamesOwnBlends) {
  RegisterCameraBlends();
  const Object& camera = AddMainCamera(Object::Create("Scene"));
  Object::Create("RobotCamera").Add<VirtualCamera>();
  // The robot's camera has to be live before the map's camera appears, or there would be no blend
  // between the two to test.
  Frames(1);
  Object::Create(kMapCameraName).SetLocalPosition(kUp).Add<VirtualCamera>();
  Frames(1);
  EXPECT_EQ(camera.Position(), kUp);
}

TEST_F(CamerasTest, SimpleFollowEasesAcrossTheGroundAndSnapsInASlowFrame) {
  SimpleFollow& follow = Object::Create("Follower").Add<SimpleFollow>();
  follow.target = Object::Create("Target").SetLocalPosition({10, 50, 0});
  follow.offset = {0, 0, -5};
  Frames(1, 1.0 / 50);
  // The goal is (10, 50, -5), but height is left out. A frame of 1/50 s covers a fifth of the way:
  // 2 of 10 in x and -1 of -5 in z.
  EXPECT_TRUE(Same(follow.object.Position(), {2, 0, -1}));
  Frames(1, 0.5);
  EXPECT_TRUE(Same(follow.object.Position(), {10, 0, -5}));
}

TEST_F(CamerasTest, AFollowTargetIgnoresItsParentsTurn) {
  Object& parent = Object::Create("Robot").SetLocalRotation(Euler(20, 130, 10));
  const Object& target = parent.AddChild("Target").Add<CameraFollowTarget>().object;
  Frames(1);
  // Forward alone would let a roll go unnoticed, so up is compared as well.
  EXPECT_TRUE(Same(target.Forward(), kForward) && Same(target.Up(), kUp));
}

TEST_F(CamerasTest, AShakeComesAtTheStartOnlyIfWanted) {
  CameraImpulseShake& quiet = Object::Create("Quiet").Add<CameraImpulseShake>();
  quiet.isShakeAwake = false;
  Frames(2);
  EXPECT_EQ(ImpulseSource::CurrentShake(), kZero);
  quiet.Shake();
  Frames(1);
  EXPECT_NE(ImpulseSource::CurrentShake(), kZero);

  // Gives the first shake time to pass, or what is left of it could satisfy the last check.
  Wait(1);
  Object::Create("Blast").Add<CameraImpulseShake>();
  Frames(2);
  EXPECT_NE(ImpulseSource::CurrentShake(), kZero);
}

TEST_F(CamerasTest, SlowMotionLastsWhileItsKeyIsHeld) {
  VirtualCamera& rig = Object::Create("Rig").Add<VirtualCamera>();
  rig.object.Add<TimeController>().rig = rig;
  Input::PostKey(Key::Space, true);
  Wait(10);
  EXPECT_NEAR(Time::Scale(), 0.1, 0.01);
  EXPECT_NEAR(rig.fieldOfView, 90, 0.1);
  Input::PostKey(Key::Space, false);
  Wait(3);
  EXPECT_NEAR(Time::Scale(), 1, 0.01);
  EXPECT_NEAR(rig.fieldOfView, 60, 0.1);
}

}  // namespace
}  // namespace velmarin
