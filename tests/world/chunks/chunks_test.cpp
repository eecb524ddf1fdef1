/*
 * Checks the chunk world and the strategy camera by moving a viewer or pressing keys and then
 * reading positions and visibility after some engine time. The world tests share a generator with
 * a single biome, chunk and island template, so the choice of template cannot vary. They tell
 * chunks that exist from chunks that are shown, since hidden ones stay children of the generator.
 */
#include "engine/input/input.h"
#include "support/engine_fixture.h"
#include "world/chunks/rts_camera.h"
#include "world/chunks/world_chunk.h"
#include "world/chunks/world_generator.h"

namespace velmarin {
namespace {

class WorldGeneratorTest : public EngineFixture {
 protected:
  WorldGeneratorTest() {
    const Template island("Island", [](Object&) {});
    const Template chunk("Chunk", [island](Object& object) { object.Add<WorldChunk>().islands = {island}; });
    generator.biomes = {{"Sea", {chunk}}};
    generator.viewer = viewer;
  }

  // Filters a copy of the child list, so the result is a snapshot and has to be fetched again
  // after the viewer moves.
  std::vector<Object*> Shown() const {
    std::vector<Object*> chunks = generator.object.Children();
    std::erase_if(chunks, [](const Object* chunk) { return !chunk->IsShown(); });
    return chunks;
  }

  // Both members are initialised before the constructor body runs, which already uses them.
  Object& viewer = Object::Create("Viewer");
  WorldGenerator& generator = Object::Create("World").Add<WorldGenerator>();
};

TEST_F(WorldGeneratorTest, AnInfiniteWorldFollowsTheViewerButLeavesALockedChunkShown) {
  Frames(1);
  ASSERT_EQ(generator.object.ChildCount(), 21 * 21);
  int mostIslands = 0;
  for (const Object* chunk : generator.object.Children()) {
    mostIslands = std::max(mostIslands, chunk->ChildCount());
    for (const Object* island : chunk->Children())
      EXPECT_LE(Distance(island->Position(), chunk->Position()), 20.01f);
  }
  EXPECT_EQ(mostIslands, 4);
  ASSERT_EQ(Shown().size(), 1);
  Shown().front()->Require<WorldChunk>().lockedOn = true;

  for (const float z : {30.0f, -30.0f}) {
    viewer.SetPosition({17, 0, z});
    Wait(0.25);
    ASSERT_EQ(Shown().size(), 2);
    const Vec3 both = Shown()[0]->Position() + Shown()[1]->Position();
    // The locked chunk stands at the origin, so the sum is the other chunk's position, whatever
    // the order of the two. Columns are 34.64 apart and rows 30, which puts the next row half a
    // column, 17.32, to the side. On the second pass the chunk at z 30 has to be hidden again, or
    // three would be shown.
    EXPECT_TRUE(Same(both, {17.320508f, 0, z})) << "odd rows are shifted by half a column";
  }
}

TEST_F(WorldGeneratorTest, AScaledWorldIsStillMadeAroundAFarViewer) {
  generator.worldSizeMultiplier = 2;
  generator.hiddenViewDst = 1;
  // This lies beyond the ten rows on either side of the origin. It is also an even number of rows
  // away, 40 of 30 or 20 of 60, so a chunk of an unshifted row can lie exactly at the viewer.
  viewer.SetPosition({0, 0, 1200});
  Frames(1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown().front()->Position(), viewer.Position());
}

TEST_F(WorldGeneratorTest, AFiniteWorldIsMadeOnce) {
  generator.infiniteWorld = false;
  generator.worldSize = WorldGenerator::WorldSize::Large;
  Frames(3);
  EXPECT_EQ(generator.object.ChildCount(), 9);
  viewer.SetPosition({500, 0, 0});
  Wait(1);
  EXPECT_EQ(generator.object.ChildCount(), 9);
  EXPECT_EQ(Shown().size(), 7);
}

TEST_F(WorldGeneratorTest, AWorldLaidOutByHandIsLeftAlone) {
  // The child has to be there before the first frame, when the generator would otherwise make its
  // chunks.
  generator.object.AddChild("Harbour");
  Wait(1);
  EXPECT_EQ(generator.object.ChildCount(), 1);
}

class RTSCameraTest : public EngineFixture {
 protected:
  // Returns the distance covered while the key was down. The key is released again, so that one
  // call does not steer the next.
  Vec3 PanFor(Key key, double seconds) {
    const Vec3 from = rig.Position();
    Input::PostKey(key, true);
    Wait(seconds);
    Input::PostKey(key, false);
    return rig.Position() - from;
  }

  Object& rig = Object::Create("Rig").SetPosition({100, 5, 0});
  RTSCamera& camera = rig.Add<RTSCamera>();
};

TEST_F(RTSCameraTest, ZoomingInShrinksTheRigAndSlowsItsPan) {
  EXPECT_NEAR(PanFor(Key::W, 1).z, 25, 0.5);
  for (int frame = 0; frame < 60; ++frame) {
    Input::PostMouseMotion({0, 0}, 1);
    Frames(1);
  }
  EXPECT_NEAR(rig.LocalScale().x, 0.4, 0.001);
  // Pan speed follows the scale: 25 units a second at scale 1 become 25 * 0.4 = 10.
  EXPECT_NEAR(PanFor(Key::A, 1).x, -10, 0.2);
}

TEST_F(RTSCameraTest, ItsBorderLiesAroundItsStart) {
  camera.border = true;
  PanFor(Key::D, 2);
  // Two seconds at 25 units a second would carry the rig 50 units. It stops 10 from where it
  // began, at 110 rather than at 10, so the border is measured from the start and not from the
  // origin.
  EXPECT_EQ(rig.Position(), Vec3(110, 0, 0));
}

TEST_F(RTSCameraTest, ItTurnsOnlyWhileTheRightButtonIsHeldAndLevelsOut) {
  rig.SetRotation(Euler(30, 0, 0));
  Input::PostMouseMotion({200, 0}, 0);
  Frames(1);
  EXPECT_EQ(camera.yaw, 0);
  Input::PostKey(Key::RightMouse, true);
  Input::PostMouseMotion({200, 0}, 0);
  Wait(6);
  EXPECT_GT(camera.yaw, 0);
  // The expected rotation has yaw alone, so the pitch of 30 given at the beginning must be gone by
  // now.
  EXPECT_LT(Angle(rig.Rotation(), Euler(0, camera.yaw, 0)), 0.1f);
}

}  // namespace
}  // namespace velmarin
