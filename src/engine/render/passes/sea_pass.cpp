/*
 * Draws the sea as a sheet of water around the camera and a strip of foam along the coast. The
 * water's lattice is built once, in cells, and its shader scales, stirs and colours it; the foam's
 * sheet is built for each coast from its distance map. Both shaders read that map as a texture.
 * Sheets keep their triangles in chunks and upload just the visible ones at each draw. Water is
 * blended by the alpha that the opaque meshes leave behind, so it is drawn after them.
 */
#include "engine/render/passes/sea_pass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/gl/draw.h"

namespace velmarin {
namespace {

// The lattice has this many even cells to each side of its middle, then ever wider ones out to the horizon.
constexpr int kEvenCells = 32;
constexpr int kWideningCells = 14;
// Each cell past the even ones is 1.55 times as wide as the last, so 14 of them carry the lattice
// to about 870 cells from its middle.
constexpr float kWidening = 1.55f;

// In cells: how far the shader moves a corner of the lattice.
constexpr float kStir = 0.6f;
// In the sheet's own units: cells for the lattice, world units for the surf.
constexpr float kChunkWidth = 6;

// Limits both the foam's width and how far from the coast surf is built, so the two have to change
// together.
constexpr float kWidestFoam = 3;
constexpr int kSurfBlock = 3;

// textureLod, because a vertex shader has no derivatives to choose a mip level by.
constexpr std::string_view kShared = R"(
uniform sampler2D coast;
uniform vec4 coastPlacement;

float CoastDistance(vec2 point) { return textureLod(coast, point * coastPlacement.xy + coastPlacement.zw, 0.0).r; }

vec3 LightOnWater() { return AmbientOn(vec3(0.0, 1.0, 0.0)) + SunOn(vec3(0.0, 1.0, 0.0)); }
)";

// The luck comes from the corner's place in the world, so an even cell keeps its shape as the
// lattice moves. A corner strays sideways by at most 0.46 of a cell, which kStir has to cover.
// `height` lies between -1 and 1, so over open water the waves stay between -0.1 and 0, below the
// foam. They fade out 32 cells from the middle, before the cells widen, and also flatten towards
// the shore.
constexpr std::string_view kWaterVertex = R"(
layout(location = 0) in vec3 cell;
uniform vec2 middleCell;
uniform float evenCells, waveSize, shallowsWidth;
uniform vec4 shallowColor, deepColor;
out vec4 water;
out vec3 surface;
out vec4 shadowPoint;

vec3 Hash(vec2 p) {
  vec3 q = fract(p.xyx * vec3(0.1031, 0.1030, 0.0973));
  q += dot(q, q.yxz + 33.33);
  return fract((q.xxy + q.yzz) * q.zyx);
}

void main() {
  vec2 node = middleCell + cell.xz;
  vec3 luck = Hash(node);
  float phase = time * 1.1 + luck.z * 6.2831853;
  vec2 ground = (node + (luck.xy - 0.5) * 0.55 + 0.07 * vec2(cos(phase), sin(phase))) * waveSize;
  float swell = sin(dot(ground, vec2(0.8, 0.6)) * 0.9 / waveSize - time * 0.9);
  float height = 0.6 * sin(phase) + 0.4 * swell;

  float offshore = CoastDistance(ground);
  float depth = min(offshore / shallowsWidth, 1.0);
  // Water swallows red first, which keeps the colours between the two clear.
  vec3 swallowed = 1.0 - pow(vec3(1.0 - 0.999 * depth), vec3(4.0, 1.7, 2.5));
  vec3 albedo = ToLinear(mix(shallowColor.rgb, deepColor.rgb, swallowed));

  float choppy = 1.0 - smoothstep(0.55, 1.0, length(cell) / evenCells);
  vec3 world = vec3(ground.x, (height - 1.0) * 0.05 * choppy * min(offshore * 0.2, 1.0), ground.y);
  float haze = HazeAt(RangeOf(world));
  water = vec4(Develop(albedo * LightOnWater(), haze), choppy * (1.0 - haze) * (0.8 + 0.2 * depth));
  surface = vec3(ground.x, height * waveSize, ground.y);
  shadowPoint = ShadowPoint(world, vec3(0.0, 1.0, 0.0));
  gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// The waves are far steeper for the light than they are in shape.
constexpr std::string_view kWaterFragment = R"(
in vec4 water;
in vec3 surface;
in vec4 shadowPoint;
out vec4 pixel;

void main() {
  vec3 normal = cross(dFdy(surface), dFdx(surface));
  float tilt = clamp(dot(normal.xz, vec2(-0.8, -0.6)) / max(abs(normal.y), 1e-9), -2.0, 2.0) * water.a;
  vec3 color = water.rgb + vec3(0.018, 0.024, 0.018) * tilt + vec3(0.07, 0.05, 0.03) * max(tilt - 0.9, 0.0);
  pixel = vec4(color * (1.0 - vec3(0.3, 0.22, 0.13) * RoughShadowAt(shadowPoint)), 1.0);
}
)";

// Lies at 0.02, over the highest wave and under the ripples at 0.03.
constexpr std::string_view kFoamVertex = R"(
layout(location = 0) in vec3 point;
uniform vec4 foamColor;
out vec4 foam;
out vec4 place;

void main() {
  vec3 world = vec3(point.x, 0.02, point.z);
  foam = vec4(Develop(ToLinear(foamColor.rgb) * LightOnWater() * 1.7, 0.0), 1.0 - HazeAt(RangeOf(world)));
  float slow = sin(point.x * 0.31 + 1.0) + sin(point.z * 0.27) + sin((point.x + point.z) * 0.17);
  float quick = sin(point.x * 1.3 + time * 0.7 + slow) * sin(point.z * 1.1 - time * 0.6 + slow);
  place = vec4(point.xz, slow, quick);
  gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// A rim that breathes along the shore, and a broken line that rolls in and thickens as it comes.
constexpr std::string_view kFoamFragment = R"(
uniform float foamWidth;
in vec4 foam;
in vec4 place;
out vec4 pixel;

void main() {
  float offshore = CoastDistance(place.xy) / foamWidth;
  float edge = fwidth(offshore) + 0.004;
  float cycle = fract(time / 5.0265482 + place.z * 0.16);
  float rimWidth = 0.12 + 0.045 * place.w + 0.1 * abs(cycle * 2.0 - 1.0);
  float rim = clamp((rimWidth - offshore) / edge, 0.0, 1.0);
  float lineWidth = (0.085 + 0.07 * place.w) * min(cycle * 2.5, 1.0) - 0.015;
  float line = clamp((lineWidth - abs(offshore - 0.92 + 0.85 * cycle + 0.03 * place.w)) / edge, 0.0, 1.0);
  float wash = 0.22 * max(1.0 - offshore, 0.0);
  pixel = vec4(foam.rgb, 1.0) * (max(max(rim * 0.92, line * (0.5 + 0.4 * cycle)), wash) * foam.a);
}
)";

float LatticeLine(int index) {
  const int beyond = std::max(std::abs(index) - kEvenCells, 0);
  const float widened = (std::pow(kWidening, static_cast<float>(beyond)) - 1) / (kWidening - 1);
  return std::copysign(static_cast<float>(std::abs(index) - beyond) + widened, static_cast<float>(index));
}

// Two triangles that face up, over the cell of a grid whose lowest corner is `corner`.
void AddCell(std::vector<std::uint32_t>& corners, std::uint32_t corner, std::uint32_t rowLength,
             bool flipped) {
  const std::uint32_t a = corner;
  const std::uint32_t b = corner + rowLength;
  // Chooses which diagonal splits the cell.
  if (flipped) {
    corners.insert(corners.end(), {a, b, a + 1, a + 1, b, b + 1});
  } else {
    corners.insert(corners.end(), {a, b, b + 1, a, b + 1, a + 1});
  }
}

}  // namespace

