/*
 * Builds small scenes of colliders and bodies and checks queries, trigger reports, motion and
 * touches against positions worked out by hand. At, Ground and Ball create the objects, and Height
 * turns a downward ray into a single number to compare. Queries see a moved object at once,
 * whereas triggers and forces need simulated time, so those tests run frames or wait before they
 * look. Witness writes trigger reports down as text, in the order in which they arrive.
 */
#include "engine/physics/physics.h"

#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsNear, expected, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return Distance(arg, expected) < 0.01f;
}

// Put on an object with a body, it also hears of triggers on the children. The name it notes is
// that of the object holding the other collider, which need not be the one holding the body.
class Witness final : public Component {
 public:
  std::vector<std::string> seen;

  void OnTriggerEnter(Collider& other) override { seen.push_back("+" + other.object.name); }
  void OnTriggerExit(Collider& other) override { seen.push_back("-" + other.object.name); }
};

class PhysicsTest : public EngineFixture {
 protected:
  static Object& At(Vec3 position, std::string name = "Thing") {
    return Object::Create(std::move(name)).SetPosition(position);
  }
  // A square at y = 0, facing up, that reaches 20 from the origin.
  static Object& Ground() {
    // The corners lie at 1 from the middle, so the scale is also the reach: x and z run from -20
    // to 20.
    Object& ground = At(kZero, "Ground").SetLocalScale(20);
    ground.Add<MeshCollider>(Mesh("Square", [] {
      // The order of the corners decides which side is solid. The first triangle's edges (0, 0, 2)
      // and (2, 0, 2) have the cross product (0, 4, 0), which points up.
      return MeshData{.vertices = {{{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}}},
                      .indices = {0, 1, 2, 0, 2, 3}};
    }));
    return ground;
  }
  // With a radius of 0.25 a ball at rest on the ground has its centre at y = 0.25, or at 0.5 when
  // scaled by 2.
  static Body& Ball(Vec3 position) {
    Object& ball = At(position, "Ball");
    ball.Add<SphereCollider>(0.25f);
    return ball.Add<Body>();
  }
  // The ray runs from y = 100 to y = -100 at z = 0. A miss gives -1, so a surface expected at that
  // height could not be told from none.
  static float Height(float x) {
    const auto hit = Physics::Raycast({x, 100, 0}, kDown, 200);
    return hit ? hit->point.y : -1;
  }
};

TEST_F(PhysicsTest, RaysMeetEachShapeExactly) {
  Ground();
  // Turned a quarter about Z, its length of 4 stands upright around y = 1 and tops out at 3.
  At({3, 1, 0}).SetLocalRotation(Euler(0, 0, 90)).Add<BoxCollider>(Vec3(4, 1, 1));
  At({6, 1, 0}).SetLocalScale({1, 2, 1}).Add<SphereCollider>(0.5f);
  At({9, 0, 0}).Add<CapsuleCollider>(0.5f, 4, Vec3(0, 2, 0));
  At({13, 1, 0}).Add<CapsuleCollider>(0.5f, 4, kZero, Axis::X);

  // At 9.3 the ray meets the round cap, whose centre is at y = 3.5, 0.3 off its axis: 3.5 +
  // sqrt(0.25 - 0.09) = 3.9. At 21 it passes beside the ground, which ends at 20.
  for (const auto& [x, y] :
       {std::pair(-5.0f, 0.0f), {3, 3}, {6, 2}, {9, 4}, {9.3f, 3.9f}, {14, 1.5f}, {21, -1}}) {
    EXPECT_NEAR(Height(x), y, 1e-3f) << "at " << x;
  }
  // The direction has length 7, yet the distance comes back in world units: from z = -5 to the
  // surface at -0.5 is 4.5.
  const auto side = Physics::Raycast({9, 2, -5}, {0, 0, 7}, 10);
  ASSERT_TRUE(side);
  EXPECT_THAT(side->normal, IsNear(-kForward));
  EXPECT_NEAR(side->distance, 4.5f, 1e-3f);
  EXPECT_THAT(Physics::Raycast({0, 1, 0}, kRight, 10)->normal, IsNear(-kRight));
  EXPECT_THAT(Physics::Raycast({0, 1, 0}, kDown, 10)->normal, IsNear(kUp));

  EXPECT_FALSE(Physics::Raycast({9, 2, -5}, kForward, 4)) << "too short";
  EXPECT_FALSE(Physics::Raycast({9, 2, 0}, kForward, 10)) << "from inside a capsule";
  EXPECT_FALSE(Physics::Raycast({3, 1, 0}, kForward, 10)) << "from inside a box";
  EXPECT_FALSE(Physics::Raycast({0, -1, 0}, kUp, 10)) << "from behind a mesh";
  // A ray without a direction hits nothing.
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, kZero, 10));
}

