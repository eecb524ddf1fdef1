/*
 * Builds the meshes of the farm: a soil plot, the crop at four stages, a barn and a scarecrow.
 * Each public function hands Model a name and a lambda that adds shapes to the MeshBuilder it is
 * given. The crop functions pass one plant to Sow, which sets out copies of it on the ridges that
 * FarmPlot raises. Crop and plot agree only through the shared row constants and a common origin.
 */
#include "content/models/farm.h"

#include "content/models/building_kit.h"

namespace velmarin::models {
namespace {

using namespace kit;
using namespace palette;

// Sow and FarmPlot both put the first row one spacing behind the centre, so three is the count
// that keeps the field centred: rows fall at z = -0.78, 0 and 0.78.
constexpr int kRows = 3;
constexpr float kRowSpacing = 0.78f;
constexpr float kRidgeHeight = 0.2f;

void Sow(MeshBuilder& m, const std::function<void()>& addPlant) {
  constexpr int kPlantsInRow = 4;
  constexpr float kPlantSpacing = 0.58f;
  for (int row = 0; row < kRows; ++row) {
    for (int i = 0; i < kPlantsInRow; ++i) {
      // Scale and lean apply about the plant's own root, so At comes last. Along a row the plants
      // fall at x = -0.87, -0.29, 0.29 and 0.87, and the root sits at 0.16, a little inside the
      // 0.2 ridge, so that a tilted plant shows no gap.
      m.Group(addPlant)
          .Scale(m.random.Range(0.88f, 1.12f))
          .Turn(m.random.Range(0.0f, 7.0f), m.random.Range(0.0f, 360.0f), 0)
          .At(kPlantSpacing * (i - (kPlantsInRow - 1) / 2.0f), kRidgeHeight - 0.04f, kRowSpacing * (row - 1));
    }
  }
}

// Arches out toward +z.
MeshPart Leaf(MeshBuilder& m, float height, float reach, float width, Color color) {
  // At 70% of the height but only 40% of the reach, the knee makes the blade climb first and then
  // bend over. It is also the widest point.
  const Vec3 knee{0, height * 0.7f, reach * 0.4f};
  const Vec3 side{width / 2, 0, 0};
  return m.Sheet({kZero, knee + side, {0, height, reach}, knee - side}, color.Shaded(0.75f)).Gradient(color);
}

MeshPart HayBale(MeshBuilder& m) {
  return m.Group([&] {
    m.Box({1.3f, 0.7f, 0.8f}, kWheat, 0.12f).Vary();
    m.Box({0.07f, 0.72f, 0.83f}, kWoodDark).At(0.32f, 0, 0).MirrorX();
  });
}

}  // namespace

Mesh FarmPlot() {
  return Model("FarmPlot", [](MeshBuilder& m) {
    m.Box({kPlotSize, 0.08f, kPlotSize}, kSoil.Shaded(0.85f)).Taper(0.96f);
    m.Box({kPlotSize - 0.2f, kRidgeHeight, 0.72f}, kSoil)
        .Taper(0.92f, 0.45f)
        .Gradient(Lerp(kSoil, kEarth, 0.5f))
        .At(0, 0, -kRowSpacing)
        .Repeat(kRows, {0, 0, kRowSpacing})
        .Jitter({0.04f, 0.01f, 0.04f});
    // Shifted by half its thickness, each rail runs from -1.25 to 1.35. It covers one corner and
    // stops at the inner face of the next rail, so the four close the frame without overlapping.
    m.Box({kPlotSize, 0.14f, 0.1f}, kWood).At(0.05f, 0, kPlotSize / 2).Radial(4).Vary();
  });
}

Mesh CropSprouts() {
  return Model("CropSprouts",
               [](MeshBuilder& m) { Sow(m, [&] { Leaf(m, 0.3f, 0.28f, 0.24f, kLeafLight).Radial(3); }); });
}

Mesh CropGreen() {
  return Model("CropGreen", [](MeshBuilder& m) {
    Sow(m, [&] {
      Leaf(m, 0.55f, 0.42f, 0.22f, kLeaf).Radial(3);
      // Turned by 60 degrees, the inner leaves stand in the gaps between the outer three, which
      // are 120 apart.
      Leaf(m, 0.85f, 0.24f, 0.18f, kLeafLight).Turn(0, 60, 0).Radial(3);
    });
    m.All().Sway(0.3f);
  });
}

Mesh CropRipe() {
  return Model("CropRipe", [](MeshBuilder& m) {
    Sow(m, [&] {
      Leaf(m, 0.5f, 0.42f, 0.26f, kWheat).Turn(0, 60, 0).Radial(3);
      m.Group([&] {
         m.Cone(0.04f, 0.85f, kGoldDark, 3);
         m.Lathe({{0, 0.52f}, {0.13f, 0.7f}, {0.11f, 0.98f}, {0, 1.14f}}, kGold, 4)
             .Gradient(kLamp)
             .Glow(0.15f);
       })
          .Turn(15, 0, 0)
          .Radial(4);
    });
    m.All().Sway(0.4f);
  });
}

Mesh CropStubble() {
  return Model("CropStubble", [](MeshBuilder& m) {
    Sow(m, [&] { m.Cylinder(0.075f, 0.3f, kWheat, 3).Top(kLamp).Turn(14, 0, 0).At(0, 0, 0.06f).Radial(3); });
  });
}

Mesh Barn() {
  return Model("Barn", [](MeshBuilder& m) {
    constexpr Color kBarnRed = Lerp(kRed, kRedDark, 0.4f);
    constexpr Vec3 kEave{2.95f, 2.6f, 0};
    constexpr Vec3 kKnee{1.9f, 4.6f, 0};
    constexpr Vec3 kRidge{0, 5.5f, 0};
    m.Group([&] {
       StoneWalls(m, {5.4f, 0.4f, 5.2f}, kStone);
       PlankWalls(m, {5.2f, 2.6f, 5}, kBarnRed).At(0, 0.4f, 0);
       m.Plate({{-2.6f, 3}, {2.6f, 3}, {1.8f, 4.55f}, {0, 5.4f}, {-1.8f, 4.55f}}, 5.04f, kBarnRed);
       m.Box({0.26f, 2.6f, 0.26f}, kIvory).At(2.56f, 0.4f, 2.46f).MirrorX().MirrorZ();
       m.Box({5.2f, 0.18f, 5.2f}, kIvory).At(0, 2.9f, 0);
       // The outline climbs the underside and returns along the top. Eight strips 0.66 deep at a
       // step of 0.7 run from z = -2.45 to 2.45, which leaves a seam of 0.04 between neighbours.
       m.Plate({kEave, kKnee, kRidge, kRidge + kUp * 0.22f, kKnee + Vec3(0.14f, 0.16f, 0),
                kEave + Vec3(0.2f, 0.08f, 0)},
               0.66f, kSlate)
           .At(0, 0, -2.45f)
           .Repeat(8, {0, 0, 0.7f})
           .MirrorX()
           .Gradient(kIron)
           .Vary();
       m.Group([&] {
          m.Beam(kEave, kKnee, 0.26f, kIvory);
          m.Beam(kKnee, kRidge, 0.26f, kIvory);
        })
           .At(0, 0.06f, -2.82f)
           .MirrorX()
           .MirrorZ();
       m.Box({2.9f, 2.6f, 0.2f}, kIvory).At(0, 0, -2.6f);
       m.Group([&] {
          m.Box({1.15f, 2.2f, 0.24f}, kRedDark);
          m.Beam({0.5f, 0.05f, -0.1f}, {-0.5f, 2.15f, -0.1f}, 0.13f, kIvory).MirrorX();
        })
           .At(0.66f, 0.2f, -2.6f)
           .MirrorX();
       m.Box({1.4f, 1.3f, 0.2f}, kIvory).At(0, 3.3f, -2.52f);
       m.Box({1.05f, 1, 0.24f}, kInk).At(0, 3.45f, -2.52f);
       m.Dome({0.55f, 0.5f, 0.35f}, kWheat).At(0, 3.42f, -2.62f);
       m.Box({0.8f, 0.8f, 0.8f}, kIvory).At(0, 5.5f, 0);
       m.Cone(0.85f, 0.7f, kBarnRed, 4).At(0, 6.3f, 0);
     }).At(-1.3f, 0, 0);
    m.Group([&] {
       StoneDrum(m, 1.35f, 1.35f, 5.2f, kCream);
       m.Cylinder(1.4f, 0.14f, kIron, 10).At(0, 1.25f, 0).Repeat(4, {0, 1.3f, 0});
       m.Dome({1.5f, 1.2f, 1.5f}, kBarnRed, 10).Vary().At(0, 5.2f, 0);
       Ladder(m, 5).At(0, 0, -1.4f);
     }).At(3.1f, 0, 0.6f);
    HayBale(m).At(2, 0, -2.3f).Repeat(2, {1.4f, 0, 0.1f});
    // Rests at 0.7, the height of a bale, and midway between the two below, at x = 2 and 3.4.
    HayBale(m).Turn(0, 15, 0).At(2.7f, 0.7f, -2.25f);
    m.All().ShadeBase(0.5f);
  });
}

Mesh Scarecrow() {
  return Model("Scarecrow", [](MeshBuilder& m) {
    m.Cylinder(0.07f, 1.8f, kWoodDark, 5);
    m.Frustum(0.42f, 0.28f, 0.8f, kRoofBlue, 6).Scale({1, 1, 0.7f}).Vary().At(0, 0.8f, 0);
    m.Beam({-0.75f, 1.45f, 0}, {0.75f, 1.45f, 0}, 0.24f, kRoofBlue, 5);
    // The turn lays the cone along the arm with its tip inside the sleeve, at x = 0.6, and its
    // wide end outward at 1.
    m.Cone(0.19f, 0.4f, kWheat, 5).Turn(0, 0, 90).At(1, 1.45f, 0).MirrorX();
    m.Box({0.2f, 0.2f, 0.06f}, kRed).At(0.1f, 1, -0.23f);
    m.Blob({0.36f, 0.3f, 0.34f}, kOrange).Vary().At(0, 1.87f, 0);
    m.Blob(0.06f, kInk, 0).At(0.12f, 1.9f, -0.3f).MirrorX();
    m.Lathe({{0.55f, 0}, {0.26f, 0.08f}, {0, 0.55f}}, kThatch).Vary().Turn(14, 0, 8).At(0, 2.06f, 0.04f);
  });
}

}  // namespace velmarin::models
