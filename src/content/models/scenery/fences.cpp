#include "content/models/scenery/fences.h"

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models::scenery {

using namespace palette;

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
