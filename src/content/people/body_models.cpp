#include "content/palette.h"
#include "content/people/figure_models.h"
#include "content/people/outfits.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

constexpr Vec3 kFlattened{1, 1, 0.82f};
constexpr Color kShadedCloth = kWhite.Shaded(0.82f);

// A band of the trunk, which is deeper from side to side than from front to back.
MeshPart Trunk(MeshBuilder& m, const std::vector<Vec2>& profile, Color color) {
  return m.Lathe(profile, color).Scale(kFlattened);
}

void Tunic(MeshBuilder& m) {
  Trunk(m, {{0.31f, -0.04f}, {0.26f, 0.36f}, {0.15f, 0.5f}}, kShadedCloth).Gradient(kWhite).Team();
  Trunk(m, {{0.31f, 0.08f}, {0.3f, 0.16f}}, kWoodDark);
  m.Box({0.11f, 0.1f, 0.04f}, kGold).At(0, 0.07f, 0.235f);
}

}  // namespace

Mesh TunicBody() { return Model("TunicBody", Tunic); }

Mesh DressBody() {
  return Model("DressBody", [](MeshBuilder& m) {
    Trunk(m, {{0.42f, -0.14f}, {0.24f, 0.2f}, {0.25f, 0.38f}, {0.15f, 0.5f}}, kWhite).Team();
    Trunk(m, {{0.44f, -0.19f}, {0.42f, -0.13f}}, kIvory);
    m.Plate({{-0.17f, -0.3f}, {0.17f, -0.3f}, {0.1f, 0}, {-0.1f, 0}}, 0.03f, kIvory)
        .Turn(-22, 0, 0)
        .At(0, 0.2f, 0.19f);
  });
}

Mesh OverallsBody() {
  return Model("OverallsBody", [](MeshBuilder& m) {
    Trunk(m, {{0.28f, 0.18f}, {0.27f, 0.37f}, {0.15f, 0.5f}}, kWhite).Team();
    Trunk(m, {{0.26f, -0.05f}, {0.31f, 0.06f}, {0.29f, 0.2f}}, kNavy);
    m.Box({0.06f, 0.24f, 0.44f}, kNavy).At(0.11f, 0.19f, 0).MirrorX();
    m.Box({0.06f, 0.06f, 0.03f}, kGold).At(0.11f, 0.2f, 0.225f).MirrorX();
  });
}

Mesh ArmouredBody() {
  return Model("ArmouredBody", [](MeshBuilder& m) {
    Tunic(m);
    m.Frustum(0.16f, 0.08f, 0.1f, kSteel, 6).Turn(0, 0, -30).At(0.27f, 0.39f, 0).MirrorX();
    m.Sheet(
         {{-0.2f, 0.46f, -0.19f}, {0.2f, 0.46f, -0.19f}, {0.32f, -0.14f, -0.36f}, {-0.32f, -0.14f, -0.36f}},
         kShadedCloth)
        .Team();
  });
}

Mesh ArcherBody() {
  return Model("ArcherBody", [](MeshBuilder& m) {
    Tunic(m);
    m.Group([&] {
       m.Frustum(0.09f, 0.12f, 0.5f, kLeather, 5);
       m.Frustum(0.02f, 0.06f, 0.24f, kIvory, 3).At(0.055f, 0.5f, 0).Radial(3);
     })
        .Turn(-14, 0, -38)
        .At(-0.12f, 0.02f, -0.29f);
  });
}

Mesh BombermanBody() {
  return Model("BombermanBody", [](MeshBuilder& m) {
    Tunic(m);
    m.Frustum(0.2f, 0.29f, 0.42f, kWood, 6).Vary().At(0, 0.02f, -0.45f);
    m.Blob(0.16f, kInk, 0).At(0.12f, 0.5f, -0.5f).MirrorX();
    m.Cone(0.04f, 0.12f, kRope, 3).At(0.14f, 0.63f, -0.5f).MirrorX();
  });
}

Mesh PersonArm() {
  return Model("PersonArm", [](MeshBuilder& m) {
    m.Frustum(0.095f, 0.075f, 0.32f, kWhite, 5).At(0, -0.28f, 0).Team();
    m.Blob(0.1f, kSkin, 0).At(kHand);
  });
}

Mesh PersonLeg() {
  return Model("PersonLeg", [](MeshBuilder& m) {
    m.Frustum(0.08f, 0.11f, 0.3f, kSlate, 5).At(0, -0.28f, 0);
    m.Box({0.19f, 0.14f, 0.29f}, kBarkDark).Taper(0.9f, 0.7f).At(0, -kHip.y, 0.03f);
  });
}

}  // namespace velmarin::models
