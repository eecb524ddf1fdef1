// The ground of an IslandDesign as it is seen: terrace, bank, beach, paths and yards.
#include "content/islands/island_design.h"
#include "content/islands/land_grid.h"
#include "engine/math/polygon.h"

namespace velmarin {
namespace {

using Ring = MeshBuilder::Ring;

// The sand goes on under the water until it can no longer be made out.
constexpr float kLowestSand = -2;
// The height of the strip at the top of the bank that takes the turf's colour.
constexpr float kTurfThickness = 0.17f;
// One cell of the noise spans 1 / 0.085, or about 12 units, so the patches of colour are much
// wider than a flagstone.
constexpr float kMottleScale = 0.085f;
// Between the flat layers that lie on the terrace.
constexpr float kLayerLift = 0.012f;

// Noise below 0.35 gives the plain ground colour and above 0.75 the light one, with a smooth blend
// between.
Color GroundColor(const IslandDesign& island, Vec2 point) {
  const float mottle = PerlinNoise(point.x * kMottleScale + 31, point.y * kMottleScale + 17);
  const Color color = Lerp(island.theme.ground, island.theme.groundLight, SmoothStep(0.35f, 0.75f, mottle));
  // Starting at 3 caps the distance, so ground further from any cliff keeps its full colour. It
  // darkens towards the rock: 0.93 at a distance of 1.5 and 0.86 at the foot.
  float toCliff = 3;
  for (const CliffPlan& cliff : island.layout.cliffs)
    toCliff = std::min(toCliff, SignedDistance(cliff.outline, point));
  return color.Shaded(Lerp(0.86f, 1, toCliff / 3));
}

// Cuts the triangle along the land's edge: ground on one side, sand on the other, and the bank between.
void AddLandTriangle(MeshBuilder& m, const IslandDesign& island, const LandTriangle& triangle) {
  const IslandTheme& theme = island.theme;
  Ring ground;
  Ring sand;
  Vec3 leaving;
  Vec3 entering;
  // Going round in order keeps both rings in the triangle's own direction. A triangle that is cut
  // has one edge leaving the land and one entering it, so one ring ends with three corners and the
  // other with four.
  for (std::size_t i = 0; i < triangle.size(); ++i) {
    const LandPoint& from = triangle[i];
    const LandPoint& to = triangle[(i + 1) % triangle.size()];
    const bool isOnLand = from.distance <= 0;
    (isOnLand ? ground : sand).push_back(OnGround(from.at, isOnLand ? kTerraceHeight : from.beachHeight));
    if (isOnLand == (to.distance <= 0)) continue;
    // Finds where the distance crosses zero: from -1 to 3 that is -1 / -4, a quarter of the way.
    // The divisor cannot be 0, since one end is at most 0 and the other above it.
    const Vec2 edge = Lerp(from.at, to.at, from.distance / (from.distance - to.distance));
    ground.push_back(OnGround(edge, kTerraceHeight));
    // This must stay the last push to the sand, because the bank takes its foot from the ring's
    // last point.
    sand.push_back(OnGround(edge, island.layout.BeachHeight(edge, 0)));
    (isOnLand ? leaving : entering) = sand.back();
  }

  const Vec2 middle = (triangle[0].at + triangle[1].at + triangle[2].at) / 3.0f;
  const Color turf = GroundColor(island, middle);
  if (!ground.empty()) m.Face(ground, turf).Vary(0.024f);
  if (!sand.empty()) {
    // The average height shades the whole face: 0.9 at the waterline, 0.95 at 0.1 and full colour
    // at 0.2, so the sand looks damp near the water.
    const float height = (triangle[0].beachHeight + triangle[1].beachHeight + triangle[2].beachHeight) / 3;
    m.Face(sand, theme.sand.Shaded(Lerp(0.9f, 1, InverseLerp(0, 0.2f, height)))).Vary(0.018f);
  }
  // A triangle wholly on one side has no edge running through it, and so no bank.
  if (ground.empty() || sand.empty()) return;
  const auto band = [&](float low, float high, Color color) {
    const auto at = [](Vec3 foot, float height) { return Vec3(foot.x, height, foot.z); };
    m.Face({at(leaving, high), at(leaving, low), at(entering, low), at(entering, high)}, color)
        .Vary(0.06f)
        .Glow(0.2f);
  };
  // Earth reaches up to 0.17 below the terrace; the strip above takes this triangle's turf colour,
  // so the ground seems to fold over the edge.
  band(leaving.y, kTerraceHeight - kTurfThickness, theme.bank);
  band(kTerraceHeight - kTurfThickness, kTerraceHeight, turf);
}

// Trodden ground, with a fringe that is half overgrown.
void AddTrodden(MeshBuilder& m, const IslandTheme& theme, const Outline& outline) {
  // The fringe lies one lift above the terrace and the path two, so that neither shares a plane
  // with what it covers.
  Floor(m, Expanded(outline, 0.35f), kTerraceHeight + kLayerLift, Lerp(theme.path, theme.ground, 0.5f));
  Floor(m, outline, kTerraceHeight + 2 * kLayerLift, theme.path);
}

void AddFlagstone(MeshBuilder& m, const IslandTheme& theme, Vec2 point) {
  const Color color =
      Lerp(theme.path, theme.rock, m.random.Range(0.15f, 0.5f)).Shaded(m.random.Range(0.9f, 1.12f));
  // Shaped around the origin and moved last, so the turn spins the stone in its place. The random
  // three to four lifts keep it above the path and put overlapping stones at different heights.
  Floor(m, StarOutline(5, m.random.Range(0.2f, 0.45f)), 0, color)
      .Jitter({0.07f, 0, 0.07f})
      .Turn(0, m.random.Range(0.0f, 72.0f), 0)
      .At(OnGround(point, kTerraceHeight + m.random.Range(3.0f, 4.0f) * kLayerLift));
}

void AddPath(MeshBuilder& m, const IslandTheme& theme, const Outline& path) {
  constexpr float kHalfWidth = IslandLayout::kPathHalfWidth - 0.15f;
  for (std::size_t i = 1; i < path.size(); ++i) {
    // The extra step keeps the spacing below the half width, so neighbouring patches overlap. A
    // segment of no length still gets one patch.
    const int steps = static_cast<int>(Length(path[i] - path[i - 1]) / kHalfWidth) + 1;
    for (int step = 0; step < steps; ++step) {
      // The fraction never reaches 1: the next segment begins at that corner, and the last patch
      // stops less than a half width short of the path's end.
      const Vec2 point = Lerp(path[i - 1], path[i], static_cast<float>(step) / steps);
      Outline patch = StarOutline(7, kHalfWidth);
      for (Vec2& corner : patch) corner = point + corner * m.random.Range(0.88f, 1.12f);
      AddTrodden(m, theme, patch);
      if (m.random.Value() < 0.55f) AddFlagstone(m, theme, point + m.random.InsideUnitCircle() * 0.7f);
    }
  }
}

void AddYard(MeshBuilder& m, const IslandTheme& theme, const Site& site) {
  Outline yard = Disc(site.at, site.yard);
  for (Vec2& corner : yard) corner += m.random.InsideUnitCircle() * (0.08f * site.yard);
  AddTrodden(m, theme, yard);
  // The count grows with the square of the radius, as the area does, so large and small yards are
  // paved equally densely: a radius of 3 gets 9 stones. Taking 0.6 off the radius keeps them clear
  // of the ragged rim.
  for (int i = 0; i < site.yard * site.yard; ++i) {
    AddFlagstone(m, theme, site.at + m.random.InsideUnitCircle() * (site.yard - 0.6f));
  }
}

}  // namespace

Coast IslandDesign::Shoreline() const {
  // Measured once and then kept, since it takes the complete land and scenery meshes. The scenery
  // is included so that what stands in the water shapes the coast too.
  if (!shoreline_) {
    // Not a Model: this copy is dropped as soon as the coast has been measured.
    shoreline_ = CoastOfTerrain(Mesh("Shore", [this] {
      MeshBuilder m;
      m.Append(Land());
      m.Append(Scenery());
      return m.Build();
    }));
  }
  return shoreline_;
}

Mesh IslandDesign::Land() const {
  // Part takes a plain function pointer, so this lambda cannot capture anything and receives the
  // island as a parameter.
  return Part("Land", [](MeshBuilder& m, const IslandDesign& island) {
    for (const LandTriangle& triangle : LandGrid(island.layout, kLowestSand))
      AddLandTriangle(m, island, triangle);
    for (const Outline& path : island.layout.paths) AddPath(m, island.theme, path);
    for (const Site& site : island.plan.sites) {
      if (site.yard > 0) AddYard(m, island.theme, site);
    }
    // Fields lie three lifts up, above the fringe and surface of any path that crosses them.
    for (const Outline& field : island.plan.wheatFields) {
      Floor(m, field, kTerraceHeight + 3 * kLayerLift, palette::kThatch);
    }
  });
}

}  // namespace velmarin
