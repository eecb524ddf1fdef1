#include "content/models/scenery/dwellings.h"

#include <cmath>

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models::scenery {
namespace {

using namespace palette;

// Overlapping courses of tiles and a ridge beam, with the gables toward -z and +z.
MeshPart TiledRoof(MeshBuilder& m, Vec3 size, Color color) {
  constexpr int kCourses = 3;
  const Vec2 eave{size.x / 2, 0};
  const Vec2 ridge{0, size.y};
  return m.Group([&] {
    for (int i = 0; i < kCourses; ++i) {
      const Vec2 low = Lerp(eave, ridge, 1.0f * i / kCourses);
      const Vec2 high = Lerp(eave, ridge, (i + 1.0f) / kCourses);
      m.Plate({low, low + Vec2(0.16f, 0.3f), high + Vec2(0, 0.2f), high}, size.z - 0.1f * i,
              color.Shaded(0.92f + 0.08f * i))
          .Jitter({0, 0.04f, 0.04f})
          .MirrorX();
    }
    m.Box({0.4f, 0.32f, size.z + 0.1f}, color.Shaded(0.78f), 0.08f).At(0, size.y + 0.04f, 0);
  });
}

MeshPart Window(MeshBuilder& m, Color glass) {
  return m.Group([&] {
    m.Box({0.9f, 0.9f, 0.14f}, kWoodDark);
    m.Box({0.3f, 0.3f, 0.18f}, glass).Glow(0.4f).At(0.18f, 0.12f, 0).MirrorX().Repeat(2, kUp * 0.36f);
  });
}

MeshPart Door(MeshBuilder& m, Color color) {
  const std::vector<Vec2> arch = {{-0.5f, 0},    {0.5f, 0},      {0.5f, 1.35f},
                                  {0.25f, 1.7f}, {-0.25f, 1.7f}, {-0.5f, 1.35f}};
  return m.Group([&] {
    m.Plate(arch, 0.14f, kWoodDark).Scale({1.25f, 1.08f, 1});
    m.Plate(arch, 0.22f, color);
    m.Blob(0.07f, kGold, 0).At(0.3f, 0.85f, -0.13f);
    m.Box({1.5f, 0.2f, 0.8f}, kStoneLight, 0.05f).At(0, 0, -0.3f);
  });
}

void Chimney(MeshBuilder& m, Vec3 foot) {
  m.Box({0.7f, 1.9f, 0.7f}, kStone, 0.06f).Taper(0.85f).Vary().At(foot);
  m.Box({0.82f, 0.24f, 0.82f}, kStoneLight, 0.05f).At(foot + kUp * 1.8f);
  m.Box({0.42f, 0.02f, 0.42f}, kInk).At(foot + kUp * 2.04f);
}

Mesh Cottage(std::string_view name, Color roof, Color door) {
  return Model(name, [=](MeshBuilder& m) {
    m.Box({4.2f, 0.5f, 4.2f}, kStone, 0.1f).Vary();
    m.Plate({{-1.9f, 0}, {1.9f, 0}, {2, 2.5f}, {0, 4.3f}, {-2, 2.5f}}, 3.8f, kPlaster);
    m.Beam({1.9f, 0.4f, 1.85f}, {1.98f, 2.45f, 1.85f}, 0.28f, kWoodDark).MirrorX().MirrorZ();
    m.Box({4.1f, 0.22f, 3.96f}, kWoodDark).At(0, 2.25f, 0);
    TiledRoof(m, {4.9f, 2.15f, 4.7f}, roof).At(0, 2.15f, 0);
    Chimney(m, {1.2f, 2.9f, 0.9f});
    Door(m, door).At(-0.75f, 0.1f, -2.02f);
    Window(m, kGlass).At(0.9f, 1.05f, -1.92f);
    Window(m, kGlass).Scale(0.8f).At(0, 2.7f, -1.92f).MirrorZ();
    Window(m, kGlass).Turn(0, 90, 0).At(1.96f, 1.05f, 0.8f).MirrorX().MirrorZ();
    m.Box({1.1f, 0.26f, 0.36f}, kWood, 0.04f).At(0.9f, 0.78f, -2.12f);
    m.Blob(0.17f, kPink, 0).At(0.58f, 1.08f, -2.14f).Repeat(3, kRight * 0.32f);
    // A lean-to keeps the house from being symmetrical.
    m.Box({1.3f, 1.5f, 2.2f}, kWood, 0.05f).At(-2.5f, 0, 0.6f);
    m.Box({1.7f, 0.18f, 2.6f}, roof.Shaded(0.9f), 0.04f).Turn(0, 0, 18).At(-2.6f, 1.5f, 0.6f);
    m.All().ShadeBase(1.2f, 0.2f);
  });
}

// Square, with eaves that sweep out and up.
MeshPart SweptRoof(MeshBuilder& m, float radius, float height) {
  return m.Group([&] {
    m.Lathe({{radius * 0.9f, 0}, {radius, 0.2f}, {radius * 0.55f, height * 0.45f}, {radius * 0.1f, height}},
            kSlate, 4)
        .Gradient(kRoofBlue);
    m.Tube({{0, height, radius * 0.1f},
            {0, height * 0.47f, radius * 0.55f},
            {0, 0.24f, radius},
            {0, 0.6f, radius * 1.1f}},
           0.13f, 0.09f, kGold, 4)
        .Turn(0, 45, 0)
        .Radial(4);
  });
}

}  // namespace

Mesh RedCottage() { return Cottage("RedCottage", kRoofRed, kTeal); }
Mesh BlueCottage() { return Cottage("BlueCottage", kRoofBlue, kRed); }
Mesh ThatchedCottage() { return Cottage("ThatchedCottage", kThatch, kRoofGreen); }

Mesh LogCabin() {
  return Model("LogCabin", [](MeshBuilder& m) {
    m.Plate({{-1.8f, 0}, {1.8f, 0}, {1.8f, 2.2f}, {0, 3.7f}, {-1.8f, 2.2f}}, 3.6f, kWood);
    m.Cylinder(0.27f, 4.4f, kBark, 6)
        .Top(kWoodLight)
        .Centered()
        .Turn(90, 0, 0)
        .At(1.8f, 0.25f, 0)
        .Radial(4)
        .Repeat(5, kUp * 0.46f)
        .Vary(0.1f);
    TiledRoof(m, {5, 1.9f, 4.7f}, kRoofGreen).At(0, 1.95f, 0);
    Chimney(m, {-1.2f, 2.5f, 0.8f});
    Door(m, kRed).At(0.6f, 0, -2.05f);
    Window(m, kLamp).At(-0.85f, 0.9f, -2.04f);
    m.All().ShadeBase(1.2f, 0.2f);
  });
}

Mesh Teahouse() {
  return Model("Teahouse", [](MeshBuilder& m) {
    m.Box({4.6f, 0.4f, 4.6f}, kStoneLight, 0.08f);
    m.Box({3.4f, 2.4f, 3.4f}, kPlaster);
    m.Cylinder(0.18f, 2.4f, kRed, 6).At(1.8f, 0, 1.8f).Radial(4);
    Window(m, kLamp).At(1.1f, 1, -1.7f).MirrorX().Radial(4);
    Door(m, kRed).Scale(0.9f).At(0, 0.3f, -1.75f);
    SweptRoof(m, 3.7f, 1.6f).At(0, 2.3f, 0);
    m.Box({2, 1.4f, 2}, kRed).At(0, 3, 0);
    Window(m, kLamp).Scale(0.7f).At(0, 3.5f, -1).Radial(4);
    SweptRoof(m, 2.4f, 1.4f).At(0, 4.3f, 0);
    m.Lathe({{0.3f, 5.6f}, {0.12f, 5.85f}, {0.26f, 6.05f}, {0, 6.5f}}, kGold, 6);
    m.All().ShadeBase(1, 0.2f);
  });
}

Mesh BeachHut() {
  return Model("BeachHut", [](MeshBuilder& m) {
    m.Cylinder(0.16f, 0.8f, kWoodDark, 5).At(0, 0, 1.8f).Radial(6);
    m.Cylinder(2.3f, 0.2f, kWood).At(0, 0.7f, 0);
    m.Cylinder(1.7f, 1.9f, kWoodLight, 12).Vary(0.1f).At(0, 0.9f, 0);
    Door(m, kTeal).Scale(0.85f).At(0, 0.8f, -1.66f);
    m.Box({1.2f, 0.4f, 0.7f}, kWood, 0.04f).At(0, 0, -2.4f);
    for (int i = 0; i < 3; ++i) {
      m.Cone(2.8f - 0.8f * i, 1.7f - 0.2f * i, kThatch.Shaded(0.92f + 0.08f * i), 11)
          .Jitter(0.09f)
          .Vary(0.07f)
          .At(0, 2.5f + 0.7f * i, 0);
    }
    m.All().ShadeBase(1, 0.25f);
  });
}

Mesh Tent() {
  return Model("Tent", [](MeshBuilder& m) {
    constexpr int kPanels = 12;
    const auto stripes = [](Vec3 middle, Vec3, Color color) {
      const float turns = std::atan2(middle.x, middle.z) / (2 * kPi) + 1;
      return std::lround(turns * kPanels) % 2 == 0 ? color : kFriend;
    };
    m.Frustum(2.05f, 1.8f, 1.6f, kCanvas, kPanels).Vary(0.04f);
    m.Lathe({{2.1f, 1.35f}, {2.1f, 1.65f}, {0.9f, 2.5f}, {0, 3.5f}}, kCream, kPanels).Paint(stripes);
    m.Plate({{-0.65f, 0}, {0.65f, 0}, {0.1f, 1.4f}, {-0.1f, 1.4f}}, 0.1f, kInk).Turn(8, 0, 0).At(0, 0, -2);
    m.Cylinder(0.06f, 1, kWoodDark, 4).At(0, 3.3f, 0);
    m.Plate({{0, 3.8f}, {0.9f, 4.05f}, {0, 4.3f}}, 0.05f, kYellow);
    m.Beam({0, 1.5f, 2}, {0, 0, 2.9f}, 0.05f, kRope, 3).Turn(0, 45, 0).Radial(4);
    m.All().ShadeBase(1, 0.2f);
  });
}

Mesh Watchtower() {
  return Model("Watchtower", [](MeshBuilder& m) {
    m.Tube({{1.3f, 0, 1.3f}, {0.95f, 3.6f, 0.95f}, {1.05f, 5.4f, 1.05f}}, 0.22f, 0.14f, kBark, 5).Radial(4);
    m.Beam({-1.2f, 0.6f, 1.25f}, {1, 3.2f, 1}, 0.16f, kWood).MirrorX().Radial(4);
    m.Box({2.5f, 0.9f, 2.5f}, kWood, 0.06f).Taper(1.1f).Top(kWoodDark).Vary(0.08f).At(0, 3.4f, 0);
    m.Lathe({{2.3f, 5.3f}, {2.3f, 5.45f}, {0, 6.8f}}, kRedDark, 4).Gradient(kEnemy);
    m.All().ShadeBase(1, 0.25f);
  });
}

Mesh Temple() {
  return Model("Temple", [](MeshBuilder& m) {
    m.Cylinder(2.9f, 0.3f, kStoneLight, 12, 0.05f);
    m.Cylinder(2.5f, 0.6f, kMarble, 12, 0.05f);
    m.Frustum(0.28f, 0.22f, 2.6f, kMarble, 6).At(0, 0.6f, 1.9f).Radial(7);
    m.Cylinder(2.4f, 0.5f, kMarble, 12, 0.08f).At(0, 3.2f, 0);
    m.Dome({2.1f, 1.7f, 2.1f}, kRoofBlue, 12).Gradient(kBlue).Vary(0.04f).At(0, 3.7f, 0);
    m.Lathe({{0.3f, 5.3f}, {0.1f, 5.6f}, {0.25f, 5.8f}, {0, 6.3f}}, kGold, 6);
    m.All().ShadeBase(0.8f, 0.15f);
  });
}

Mesh Windmill() {
  return Model("Windmill", [](MeshBuilder& m) {
    m.Frustum(2.5f, 2.3f, 1.3f, kStone).Vary(0.08f);
    m.Frustum(2.2f, 1.5f, 4.6f, kPlaster).Vary(0.03f).At(0, 1.2f, 0);
    m.Cylinder(2.3f, 0.2f, kWoodDark).At(0, 3, 0);
    m.Lathe({{2, 5.6f}, {1.9f, 6.2f}, {1.2f, 7.3f}, {0, 8.1f}}, kRoofRed).Vary();
    m.Beam(kWindmillHub, kUp * kWindmillHub.y, 0.4f, kWoodDark, 6);
    Door(m, kRoofGreen).At(0, 0, -2.3f);
    Window(m, kGlass).Scale(0.8f).Turn(8, 0, 0).At(0, 3.8f, -1.68f).Radial(4);
    m.All().ShadeBase(1.2f, 0.2f);
  });
}

Mesh WindmillSails() {
  return Model("WindmillSails", [](MeshBuilder& m) {
    m.Group([&] {
       m.Box({0.2f, 4.1f, 0.2f}, kWoodDark);
       m.Box({1.05f, 3, 0.05f}, kCream).At(0.6f, 1, 0.04f);
       m.Box({1.25f, 0.08f, 0.1f}, kWood).At(0.6f, 1, -0.02f).Repeat(5, kUp * 0.73f);
     }).Radial(4, kForward);
    m.Blob(0.42f, kRoofRed, 0);
  });
}

}  // namespace velmarin::models::scenery
