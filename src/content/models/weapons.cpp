#include "content/models/weapons.h"

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

// A pipe along z.
MeshPart Pipe(MeshBuilder& m, float radius, float from, float to, Color color, int sides = 8) {
  return m.Cylinder(radius, to - from, color, sides).Turn(90, 0, 0).At(0, 0, from);
}

}  // namespace

Mesh GunBody() {
  return Model("GunBody", [](MeshBuilder& m) {
    m.Cylinder(0.24f, 0.25f, kIronDark, 8);
    m.Box({0.74f, 0.62f, 1.15f}, kRoofGreen, 0.12f).Gradient(kRoofGreen.Shaded(1.25f)).At(0, 0.18f, -0.1f);
    m.Box({0.22f, 0.1f, 0.7f}, kYellow, 0.03f).At(0, 0.79f, -0.15f);
    m.Cylinder(0.36f, 0.34f, kIronDark, 10, 0.05f).Turn(0, 0, -90).At(0.34f, 0.45f, -0.2f).MirrorX();
    m.Cylinder(0.2f, 0.4f, kGold, 10).Turn(0, 0, -90).At(0.34f, 0.45f, -0.2f).MirrorX();
  });
}

Mesh GunBarrels() {
  return Model("GunBarrels", [](MeshBuilder& m) {
    Pipe(m, 0.085f, 0.4f, kGunLength, kIronDark, 6).At(0.17f, 0, 0).Radial(5, kForward);
    Pipe(m, 0.31f, 0.42f, 0.7f, kSteel, 10);
    Pipe(m, 0.29f, kGunLength - 0.4f, kGunLength - 0.22f, kYellow, 10);
  });
}

Mesh FlameGun() {
  return Model("FlameGun", [](MeshBuilder& m) {
    m.Cylinder(0.24f, 0.25f, kIronDark, 8);
    m.Group([&] {
       m.Lathe({{0, 0}, {0.2f, 0.07f}, {0.3f, 0.25f}, {0.3f, 0.95f}, {0.2f, 1.13f}, {0, 1.2f}}, kRed, 10)
           .Turn(90, 0, 0);
       Pipe(m, 0.315f, 0.5f, 0.7f, kYellow, 10);
     })
        .At(0.42f, kFlameNozzle.y, -0.8f)
        .MirrorX();
    m.Group([&] {
       Pipe(m, 0.17f, -0.5f, 1.3f, kIronDark);
       Pipe(m, 0.25f, 0.5f, 0.6f, kSteel).Repeat(3, kForward * 0.22f);
       m.Frustum(0.19f, 0.36f, 0.5f, kIron, 8).Gradient(kRust).Turn(90, 0, 0).At(0, 0, kFlameNozzle.z - 0.5f);
       Pipe(m, 0.27f, kFlameNozzle.z - 0.05f, kFlameNozzle.z + 0.02f, kFire).Glow();
     }).At(0, kFlameNozzle.y, 0);
  });
}

Mesh Boosters() {
  return Model("Boosters", [](MeshBuilder& m) {
    m.Box({1.9f, 0.2f, 0.4f}, kIronDark, 0.05f).Centered();
    m.Group([&] {
       m.Frustum(0.3f, 0.18f, 0.3f, kIronDark, 8);
       m.Lathe({{0.22f, 0.3f}, {0.32f, 0.5f}, {0.32f, 1.1f}}, kIvory, 8);
       m.Lathe({{0.32f, 1.1f}, {0.22f, 1.45f}, {0, 1.7f}}, kBlue, 8);
       m.Plate({{0.28f, 0.95f}, {0.62f, 0.45f}, {0.62f, 0.2f}, {0.24f, 0.4f}}, 0.08f, kBlue);
     })
        .Turn(90, 0, 0)
        .At(kBoosterNozzle)
        .MirrorX();
  });
}

Mesh FallingMissile() {
  return Model("FallingMissile", [](MeshBuilder& m) {
    m.Lathe({{0, 0}, {0.42f, 0.55f}, {0.58f, 1.2f}}, kRed, 10);
    m.Lathe({{0.58f, 1.2f}, {0.56f, 2.8f}, {0.34f, kMissileLength}}, kIvory, 10);
    m.Cylinder(0.59f, 0.25f, kNavy, 10).At(0, 1.6f, 0);
    m.Plate({{0.45f, 2.4f}, {0.36f, 3.4f}, {1.15f, 3.9f}, {1.15f, 3.2f}}, 0.14f, kRed).Radial(4);
  });
}

Mesh TargetRing() {
  return Model("TargetRing", [](MeshBuilder& m) {
    m.Torus(0.98f, 0.022f, kWhite, 48, 4);
    m.Torus(0.4f, 0.016f, kWhite, 32, 4);
    m.Box({0.04f, 0.01f, 0.26f}, kWhite).At(0, 0, 0.4f).Radial(4);
    m.Extrude({{0, 0.74f}, {-0.08f, 0.92f}, {0.08f, 0.92f}}, 0.01f, kWhite).Turn(0, 45, 0).Radial(4);
  });
}

Mesh TargetDisc() {
  return Model("TargetDisc", [](MeshBuilder& m) { m.Cylinder(1, 0.004f, kWhite, 48); });
}

}  // namespace velmarin::models
