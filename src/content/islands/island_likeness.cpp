// An IslandDesign in miniature: the same coast and cliffs, with a few oversized trees and houses.
#include "content/islands/cliff_shape.h"
#include "content/islands/island_design.h"
#include "content/islands/tree_templates.h"
#include "content/models/camp.h"
#include "content/models/farm.h"
#include "content/models/industry.h"
#include "content/models/space.h"
#include "content/models/towers.h"
#include "content/models/trees.h"
#include "content/models/vessels.h"
#include "content/models/village.h"
#include "engine/math/polygon.h"

namespace velmarin {
namespace {

constexpr float kIslandRadius = 38;
constexpr float kSandHeight = 0.9f;
constexpr float kLandHeight = 3;
constexpr float kEnlargement = 2;
constexpr float kLandmarkScale = 1.6f;
constexpr Vec2 kTreeScales{2, 2.7f};
constexpr int kTreesPerModelTree = 5;
constexpr float kSpacing = 7;
constexpr int kMaxTries = 300;
// Smaller pieces of scenery would be specks.
constexpr float kMinFootprint = 3.6f;

// The buildings by which an island is known, and the sites that they stand on.
constexpr std::pair<std::string_view, Mesh (*)()> kLandmarks[] = {
    {"Spaceship", models::LandedSpaceship},
    {"LumberMill", models::LumberMill},
    {"Smelter", models::Smelter},
    {"Barn", models::Barn},
    {"Barracks", models::Barracks},
    {"Castle", models::EnemyCastle},
    {"Meteorite", models::Meteorite},
    {"BigTower",
     [] {
       return Model("TowerLikeness", [](MeshBuilder& m) {
         m.Append(models::TowerBase());
         m.Append(models::TowerFloor()).At(0, models::kTowerFloorHeight, 0);
         m.Append(models::TowerTop()).At(0, 2 * models::kTowerFloorHeight, 0);
       });
     }},
};

void AddLand(MeshBuilder& m, const IslandTheme& theme, const Outline& outline) {
  Outline coarse;
  for (std::size_t i = 0; i < outline.size(); i += 2) coarse.push_back(outline[i]);
  // Sunk by 1, the sand reaches from -1 up to 0.9.
  m.Extrude(Expanded(coarse, 3), kSandHeight + 1, theme.sand).At(0, -1, 0);
  m.Extrude(coarse, kLandHeight, theme.bank).Top(Lerp(theme.ground, theme.groundLight, 0.3f));
}

// Draws a model for each site whose name is in the table and passes over the other sites. The rim
// of the site's solid circle goes into taken as 16 points, so that trees keep their spacing from
// the walls and not just from the middle.
void AddLandmarks(MeshBuilder& m, const IslandDesign& island, std::vector<Vec2>& taken) {
  for (const Site& site : island.plan.sites) {
    for (const auto& [name, model] : kLandmarks) {
      if (site.name != name) continue;
      m.Append(model()).Scale(kLandmarkScale).Turn(site.Rotation()).At(OnGround(site.at, kLandHeight));
      for (const Vec2& point : Disc(site.at, site.solid)) taken.push_back(point);
    }
  }
}

// Draws points in each wood's circle and keeps those that pass isFree. The list taken comes by
// value and grows with each tree, so the spacing also holds between woods, while the caller's list
// stays as it was.
void AddTrees(MeshBuilder& m, const IslandDesign& island, std::vector<Vec2> taken) {
  const auto isFree = [&](Vec2 point) {
    const auto isOnCliff = [&](const CliffPlan& cliff) { return Contains(cliff.outline, point); };
    const auto isInField = [&](const Outline& field) { return Contains(field, point); };
    // Measured from the terrace alone, so an islet apart from it gets no trees.
    return SignedDistance(island.layout.terrace, point) < -2 &&
           std::ranges::none_of(island.layout.cliffs, isOnCliff) &&
           std::ranges::none_of(island.plan.wheatFields, isInField) &&
           std::ranges::none_of(taken, [&](Vec2 other) { return Length(other - point) < kSpacing; });
  };
  for (const WoodPlan& wood : island.plan.woods) {
    const TreeKind& kind = TreeKindNamed(wood.trees);
    // The division rounds down: 23 planned trees make 4, and fewer than 5 make none.
    int left = wood.count / kTreesPerModelTree;
    // The cap ends the search in a crowded wood, which then gets fewer trees.
    for (int tries = 0; left > 0 && tries < kMaxTries; ++tries) {
      const Vec2 point = wood.at + m.random.InsideUnitCircle() * wood.radius;
      if (!isFree(point)) continue;
      taken.push_back(point);
      m.Append(kind.model(left % models::kTreeVariants))
          .Scale(m.random.Range(kTreeScales.x, kTreeScales.y))
          .At(OnGround(point, kLandHeight));
      --left;
    }
  }
}

}  // namespace

Mesh IslandDesign::Likeness() const {
  return Part("Likeness", [](MeshBuilder& m, const IslandDesign& island) {
    const IslandLayout& layout = island.layout;
    // Doubles heights above the terrace, starting from the raised land: terrace level 1 becomes 3,
    // and a cliff of 4 becomes 3 + 3 * 2 = 9.
    const auto raised = [](float height) { return kLandHeight + (height - kTerraceHeight) * kEnlargement; };
    AddLand(m, island.theme, layout.terrace);

    for (const Outline& field : island.plan.wheatFields)
      m.Extrude(field, kLandHeight + 1.2f, palette::kWheat, 0.4f);
    for (const CliffPlan& cliff : layout.cliffs) {
      CliffShape(m, cliff, island.theme).Warp([&](Vec3 point) {
        return Vec3(point.x, raised(point.y), point.z);
      });
    }

    std::vector<Vec2> taken;
    for (const PlacedScenery& placed : layout.scenery) {
      const Vec2 size = placed.piece->footprint;
      // The shorter side decides, so a piece of 10 by 3 is left out.
      if (std::min(size.x, size.y) <= kMinFootprint) continue;
      // Has to come before the drawing, which reads this place back as taken.back().
      taken.push_back(GroundPoint(placed.position));
      // Grouped so that a windmill's sails are scaled, turned and moved together with it. Only a
      // piece narrower than 7 is enlarged.
      m.Group([&] {
         m.Append(placed.piece->model());
         if (placed.piece->model == models::Windmill)
           m.Append(models::WindmillSails()).At(models::kWindmillHub);
       })
          .Scale(size.x < kSpacing ? kEnlargement : 1)
          .Turn(placed.Rotation())
          .At(OnGround(taken.back(), raised(placed.position.y)));
    }
    // Landmarks go before trees, as taken must hold their rims by then.
    AddLandmarks(m, island, taken);
    AddTrees(m, island, taken);
    // Shrinking comes last because the steps above work in world units; a point 38 from the middle
    // ends up at 1.
    m.All().Scale(1 / kIslandRadius).Sway(0);
  });
}

}  // namespace velmarin