void SeaPass::Sheet::Upload(const std::vector<Vec3>& points, const std::vector<std::uint32_t>& corners) {
  layout.Bind();
  vertices.Upload(points, GL_STATIC_DRAW);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
  // The corners stay on this side, and Draw sends the visible ones to the device.
  chunks.emplace(points, corners, kChunkWidth);
}

void SeaPass::Sheet::Draw(const FrameView& view, float scale, Vec3 offset, float stir) {
  const std::span<const std::uint32_t> seen = chunks->Select([&](Vec3 center, float radius) {
    // Puts the bounds where the shader puts the points: shifted in the sheet's units, then scaled.
    // `stir` makes room for what the shader moves.
    return view.Sees((center + offset) * scale, (radius + stir) * scale);
  });
  if (seen.empty()) return;
  // Bound before the indices are uploaded, because a vertex array remembers its index buffer.
  layout.Bind();
  indices.Upload(seen);
  gl::DrawIndexed(0, static_cast<int>(seen.size()));
}

SeaPass::DeviceCoast::DeviceCoast(const CoastMap& map) : distances(map.Size(), GL_R16F) {
  distances.Write({0, 0}, map.Size(), GL_RED, map.Distances().data(), GL_FLOAT);
  const Vec2 scale = 1.0f / (Vec2(map.Size()) * map.CellSize());
  // Maps the map's first point to the centre of the first texel, not to its edge. On a map 100
  // cells wide that is 0.005.
  placement = Vec4(scale, (map.CellSize() / 2 - map.PointAt({0, 0})) * scale);

  std::vector<Vec3> points;
  std::vector<std::uint32_t> corners;
  for (int y = 0; y + kSurfBlock < map.Size().y; y += kSurfBlock) {
    for (int x = 0; x + kSurfBlock < map.Size().x; x += kSurfBlock) {
      // The corners 0 to 3 are (0, 0), (3, 0), (0, 3) and (3, 3) cells from the block's start. The
      // loops stop early enough to keep them on the map.
      const auto corner = [&](int i) { return Vec2Int(x, y) + Vec2Int(i % 2, i / 2) * kSurfBlock; };
      float nearest = CoastMap::kReach;
      for (int i = 0; i < 4; ++i) nearest = std::min(nearest, map.DistanceAt(corner(i)));
      // The block's own width counts too: with cells of 2 a block is 6 wide, and the coast could
      // cross it with no corner within 3.
      if (nearest > std::max(kWidestFoam, map.CellSize() * kSurfBlock)) continue;
      // Before the points are added, so that the size is the index of the block's first corner.
      AddCell(corners, points.size(), 2, false);
      for (int i = 0; i < 4; ++i) points.push_back(OnGround(map.PointAt(corner(i))));
    }
  }
  surf.Upload(points, corners);
}

