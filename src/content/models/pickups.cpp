/*
 * Builds chests, supply crates, their parachute and the recovery pad, each as a named mesh filled
 * in by a function that receives a builder. A chest is two meshes, painted alike through PaintOf,
 * with the lid's origin moved to the hinge so that it can swing. A crate takes its paint and
 * emblem from LookOf, and the pad and its hovering cross share one outline function.
 */
#include "content/models/pickups.h"

#include <cmath>
#include <string>

#include "content/models/building_kit.h"
#include "content/models/emblems.h"
#include "content/models/resources.h"

namespace velmarin::models {
namespace {

using namespace palette;

struct ChestPaint {
  Color boards;
  Color bands;
  Color jewel;
};

ChestPaint PaintOf(ChestKind kind) {
  return kind == ChestKind::Rich ? ChestPaint{kViolet.Shaded(0.85f), kGold, kCrystalRed}
                                 : ChestPaint{kRust.Shaded(0.9f), kGold, kInk};
}

std::string NameOf(const char* part, ChestKind kind) {
  // The conversion to std::string is needed because two C strings cannot be added. The kind is
  // part of the name, so the plain and rich meshes are told apart, as in "RichChestLid".
  return (kind == ChestKind::Rich ? "Rich" : "Plain") + std::string(part);
}

// Half a drum that lies along x.
MeshPart Vault(MeshBuilder& m, float radius, float length, Color color) {
  return m.Plate(kit::ArchOutline(2 * radius, radius + 0.08f), length, color).Turn(0, 90, 0);
}

struct CrateLook {
  Color paint;
  Mesh emblem;
};

CrateLook LookOf(SupplyType type) {
  switch (type) {
    case SupplyType::Bullet:
      return {kRoofGreen, BulletEmblem()};
    case SupplyType::Speed:
      return {kBlue, SpeedEmblem()};
    case SupplyType::Missile:
      return {kNavy, MissileEmblem()};
    case SupplyType::Flamethrower:
      return {kRedDark, FlamethrowerEmblem()};
    case SupplyType::LevelUpPoint:
    // These two leave the switch for the level-up look below, as would a value outside the enum.
    // With no default label, a compiler can warn when a new supply type is not handled.
    case SupplyType::None:
      break;
  }
  return {kViolet, LevelUpPoint()};
}

std::vector<Vec2> CrossOutline(float reach) {
  // Half the width of an arm. A reach of 1.6 gives 0.576, so the cross is 3.2 from tip to tip with
  // arms 1.152 wide.
  const float arm = reach * 0.36f;
  return {{arm, arm},   {arm, reach},   {-arm, reach}, {-arm, arm}, {-reach, arm}, {-reach, -arm},
          {-arm, -arm}, {-arm, -reach}, {arm, -reach}, {arm, -arm}, {reach, -arm}, {reach, arm}};
}

}  // namespace

Mesh ChestBox(ChestKind kind) {
  return Model(NameOf("ChestBox", kind), [paint = PaintOf(kind)](MeshBuilder& m) {
    // The boards are 0.31 high but step up by 0.29, so they overlap and leave no slit. They end at
    // 0.95, inside the rim, whose top at 1 is the height of kChestHinge.
    m.Box({2.05f, 0.31f, 1.35f}, paint.boards, 0.04f).At(0, 0.06f, 0).Repeat(3, {0, 0.29f, 0}).Vary(0.08f);
    m.Box({0.26f, 0.95f, 1.45f}, paint.bands, 0.04f).At(0.72f, 0, 0).MirrorX();
    m.Box({0.36f, 0.3f, 0.36f}, kGoldDark, 0.06f).At(0.92f, 0, 0.58f).MirrorX().MirrorZ();
    m.Box({2.2f, 0.16f, 1.5f}, kGoldDark, 0.04f).At(0, 0.84f, 0);
    m.Torus(0.2f, 0.09f, paint.bands, 8, 4).Turn(0, 0, 100).At(1.08f, 0.5f, 0).MirrorX();
    m.Dome({0.92f, 0.32f, 0.58f}, kGold).Jitter(0.04f).Vary(0.1f).Glow(0.4f).At(0, 0.98f, 0);
    m.Blob(0.16f, kCrystalRed, 0).At(0.4f, 1.27f, -0.1f).Glow(0.4f);
    m.Blob(0.14f, kCrystalBlue, 0).At(-0.35f, 1.25f, -0.2f).Glow(0.4f);
    m.All().ShadeBase(0.4f);
  });
}

Mesh ChestLid(ChestKind kind) {
  return Model(NameOf("ChestLid", kind), [paint = PaintOf(kind)](MeshBuilder& m) {
    Vault(m, 0.68f, 2.05f, paint.boards.Shaded(1.1f)).Vary(0.09f);
    Vault(m, 0.75f, 0.26f, paint.bands).At(0.72f, 0.01f, 0).MirrorX();
    m.Box({2.2f, 0.14f, 1.5f}, paint.bands, 0.04f).At(0, 0.02f, 0);
    m.Plate({{0, -0.45f}, {0.3f, -0.2f}, {0.3f, 0.3f}, {-0.3f, 0.3f}, {-0.3f, -0.2f}}, 0.2f, paint.bands,
            0.04f)
        .At(0, 0, -0.78f);
    m.Blob({0.13f, 0.17f, 0.07f}, paint.jewel, 0).At(0, -0.02f, -0.88f).Glow(0.4f);
    // The lid is built centred over the box, then moved so that the hinge line passes through its
    // origin. Placing it at kChestHinge undoes the shift: the clasp goes from z -0.78 to -1.5 and
    // back. Only z needs this, since the lid already starts near y 0.
    m.All().At(0, 0, -kChestHinge.z);
  });
}

Mesh SupplyCrate(SupplyType type) {
  const CrateLook look = LookOf(type);
  return Model(look.emblem.Name() + "Crate", [look](MeshBuilder& m) {
    m.Box(Vec3(1.6f), look.paint, 0.1f).Gradient(look.paint.Shaded(1.25f)).At(0, 0.04f, 0);
    m.Box({0.32f, 1.7f, 0.32f}, kIvory, 0.06f).At(0.7f, 0, 0.7f).Radial(4);
    m.Box({0.42f, 0.3f, 0.42f}, kYellow, 0.07f).At(0.68f, 0, 0.68f).Radial(4).Repeat(2, {0, 1.46f, 0});
    m.Plate({{-0.36f, 0.22f}, {0, 0}, {0.36f, 0.22f}, {0.36f, 0}, {0, -0.22f}, {-0.36f, 0}}, 0.06f, kLamp)
        .At(0, 0.66f, -0.8f)
        .Repeat(2, {0, 0.38f, 0})
        .Radial(4)
        .Glow(0.6f);
    m.Cylinder(0.7f, 0.06f, kCream, 12).At(0, 1.63f, 0);
    MeshPart emblem = m.Append(look.emblem).Centered();
    // The size is read before the turn, while width and height still lie along x and y. The larger
    // becomes 1.25, so an emblem of 2.5 by 1 is halved. Depth is not counted, and an emblem with
    // neither width nor height would divide by zero.
    const Vec3 size = emblem.Extent().Size();
    emblem.Scale(1.25f / std::max(size.x, size.y)).Turn(-65, 180, 0).At(0, 2.05f, 0);
  });
}

Mesh Parachute() {
  return Model("Parachute", [](MeshBuilder& m) {
    constexpr int kGores = 12;
    // The dome and its stripes take the same count, so the colours change at the edges of the
    // gores.
    m.Dome({2.5f, 1.6f, 2.5f}, kIvory, kGores).Paint(kit::Stripes(kGores, kRed)).At(0, 4.4f, 0);
    m.Beam({0, 1.7f, 0.8f}, {0, 4.45f, 2.35f}, 0.05f, kCream, 3).Turn(0, 45, 0).Radial(8);
  });
}

Mesh RecoveryPad() {
  return Model("RecoveryPad", [](MeshBuilder& m) {
    m.Frustum(3.5f, 3.25f, 0.16f, kIron, 16).Vary();
    // From here each disc is narrower and 0.02 higher than the last, and the cross tops them at
    // 0.26. The wider ones show as rings, and no two tops share a plane.
    m.Cylinder(3.1f, 0.19f, kIvory, 16);
    m.Cylinder(2.65f, 0.21f, kCrystalGreen, 16).Glow(0.8f);
    m.Cylinder(2.45f, 0.23f, kNavy, 16);
    m.Extrude(CrossOutline(1.6f), 0.26f, kCrystalGreen).Glow(0.7f);
    m.Box({0.5f, 0.22f, 0.2f}, kYellow).At(0, 0, 2.86f).Radial(16);
    m.Group([&] {
       m.Box({0.7f, 0.8f, 0.7f}, kIvory, 0.1f).Taper(0.7f);
       m.Cylinder(0.2f, 0.4f, kCrystalGreen, 6).At(0, 0.8f, 0).Glow();
       m.Dome({0.3f, 0.2f, 0.3f}, kIronDark, 6).At(0, 1.2f, 0);
     })
        .At(2.35f, 0, 2.35f)
        .Radial(4);
  });
}

Mesh RecoveryCross() {
  return Model("RecoveryCross", [](MeshBuilder& m) {
    m.Plate(CrossOutline(0.7f), 0.42f, kCrystalGreen, 0.08f).Gradient(kLeafLight).Glow(0.5f);
  });
}

}  // namespace velmarin::models
