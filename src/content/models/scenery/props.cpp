#include "content/models/scenery/props.h"

#include "content/models/building_kit.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models::scenery {
namespace {

using namespace palette;

MeshPart CutBlock(MeshBuilder& m) {
  return m.Box({1.3f, 0.8f, 0.9f}, kStoneLight, 0.08f).Jitter(0.03f).Vary(0.07f);
}

void ColumnShaft(MeshBuilder& m, float height) {
  m.Box({1.3f, 0.35f, 1.3f}, kMarble, 0.06f);
  m.Cylinder(0.58f, 0.25f, kMarble, 10, 0.08f).At(0, 0.35f, 0);
  m.Frustum(0.48f, 0.4f, height, kMarble, 10).Vary(0.06f).At(0, 0.5f, 0);
}

}  // namespace

Mesh Gate() {
  return Model("Gate", [](MeshBuilder& m) {
    m.Frustum(0.3f, 0.24f, 4.3f, kRed).At(2.7f, 0, 0).MirrorX();
    m.Cylinder(0.42f, 0.5f, kStoneLight, 8, 0.08f).At(2.7f, 0, 0).MirrorX();
    m.Box({6.4f, 0.3f, 0.26f}, kRed).At(0, 3.5f, 0);
    m.Box({1.2f, 0.7f, 0.34f}, kGold, 0.06f).At(0, 3.6f, 0);
    m.Plate({{-3.4f, 4.25f}, {3.4f, 4.25f}, {3.9f, 4.95f}, {2.4f, 4.7f}, {-2.4f, 4.7f}, {-3.9f, 4.95f}}, 0.8f,
            kSlate, 0.08f);
  });
}

Mesh Brazier() {
  return Model("Brazier", [](MeshBuilder& m) {
    m.Lathe({{0.55f, 0}, {0.3f, 0.4f}, {0.24f, 1.3f}, {0.65f, 1.7f}, {0.68f, 1.9f}}, kIronDark, 6).Vary();
    m.Cylinder(0.52f, 0.04f, kFire, 6).Glow().At(0, 1.9f, 0);
    m.Group([&] {
       m.Lathe({{0.2f, 0}, {0.36f, 0.3f}, {0, 1.1f}}, kFire, 5);
       m.Cone(0.2f, 0.65f, kRed, 4).Turn(18, 0, 0).At(0, 0, 0.22f).Radial(3);
     })
        .Jitter(0.04f)
        .Gradient(kYellow)
        .Glow()
        .Sway(0.8f)
        .At(0, 1.9f, 0);
  });
}

Mesh Haystack() {
  return Model("Haystack", [](MeshBuilder& m) {
    m.Lathe({{1.05f, 0}, {1.15f, 0.7f}, {0.95f, 1.2f}, {1.05f, 1.2f}, {0.55f, 1.9f}, {0, 2.3f}}, kGoldDark, 9)
        .Jitter(0.07f)
        .Gradient(kYellow)
        .Vary(0.07f);
    m.Cylinder(0.06f, 2.8f, kWoodDark, 4);
  });
}

Mesh LogPile() {
  return Model("LogPile", [](MeshBuilder& m) { kit::TimberStack(m, 3, 0.36f, 2.4f); });
}

Mesh Crates() {
  return Model("Crates", [](MeshBuilder& m) {
    kit::Crate(m, 1.05f).Turn(0, 12, 0).At(-0.5f, 0, 0.2f);
    kit::Crate(m, 0.7f).Turn(0, -20, 0).At(-0.45f, 1.05f, 0.2f);
    kit::Barrel(m).At(0.7f, 0, 0.1f);
    kit::Sack(m).Scale(0.8f).At(0.2f, 0, -0.7f);
    m.All().ShadeBase(0.6f);
  });
}

Mesh StoneBlocks() {
  return Model("StoneBlocks", [](MeshBuilder& m) {
    for (const Vec3& place :
         {Vec3(-0.7f, 0, 0.4f), Vec3(0.7f, 0, 0.4f), Vec3(0, 0.8f, 0.4f), Vec3(0.3f, 0, -0.7f)}) {
      CutBlock(m).Turn(0, m.random.Range(-10.0f, 10.0f), 0).At(place);
    }
    m.All().ShadeBase(0.8f);
  });
}

