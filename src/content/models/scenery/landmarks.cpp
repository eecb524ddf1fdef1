#include "content/models/scenery/landmarks.h"

#include "content/models/nature.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models::scenery {

using namespace palette;

Mesh Rowboat() {
  return Model("Rowboat", [](MeshBuilder& m) {
    const auto rim = [](float scale, float height) {
      MeshBuilder::Ring ring = {{0, 0, 2},         {0.6f, 0, 1.1f},   {0.8f, 0, -0.2f}, {0.6f, 0, -1.5f},
                                {-0.6f, 0, -1.5f}, {-0.8f, 0, -0.2f}, {-0.6f, 0, 1.1f}};
      for (Vec3& point : ring) point = point * scale + kUp * height;
      return ring;
    };
    m.Loft({rim(0.6f, -0.25f), rim(0.95f, 0.3f), rim(1, 0.55f), rim(0.86f, 0.55f), rim(0.75f, 0.2f)}, kRed)
        .Paint([](Vec3 middle, Vec3 normal, Color color) {
          if (Dot(Flat(middle), normal) < 0 || normal.y > 0.9f) return middle.y > 0.5f ? kIvory : kWood;
          return color;
        });
    m.Box({1.2f, 0.08f, 0.34f}, kWoodLight).At(0, 0.38f, -0.7f).Repeat(2, kForward * 1.2f);
    m.Beam({-0.3f, 0.5f, -0.4f}, {1.5f, 0.7f, 0.5f}, 0.09f, kWoodLight);
  });
}

Mesh Crater() {
  return Model("Crater", [](MeshBuilder& m) {
    m.Lathe({{9.5f, -0.1f}, {8, 0.5f}, {7.2f, 0.62f}, {6.2f, 0.2f}, {4, 0.07f}, {0, 0.07f}}, kInk, 15)
        .Jitter({0.35f, 0.02f, 0.35f})
        .Gradient(kDusk)
        .Vary(0.1f);
    for (int i = 0; i < 7; ++i) {
      m.Extrude(
           {{-0.2f, 1.5f}, {0.1f, 3}, {-0.35f, 4.2f}, {0, 5.9f}, {-0.05f, 4.2f}, {0.45f, 3}, {0.25f, 1.5f}},
           0.16f, kCrystalViolet)
          .Glow()
          .Turn(0, 51.0f * i + m.random.Range(-12.0f, 12.0f), 0);
    }
    for (int i = 0; i < 13; ++i) {
      Shard(m, 0.55f, m.random.Range(1.0f, 1.9f), kBasalt)
          .Glow(0)
          .Turn(35, 0, 0)
          .At(0, 0.1f, 7.2f)
          .Turn(0, 23.0f * i - 138, 0);
    }
  });
}

Mesh GreatCrystal() {
  return Model("GreatCrystal", [](MeshBuilder& m) {
    Boulder(m, kBasalt).Scale({1.6f, 0.7f, 1.8f});
    Shard(m, 0.95f, 5.4f, kCyan).Turn(6, 0, 4);
    for (int i = 0; i < 4; ++i)
      Shard(m, 0.55f, m.random.Range(2.2f, 3.4f), kCrystalBlue).Turn(30, 95.0f * i, 0);
  });
}

Mesh RockSpire() {
  return Model("RockSpire", [](MeshBuilder& m) {
    const auto fang = [&] {
      return m.Lathe({{1.2f, -1.5f}, {1, 1.2f}, {0.55f, 3.2f}, {0, 5}}, kInk, 5)
          .Jitter(0.18f)
          .Gradient(kAsh)
          .Vary(0.1f);
    };
    fang().Turn(0, 0, 6);
    fang().Scale(0.6f).Turn(0, 0, -16).At(0.8f, 0, -0.3f);
  });
}

Mesh SeaRock() {
  return Model("SeaRock", [](MeshBuilder& m) {
    Boulder(m, kIvory).Scale({1, 1.5f, 1});
    Boulder(m, kIvory).Scale(0.6f).At(1, 0, -0.4f);
    m.All().ShadeBase(0.8f);
  });
}

}  // namespace velmarin::models::scenery
