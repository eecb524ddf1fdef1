#include "content/models/towers.h"

#include "content/models/building_kit.h"

namespace velmarin::models {
namespace {

using namespace kit;
using namespace palette;

// Four legs that lean inward, braced crosswise in each bay.
MeshPart Trestle(MeshBuilder& m, float footReach, float topReach, float height, int bays, float legWidth) {
  const auto leg = [&](float share) {
    const float reach = Lerp(footReach, topReach, share);
    return Vec3(reach, height * share, -reach);
  };
  const Vec3 across{-1, 1, 1};
  return m
      .Group([&] {
        m.Beam(leg(0), leg(1), legWidth, kWoodDark, 6);
        for (int i = 0; i < bays; ++i) {
          const Vec3 low = leg((i + 0.1f) / bays);
          const Vec3 high = leg(Ratio(i + 1, bays));
          m.Beam(low, high * across, legWidth * 0.42f, kWood).MirrorX();
          m.Beam(high, high * across, legWidth * 0.55f, kWoodLight);
        }
      })
      .Radial(4);
}

// A ring of eaves whose eight corners sweep upward.
MeshPart Eaves(MeshBuilder& m, float innerRadius, float outerRadius) {
  return m.Group([&] {
    const float middle = (innerRadius + outerRadius) / 2;
    m.Lathe({{innerRadius, -0.25f},
             {outerRadius, 0},
             {outerRadius, 0.14f},
             {middle, 0.36f},
             {innerRadius, 0.9f}},
            kTeal)
        .Vary();
    m.Tube({{0, 0.92f, innerRadius},
            {0, 0.42f, middle},
            {0, 0.24f, outerRadius},
            {0, 0.6f, outerRadius + 0.45f}},
           0.17f, 0.08f, kGold, 4)
        .Turn(0, 22.5f, 0)
        .Radial(8);
  });
}

MeshPart StoneBlocks(MeshBuilder& m) {
  return m.Group([&] {
    Deck(m, {2.3f, 2});
    m.Box({1, 0.7f, 0.85f}, kMarble, 0.06f).At(0.53f, 0.14f, 0.45f).MirrorX().MirrorZ().Vary();
    m.Box({1, 0.7f, 0.85f}, kMarble, 0.06f).Turn(0, 20, 0).At(0.1f, 0.84f, 0.1f);
  });
}

}  // namespace

Mesh ViewTower() {
  return Model("ViewTower", [](MeshBuilder& m) {
    constexpr float kDeckHeight = kTelescopeMount.y - 0.2f;
    m.Box({0.95f, 0.6f, 0.95f}, kStone, 0.1f).Taper(0.8f).At(1.75f, 0, 1.75f).Radial(4).Vary();
    Trestle(m, 1.8f, 1.2f, kDeckHeight, 2, 0.4f);
    m.Frustum(1.8f, 2.45f, 0.45f, kWoodDark).At(0, kDeckHeight - 0.4f, 0);
    m.Cylinder(2.4f, 0.15f, kWoodLight).At(0, kDeckHeight + 0.05f, 0);
    m.Cylinder(1, 0.17f, kTeal).At(0, kDeckHeight + 0.05f, 0);
    m.Group([&] {
       Railing(m, 1.7f, kIvory).Scale({1, 0.9f, 1});
       m.Plate({{-0.75f, 0}, {0.75f, 0}, {0, -0.85f}}, 0.06f, kTeal).At(0, -0.05f, -0.2f);
     })
        .At(0, kDeckHeight + 0.2f, -2.1f)
        .Radial(8);
    Ladder(m, kDeckHeight).Turn(3, 0, 0).At(0, 0, -2.4f);
    Pennant(m, 2.5f, kRed).Scale(1.2f).At(1.5f, kDeckHeight, 1.5f);
    m.All().ShadeBase(0.8f);
  });
}

Mesh Telescope() {
  return Model("Telescope", [](MeshBuilder& m) {
    m.Lathe({{0.6f, 0}, {0.25f, 0.35f}, {0.2f, 1.2f}}, kIronDark);
    m.Cylinder(0.36f, 1.1f, kIronDark).At(0, -0.55f, 0).Turn(0, 0, 90).At(0, 1.4f, 0);
    m.Group([&] {
       m.Cylinder(0.2f, 0.7f, kGold, 10).At(0, -1.5f, 0);
       m.Frustum(0.33f, 0.42f, 1.5f, kIvory, 10).At(0, -0.9f, 0);
       m.Frustum(0.48f, 0.58f, 1.1f, kNavy, 10).At(0, 0.5f, 0);
       m.Cylinder(0.52f, 0.14f, kGold, 10).At(0, 0.42f, 0);
       m.Cylinder(0.66f, 0.26f, kGold, 10).At(0, 1.5f, 0);
       m.Dome({0.52f, 0.16f, 0.52f}, kCyan, 10).At(0, 1.76f, 0).Glow(0.6f);
     })
        .Turn(-68, 0, 0)
        .At(0, 1.55f, 0);
  });
}

Mesh TowerBase() {
  return Model("TowerBase", [](MeshBuilder& m) {
    m.Cylinder(5, 0.35f, kStone, 8, 0.06f).Vary();
    m.Cylinder(4.5f, 0.7f, kStoneLight, 8, 0.06f).Vary();
    StoneDrum(m, 3.7f, 3.4f, kTowerFloorHeight - 0.7f, kMarble, 8).At(0, 0.7f, 0);
    m.Box({0.7f, 3, 1.2f}, kStoneLight, 0.08f)
        .Taper(0.8f, 0.4f)
        .At(0, 0.7f, 3.55f)
        .Turn(0, 22.5f, 0)
        .Radial(8);
    m.Cylinder(3.9f, 0.32f, kStoneLight, 8, 0.08f).At(0, kTowerFloorHeight - 0.32f, 0);
    m.Cylinder(3.3f, 0.02f, kTeal).At(0, kTowerFloorHeight, 0);
    Door(m, 1.6f, 2.4f, kRedDark, kGold).At(0, 0.7f, -3.4f);
    Steps(m, 2.6f, 3, kMarble).At(0, 0, -4.15f);
    for (const float heading : {45.0f, 90.0f, 135.0f})
      LitSlit(m, kTeal).At(0, 1.9f, -3.24f).Turn(0, heading, 0).MirrorX();
    m.All().ShadeBase(0.6f);
  });
}

Mesh TowerFloor() {
  return Model("TowerFloor", [](MeshBuilder& m) {
    m.Cylinder(2.9f, kTowerFloorHeight, kMarble).Vary(0.03f);
    m.Cylinder(3.05f, 0.45f, kStoneLight);
    m.Cylinder(0.24f, 3.2f, kRed, 5).At(0, 0, 2.9f).Turn(0, 22.5f, 0).Radial(8);
    m.Group([&] {
       m.Plate(ArchOutline(1.15f, 1.75f), 0.16f, kRedDark);
       m.Face({{-0.36f, 0.15f, -0.1f},
               {-0.36f, 1.25f, -0.1f},
               {0, 1.55f, -0.1f},
               {0.36f, 1.25f, -0.1f},
               {0.36f, 0.15f, -0.1f}},
              kLamp)
           .Glow(0.7f);
     })
        .At(0, 0.6f, -2.68f)
        .Radial(8);
    Eaves(m, 2.9f, 3.95f).At(0, kTowerFloorHeight - 0.92f, 0);
  });
}

Mesh TowerTop() {
  return Model("TowerTop", [](MeshBuilder& m) {
    m.Cylinder(2.2f, 1.2f, kMarble);
    m.Cylinder(0.2f, 1.2f, kRed, 5).At(0, 0, 2.2f).Turn(0, 22.5f, 0).Radial(8);
    Eaves(m, 1.6f, 3).At(0, 1.2f, 0);
    ConeRoof(m, 1.7f, 2, kTeal, 8).At(0, 2.1f, 0);
    m.Lathe({{0.45f, 3.4f}, {0.2f, 3.8f}, {0.42f, 4.1f}, {0.12f, 4.4f}, {0.08f, 4.9f}}, kGold);
    m.Lathe({{0, 4.8f}, {0.45f, 5.4f}, {0, 6.3f}}, kCyan, 4).Vary(0.1f).Glow(0.7f);
  });
}

Mesh TowerScaffold() {
  return Model("TowerScaffold", [](MeshBuilder& m) {
    constexpr float kReach = 3.65f;
    constexpr float kHalfSide = 1.5f;
    m.Group([&] {
       m.Cylinder(0.12f, kTowerFloorHeight + 0.5f, kWoodDark, 5).At(kHalfSide, -0.4f, 0);
       m.Beam({-kHalfSide, 0, 0}, {kHalfSide, 2.2f, 0}, 0.12f, kWood);
       m.Beam({-kHalfSide, 3.4f, 0}, {kHalfSide, 3.4f, 0}, 0.12f, kWood);
       m.Box({2 * kHalfSide, 0.12f, 0.7f}, kWoodLight).At(0, 2.3f, 0.3f);
     })
        .At(0, 0, -kReach)
        .Radial(8)
        .Vary();
    for (int side = 0; side < 8; ++side) {
      const float height = 0.6f * m.random.Range(2, 6);
      m.Box({2.3f, height, 0.6f}, kMarble, 0.06f).Vary().At(0, 0, -2.4f).Turn(0, 45.0f * side, 0);
    }
    Ladder(m, 3).At(0, 0, -kReach - 0.15f);
    Pennant(m, 1.4f, kYellow).At(kHalfSide, kTowerFloorHeight, -kReach);
  });
}

Mesh TowerSite() {
  return Model("TowerSite", [](MeshBuilder& m) {
    m.Frustum(3.9f, 3.6f, 0.08f, kPath, 10).Jitter({0.2f, 0, 0.2f}).Scale({1, 1, 0.85f});
    m.Group([&] {
       StoneWalls(m, {2.3f, 0.5f, 2.3f}, kStone);
       Trestle(m, 0.9f, 0.4f, kCraneMast.y, 3, 0.26f);
     }).At(Flat(kCraneMast));
    StoneBlocks(m).Turn(0, -12, 0).At(1.8f, 0.05f, 1.1f);
    TimberStack(m, 2, 0.28f, 2.2f).Turn(0, 15, 0).At(1.8f, 0.05f, -1.6f);
    m.Group([&] {
       m.Box({0.16f, 1.1f, 0.8f}, kWoodDark).At(0.7f, 0, 0).MirrorX();
       m.Group([&] {
          m.Box({2, 0.1f, 1.3f}, kWood);
          m.Box({1.7f, 0.12f, 1.05f}, kRoofBlue);
          m.Roof({0.6f, 0.85f, 0.02f}, kIvory).Turn(90, 0, 0).At(0, 0.13f, -0.42f);
        })
           .Turn(-22, 0, 0)
           .At(0, 1.1f, 0);
     }).At(-1.2f, 0, -1.8f);
    Barrel(m).At(-2.9f, 0, -0.8f);
  });
}

Mesh CraneJib() {
  return Model("CraneJib", [](MeshBuilder& m) {
    constexpr Vec3 kTip{3.8f, 1.1f, 0};
    constexpr Vec3 kTail{-1.6f, 0.1f, 0};
    constexpr Vec3 kPeak{0, 2, 0};
    m.Cylinder(0.7f, 0.25f, kIronDark);
    m.Beam(kZero, kPeak, 0.28f, kWoodDark);
    m.Beam(kTail, kTip, 0.34f, kYellow);
    m.Beam(kPeak, kTip, 0.07f, kRope);
    m.Beam(kPeak, kTail, 0.07f, kRope);
    m.Box(Vec3(0.9f), kStoneDark, 0.1f).At(kTail - kUp * 0.6f);
    m.Beam(kTip, kTip - kUp * 2.6f, 0.07f, kRope);
    m.Box({1, 0.7f, 0.85f}, kMarble, 0.06f).At(kTip - kUp * 3.3f);
    m.Box({0.1f, 0.74f, 0.9f}, kRope).At(kTip - kUp * 3.32f);
  });
}

}  // namespace velmarin::models