Mesh Crane() {
  return Model("Crane", [](MeshBuilder& m) {
    const Vec3 tip{0, 5.4f, -3.4f};
    m.Box({2, 0.4f, 2}, kWoodDark, 0.06f);
    m.Box({0.4f, 4.6f, 0.4f}, kWood, 0.04f);
    m.Beam({0, 0.3f, 0.9f}, {0, 1.8f, 0}, 0.2f, kWood).Radial(4);
    m.Beam({0, 3.8f, 1.4f}, tip, 0.3f, kWoodLight);
    m.Beam({0, 2.4f, 0}, {0, 4.8f, -1.8f}, 0.2f, kWood);
    m.Box({0.8f, 0.8f, 0.8f}, kStoneDark, 0.1f).At(0, 3.1f, 1.3f);
    m.Torus(0.6f, 0.16f, kRed, 8, 4).Turn(0, 0, 90).At(0.35f, 2, 0);
    m.Beam(tip, tip - kUp * 1.6f, 0.07f, kRope, 3);
    CutBlock(m).Turn(0, 25, 0).At(tip - kUp * 2.4f);
  });
}

Mesh Column() {
  return Model("Column", [](MeshBuilder& m) {
    ColumnShaft(m, 3);
    m.Frustum(0.42f, 0.62f, 0.3f, kGold, 10).At(0, 3.4f, 0);
    m.Box({1.25f, 0.28f, 1.25f}, kMarble, 0.05f).At(0, 3.7f, 0);
    m.All().ShadeBase(0.8f, 0.15f);
  });
}

Mesh BrokenColumn() {
  return Model("BrokenColumn", [](MeshBuilder& m) {
    ColumnShaft(m, 1.2f);
    m.All().Jitter({0, 0.1f, 0});
    m.Cylinder(0.42f, 1.2f, kMarble, 10).Jitter({0, 0.1f, 0}).Vary(0.06f).Turn(90, 50, 0).At(0.8f, 0.36f, -1);
    m.All().ShadeBase(0.8f, 0.15f);
  });
}

Mesh Snowman() {
  return Model("Snowman", [](MeshBuilder& m) {
    m.Blob(0.75f, kSnow).At(0, 0.55f, 0);
    m.Blob(0.5f, kSnow).At(0, 1.55f, 0);
    m.Torus(0.4f, 0.2f, kRed, 8, 4).At(0, 1.22f, 0);
    m.Cone(0.09f, 0.45f, kOrange, 5).Turn(-90, 0, 0).At(0, 1.55f, -0.45f);
    m.Blob(0.06f, kInk, 0).At(0.17f, 1.72f, -0.42f).MirrorX();
    m.Beam({0.6f, 0.9f, 0}, {1.3f, 1.4f, 0}, 0.08f, kBarkDark).MirrorX();
    m.Frustum(0.32f, 0.24f, 0.42f, kIron, 7).Turn(0, 0, 10).At(-0.05f, 1.92f, 0);
  });
}

Mesh Parasol() {
  return Model("Parasol", [](MeshBuilder& m) {
    m.Group([&] {
       m.Cylinder(0.06f, 2.8f, kIvory, 4);
       m.Lathe({{1.6f, 2.1f}, {0.9f, 2.5f}, {0, 2.7f}}, kIvory)
           .Turn(0, 22.5f, 0)
           .Paint([](Vec3 middle, Vec3, Color color) {
             return (middle.x * middle.z > 0) == (std::abs(middle.x) > std::abs(middle.z)) ? kRed : color;
           });
     }).Turn(8, 0, 8);
    m.Box({0.9f, 0.05f, 1.9f}, kTeal).Turn(0, 15, 0).At(0.9f, 0, -0.8f);
  });
}

Mesh Target() {
  return Model("Target", [](MeshBuilder& m) {
    m.Beam({0, 0, 0.7f}, {0, 1.9f, 0}, 0.14f, kWoodDark).Radial(3);
    m.Group([&] {
       m.Cylinder(0.8f, 0.18f, kThatch, 10);
       m.Cylinder(0.6f, 0.2f, kRed, 10);
       m.Cylinder(0.4f, 0.22f, kIvory, 10);
       m.Cylinder(0.18f, 0.24f, kRed, 10);
     })
        .Turn(-75, 0, 0)
        .At(0, 1.25f, -0.22f);
  });
}

}  // namespace velmarin::models::scenery