void SeaPass::DeviceCoast::BindFor(const gl::Program& program) const {
  distances.Bind();
  program.Set("coastPlacement", placement);
}

SeaPass::SeaPass(bool withShadows)
    : water_("Sea/Water", kWaterVertex, kWaterFragment, FrameUniforms::Prelude(withShadows).append(kShared)),
      foam_("Sea/Foam", kFoamVertex, kFoamFragment, FrameUniforms::Prelude().append(kShared)) {
  constexpr int kHalf = kEvenCells + kWideningCells;
  std::vector<Vec3> points;
  std::vector<std::uint32_t> corners;
  for (int y = -kHalf; y <= kHalf; ++y) {
    for (int x = -kHalf; x <= kHalf; ++x) {
      // The last row and column start no cell. Alternating the diagonals makes the pattern repeat
      // every two cells.
      if (x < kHalf && y < kHalf) AddCell(corners, points.size(), 2 * kHalf + 1, (x + y) % 2 != 0);
      points.emplace_back(LatticeLine(x), 0, LatticeLine(y));
    }
  }
  lattice_.Upload(points, corners);
}

void SeaPass::DrawWater(const FrameView& view, const Sea& sea) {
  coasts_.Sweep();
  // The lattice follows the camera in steps of two cells, after which its pattern repeats.
  const float furthestFocus = std::max(view.eye.y * 2, kEvenCells * sea.waveSize / 2);
  const Vec3 focus = view.eye + view.forward * DistanceToLevel(view.eye, view.forward, 0, furthestFocus);
  // In cells, rounded to an even number. With waves of 2, a focus at 7 gives cell 4, which lies at
  // 8.
  const Vec2 middleCell = glm::round(GroundPoint(focus) / (2 * sea.waveSize)) * 2.0f;

  FrameUniforms::UseWithShadows(water_);
  CoastOf(sea).BindFor(water_);
  water_.Set("middleCell", middleCell);
  water_.Set("evenCells", static_cast<float>(kEvenCells));
  water_.Set("waveSize", sea.waveSize);
  // With a larger width, the full deep colour would lie beyond kReach.
  water_.Set("shallowsWidth", std::min(sea.shallowsWidth, CoastMap::kReach));
  water_.Set("shallowColor", sea.shallowColor);
  water_.Set("deepColor", sea.deepColor);
  // The alpha already in the target is the share of the ground that shows: 0.6 leaves 60% of it
  // and adds 40% water. This stays set on return, so a later pass that blends otherwise has to set
  // its own.
  glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA);
  lattice_.Draw(view, sea.waveSize, OnGround(middleCell), kStir);
}

// The foam's colour is premultiplied, and the blend for it must be set by the caller, as DrawWater
// leaves another one.
void SeaPass::DrawFoam(const FrameView& view, const Sea& sea) {
  DeviceCoast& coast = CoastOf(sea);
  foam_.Use();
  coast.BindFor(foam_);
  foam_.Set("foamColor", sea.foamColor);
  // No surf is built for wider foam, which would end in a hard edge.
  foam_.Set("foamWidth", std::min(sea.foamWidth, kWidestFoam));
  coast.surf.Draw(view);
}

}  // namespace velmarin
