/*
 * Turns an island's plan into ground outlines and placed scenery. The constructor does this once:
 * it roughens coast, islets and cliffs with draws from one stream seeded by the plan, smooths the
 * paths without drawing, and gathers scenery entries and fence runs into one list. The queries
 * then read those stored shapes; a point's distance to land is found first and handed on to the
 * beach height. Because the stream is shared, a changed order or number of draws reshapes the
 * outlines that come later.
 */
#include "content/islands/island_layout.h"

#include <cmath>

#include "engine/math/polygon.h"
#include "engine/math/random.h"

namespace velmarin {
namespace {

constexpr float kBankFootHeight = 0.5f;
constexpr float kUnderwaterSlope = 0.2f;
constexpr float kBeachNoiseScale = 0.06f;

// Replaces each corner by two, a quarter of the way along its edges.
Outline CutCorners(const Outline& points, bool isClosed) {
  Outline cut;
  for (std::size_t i = 0; i + (isClosed ? 0 : 1) < points.size(); ++i) {
    const Vec2 next = points[(i + 1) % points.size()];
    cut.insert(cut.end(), {Lerp(points[i], next, 0.25f), Lerp(points[i], next, 0.75f)});
  }
  // Cutting leaves both ends a quarter of an edge short, so an open line gets its true ends back.
  // With fewer than two points it comes out empty.
  if (!isClosed && !cut.empty()) {
    cut.front() = points.front();
    cut.back() = points.back();
  }
  return cut;
}

// Rounds an outline off, then walks it in uneven steps that stray to both sides.
Outline Weathered(const Outline& outline, float step, float stray, RandomStream& dice) {
  const Outline round = CutCorners(outline, true);
  Outline rough;
  float along = 0;
  for (std::size_t i = 0; i < round.size(); ++i) {
    const Vec2 edge = round[(i + 1) % round.size()] - round[i];
    const Vec2 heading = Normalize(edge);
    for (; along < Length(edge); along += step * dice.Range(0.8f, 1.25f)) {
      rough.push_back(round[i] + heading * along + Vec2(heading.y, -heading.x) * dice.Range(-stray, stray));
    }
    // The rest of a step carries over the corner: with 1 unit of edge left and a step of 3, the
    // next point lies 2 along the next edge.
    along -= Length(edge);
  }
  return rough;
}

// Where +x points after a turn about y. Rounding it hides how platforms differ in their sines.
Vec2 AcrossAt(float yaw) {
  constexpr double kSteps = 4096;
  const double angle = Radians(yaw);
  return {std::round(std::cos(angle) * kSteps) / kSteps, std::round(-std::sin(angle) * kSteps) / kSteps};
}

void AddFence(const SceneryPiece& piece, const Outline& line, std::vector<PlacedScenery>& scenery) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Vec2 run = line[i] - line[i - 1];
    // Pieces are stretched or squeezed to fill the run: a run of 5 with pieces of 2 rounds 2.5 up
    // to 3 pieces, each at stretch 5 / 3 / 2 = 0.83.
    const float count = std::max(1.0f, std::round(Length(run) / piece.footprint.x));
    for (int k = 0; k < count; ++k) {
      scenery.push_back({&piece, OnGround(line[i - 1] + run * ((k + 0.5f) / count), kTerraceHeight),
                         Normalize(run), Length(run) / count / piece.footprint.x});
    }
  }
}

}  // namespace

Outline PlacedScenery::Footprint(float margin) const {
  const Vec2 half = across * (piece->footprint.x * stretch / 2 + margin);
  return Strip(GroundPoint(position) - half, GroundPoint(position) + half, piece->footprint.y / 2 + margin);
}

std::vector<Vec2> PlacedScenery::SolidSpans() const {
  if (piece->postsApart == 0) return {{0, piece->footprint.x * stretch / 2}};
  const float halfWidth = piece->footprint.y / 2;
  // Two posts leave a gap to walk through; each counts as wide as the piece is deep.
  return {{-piece->postsApart / 2, halfWidth}, {piece->postsApart / 2, halfWidth}};
}

Outline PlacedScenery::SpanFootprint(Vec2 span, float margin) const {
  const Vec2 middle = GroundPoint(position) + across * span.x;
  const Vec2 half = across * (span.y + margin);
  return Strip(middle - half, middle + half, piece->footprint.y / 2 + margin);
}

IslandLayout::IslandLayout(const IslandPlan& plan) : beachWidth(plan.beachWidth), cliffs(plan.cliffs) {
  RandomStream dice(plan.seed);
  terrace = Weathered(plan.outline, 3.2f, 0.55f, dice);
  for (const Outline& islet : plan.islets) islets.push_back(Weathered(islet, 2.2f, 0.3f, dice));
  for (CliffPlan& cliff : cliffs) cliff.outline = Weathered(cliff.outline, 2.6f, 0.45f, dice);
  for (const Outline& path : plan.paths) paths.push_back(CutCorners(CutCorners(path, false), false));

  for (const SceneryPlan& group : plan.scenery) {
    const SceneryPiece& piece = SceneryPieceNamed(group.piece);
    for (const Vec3& at : group.at) scenery.push_back({&piece, {at.x, group.height, at.y}, AcrossAt(at.z)});
  }
  for (const FencePlan& fence : plan.fences) AddFence(SceneryPieceNamed(fence.piece), fence.along, scenery);
}

float IslandLayout::DistanceToLand(Vec2 point) const {
  float distance = SignedDistance(terrace, point);
  for (const Outline& islet : islets) distance = std::min(distance, SignedDistance(islet, point));
  return distance;
}

float IslandLayout::BeachHeight(Vec2 point, float distanceToLand) const {
  const float noise = PerlinNoise(point.x * kBeachNoiseScale + beachWidth, point.y * kBeachNoiseScale);
  const float width = beachWidth * Lerp(0.45f, 1.5f, InverseLerp(0.25f, 0.75f, noise));
  // Both slopes meet at height 0, so the sand has no step there. With noise 0.5 and a beach width
  // of 4 that is 3.9 out, and 3 units farther the sand is at -0.6.
  if (distanceToLand < width) return kBankFootHeight * (1 - distanceToLand / width);
  return (width - distanceToLand) * kUnderwaterSlope;
}

Outline Disc(Vec2 center, float radius) {
  Outline quarter = {{1, 0}, {0.924f, 0.383f}, {0.707f, 0.707f}, {0.383f, 0.924f}};
  Outline disc;
  for (int turn = 0; turn < 4; ++turn) {
    for (Vec2& direction : quarter) {
      disc.push_back(center + direction * radius);
      // A quarter turn only swaps the coordinates and one sign, so the other twelve corners repeat
      // the first four exactly.
      direction = {-direction.y, direction.x};
    }
  }
  return disc;
}

Outline Strip(Vec2 from, Vec2 to, float halfWidth) {
  const Vec2 side = Normalize(Vec2(to.y - from.y, from.x - to.x)) * halfWidth;
  return {from + side, to + side, to - side, from - side};
}

}  // namespace velmarin
