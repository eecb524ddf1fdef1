/*
 * Probes the ground of each island design with downward rays, then enters the same islands in a
 * running game to count and measure their trees. The ray tests go through OnEachIsland, which puts
 * one bare terrain at a time into the physics world, and Drop, which finds what lies under a point
 * of the plan.
 */
#include "content/islands/islands.h"

#include <set>

#include "content/islands/island_builder.h"
#include "core/layers.h"
#include "core/tag_manager.h"
#include "engine/math/polygon.h"
#include "engine/physics/physics.h"
#include "support/engine_fixture.h"
#include "support/harness.h"

namespace velmarin {
namespace {

class Islands : public EngineFixture {
 protected:
  // Runs `check` on the bare ground of each island in turn.
  void OnEachIsland(const std::function<void(const IslandDesign&)>& check) {
    for (const IslandDesign& design : IslandDesigns()) {
      SCOPED_TRACE(design.plan.key);
      Object& island = Template("Island", [&](Object& root) {
                         IslandBuilder{root, design};
                       }).InstantiateHidden();
      Object& terrain = island.At("Terrain");
      // The island stays hidden as a whole, so the terrain is taken out from under it to be shown
      // and hit by rays on its own.
      terrain.SetParent(nullptr);
      check(design);
      // Without this the rays of the next design would meet this ground too.
      terrain.Hide();
    }
  }

  static std::optional<RayHit> Drop(Vec2 point, LayerMask mask) {
    // From height 20 a ray of 25 ends 5 below zero, so it must find its ground above that depth.
    return Physics::Raycast(OnGround(point, 20), kDown, 25, mask);
  }
};

TEST_F(Islands, SitesAreLevelFreeOfTreesAndOutsideEachOthersWalls) {
  OnEachIsland([](const IslandDesign& design) {
    std::set<std::string> names;
    for (const Site& site : design.plan.sites) {
      SCOPED_TRACE(site.name);
      EXPECT_TRUE(names.insert(site.name).second);
      if (site.height == 0)
        EXPECT_EQ(Drop(site.at, LayerMask::All())->collider->object.tag, TagManager::Water);
      // The angler stands on the jetty.
      if (site.height != kTerraceHeight || site.name == "Angler") continue;

      const auto ground = Drop(site.at, {layers::kDefault, layers::kRobotGround, layers::kOther});
      EXPECT_EQ(ground->collider->object.GetLayer(), layers::kDefault);
      EXPECT_NEAR(ground->point.y, kTerraceHeight, 1e-4f);
      EXPECT_EQ(Drop(site.at, {layers::kDefault, layers::kBlockNature})->collider->object.GetLayer(),
                layers::kBlockNature);
      // The distance is negative inside the terrace: a site with a solid radius of 2 passes at -3
      // and fails at -1.5.
      EXPECT_LT(SignedDistance(design.layout.terrace, site.at), -site.solid);
      for (const Site& other : design.plan.sites) {
        if (&other != &site && other.height == site.height)
          EXPECT_GE(Length(other.at - site.at), other.solid + site.solid) << other.name;
      }
    }
    for (const char* name : {"Birth", "ViewTower", "FirstTreasure", "Timberjacks"})
      EXPECT_TRUE(names.contains(name)) << name;
  });
}

TEST_F(Islands, TheRobotFindsGroundWithoutAHighStepOutToItsBound) {
  constexpr float kBound = 78;
  constexpr float kStride = 0.25f;
  // Where the coast juts out, the whole bank is one step.
  constexpr float kHighestStep = 0.6f;
  OnEachIsland([&](const IslandDesign& design) {
    const Vec2 start = design.plan.sites.front().at;
    for (const Vec2& end : Disc({}, kBound)) {
      float height = kTerraceHeight;
      for (float walked = 0; walked < Length(end - start); walked += kStride) {
        const auto ground =
            Drop(start + Normalize(end - start) * walked, {layers::kDefault, layers::kRobotGround});
        // A failed ASSERT leaves this lambda only, so the terrain is still hidden and the next
        // island still gets its turn.
        ASSERT_TRUE(ground);
        ASSERT_NEAR(ground->point.y, height, kHighestStep);
        // Each step is measured from the one before, so a long slope may fall far in total as long
        // as no stride changes the height by more than kHighestStep.
        height = ground->point.y;
      }
      EXPECT_NEAR(height, IslandLayout::kSeaBedHeight, 1e-3f);
    }
  });
}

TEST(IslandsInPlay, EachHasRoomForAllItsTreesAndSomeNearTheBirthPlace) {
  constexpr float kInSight = 14;
  Harness game;
  game.PassLogo();
  for (const IslandDesign& design : IslandDesigns()) {
    SCOPED_TRACE(design.plan.key);
    game.Enter(design.plan.mapIndex);
    const auto& island = game.First<IslandGenerator>();
    ASSERT_EQ(island.islandName, design.plan.islandName);
    EXPECT_EQ(std::ssize(island.treePositionDic), island.GetAllTreesCount());
    int near = 0;
    for (const auto& [id, tree] : island.treePositionDic) {
      EXPECT_NEAR(tree.position.y, kTerraceHeight, 1e-3f);
      for (const auto& [otherId, other] : island.treePositionDic) {
        // Comparing only with lower ids takes each pair once and keeps a tree from being measured
        // against itself.
        if (otherId < id) EXPECT_GT(Distance(tree.position, other.position), 1.5f) << "their trunks touch";
      }
      near += Distance(tree.position, island.PlayerBirthPlace()) < kInSight;
    }
    EXPECT_GE(near, 4);
    game.Wait(2);
  }
}

}  // namespace
}  // namespace velmarin