TEST_F(PhysicsTest, AColliderFollowsItsObjectWithoutWaitingForAStep) {
  Object& parent = At(kZero);
  Object& box = parent.AddChild("Box");
  auto& collider = box.Add<BoxCollider>();
  EXPECT_FLOAT_EQ(Height(0), 0.5f);

  // The unit box now spans 8 to 12 in x and reaches up to 2. No frame runs between the move and
  // the queries.
  parent.SetPosition({10, 0, 0}).SetLocalScale(4);
  EXPECT_EQ(Height(0), -1);
  EXPECT_NEAR(Height(11.5f), 2, 1e-4f);
  EXPECT_THAT(collider.WorldBounds().min, IsNear(Vec3(8, -2, -2)));
  // The point is clamped on each axis by itself: 0 to 8, 1 stays, 9 to 2.
  EXPECT_THAT(collider.ClosestPoint({0, 1, 9}), IsNear(Vec3(8, 1, 2)));

  // A collider shrunk to nothing cannot be hit, but its closest point is still its position and
  // not NaN.
  parent.SetLocalScale(0);
  EXPECT_EQ(Height(10), -1);
  EXPECT_THAT(collider.ClosestPoint(kZero), IsNear(Vec3(10, 0, 0)));
  parent.SetLocalScale(1).Hide();
  EXPECT_EQ(Height(10), -1);
  parent.Show();
  EXPECT_FLOAT_EQ(Height(10), 0.5f);

  const Layer item("Item");
  box.SetLayer(item);
  EXPECT_FALSE(Physics::Raycast({10, 5, 0}, kDown, 9, {Layer()}));
  EXPECT_TRUE(Physics::Raycast({10, 5, 0}, kDown, 9, {item}));

  EXPECT_EQ(collider.AttachedBody(), nullptr);
  // The body sits on the parent and governs the child's collider until the child leaves the
  // parent.
  const Body& body = parent.Add<Body>(Body::Motion::Kinematic);
  EXPECT_EQ(collider.AttachedBody(), &body);
  box.SetParent(nullptr);
  EXPECT_EQ(collider.AttachedBody(), nullptr);
}

TEST_F(PhysicsTest, QueriesFillTheirSpansNearestFirst) {
  // The spheres are created out of order, so that creation order cannot pass for nearest first.
  // The one at z = 4 is a trigger.
  for (const float z : {8.0f, 2.0f, 6.0f, 4.0f}) At({0, 1, z}).Add<SphereCollider>(0.5f).isTrigger = z == 4;
  Ground();
  std::array<RayHit, 3> hits;
  const auto distances = [&hits](int count) {
    std::vector<float> rounded;
    // Rounded to tenths, so that the lists can be compared exactly.
    for (int i = 0; i < count; ++i) rounded.push_back(std::round(hits[i].distance * 10) / 10);
    return rounded;
  };
  const LayerMask all = LayerMask::All();

  // The ray crosses four spheres, the last at 7.5, but the span has room for three and keeps the
  // nearest.
  EXPECT_THAT(distances(Physics::RaycastAll(kUp, kForward, 20, hits)), ElementsAre(1.5f, 3.5f, 5.5f));
  EXPECT_THAT(distances(Physics::RaycastAll(kUp, kForward, 6, hits, all, Triggers::Ignore)),
              ElementsAre(1.5f, 5.5f));
  // The cast sphere already overlaps the one at z = 2, which counts as distance 0. It touches the
  // next when the centres are 1 apart, so 4 - 1 - 2.5 = 0.5.
  EXPECT_THAT(distances(Physics::SphereCastAll({0, 1, 2.5f}, 0.5f, kForward, 3, hits)),
              ElementsAre(0, 0.5f, 2.5f));
  // A sphere of radius 1 falling from y = 3 stops with its centre at 1, after 2. The hit point is
  // where it touches, not where its centre is.
  EXPECT_THAT(distances(Physics::SphereCastAll({5, 3, 0}, 1, kDown, 9, hits)), ElementsAre(2));
  EXPECT_THAT(hits[0].point, IsNear(Vec3(5, 0, 0)));

  std::array<Collider*, 4> found{};
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 3}, 0.9f, found), 2);
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 3}, 1.1f, found, all, Triggers::Ignore), 2) << "one is the ground";
  // It is 0.7 away from the nearest sphere on each axis, less than the radii's sum of 1, but the
  // true distance is about 1.21.
  EXPECT_EQ(Physics::OverlapSphere({0.7f, 1.7f, 2.7f}, 0.5f, found), 0) << "only their boxes meet";
  // Four spheres and the ground are within reach, so the count stops at the size of the span.
  EXPECT_EQ(Physics::OverlapSphere(kZero, 50, found), 4);
}

