/*
 * Builds the meshes of the world map in code: the hexagonal tile with its frame and beacon, the
 * clouds, and the things that lie on the water. Each function gives Model a name and a recipe that
 * assembles simple solids in a MeshBuilder. The hexagonal pieces take their corners from HexRing,
 * so they fit each other as long as they are drawn at the same scale. Sizes are in tiles, so 0.1
 * is a tenth of a tile's width.
 */
#include "content/map/map_models.h"

#include <cmath>

#include <fmt/core.h>

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

// One over the square root of 3: the distance from middle to corner of a hexagon that is 1 across
// its flats.
constexpr float kCornerRadius = 0.57735f;
constexpr float kTileDepth = 0.3f;

// A share of 1 is the full tile. At 0.985 two neighbours leave a gap of 0.015 between them, which
// draws the grid.
MeshBuilder::Ring HexRing(float share, float height) {
  MeshBuilder::Ring ring;
  for (const Vec2& corner : StarOutline(6, kCornerRadius * share)) ring.push_back(OnGround(corner, height));
  return ring;
}

// A thin arc of foam that lies on the water.
MeshPart Crest(MeshBuilder& m, float width) {
  // The outline is 2 wide, from -1 to 1, hence half the width as the scale. The thickness shrinks
  // with it: a crest of 0.2 is 0.005 thick.
  return m
      .Extrude({{-1, 0},
                {-0.5f, 0.34f},
                {0, 0.1f},
                {0.5f, 0.34f},
                {1, 0},
                {0.5f, 0.1f},
                {0, -0.14f},
                {-0.5f, 0.1f}},
               0.05f, kFoam)
      .Scale(width / 2);
}

}  // namespace

Mesh HexTile() {
  return Model("HexTile", [](MeshBuilder& m) {
    const Color top = kWhite.Shaded(0.94f);
    // From the bottom up: straight walls, then a narrow bevel. The normal of the bevel has a y of
    // about 0.74, so it misses both tests below and stays pure white, a bright rim round the
    // slightly darker top and walls.
    m.Loft({HexRing(0.985f, -kTileDepth), HexRing(0.985f, -0.025f), HexRing(0.93f, 0)}, kWhite)
        .Paint(
            [top](Vec3, Vec3 normal, Color) { return normal.y > 0.99f || normal.y < 0.1f ? top : kWhite; });
  });
}

Mesh HexFrame() {
  return Model("HexFrame", [](MeshBuilder& m) {
    const MeshBuilder::Ring corners = HexRing(0.97f, 0.02f);
    // One edge and one corner, turned six times. The ball fills the notch where two beams meet.
    m.Group([&] {
       m.Beam(corners[0], corners[1], 0.05f, kWhite, 6);
       m.Blob(0.036f, kWhite).At(corners[0]);
     }).Radial(6);
  });
}

Mesh MapCloud(int variant) {
  // The variant enters the name alone; the sizes and angles below come from the builder's random
  // numbers.
  return Model(fmt::format("MapCloud{}", variant), [](MeshBuilder& m) {
    constexpr int kPuffs = 5;
    m.Blob({0.36f, 0.27f, 0.32f}, kWhite).At(0, 0.08f, 0);
    for (int i = 0; i < kPuffs; ++i) {
      const float size = m.random.Range(0.17f, 0.27f);
      // The puffs are 72 degrees apart and stray by up to 20, so two neighbours keep at least 32
      // between them.
      const Vec3 outward = Euler(0, i * 360.0f / kPuffs + m.random.Range(-20.0f, 20.0f), 0) * kForward;
      m.Blob({size, size * 0.75f, size}, kWhite).At(outward * Vec3(0.4f, 0, 0.27f));
    }
    m.All().Jitter(0.008f).Paint(kIce).Gradient(kWhite).Glow(0.55f);
  });
}

Mesh WaveCrests() {
  return Model("WaveCrests", [](MeshBuilder& m) {
    Crest(m, 0.2f).At(-0.1f, 0, 0.08f);
    Crest(m, 0.14f).At(0.12f, 0, -0.08f);
  });
}

Mesh MapReef() {
  return Model("MapReef", [](MeshBuilder& m) {
    // Here y is a size and not a height. The first rock, at 0.13, gets a foam disc of radius 0.156
    // and a stone 1.4 times as tall as its size.
    for (const Vec3& rock :
         {Vec3(-0.08f, 0.13f, 0.05f), Vec3(0.1f, 0.085f, -0.02f), Vec3(-0.02f, 0.05f, -0.15f)}) {
      m.Cylinder(rock.y * 1.2f, 0.006f, kFoam).At(Flat(rock));
      m.Blob(Vec3(0.9f, 1.4f, 0.9f) * rock.y, kStone, 0).Jitter(0.012f).Vary().At(Flat(rock));
    }
  });
}

