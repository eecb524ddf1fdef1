// The parts of an IslandDesign that rays and feet meet.
#include "content/islands/cliff_shape.h"
#include "content/islands/island_design.h"
#include "content/islands/land_grid.h"
#include "engine/math/polygon.h"

namespace velmarin {
namespace {

// How far a trunk keeps from whatever else is there.
constexpr float kTreeMargin = 1.3f;
// How much ground a tree hides behind it, from the camera as it starts out.
constexpr float kTreeCover = 5.5f;
constexpr float kMinHouseDepth = 4;
constexpr float kRampWidth = 1.4f;
constexpr float kTreelessLift = 0.05f;

void AddLine(const Outline& line, float halfWidth, std::vector<Outline>& outlines) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    // Overlapping ends close the gap on the outside of a bend.
    const Vec2 overlap = Normalize(line[i] - line[i - 1]) * (halfWidth / 3);
    outlines.push_back(Strip(line[i - 1] - overlap, line[i] + overlap, halfWidth));
  }
}

}  // namespace

MeshPart Floor(MeshBuilder& m, const Outline& outline, float height, Color color) {
  MeshBuilder::Ring corners;
  for (const Vec2& point : outline) corners.push_back(OnGround(point, height));
  if (SignedArea(outline) > 0) std::reverse(corners.begin(), corners.end());
  return m.Face(corners, color);
}

Mesh IslandDesign::Part(std::string_view name, void (*build)(MeshBuilder&, const IslandDesign&)) const {
  return Model(plan.key + "Island" + std::string(name), [this, build](MeshBuilder& m) { build(m, *this); });
}

std::vector<Outline> IslandDesign::Clearings(float margin) const {
  std::vector<Outline> clearings;
  for (const Outline& path : layout.paths)
    AddLine(path, IslandLayout::kPathHalfWidth + margin / 2, clearings);
  for (const Outline& field : plan.wheatFields) clearings.push_back(Expanded(field, margin));
  for (const CliffPlan& cliff : layout.cliffs)
    clearings.push_back(Expanded(cliff.outline, kPillarReach + margin));
  for (const PlacedScenery& placed : layout.scenery) clearings.push_back(placed.Footprint(margin));
  return clearings;
}

Mesh IslandDesign::TerraceSurface() const {
  return Part("TerraceSurface", [](MeshBuilder& m, const IslandDesign& island) {
    Floor(m, island.layout.terrace, kTerraceHeight);
  });
}

Mesh IslandDesign::BeachSurface() const {
  return Part("BeachSurface", [](MeshBuilder& m, const IslandDesign& island) {
    // It rises to just under the terrace, which makes a ramp of the bank.
    const auto place = [](const LandPoint& point) {
      const float height = Lerp(kTerraceHeight - 0.01f, point.beachHeight, point.distance / kRampWidth);
      return OnGround(point.at, std::max(height, IslandLayout::kSeaBedHeight));
    };
    for (const auto& [a, b, c] : LandGrid(island.layout, IslandLayout::kSeaBedHeight)) {
      m.Face({place(a), place(b), place(c)}, kWhite);
    }
    Floor(m, Disc({}, IslandLayout::kSeaBedRadius), IslandLayout::kSeaBedHeight);
  });
}

Mesh IslandDesign::CliffSurface() const {
  return Part("CliffSurface", [](MeshBuilder& m, const IslandDesign& island) {
    for (const CliffPlan& cliff : island.layout.cliffs) {
      m.Extrude(Expanded(cliff.outline, kPillarReach), cliff.height - IslandLayout::kSeaBedHeight, kWhite)
          .At(0, IslandLayout::kSeaBedHeight, 0);
    }
  });
}

Mesh IslandDesign::TreelessSurface() const {
  return Part("TreelessSurface", [](MeshBuilder& m, const IslandDesign& island) {
    std::vector<Outline> clearings = island.Clearings(kTreeMargin);
    for (const PlacedScenery& placed : island.layout.scenery) {
      // A dooryard, so that no tree hides a house's front.
      const float depth = placed.piece->footprint.y;
      if (!placed.piece->isSolid || depth < kMinHouseDepth) continue;
      const Vec2 front(placed.across.y, -placed.across.x);
      clearings.push_back(Disc(GroundPoint(placed.position) + front * depth * 0.75f, depth * 0.75f));
    }
    for (const Site& site : island.plan.sites) {
      if (site.height != kTerraceHeight) continue;
      clearings.push_back(Disc(site.at, site.radius));
      const float extent = std::max({site.solid, site.yard, site.open});
      if (extent > 0)
        clearings.push_back(Strip(site.at, site.at - Vec2(0, extent + kTreeCover), extent + kTreeMargin));
    }
    // The first chest is seen from the birth place, which is mostly at a slant.
    const auto placeOf = [&](std::string_view name) {
      return std::ranges::find(island.plan.sites, name, &Site::name)->at;
    };
    clearings.push_back(
        Strip(placeOf("FirstTreasure"), placeOf("Birth") - Vec2(0, kTreeCover), 2 * kTreeMargin));
    Outline edge = island.layout.terrace;
    edge.push_back(edge.front());
    AddLine(edge, kTreeMargin, clearings);
    for (const Outline& clearing : clearings) Floor(m, clearing, kTerraceHeight + kTreelessLift);
  });
}

}  // namespace velmarin
