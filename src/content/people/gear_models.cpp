/*
 * Builds the things that figures hold, and the three parts of a cannon, from simple shapes. Each
 * function hands Model a name and a recipe that adds shapes to a MeshBuilder and then turns and
 * places them. Hand tools are built along y around a grip at the origin, so that they fit a hand
 * joint without an offset. Shapes marked Team are white underneath, and the cannon's parts share
 * measurements that have to agree with each other.
 */
#include "content/models/fliers.h"
#include "content/palette.h"
#include "content/people/figure.h"
#include "content/people/figure_models.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

// Both lengths count away from the grip: 0.16 and 0.82 give a haft from y = -0.16 to y = 0.82.
void Haft(MeshBuilder& m, float below, float above) { m.Beam({0, -below, 0}, {0, above, 0}, 0.065f, kWood); }

// A cut-out whose x is the tool's +z.
MeshPart Blade(MeshBuilder& m, const std::vector<Vec2>& outline, float thickness, Color color) {
  return m.Plate(outline, thickness, color).Turn(0, -90, 0);
}

}  // namespace

Mesh WoodAxe() {
  return Model("WoodAxe", [](MeshBuilder& m) {
    Haft(m, 0.16f, 0.82f);
    Blade(m, {{-0.1f, 0.58f}, {0.08f, 0.56f}, {0.24f, 0.44f}, {0.24f, 0.84f}, {0.08f, 0.76f}, {-0.1f, 0.76f}},
          0.1f, kRed);
    // Shares the points at 0.44 and 0.84 with the red head, so the two pieces meet without a gap;
    // being thinner, it reads as an edge.
    Blade(m, {{0.24f, 0.44f}, {0.32f, 0.4f}, {0.37f, 0.64f}, {0.32f, 0.88f}, {0.24f, 0.84f}}, 0.06f, kSteel);
  });
}

Mesh Pickaxe() {
  return Model("Pickaxe", [](MeshBuilder& m) {
    Haft(m, 0.16f, 0.82f);
    // The radius runs down to 0 at the tip. One prong is drawn and mirrored to the back.
    m.Tube({{0, 0.72f, 0}, {0, 0.7f, 0.24f}, {0, 0.54f, 0.48f}}, 0.1f, 0, kSteel, 4).MirrorZ();
  });
}

Mesh Hoe() {
  return Model("Hoe", [](MeshBuilder& m) {
    Haft(m, 0.3f, 0.95f);
    m.Extrude({{-0.06f, -0.06f}, {0.06f, -0.06f}, {0.16f, 0.34f}, {-0.16f, 0.34f}}, 0.05f, kSteel)
        .Turn(14, 0, 0)
        .At(0, 0.88f, 0);
  });
}

Mesh Sword() {
  return Model("Sword", [](MeshBuilder& m) {
    Haft(m, 0.15f, 0.1f);
    m.Box({0.12f, 0.07f, 0.34f}, kGold).At(0, 0.09f, 0);
    // Four sides give a square section. The scale squeezes it more across x than along z, which
    // leaves a flat blade; it has to follow the turn, or it would squeeze other sides.
    m.Lathe({{0.11f, 0.16f}, {0.13f, 0.72f}, {0, 0.94f}}, kSteel, 4)
        .Turn(0, 45, 0)
        .Scale({0.45f, 1, 0.85f})
        .Gradient(kIvory);
  });
}

Mesh Shield() {
  return Model("Shield", [](MeshBuilder& m) {
    m.Cylinder(0.33f, 0.06f, kSteel);
    m.Cone(0.27f, 0.06f, kWhite).At(0, 0.06f, 0).Team();
    m.Cone(0.1f, 0.1f, kGold, 5).At(0, 0.09f, 0);
    // Takes in everything added so far, so it must stay last. The shield is built lying flat and
    // is then stood up almost to face forward.
    m.All().At(0, 0.06f, 0).Turn(80, -25, 0);
  });
}

Mesh Spear() {
  return Model("Spear", [](MeshBuilder& m) {
    Haft(m, 0.45f, 1.3f);
    m.Lathe({{0.03f, 1.28f}, {0.12f, 1.42f}, {0, 1.78f}}, kSteel, 4).Gradient(kIvory);
    m.Frustum(0.14f, 0.05f, 0.2f, kWhite, 5).At(0, 1.1f, 0).Team();
  });
}