TEST_F(PhysicsTest, TriggersReportEachEntryAndExitOnce) {
  Object& walker = At({-5, 0, 0}, "Walker");
  walker.Add<Body>(Body::Motion::Kinematic);
  // The feeler of radius 1 makes the reports. It also overlaps the walker's own small sphere,
  // which belongs to the same body and is not reported.
  walker.AddChild("Feeler").Add<SphereCollider>(1).isTrigger = true;
  walker.Add<SphereCollider>(0.1f);
  std::vector<std::string>& seen = walker.Add<Witness>().seen;
  Object& tree = At(kZero, "Tree");
  tree.Add<Body>(Body::Motion::Kinematic);
  tree.Add<CapsuleCollider>(0.5f, 4);
  const Witness& treeWitness = tree.Add<Witness>();
  At({10, 0, 0}, "Crate").Add<BoxCollider>();
  // The list is cleared before the move, and a copy of it is returned, so each result holds just
  // what that move caused.
  const auto moveTo = [&](Vec3 position) {
    seen.clear();
    walker.SetPosition(position);
    Wait(0.2);
    return seen;
  };

  // The distance is about 1.56, just over the radii's sum of 1.5, though the bounding boxes
  // overlap. At 1.45 they touch.
  EXPECT_THAT(moveTo({-1.1f, 0, -1.1f}), IsEmpty());
  EXPECT_THAT(moveTo({-1.45f, 0, 0}), ElementsAre("+Tree"));
  EXPECT_THAT(moveTo(kZero), IsEmpty());
  // The crate's side is at 9.5, which is 0.95 from the feeler's centre here and 1.05 in the next
  // move.
  EXPECT_THAT(moveTo({8.55f, 0, 0}), ElementsAre("-Tree", "+Crate"));
  EXPECT_THAT(moveTo({8.45f, 0, 0}), ElementsAre("-Crate"));
  EXPECT_THAT(treeWitness.seen, ElementsAre("+Feeler", "-Feeler"));

  tree.SetLayer(Layer("Ghost"));
  // With an empty set of layers the tree meets nothing. Giving it back its default layer while the
  // two overlap counts as an entry.
  Physics::SetCollidingLayers(Layer("Ghost"), {});
  EXPECT_THAT(moveTo(kZero), IsEmpty());
  tree.SetLayer(Layer());
  EXPECT_THAT(moveTo(kZero), ElementsAre("+Tree"));
  tree.Destroy();
  // The destroyed tree is dealt with in a frame that takes no time. The list is cleared after
  // that, so this checks that no late exit follows.
  Frames(1, 0);
  EXPECT_THAT(moveTo({-5, 0, 0}), IsEmpty());
}

TEST_F(PhysicsTest, ForcesActForOneStepAndBodiesAreDrawnBetweenSteps) {
  // With a mass of 2 and a step of 0.02 s, the same 100 gives 100 / 2 * 0.02 = 1 as a force, 2 as
  // an acceleration, 50 as an impulse and 100 as a change of velocity.
  for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 1.0f),
                                    {ForceMode::Acceleration, 2},
                                    {ForceMode::Impulse, 50},
                                    {ForceMode::VelocityChange, 100}}) {
    Body& ball = Ball({0, speed * 10, 0});
    ball.mass = 2;
    ball.useGravity = false;
    ball.AddForce(kRight * 100.0f, mode);
    Frames(5);
    for (int frame = 0; frame < 12; ++frame) {
      const float before = ball.object.Position().x;
      // Turning the object in each frame must not disturb the smoothing of its position.
      ball.object.Turn({0, 10, 0});
      Frames(1);
      // A body shown only where its last step left it would move unevenly from frame to frame and
      // miss this 1% margin.
      EXPECT_NEAR((ball.object.Position().x - before) / kFrame, speed, speed * 0.01f);
    }
  }
}

