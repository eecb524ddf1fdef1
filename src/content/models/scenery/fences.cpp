#include "content/models/scenery/fences.h"

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models::scenery {

using namespace palette;

Mesh RailFence() {
  return Model("RailFence", [](MeshBuilder& m) {
    m.Box({0.22f, 1, 0.22f}, kWood, 0.04f).At(0.92f, 0, 0).MirrorX();
    m.Box({2, 0.16f, 0.1f}, kWoodLight).At(0, 0.3f, 0).Repeat(2, kUp * 0.38f).Jitter({0, 0.03f, 0});
  });
}

Mesh Palisade() {
  return Model("Palisade", [](MeshBuilder& m) {
    for (int i = 0; i < 4; ++i) {
      const float height = m.random.Range(1.8f, 2.3f);
      m.Lathe({{0.3f, 0}, {0.28f, height}, {0, height + 0.55f}}, kBark, 5)
          .Top(kWoodLight, 0.2f)
          .Vary(0.1f)
          .Turn(m.random.Range(-3.0f, 3.0f), 0, 0)
          .At(0.5f * i - 0.75f, 0, 0);
    }
    m.Box({2, 0.18f, 0.66f}, kWoodDark).At(0, 1.2f, 0);
    m.All().ShadeBase(1.2f);
  });
}

Mesh DarkWall() {
  return Model("DarkWall", [](MeshBuilder& m) {
    m.Box({2, 1, 1.2f}, kBasalt, 0.08f);
    m.Box({1, 0.8f, 1.05f}, kSlate, 0.08f).At(0.5f, 0.96f, 0).MirrorX();
    m.Box({1, 0.6f, 1.05f}, kStoneDark, 0.08f).At(0, 1.72f, 0);
    m.All().Vary(0.08f).ShadeBase(1);
  });
}

Mesh Hedge() {
  return Model("Hedge", [](MeshBuilder& m) {
    m.Box({2.1f, 0.9f, 0.9f}, kLeafDark, 0.22f).Jitter(0.06f).Gradient(kLeaf).Vary(0.06f);
  });
}

Mesh MineTrack() {
  return Model("MineTrack", [](MeshBuilder& m) {
    m.Box({0.3f, 0.09f, 1.5f}, kWoodDark).At(-0.67f, 0, 0).Repeat(3, kRight * 0.67f);
    m.Box({2.04f, 0.1f, 0.1f}, kIron).At(0, 0.09f, 0.48f).MirrorZ();
  });
}

}  // namespace velmarin::models::scenery