Mesh MapSailboat() {
  return Model("MapSailboat", [](MeshBuilder& m) {
    const std::vector<Vec2> deck{
        {-0.15f, -0.05f}, {-0.15f, 0.05f}, {0.06f, 0.06f}, {0.19f, 0}, {0.06f, -0.06f}};
    // The hull's own outline, stretched more across than along, so that a rim of foam shows all
    // round.
    m.Extrude(deck, 0.005f, kFoam).Scale({1.2f, 1, 1.5f});
    m.Extrude(deck, 0.06f, kWoodDark).Top(kWoodLight);
    m.Cylinder(0.008f, 0.38f, kWoodDark, 5);
    m.Plate({{-0.015f, 0.09f}, {-0.16f, 0.09f}, {-0.015f, 0.36f}}, 0.008f, kIvory).Glow(0.3f);
    m.Plate({{0.015f, 0.09f}, {0.015f, 0.31f}, {0.15f, 0.09f}}, 0.008f, kRed).Glow(0.3f);
  });
}

Mesh MapWhale() {
  return Model("MapWhale", [](MeshBuilder& m) {
    m.Cylinder(1, 0.005f, kFoam, 10).Scale({0.2f, 1, 0.13f});
    m.Blob({0.17f, 0.12f, 0.1f}, kNavy);
    m.Blob(0.014f, kIvory, 0).At(-0.09f, 0.055f, -0.07f);
    m.Tube({{0.17f, -0.02f, 0}, {0.24f, 0.03f, 0}, {0.26f, 0.11f, 0}}, 0.045f, 0.016f, kNavy);
    m.Plate({{0, 0}, {-0.07f, 0.07f}, {0, 0.045f}, {0.07f, 0.07f}}, 0.018f, kNavy).At(0.26f, 0.09f, 0);
    // One bent jet, turned into three about its own foot and only then moved to the whale's back.
    // The other order would spread the jets round the middle of the tile.
    m.Tube({{0, 0.1f, 0}, {0.005f, 0.2f, 0}, {0.05f, 0.23f, 0}}, 0.006f, 0.018f, kFoam)
        .Radial(3)
        .At(-0.06f, 0, 0);
  });
}

Mesh UnknownIsland() {
  return Model("UnknownIsland", [](MeshBuilder& m) {
    constexpr int kCorners = 14;
    std::vector<Vec2> shore;
    for (int i = 0; i < kCorners; ++i) {
      const float angle = 2 * kPi * i / kCorners;
      // The sine of three times the angle gives the shore three bulges, with a radius from 0.28 to
      // 0.36. Even the foam, 1.13 times as large, ends near 0.41 and so stays on the tile.
      shore.push_back(Vec2(std::sin(angle), std::cos(angle)) * (0.32f + 0.04f * std::sin(3 * angle + 1)));
    }
    const Color land = Lerp(kSlate, kSky, 0.3f);
    m.Extrude(shore, 0.008f, kFoam).Scale({1.13f, 1, 1.13f});
    m.Extrude(shore, 0.06f, land, 0.015f);
    m.Cone(0.17f, 0.27f, land, 6).At(-0.12f, 0.05f, 0.11f);
    m.Cone(0.13f, 0.18f, land, 5).At(0.14f, 0.05f, 0.1f);
  });
}

Mesh QuestionMark() {
  return Model("QuestionMark", [](MeshBuilder& m) {
    m.Tube({{-0.07f, 0.22f, 0},
            {-0.05f, 0.275f, 0},
            {0, 0.295f, 0},
            {0.055f, 0.275f, 0},
            {0.07f, 0.225f, 0},
            {0.045f, 0.18f, 0},
            {0.005f, 0.15f, 0},
            {0, 0.1f, 0}},
           0.026f, 0.026f, kWhite);
    m.Blob(0.033f, kWhite).At(0, 0.035f, 0);
    m.All().Glow(0.6f);
  });
}

Mesh Beacon() {
  return Model("Beacon", [](MeshBuilder& m) {
    const MeshBuilder::Ring foot = HexRing(0.93f, 0);
    const Vec3 rise = kUp * 0.55f;
    // One wall between two corners, fading to clear at its upper edge, then turned six times into
    // a hollow column. Its foot matches the rim of the tile's flat top.
    m.Sheet({foot[0], foot[1], foot[1] + rise, foot[0] + rise}, kWhite).Gradient(kClear).Radial(6);
  });
}

}  // namespace velmarin::models
