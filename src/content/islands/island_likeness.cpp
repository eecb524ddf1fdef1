// An IslandDesign in miniature: the same coast and cliffs, with a few oversized trees and houses.
#include "content/islands/cliff_shape.h"
#include "content/islands/island_design.h"
#include "content/islands/tree_templates.h"
#include "engine/math/polygon.h"

namespace velmarin {
namespace {

constexpr float kIslandRadius = 38;
constexpr float kSandHeight = 0.9f;
constexpr float kLandHeight = 3;
constexpr float kEnlargement = 2;
constexpr int kTreesPerModelTree = 6;
constexpr float kSpacing = 6;
constexpr int kMaxTries = 300;
// Smaller pieces of scenery would be specks.
constexpr float kMinFootprint = 2.6f;

void AddLand(MeshBuilder& m, const IslandTheme& theme, const Outline& outline) {
  Outline coarse;
  for (std::size_t i = 0; i < outline.size(); i += 2) coarse.push_back(outline[i]);
  m.Extrude(Expanded(coarse, 3), kSandHeight + 1, theme.sand).At(0, -1, 0);
  m.Extrude(coarse, kLandHeight, theme.bank).Top(Lerp(theme.ground, theme.groundLight, 0.3f));
}

void AddTrees(MeshBuilder& m, const IslandDesign& island, std::vector<Vec2> taken) {
  const auto isFree = [&](Vec2 point) {
    const auto isOnCliff = [&](const CliffPlan& cliff) { return Contains(cliff.outline, point); };
    const auto isInField = [&](const Outline& field) { return Contains(field, point); };
    return SignedDistance(island.layout.terrace, point) < -2 &&
           std::ranges::none_of(island.layout.cliffs, isOnCliff) &&
           std::ranges::none_of(island.plan.wheatFields, isInField) &&
           std::ranges::none_of(taken, [&](Vec2 other) { return Length(other - point) < kSpacing; });
  };
  for (const WoodPlan& wood : island.plan.woods) {
    const Mesh tree = TreeKindNamed(wood.trees).model(0);
    int left = wood.count / kTreesPerModelTree;
    for (int tries = 0; left > 0 && tries < kMaxTries; ++tries) {
      const Vec2 point = wood.at + m.random.InsideUnitCircle() * wood.radius;
      if (!isFree(point)) continue;
      taken.push_back(point);
      m.Append(tree).Scale(kEnlargement * m.random.Range(0.85f, 1.15f)).At(OnGround(point, kLandHeight));
      --left;
    }
  }
}

}  // namespace

Mesh IslandDesign::Likeness() const {
  return Part("Likeness", [](MeshBuilder& m, const IslandDesign& island) {
    const IslandLayout& layout = island.layout;
    const auto raised = [](float height) { return kLandHeight + (height - kTerraceHeight) * kEnlargement; };
    AddLand(m, island.theme, layout.terrace);
    for (const Outline& islet : layout.islets) AddLand(m, island.theme, islet);
    for (const Outline& field : island.plan.wheatFields)
      m.Extrude(field, kLandHeight + 1.2f, palette::kYellow, 0.4f);
    for (const CliffPlan& cliff : layout.cliffs) {
      CliffShape(m, cliff, island.theme).Warp([&](Vec3 point) {
        return Vec3(point.x, raised(point.y), point.z);
      });
    }

    std::vector<Vec2> taken;
    for (const PlacedScenery& placed : layout.scenery) {
      const Vec2 size = placed.piece->footprint;
      if (std::min(size.x, size.y) <= kMinFootprint) continue;
      taken.push_back(GroundPoint(placed.position));
      m.Append(placed.piece->model())
          .Scale(size.x < kSpacing ? kEnlargement : 1)
          .Turn(placed.Rotation())
          .At(OnGround(taken.back(), raised(placed.position.y)));
    }
    AddTrees(m, island, taken);
    m.All().Scale(1 / kIslandRadius).Sway(0);
  });
}

}  // namespace velmarin
