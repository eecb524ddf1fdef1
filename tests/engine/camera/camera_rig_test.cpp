/*
 * Checks how virtual cameras steer the real one. Of the enabled views the one with the highest
 * priority is live, and the blender on the real camera moves it there over time or cuts. Following
 * a target and shaking add to that pose. The tests advance frames and then read the real camera's
 * position or its projection, often in a pause, since the rig runs on real time.
 */
#include "engine/camera/camera_blender.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

class CameraRigTest : public EngineFixture {
 protected:
  static VirtualCamera& AddView(std::string name, float x) {
    return Object::Create(std::move(name)).SetLocalPosition({x, 0, 0}).Add<VirtualCamera>();
  }
  float X() const { return camera.object.Position().x; }

  Camera& camera = Object::Create("Main").Add<Camera>();
  CameraBlender& blender = camera.object.Add<CameraBlender>();
};

TEST_F(CameraRigTest, PriorityRulesAndTheLastEnabledWinsATie) {
  VirtualCamera& first = AddView("First", 0);
  VirtualCamera& second = AddView("Second", 0);
  AddView("Low", 0).priority = 9;
  EXPECT_EQ(VirtualCamera::Live(), &second);
  first.object.Hide();
  // Showing it again makes it the last one enabled, which decides between equal priorities.
  first.object.Show();
  EXPECT_EQ(VirtualCamera::Live(), &first);
}

TEST_F(CameraRigTest, BlendsUnderAPauseTurnsBackWithoutAJumpAndCutsWhereARuleSaysSo) {
  // The rule names only its target and gives no time, so a change to "Map" from whichever view is
  // a cut.
  const BlendSettings settings{{{.to = "Map"}}};
  blender.customBlends = &settings;
  AddView("Robot", 10);
  Frames(1);
  EXPECT_EQ(X(), 10);

  Time::SetScale(0);
  VirtualCamera& farm = AddView("Farm", 20);
  Wait(0.5);
  EXPECT_NEAR(X(), 15, 0.01);
  farm.object.Hide();
  Frames(2);
  // The way back must start from the blended 15 and not from the farm's 20.
  EXPECT_NEAR(X(), 15, 0.2);
  Wait(1);
  EXPECT_EQ(X(), 10);

  AddView("Map", 500);
  Frames(1);
  EXPECT_EQ(X(), 500);
}

TEST_F(CameraRigTest, AnOrbitSwingsWithItsBiasTrailsAStepAndKeepsUpWithAJump) {
  Object& target = Object::Create("Target").SetLocalRotation(Euler(0, 30, 0));
  VirtualCamera& view = AddView("Robot", 0);
  view.follow = target;
  view.object.Add<OrbitalFollow>().headingBias = 60;
  Frames(1);
  // The target's heading of 30 and the bias of 60 make 90 degrees, so being 10 behind it means
  // being at x = -10.
  EXPECT_TRUE(Same(camera.object.Position(), {-10, 10, 0}));
  EXPECT_LT(Length(Vec2(camera.WorldToScreen(kZero)) - App::ScreenSize() / 2.0f), 0.1);

  target.SetPosition({5, 0, 0});
  Frames(1);
  EXPECT_LT(X(), -9);
  Wait(0.6);
  EXPECT_NEAR(X(), -5, 0.05);
  target.SetPosition({60, 0, 0});
  Frames(1);
  // A step of 5 is trailed, but a jump of 55 is followed within one frame: 60 - 10 = 50.
  EXPECT_NEAR(X(), 50, 1e-3);
}

TEST_F(CameraRigTest, EveryShapeOfScreenJustHoldsTheReferenceView) {
  AddView("Robot", 0);
  Frames(1);
  const Ray toCorner = camera.ScreenRay(App::ScreenSize());
  // A point seen exactly in the corner of the starting screen, which stands for the edge of the
  // reference view.
  const Vec3 corner = toCorner.origin + toCorner.direction * 10.0f;
  for (const Vec2Int& size : {Vec2Int(360, 840), Vec2Int(768, 1024), Vec2Int(1600, 900)}) {
    app.Resize(size);
    Frames(1);
    const Vec2 share = Vec2(camera.WorldToScreen(corner)) / Vec2(size);
    // The larger share is 1 when the point lies on an edge of the new screen. Above 1 it would be
    // cut off; below 1 the view would be wider than needed.
    EXPECT_NEAR(std::max(share.x, share.y), 1, 1e-4) << size.x;
  }
}

TEST_F(CameraRigTest, AVolleyShakesNoHarderThanItsStrengthAndLeavesNoTrace) {
  AddView("Robot", 0);
  const ImpulseSource& source = Object::Create("Gun").Add<ImpulseSource>();
  for (int shot = 0; shot < 20; ++shot) source.GenerateImpulse();
  Frames(1);
  // Twenty impulses at once must not add up to twenty times the strength.
  EXPECT_NEAR(Length(camera.object.Position()), source.strength, 1e-4);
  Time::SetScale(0);
  Wait(source.duration);
  EXPECT_TRUE(Same(camera.object.Position(), kZero));
}

}  // namespace
}  // namespace velmarin