Mesh Longbow() {
  return Model("Longbow", [](MeshBuilder& m) {
    // Half a turn about the forward axis leaves z alone, so the copied limb ends at y = -0.62, z =
    // -0.26, just where the string is tied.
    const Vec3 tip{0, 0.62f, -0.26f};
    m.Tube({kZero, {0, 0.25f, -0.02f}, {0, 0.48f, -0.14f}, tip}, 0.065f, 0.035f, kWoodLight, 4)
        .Radial(2, kForward);
    m.Beam(tip, {0, -tip.y, tip.z}, 0.018f, kIvory, 3);
  });
}

Mesh HandBomb() {
  return Model("HandBomb", [](MeshBuilder& m) { m.Append(ThrownBomb()).At(0, 0.2f, 0.05f); });
}

Mesh FishingRod() {
  return Model("FishingRod", [](MeshBuilder& m) {
    // Ends at Figure::kRodTip, so that whatever is hung there meets the rod.
    m.Tube({{0, 0.2f, 0.18f}, {0, 1.05f, 1}, {0, 1.65f, 1.95f}, Figure::kRodTip}, 0.05f, 0.02f, kWoodLight,
           5);
    m.Cylinder(0.1f, 0.1f, kSteel, 6).Turn(0, 0, 90).At(0.05f, 0.42f, 0.54f);
  });
}

Mesh CannonPlatform() {
  return Model("CannonPlatform", [](MeshBuilder& m) {
    m.Frustum(1.35f, 1.25f, 0.22f, kStoneDark, 10).Vary().ShadeBase(0.2f);
    m.Cylinder(1.1f, 0.28f, kWood, 10);
    m.Box({0.2f, 0.32f, 0.3f}, kIronDark).At(0, 0, 1.1f).Radial(5);
  });
}

Mesh CannonCarriage() {
  return Model("CannonCarriage", [](MeshBuilder& m) {
    // The cheeks rise to 1.2, just above the barrel's pivot at 1.15, so the barrel sits between
    // them.
    Blade(m, {{-0.95f, 0.3f}, {0.55f, 0.3f}, {0.4f, 1.2f}, {-0.2f, 1.2f}, {-0.45f, 0.75f}, {-0.95f, 0.6f}},
          0.16f, kWhite)
        .At(0.45f, 0, 0)
        .MirrorX()
        .Team();
    m.Box({0.8f, 0.25f, 1.3f}, kWoodDark).At(0, 0.3f, -0.2f);
    // A wheel is built lying down, with each layer higher than the last so that rim, disc and hub
    // all show. The turn points the hub outward. With a radius of 0.46 around y = 0.72 it reaches
    // down to 0.26, slightly into the platform's deck at 0.28.
    m.Group([&] {
       m.Cylinder(0.46f, 0.16f, kIronDark, 10);
       m.Cylinder(0.37f, 0.19f, kWoodLight, 10);
       m.Frustum(0.14f, 0.09f, 0.3f, kGold, 6);
     })
        .Turn(0, 0, -90)
        .At(0.55f, 0.72f, 0.1f)
        .MirrorX();
  });
}

Mesh CannonBarrel() {
  return Model("CannonBarrel", [](MeshBuilder& m) {
    // Points are radius and height. The barrel is built upright around its pivot, and the turn at
    // the end lays it along +z. Its mouth then lies at z = 1.47, just short of kCannonMuzzle at
    // 1.5.
    m.Lathe({{0, -0.8f},
             {0.3f, -0.68f},
             {0.43f, -0.38f},
             {0.4f, 0.2f},
             {0.3f, 1.15f},
             {0.42f, 1.3f},
             {0.42f, 1.45f}},
            kIronDark, 10);
    m.Cylinder(0.28f, 0.02f, kInk.Shaded(0.4f), 10).At(0, 1.45f, 0);
    m.Blob(0.13f, kGold, 0).At(0, -0.86f, 0);
    m.Cylinder(0.46f, 0.12f, kGold, 10).At(0, -0.3f, 0);
    m.Frustum(0.41f, 0.38f, 0.32f, kWhite, 10).At(0, 0.5f, 0).Team();
    m.All().Turn(90, 0, 0);
  });
}

}  // namespace velmarin::models
