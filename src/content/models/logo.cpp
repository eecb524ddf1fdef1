/*
 * Builds the two models of the emblem: an island and the lettering of the name. The island is
 * stacked from the sea upward by AddSeaTile and AddLand, after which finished trees and a robot
 * from other models are set on the grass. The lettering turns flat outlines into thick plates,
 * lays them side by side and then bends the whole row.
 */
#include "content/models/logo.h"

#include <vector>

#include "content/models/nature.h"
#include "content/models/robot.h"
#include "content/models/trees.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

using Outline = std::vector<Vec2>;

// On a grid that is 10 high.
struct Letter {
  // The distance from this letter's origin to the next one's, gap included: the third letter is
  // 6.6 wide and advances 7.3.
  float advance;
  // Overlapping outlines that together form the letter. An enclosed opening is the space left
  // between two pieces, as in the fifth and sixth letters.
  std::vector<Outline> pieces;
};

std::vector<Letter> NameLetters() {
  return {
      {10.3f, {{{-0.9f, 11.6f}, {2.7f, 11.6f}, {4.6f, 4}, {6.5f, 11.6f}, {10, 11.6f}, {6.3f, 0}, {2.9f, 0}}}},
      {7.7f,
       {{{0, 0},
         {0, 10},
         {6.6f, 10},
         {6.9f, 7.6f},
         {2.9f, 7.6f},
         {2.9f, 6.2f},
         {6, 6.2f},
         {6, 3.9f},
         {2.9f, 3.9f},
         {2.9f, 2.4f},
         {6.9f, 2.4f},
         {6.6f, 0}}}},
      {7.3f, {{{0, 0}, {0, 10}, {2.9f, 10}, {2.9f, 2.6f}, {6.6f, 2.6f}, {6.3f, 0}}}},
      {11.1f,
       {{{0, 0},
         {0.4f, 10},
         {3.4f, 10},
         {5.3f, 5.8f},
         {7.2f, 10},
         {10.2f, 10},
         {10.6f, 0},
         {7.8f, 0},
         {7.7f, 5.2f},
         {6.2f, 2},
         {4.4f, 2},
         {2.9f, 5.2f},
         {2.8f, 0}}}},
      {10.3f,
       {{{0, 0}, {3.2f, 10}, {6.6f, 10}, {9.8f, 0}, {6.8f, 0}, {4.9f, 6.9f}, {3, 0}},
        {{2.6f, 1.6f}, {3.1f, 3.7f}, {6.7f, 3.7f}, {7.2f, 1.6f}}}},
      {9,
       {{{0, 0},
         {0, 10},
         {6, 10},
         {8, 8.3f},
         {8, 5.4f},
         {6.4f, 3.9f},
         {8.4f, 0},
         {5.2f, 0},
         {3.4f, 4},
         {3.4f, 5.6f},
         {5.2f, 5.9f},
         {5.2f, 7.5f},
         {2.8f, 7.8f},
         {2.8f, 0}},
        {{2, 3.5f}, {2, 5.6f}, {4.6f, 5.6f}, {4.6f, 3.5f}}}},
      {3.9f, {{{0, 0}, {0, 10}, {2.9f, 10}, {2.9f, 0}}}},
      {8.6f,
       {{{0, 0},
         {0, 10},
         {2.9f, 10},
         {5.8f, 4.9f},
         {5.8f, 10},
         {8.6f, 10},
         {8.6f, 0},
         {5.7f, 0},
         {2.8f, 5.1f},
         {2.8f, 0}}}},
  };
}

void AddSeaTile(MeshBuilder& m) {
  m.Frustum(6.9f, 7.4f, 1.1f, kDeepSea, 6)
      .Gradient(kBlue)
      .Top(Lerp(kDeepSea, kShallows, 0.55f))
      .At(0, -1.1f, 0);
  // The water rings narrow as they rise, 6.2 wide at 0.04 high and then 5.55 at 0.09, so a band of
  // each stays visible. Jitter leaves y alone, which keeps the thin layers from crossing.
  m.Cylinder(6.2f, 0.04f, kShallows, 11).Jitter({0.15f, 0, 0.15f});
  m.Cylinder(5.55f, 0.09f, kFoam, 13).Jitter({0.14f, 0, 0.14f});
}

void AddLand(MeshBuilder& m, float height) {
  m.Frustum(5.2f, 4.5f, 0.45f, kSand, 11).Jitter({0.12f, 0, 0.12f}).Vary(0.03f);
  m.Frustum(4.1f, 3.9f, height - 0.3f, kEarth, 9).Vary(0.08f).At(0, 0, 0.3f);
  // The turf fills the last 0.3 up to `height`, on top of the earth, and its lower edge is 0.25
  // wider so that it overhangs.
  m.Frustum(4.15f, 3.9f, 0.3f, kGrassDark, 9).Top(kGrass, 0.9f).At(0, height - 0.3f, 0.3f);
  Boulder(m, kStone).Scale(0.65f).At(3.7f, 0.3f, -2.6f);
  Pebbles(m, kStoneLight).At(-2.4f, 0.45f, -3.6f);
  Bush(m, kLeaf).Scale(0.6f).At(-3, height, -0.5f);
  Flowers(m, kYellow).At(2.9f, height, -0.6f);
}

}  // namespace

Mesh LogoIsland() {
  return Model("LogoIsland", [](MeshBuilder& m) {
    // AddLand and the placements below share this height, so the trees and robot stand on the
    // grass.
    constexpr float kLandHeight = 1.4f;
    AddSeaTile(m);
    AddLand(m, kLandHeight);
    m.Append(FirTree(1)).Scale(1.2f).At(-0.3f, kLandHeight, 3.2f);
    m.Append(RoundTree(0)).Scale(1.05f).At(2.7f, kLandHeight, 2.1f);
    m.Append(PinkTree(1)).Scale(0.95f).At(-2.9f, kLandHeight, 1.9f);
    m.Append(WholeRobot()).Scale(1.3f).Turn(0, 192, 0).At(0, kLandHeight, -0.9f);
  });
}

Mesh LogoLettering() {
  return Model("LogoLettering", [](MeshBuilder& m) {
    constexpr float kDepth = 2.6f;
    constexpr float kBevel = 0.3f;
    constexpr float kArch = 0.0026f;
    float pen = 0;
    for (const Letter& letter : NameLetters()) {
      for (const Outline& piece : letter.pieces) m.Plate(piece, kDepth, kYellow, kBevel).At(pen, 0, 0);
      pen += letter.advance;
    }
    // Centered must come before Warp, because the lift grows with the square of the distance from
    // x = 0 and would otherwise be lopsided. A point at x = 20 rises by 0.0026 * 400 = 1.04, and
    // the ends, near 34.5, by about 3.1.
    m.All().Gradient(kIvory).Glow(0.5f).Centered().Warp(
        [](Vec3 point) { return point + kUp * (kArch * point.x * point.x); });
  });
}

}  // namespace velmarin::models
