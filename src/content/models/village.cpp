#include "content/models/village.h"

#include <cstdlib>

#include "content/models/building_kit.h"

namespace velmarin::models {
namespace {

using namespace kit;
using namespace palette;

void TimberedCottage(MeshBuilder& m) {
  StoneWalls(m, {5.3f, 0.45f, 4.1f}, kStone);
  TimberedWalls(m, {5, 2.4f, 3.8f}).At(0, 0.45f, 0);
  GabledRoof(m, {3.8f, 1.9f, 5}, kRoofRed, kPlaster).Turn(0, 90, 0).At(0, 2.85f, 0);
  TimberedWalls(m, {2.2f, 2.85f, 1.4f}).At(-1, 0, -2);
  GabledRoof(m, {2.2f, 1.2f, 2.4f}, kRoofRed, kPlaster).At(-1, 2.85f, -1.5f);
  Door(m, 1, 1.8f, kRoofGreen).At(-1, 0.2f, -2.7f);
  Steps(m, 1.6f, 1, kStoneLight).At(-1, 0, -2.8f);
  RoundWindow(m, 0.26f, kWoodDark).At(-1, 3.2f, -2.7f);
  Window(m, kRoofGreen).At(1.3f, 1.15f, -1.9f);
  Window(m, kRoofGreen).Turn(0, 180, 0).At(1.1f, 1.15f, 1.9f).MirrorX();
  Window(m, kRoofGreen).Turn(0, -90, 0).At(2.5f, 1.3f, 0).MirrorX();
  RoundWindow(m, 0.32f, kWoodDark).Turn(0, -90, 0).At(2.5f, 3.45f, 0).MirrorX();
  Chimney(m, 2).At(1.5f, 3.5f, 0.7f);
  Barrel(m).At(2.3f, 0, -2.55f);
  Shrub(m, kYellow).At(0.9f, 0, -2.55f);
  m.All().ShadeBase(0.5f);
}

void TownCottage(MeshBuilder& m) {
  StoneWalls(m, {3.5f, 2.3f, 3.6f}, kStoneLight);
  TimberedWalls(m, {3.9f, 1.8f, 4}, kIvory).At(0, 2.3f, 0);
  GabledRoof(m, {3.9f, 2.3f, 4}, kRoofBlue, kIvory).At(0, 4.1f, 0);
  Door(m, 1, 1.75f, kRed, kWoodDark).At(-0.6f, 0, -1.8f);
  RoundWindow(m, 0.3f, kWoodDark).At(0.95f, 1.2f, -1.85f);
  Window(m, kRoofBlue).At(0, 2.8f, -2).Radial(2);
  Window(m, kRoofBlue).Turn(0, 90, 0).At(-1.95f, 2.75f, 0);
  RoundWindow(m, 0.36f, kWoodDark).At(0, 4.85f, -2).Radial(2);
  Chimney(m, 1.9f, kBrick).At(-1, 4.8f, 0.9f);
  m.Group([&] {
     Awning(m, {3, 1.8f}, kYellow).At(0, 2.3f, 0);
     m.Box({0.16f, 1.72f, 0.16f}, kWoodDark).At(1.35f, 0, -1.55f).MirrorX();
     Crate(m, 0.9f).At(-0.6f, 0, -1);
     Sack(m).At(0.6f, 0, -1.2f);
   })
      .Turn(0, -90, 0)
      .At(1.8f, 0, -0.1f);
  Shrub(m, kPink).At(-2, 0, -1.8f);
  m.All().ShadeBase(0.5f).At(-0.6f, 0, 0);
}

void ThatchedCottage(MeshBuilder& m) {
  StoneDrum(m, 2.5f, 2.45f, 0.6f, kStone, 8);
  m.Cylinder(2.3f, 2.9f, kPlaster).Vary(0.03f);
  m.Box({0.26f, 2.9f, 0.26f}, kWoodDark).At(0, 0, -2.26f).Turn(0, 22.5f, 0).Radial(8);
  ConeRoof(m, 2.85f, 2.9f, kThatch, 14).Jitter(0.05f).At(0, 2.85f, 0);
  m.Lathe({{0.34f, 0}, {0.18f, 0.3f}, {0.36f, 0.7f}}, kThatch.Shaded(0.85f), 6).At(0, 5.25f, 0);
  Door(m, 1, 1.8f, kRoofBlue, kWoodDark).At(0, 0.2f, -2.25f);
  Steps(m, 1.6f, 1, kStoneLight).At(0, 0, -2.4f);
  for (const float heading : {45.0f, 135.0f}) {
    Window(m, kOrange).At(0, 1.1f, -2.12f).Turn(0, heading, 0).MirrorX();
  }
  m.Torus(1.42f, 0.14f, kWoodDark, 14, 4).At(0, 4.22f, 0);
  Chimney(m, 4.6f).At(2.3f, 0, 0.3f);
  TimberStack(m, 3, 0.2f, 1).At(-2.75f, 0, 0);
  Shrub(m, kRed).At(1.7f, 0, -2.4f);
  m.All().ShadeBase(0.5f);
}

}  // namespace

Mesh Cottage(int variant) {
  switch (std::abs(variant % kCottageVariants)) {
    case 0:
      return Model("TimberedCottage", TimberedCottage);
    case 1:
      return Model("TownCottage", TownCottage);
    default:
      return Model("ThatchedCottage", ThatchedCottage);
  }
}

Mesh Windmill() {
  return Model("Windmill", [](MeshBuilder& m) {
    StoneDrum(m, 2.6f, 2.4f, 2.4f, kStone, 8);
    m.Frustum(2.25f, 1.6f, 4.3f, kPlaster).Vary(0.03f).At(0, 2.4f, 0);
    m.Beam({0, 2.4f, -2.23f}, {0, 6.7f, -1.58f}, 0.22f, kWoodDark).Turn(0, 22.5f, 0).Radial(8);
    m.Cylinder(2.95f, 0.18f, kWood).At(0, 2.4f, 0);
    Railing(m, 2.1f, kWoodLight).Scale({1, 0.7f, 1}).At(0, 2.55f, -2.6f).Radial(8);
    m.Cylinder(1.85f, 0.5f, kWoodDark).At(0, 6.4f, 0);
    ConeRoof(m, 2.25f, 2.9f, kRoofRed, 8).At(0, 6.9f, 0);
    m.Blob(0.2f, kGold, 0).At(0, 9.8f, 0);
    m.Beam({0, kWindmillHub.y, 0}, kWindmillHub, 0.45f, kWoodDark, 6);
    Door(m, 1.1f, 1.8f, kRoofRed, kWoodDark).At(0, 0, -2.35f);
    LitSlit(m, kWoodDark).Turn(8, 0, 0).At(0, 4.1f, -1.85f).Radial(4);
    Sack(m).At(1.4f, 0, -2.6f).Repeat(2, {0.75f, 0, 0.45f});
    m.All().ShadeBase(0.6f);
  });
}

Mesh WindmillSails() {
  return Model("WindmillSails", [](MeshBuilder& m) {
    m.Group([&] {
       m.Box({0.2f, 3.9f, 0.2f}, kWoodDark);
       m.Box({1.05f, 2.7f, 0.05f}, kIvory).At(0.6f, 1, 0.06f);
       m.Box({1.06f, 0.66f, 0.06f}, kRoofRed).At(0.6f, 3.04f, 0.06f);
       m.Box({1.4f, 0.09f, 0.1f}, kWood).At(0.5f, 1, 0).Repeat(5, {0, 0.67f, 0});
       m.Box({0.09f, 2.8f, 0.12f}, kWood).At(1.15f, 0.98f, 0);
     })
        .Turn(0, 10, 0)
        .Radial(4, kForward)
        .Turn(0, 0, 35);
    m.Frustum(0.5f, 0.22f, 0.55f, kRoofRed).Turn(-90, 0, 0).At(0, 0, 0.12f);
  });
}

Mesh Lantern() {
  return Model("Lantern", [](MeshBuilder& m) {
    m.Frustum(0.38f, 0.26f, 0.4f, kStone, 6).Vary().ShadeBase(0.4f);
    m.Box({0.18f, 3, 0.18f}, kWoodDark);
    m.Box({1.3f, 0.15f, 0.14f}, kWoodDark).At(0.38f, 2.7f, 0);
    m.Beam({0, 2.3f, 0}, {0.42f, 2.72f, 0}, 0.1f, kWoodDark);
    m.Group([&] {
       m.Lathe({{0.2f, 0}, {0.4f, 0.17f}, {0.44f, 0.36f}, {0.4f, 0.55f}, {0.2f, 0.72f}}, kOrange, 10)
           .Gradient(kRed)
           .Vary()
           .Glow(0.65f);
       m.Cylinder(0.21f, 0.88f, kGold, 6).At(0, -0.08f, 0);
       m.Cylinder(0.025f, 0.3f, kInk, 4).At(0, 0.8f, 0);
       m.Cone(0.1f, 0.4f, kRed, 5).At(0, -0.42f, 0);
     }).At(0.82f, 1.65f, 0);
  });
}

Mesh Well() {
  return Model("Well", [](MeshBuilder& m) {
    StoneDrum(m, 1, 1, 0.8f, kStone);
    m.Torus(0.9f, 0.36f, kStoneLight, 10, 4).Vary().At(0, 0.85f, 0);
    m.Cylinder(0.8f, 0.84f, kDeepSea, 10);
    m.Box({0.18f, 1.7f, 0.18f}, kWoodDark).At(0.9f, 0.8f, 0).MirrorX();
    Timber(m, 0.13f, 2.2f).At(0, 1.75f, 0);
    m.Cylinder(0.03f, 0.5f, kRope, 4).At(0, 1.35f, 0);
    m.Frustum(0.16f, 0.22f, 0.3f, kWood, 6).At(0, 1.1f, 0);
    TiledRoof(m, {1.1f, 0.45f, 1.5f}, kRoofGreen).Turn(0, 90, 0).At(0, 2.3f, 0);
    m.All().ShadeBase(0.4f);
  });
}

Mesh Fence() {
  return Model("Fence", [](MeshBuilder& m) {
    constexpr float kBay = kFenceLength / 2;
    m.Lathe({{0.15f, 0}, {0.15f, 0.95f}, {0.05f, 1.12f}}, kWood, 5).At(-kBay, 0, 0).Repeat(3, {kBay, 0, 0});
    m.Box({kBay + 0.1f, 0.17f, 0.09f}, kWoodLight)
        .At(kBay / 2, 0.3f, -0.12f)
        .MirrorX()
        .Repeat(2, {0, 0.36f, 0});
    m.All().Jitter(0.03f).Vary().ShadeBase(0.5f);
  });
}

Mesh Jetty() {
  return Model("Jetty", [](MeshBuilder& m) {
    Deck(m, {2.6f, kJettyLength}, kWoodLight.Shaded(0.92f)).At(0, -0.14f, -kJettyLength / 2);
    m.Box({0.22f, 0.25f, kJettyLength}, kWoodDark).At(1, -0.39f, -kJettyLength / 2).MirrorX();
    m.Group([&] {
       m.Cylinder(0.22f, 4.1f, kBarkDark, 7).Gradient(kWood).Top(kWoodLight).At(0, -3.5f, 0);
       m.Cylinder(0.26f, 0.18f, kRope, 7).At(0, 0.2f, 0);
     })
        .At(1.3f, 0, -0.5f)
        .MirrorX()
        .Repeat(4, {0, 0, (0.9f - kJettyLength) / 3})
        .Jitter(0.02f);
    Barrel(m).Scale(0.85f).At(-0.7f, 0, -3.9f);
    m.Torus(0.32f, 0.17f, kIvory, 8)
        .Paint([](Vec3 middle, Vec3, Color color) { return middle.x * middle.z > 0 ? kRed : color; })
        .Turn(70, 0, 0)
        .At(1.25f, 0.3f, -3.2f);
  });
}

}  // namespace velmarin::models
