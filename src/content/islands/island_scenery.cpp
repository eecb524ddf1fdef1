// What stands and grows on an IslandDesign, apart from its trees.
#include <optional>

#include "content/islands/cliff_shape.h"
#include "content/islands/island_design.h"
#include "engine/math/polygon.h"

namespace velmarin {
namespace {

constexpr float kIslandRadius = 42;
constexpr float kCoverMargin = 0.5f;
constexpr float kDriftRadius = 2.2f;
constexpr int kMaxTries = 40;
constexpr int kVergeTries = 4;
constexpr float kVergeReach = 3;
constexpr int kShoreRockGroups = 16;
constexpr int kForegroundDrifts = 14;
constexpr int kBeachDrifts = 60;
// From the foot of the bank to a little short of the water's edge.
constexpr float kBeachFrom = 1.6f;
constexpr float kDryHeight = 0.12f;

// Finds the height at which cover can grow at a point, if it can.
class CoverGround {
 public:
  // Gathers the clearings once for the many calls of HeightAt. A site adds a disc of its yard or
  // solid radius, whichever is larger, plus 1, so even one with neither keeps a bare spot. The
  // layout is held by reference, so the island must outlive this object.
  explicit CoverGround(const IslandDesign& island)
      : layout_(island.layout), clearings_(island.Clearings(kCoverMargin)) {
    for (const Site& site : island.plan.sites) {
      clearings_.push_back(Disc(site.at, std::max(site.yard, site.solid) + 2 * kCoverMargin));
    }
  }

  std::optional<float> HeightAt(Vec2 point) const {
    // Cliffs are looked at first because the clearings include their widened outlines, which would
    // rule out the level tops as well. Where cliffs overlap, the highest one counts.
    const CliffPlan* highest = nullptr;
    for (const CliffPlan& cliff : layout_.cliffs) {
      if (Contains(cliff.outline, point) && (!highest || cliff.height > highest->height)) highest = &cliff;
    }
    if (highest) {
      // No cover grows on a peak, nor within 1 unit of a level top's edge.
      if (highest->isPeak || SignedDistance(highest->outline, point) > -2 * kCoverMargin) return {};
      return highest->height;
    }
    if (layout_.DistanceToLand(point) > -kCoverMargin) return {};
    for (const Outline& clearing : clearings_) {
      if (Contains(clearing, point)) return {};
    }
    return kTerraceHeight;
  }