TEST_F(PhysicsTest, BodiesLandRestAndFallAgainWhenTheGroundGoes) {
  Object& ground = Ground();
  Body& dropped = Ball({0, 2, 3});
  Body& hurled = Ball({5, 10, 0});
  // At this speed a step of 0.02 s covers 1.2, more than the ball's diameter of 0.5, so it could
  // pass the ground between two steps.
  hurled.velocity = kDown * 60.0f;
  Body& held = Ball({-5, 2, 0});
  held.isKinematic = true;
  held.AddForce(kUp, ForceMode::Impulse);
  Wait(5);
  EXPECT_THAT(dropped.object.Position(), IsNear(Vec3(0, 0.25f, 3)));
  EXPECT_NEAR(hurled.object.Position().y, 0.25f, 0.05f);
  EXPECT_THAT(held.object.Position(), IsNear(Vec3(-5, 2, 0)));

  // A resting body has to notice that it was moved and scaled, and later that its support is gone.
  dropped.object.SetPosition({1, 4, 6}).SetLocalScale(2);
  Wait(5);
  EXPECT_THAT(dropped.object.Position(), IsNear(Vec3(1, 0.5f, 6)));
  ground.Destroy();
  Wait(1);
  EXPECT_LT(dropped.object.Position().y, -3);
}

TEST_F(PhysicsTest, ABlastHighOnATrunkTipsItAway) {
  Ground();
  Object& tree = At(kZero);
  tree.AddChild("Trunk", {0, 2, 0}).Add<CapsuleCollider>(0.4f, 4);
  Body& body = tree.Add<Body>();
  // With the centre of mass at the foot, a push high on the trunk turns the tree instead of just
  // sliding it.
  body.centerOfMass = kZero;
  body.AddExplosionForce(10, {-1, 3, 0}, 10, 0, ForceMode::VelocityChange);
  // It is about 18.6 from the blast, whose radius is 10, and lies at its resting height, so it
  // should not move at all.
  Body& outOfReach = Ball({15, 0.25f, 9});
  outOfReach.AddExplosionForce(10, {-1, 3, 0}, 10, 0, ForceMode::VelocityChange);
  Wait(0.5);
  EXPECT_GT(tree.Up().x, 0.8f);
  EXPECT_THAT(outOfReach.object.Position(), IsNear(Vec3(15, 0.25f, 9)));
}

TEST_F(PhysicsTest, AReleaseCountsOnlyOverTheColliderThatWasPressed) {
  At({0, 0, -10}).Add<Camera>();
  auto& tile = At(kZero).Add<BoxCollider>();
  std::string heard;
  tile.onPress.Listen([&heard] { heard += "press "; });
  tile.onRelease.Listen([&heard] { heard += "release "; });
  // The camera looks along +z at the tile, so the middle of the screen is over it and the corner
  // is not.
  const Vec2 over = App::ScreenSize() / 2.0f;
  const Vec2 beside{5, 5};
  const auto touch = [&](Vec2 from, Vec2 to, PointerPhase end) {
    heard.clear();
    Input::Post({.phase = PointerPhase::Press, .position = from});
    Frames(1);
    Input::Post({.phase = end, .position = to});
    Frames(1);
    return heard;
  };

  // Touches are to work in a paused game, when no simulated time passes.
  Time::SetScale(0);
  EXPECT_EQ(touch(over, over, PointerPhase::Release), "press release ");
  EXPECT_EQ(touch(over, beside, PointerPhase::Release), "press ");
  EXPECT_EQ(touch(over, over, PointerPhase::Cancel), "press ");
  EXPECT_EQ(touch(beside, over, PointerPhase::Release), "");
}

}  // namespace
}  // namespace velmarin