 private:
  const IslandLayout& layout_;
  std::vector<Outline> clearings_;
};

void Set(MeshBuilder& m, MeshPart part, Vec3 place, float scale) {
  part.Scale(scale * m.random.Range(0.75f, 1.25f)).Turn(0, m.random.Range(0.0f, 360.0f), 0).At(place);
}

// Compares the shape functions themselves. A shape that is not named here counts as low, so it
// goes into Undergrowth and may turn up on verges and at the landing.
bool IsTall(const GroundCover& cover) {
  return cover.shape == models::Bush || cover.shape == models::Boulder;
}

// Scenery calls this for tall cover and Undergrowth for low, so each kind ends up in one of the
// two meshes.
void Strew(MeshBuilder& m, const IslandDesign& island, bool tall) {
  const CoverGround ground(island);
  for (const GroundCover& cover : island.theme.cover) {
    if (IsTall(cover) != tall) continue;
    int drifts = 0;
    // A drift counts once its middle fits, though its pieces are tested one by one and may all
    // fall away. The limit on tries ends the loop where little ground is free.
    for (int tries = 0; drifts < cover.drifts && tries < cover.drifts * kMaxTries; ++tries) {
      const Vec2 middle = m.random.InsideUnitCircle() * kIslandRadius;
      if (!ground.HeightAt(middle)) continue;
      ++drifts;
      for (int left = m.random.Range(tall ? 1 : 2, tall ? 3 : 6); left > 0; --left) {
        const Vec2 point = middle + m.random.InsideUnitCircle() * kDriftRadius;
        if (const auto height = ground.HeightAt(point))
          Set(m, cover.shape(m, cover.color), OnGround(point, *height), cover.scale);
      }
    }
  }
}

// Low enough for the robot to step over, and away from the sites at the shore.
void AddShoreRocks(MeshBuilder& m, const IslandDesign& island) {
  const Outline shore = Expanded(island.layout.terrace, 1);
  for (int group = 0; group < kShoreRockGroups; ++group) {
    const Vec2 middle = m.random.Pick(shore);
    const auto isNear = [&](const Site& site) { return Length(site.at - middle) < site.radius + 3; };
    if (std::ranges::any_of(island.plan.sites, isNear)) continue;
    for (const float scale : {1.0f, 0.6f, 0.4f}) {
      // Smaller rocks may stray farther, 1.8 at scale 0.4 against 0.6 at scale 1, which scatters
      // them around the large one.
      const Vec2 point = middle + m.random.InsideUnitCircle() * (2.6f - 2 * scale);
      const float distance = island.layout.DistanceToLand(point);
      // BeachHeight would go on rising inland, so a rock on land is set by the terrace instead,
      // sunk 0.1 into it.
      const float height = distance < 0 ? kTerraceHeight - 0.1f : island.layout.BeachHeight(point, distance);
      Set(m, models::Boulder(m, island.theme.rock), OnGround(point, height), scale);
    }
  }
}

// More cover beside paths and yards, which is where the player mostly looks.
void AddVerges(MeshBuilder& m, const IslandDesign& island) {
  const CoverGround ground(island);
  const auto addNear = [&](Vec2 point) {
    const GroundCover& cover = m.random.Pick(island.theme.cover);
    // An empty height also differs from kTerraceHeight, so this refuses clearings as well as cliff
    // tops at other heights. A tall pick uses up the try.
    if (IsTall(cover) || ground.HeightAt(point) != kTerraceHeight) return;
    Set(m, cover.shape(m, cover.color), OnGround(point, kTerraceHeight), cover.scale);
  };
  for (const Outline& path : island.layout.paths) {
    for (const Vec2& point : path) {
      // Tries go by point and not by length, so verges are thicker at bends, where rounding has
      // crowded the points.
      for (int i = 0; i < kVergeTries; ++i) addNear(point + m.random.InsideUnitCircle() * kVergeReach);
    }
  }
  for (const Site& site : island.plan.sites) {
    if (site.yard == 0) continue;
    // Where the yard is wider than the solid radius, this ring lies on the rim of the site's
    // clearing, so points that stray inward are refused and the cover frames the yard.
    for (const Vec2& point : Disc(site.at, site.yard + 2 * kCoverMargin))
      addNear(point + m.random.InsideUnitCircle());
  }
}

// The ground between the robot and the camera on landing, which every visit shows first.
void AddForeground(MeshBuilder& m, const IslandDesign& island) {
  const CoverGround ground(island);
  std::vector<const GroundCover*> low;
  for (const GroundCover& cover : island.theme.cover) {
    if (!IsTall(cover)) low.push_back(&cover);
  }
  // The battle's arena has no landing.
  const auto birthSite = std::ranges::find(island.plan.sites, "Birth", &Site::name);
  if (low.empty() || birthSite == island.plan.sites.end()) return;
  const Vec2 birth = birthSite->at;
  for (int drift = 0; drift < kForegroundDrifts; ++drift) {
    // The middle is not tested, so a drift that falls on water or a path still counts toward the
    // 14.
    const Vec2 middle = birth + Vec2(m.random.Range(-9.0f, 9.0f), m.random.Range(-13.0f, -3.5f));
    const GroundCover& cover = *m.random.Pick(low);
    for (int left = m.random.Range(2, 5); left > 0; --left) {
      const Vec2 point = middle + m.random.InsideUnitCircle() * kDriftRadius;
      if (ground.HeightAt(point) == kTerraceHeight)
        Set(m, cover.shape(m, cover.color), OnGround(point, kTerraceHeight), cover.scale);
    }
  }
}

// Shells, pebbles and driftwood on the dry sand, away from the sites at the shore.
void AddBeachCover(MeshBuilder& m, const IslandDesign& island) {
  const std::vector<Outline> clearings = island.Clearings(kCoverMargin);
  const auto dryHeight = [&](Vec2 point) -> std::optional<float> {
    const float distance = island.layout.DistanceToLand(point);
    if (distance < kBeachFrom) return {};
    const float height = island.layout.BeachHeight(point, distance);
    // On sand 4 wide, 0.5 * (1 - d / 4) drops below 0.12 past d = 3.04, so pieces lie between 1.6
    // and 3.04 out. Sand narrower than about 2.1 gets none.
    if (height < kDryHeight) return {};
    const auto isNear = [&](const Site& site) { return Length(site.at - point) < site.radius + 1; };
    if (std::ranges::any_of(island.plan.sites, isNear)) return {};
    const auto covers = [&](const Outline& clearing) { return Contains(clearing, point); };
    if (std::ranges::any_of(clearings, covers)) return {};
    return height;
  };
  const Color shell = Lerp(island.theme.sand, palette::kIvory, 0.7f);
  const Color wood = Lerp(palette::kWoodLight, palette::kStoneLight, 0.5f);
  int drifts = 0;
  for (int tries = 0; drifts < kBeachDrifts && tries < kBeachDrifts * kMaxTries; ++tries) {
    const Vec2 middle = m.random.InsideUnitCircle() * (kIslandRadius + 4);
    if (!dryHeight(middle)) continue;
    ++drifts;
    // One draw settles the kind for the whole drift: shells below 0.5, pebbles below 0.85, and
    // otherwise a single piece of driftwood.
    const float kind = m.random.Value();
    for (int left = kind < 0.85f ? m.random.Range(1, 4) : 1; left > 0; --left) {
      const Vec2 point = middle + m.random.InsideUnitCircle() * 1.2f;
      const auto height = dryHeight(point);
      if (!height) continue;
      MeshPart piece = kind < 0.5f    ? models::Shells(m, shell)
                       : kind < 0.85f ? models::Pebbles(m, island.theme.rock)
                                      : models::Driftwood(m, wood);
      Set(m, piece, OnGround(point, *height), 1);
    }
  }
}

// Puts boulders at about three in ten corners of the widened outline. Where a cliff's foot is off
// the land they sit at height 0 and are nearly twice as large.
void AddScree(MeshBuilder& m, const IslandDesign& island, const CliffPlan& cliff) {
  for (const Vec2& point : Expanded(cliff.outline, kPillarReach)) {
    if (m.random.Value() > 0.3f) continue;
    const bool isOnLand = island.layout.DistanceToLand(point) < 0;
    Set(m, models::Boulder(m, island.theme.rock), OnGround(point, isOnLand ? kTerraceHeight : 0),
        isOnLand ? 0.8f : 1.5f);
  }
}

// Lays a grid over the field's bounding box and keeps points more than 0.15 inside the edge. A
// rectangle of 10 by 6 along the axes has 20 by 8 grid points, but the first column and row start
// on the edge and stray by 0.14 at most, which leaves 19 by 7 ears. The field needs at least one
// corner.
void AddWheat(MeshBuilder& m, const Outline& field) {
  constexpr Vec2 kSpacing{0.5f, 0.75f};
  Vec2 low = field.front();
  Vec2 high = low;
  for (const Vec2& corner : field) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  for (float z = low.y; z < high.y; z += kSpacing.y) {
    for (float x = low.x; x < high.x; x += kSpacing.x) {
      const Vec2 point = Vec2(x, z) + m.random.InsideUnitCircle() * 0.14f;
      if (SignedDistance(field, point) > -0.15f) continue;
      const MeshPart ear = m.Lathe({{0, -0.2f}, {0.25f, 0.75f}, {0, 1.2f}}, palette::kThatch, 3)
                               .Gradient(Lerp(palette::kYellow, palette::kLamp, m.random.Value()))
                               .Glow(0.3f)
                               .Turn(8, 0, 0)
                               .Sway(0.8f);
      Set(m, ear, OnGround(point, kTerraceHeight), 1);
    }
  }
}

}  // namespace

Mesh IslandDesign::Scenery() const {
  // Part takes a plain function pointer, so this lambda cannot capture and gets the island as a
  // parameter.
  return Part("Scenery", [](MeshBuilder& m, const IslandDesign& island) {
    for (const CliffPlan& cliff : island.layout.cliffs) {
      CliffShape(m, cliff, island.theme);
      AddScree(m, island, cliff);
    }
    for (const PlacedScenery& placed : island.layout.scenery) {
      // Stretched before the turn, so that the stretch runs along the piece's own x.
      m.Append(placed.piece->model())
          .Scale({placed.stretch, 1, 1})
          .Turn(placed.Rotation())
          .At(placed.position);
    }
    AddShoreRocks(m, island);
    Strew(m, island, true);
  });
}

Mesh IslandDesign::Undergrowth() const {
  return Part("Undergrowth", [](MeshBuilder& m, const IslandDesign& island) {
    // These steps draw in turn from the same m.random, so a new or moved one reshuffles whatever
    // follows it.
    Strew(m, island, false);
    AddVerges(m, island);
    for (const Outline& field : island.plan.wheatFields) AddWheat(m, field);
    AddForeground(m, island);
    AddBeachCover(m, island);
  });
}

}  // namespace velmarin
