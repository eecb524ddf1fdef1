#include "content/models/vessels.h"

#include <array>
#include <cmath>

#include "content/models/building_kit.h"

namespace velmarin::models {
namespace {

using namespace kit;
using namespace palette;

constexpr float kDeckHeight = 1.15f;

// A hull 10 long and 4 wide, planked in strakes that rise toward the bow and the stern.
MeshPart Hull(MeshBuilder& m, Color stripe) {
  constexpr std::array<Vec2, 11> kPlan{{{0, 5.2f},
                                        {1.1f, 3.9f},
                                        {1.8f, 2.2f},
                                        {2, 0},
                                        {1.9f, -2.6f},
                                        {1.4f, -4.6f},
                                        {-1.4f, -4.6f},
                                        {-1.9f, -2.6f},
                                        {-2, 0},
                                        {-1.8f, 2.2f},
                                        {-1.1f, 3.9f}}};
  const auto level = [&](float height, float girth) {
    MeshBuilder::Ring ring;
    for (const Vec2& point : kPlan) {
      const float sheer = 0.08f * std::pow(std::max(std::abs(point.y) - 2.2f, 0.0f), 2.0f) * Clamp01(height);
      ring.emplace_back(point.x * girth, height + sheer, point.y * Lerp(0.6f, 1, girth));
    }
    return ring;
  };
  return m.Group([&] {
    m.Loft({level(-0.7f, 0.4f), level(0.2f, 0.8f)}, kWoodDark);
    m.Loft({level(0.2f, 0.84f), level(0.65f, 0.94f)}, kWood).Vary();
    m.Loft({level(0.65f, 0.97f), level(kDeckHeight - 0.1f, 1)}, stripe).Top(kWoodLight).Vary(0.03f);
    for (const float across : {-1.2f, -0.6f, 0.0f, 0.6f, 1.2f}) {
      m.Box({0.05f, 0.16f, 4.4f}, kWood).At(across, kDeckHeight - 0.1f, 0);
    }
    MeshBuilder::Ring rail = level(kDeckHeight + 0.3f, 0.98f);
    for (const Vec3& post : rail) m.Beam(post - kUp * 0.45f, post, 0.2f, kWoodDark);
    rail.push_back(rail.front());
    for (std::size_t i = 1; i < rail.size(); ++i) m.Beam(rail[i - 1], rail[i], 0.22f, kWood);
  });
}

// Hangs from a yard on the origin, and bellies toward +z.
MeshPart SquareSail(MeshBuilder& m, Vec2 size, Color stripe) {
  constexpr int kCloths = 5;
  constexpr int kBands = 4;
  const auto point = [&](int cloth, int band) {
    const float across = Ratio(cloth, kCloths);
    const float down = Ratio(band, kBands);
    const float belly = std::sin(down * 2.4f) * (0.6f + 0.4f * std::sin(across * kPi));
    return Vec3((across - 0.5f) * size.x * (0.9f + 0.1f * down), -down * size.y,
                belly * size.y * 0.3f + 0.2f);
  };
  return m.Group([&] {
    m.Beam({-size.x / 2, 0, 0.2f}, {size.x / 2, 0, 0.2f}, 0.2f, kWoodDark, 6);
    for (int cloth = 0; cloth < kCloths; ++cloth) {
      for (int band = 0; band < kBands; ++band) {
        m.Sheet(
             {point(cloth, band), point(cloth + 1, band), point(cloth + 1, band + 1), point(cloth, band + 1)},
             cloth % 2 == 0 ? kCream : stripe)
            .Glow(0.15f);
      }
    }
  });
}

// A mast with a fan of battened panels.
MeshPart JunkSail(MeshBuilder& m, float height) {
  constexpr int kPanels = 5;
  const auto luff = [](int i) { return Vec3(0.15f, 1.4f + 0.72f * i, 0.7f); };
  const auto leech = [](int i) {
    return Vec3(0.3f + 0.15f * (i % 2), 1.5f + 1.05f * i, -2.6f - 0.5f * i + 0.16f * i * i);
  };
  return m
      .Group([&] {
        m.Cylinder(0.13f, 6.4f, kWoodDark, 6);
        for (int i = 0; i <= kPanels; ++i) {
          m.Beam(luff(i), leech(i), 0.1f, kWoodDark);
          if (i < kPanels)
            m.Sheet({luff(i), luff(i + 1), leech(i + 1), leech(i)}, i % 2 == 0 ? kRed : kRoofRed).Glow(0.2f);
        }
      })
      .Turn(0, -30, 0)
      .Scale(height / 6.4f);
}

}  // namespace

Mesh TradingShip() {
  return Model("TradingShip", [](MeshBuilder& m) {
    Hull(m, kTeal);
    m.Group([&] {
       PlankWalls(m, {2.7f, 1.7f, 2}, kCream);
       Deck(m, {3.2f, 2.5f}).At(0, 1.7f, 0);
       Railing(m, 2.9f, kGold).Scale({1, 0.7f, 1}).At(0, 1.8f, 1.1f).MirrorZ();
       RoundWindow(m, 0.28f, kGold, kLamp).Turn(0, 90, 0).At(-1.4f, 1.1f, 0).MirrorX();
       RoundWindow(m, 0.28f, kGold, kLamp).At(0.65f, 1.1f, -1.05f).MirrorX();
       Door(m, 0.7f, 1.2f, kTeal, kWoodDark).Turn(0, 180, 0).At(0, 0.1f, 1);
     }).At(0, kDeckHeight, -3.3f);
    m.Frustum(0.22f, 0.13f, 8, kWoodDark, 6).At(0, 1, 0.2f);
    SquareSail(m, {5, 3.3f}, kOrange).Turn(0, 25, 0).At(0, 6.5f, 0.2f);
    SquareSail(m, {3.2f, 1.6f}, kOrange).Turn(0, 25, 0).At(0, 8.4f, 0.2f);
    m.Frustum(0.35f, 0.55f, 0.5f, kWood).At(0, 8.7f, 0.2f);
    Pennant(m, 1.5f, kTeal).Turn(0, 60, 0).At(0, 9, 0.2f);
    m.Beam({0, 1.8f, 4.4f}, {0, 2.9f, 6.8f}, 0.22f, kWoodDark, 6);
    m.Sheet({{0, 3, 6.5f}, {0, 7, 2.1f}, {0.5f, 3, 3.2f}}, kIvory).Glow(0.15f);
    m.Beam({0, 2.9f, 6.7f}, {0, 8.7f, 0.3f}, 0.05f, kRope, 3);
    m.Beam({1.9f, 1.5f, -1.8f}, {0, 8.6f, 0.1f}, 0.05f, kRope, 3).MirrorX();
    Crate(m, 1).At(0.8f, kDeckHeight, -1);
    Crate(m, 0.9f).Turn(0, 25, 0).At(-0.5f, kDeckHeight + 0.1f, 2.2f);
    Barrel(m).At(-1, kDeckHeight, -1.1f).Repeat(2, {-0.1f, 0, 1});
    Sack(m).At(0.8f, kDeckHeight, 1.5f);
  });
}

Mesh NeighbourShip() {
  return Model("NeighbourShip", [](MeshBuilder& m) {
    Hull(m, kNavy);
    m.Group([&] {
       TimberedWalls(m, {2.3f, 1.5f, 2}, kCream);
       GabledRoof(m, {2.3f, 0.8f, 2}, kRoofGreen, kCream).At(0, 1.5f, 0);
       RoundWindow(m, 0.32f, kRed, kLamp).Turn(0, 90, 0).At(-1.2f, 0.85f, 0).MirrorX();
       m.Blob({0.3f, 0.36f, 0.3f}, kOrange).Glow(0.7f).At(1.45f, 0.95f, 1.35f).MirrorX();
     }).At(0, kDeckHeight + 0.15f, -3.2f);
    JunkSail(m, 7.4f).At(0, kDeckHeight, 0.4f);
    JunkSail(m, 4.6f).At(0, kDeckHeight + 0.3f, 3.5f);
    Pennant(m, 1, kYellow).At(0, kDeckHeight + 7.2f, 0.4f);
    Barrel(m).At(-1, kDeckHeight, -0.9f);
    Sack(m).At(-0.9f, kDeckHeight, 1.2f).Repeat(2, {1.6f, 0, 0.5f});
    m.All().Scale(0.88f);
  });
}

Mesh LandedSpaceship() {
  return Model("LandedSpaceship", [](MeshBuilder& m) {
    constexpr int kSides = 12;
    m.Cylinder(3.6f, 0.04f, kEarth, 11).Jitter({0.3f, 0, 0.3f});
    m.Lathe({{1.5f, 0.5f}, {1, 1.2f}, {1.5f, 1.4f}}, kIronDark, kSides);
    m.Lathe({{1.6f, 1.3f}, {2.15f, 2.3f}, {2.35f, 3.8f}, {2.25f, 5.4f}, {1.85f, 6.8f}}, kSteel, kSides)
        .Gradient(kWhite)
        .Vary(0.02f);
    m.Lathe({{1.9f, 6.8f}, {1.3f, 8}, {0.6f, 8.9f}, {0, 9.3f}}, kOrange, kSides).Vary(0.03f);
    m.Lathe({{2.02f, 6.5f}, {1.94f, 6.85f}}, kNavy, kSides);
    m.Lathe({{1.72f, 1.35f}, {2.08f, 2}}, kOrange, kSides);
    m.Cylinder(0.06f, 1, kIron, 5).At(0, 9.2f, 0);
    m.Blob(0.2f, kCrystalRed, 0).At(0, 10.2f, 0).Glow();
    RoundWindow(m, 0.72f, kOrange, kCyan).Turn(8, 0, 0).At(0, 5.45f, -2.15f).Radial(4);
    m.Group([&] {
       m.Plate({{1.7f, 1.7f}, {3.2f, 0.9f}, {3.9f, 1.2f}, {3.6f, 2.9f}, {2.1f, 4.6f}}, 0.42f, kOrange, 0.1f);
       m.Lathe({{0.6f, 0}, {0.55f, 0.2f}, {0.2f, 0.35f}, {0.2f, 0.6f}}, kIronDark).At(3.6f, 0, 0);
       m.Lathe({{0.3f, 0.55f}, {0.5f, 1.1f}, {0.46f, 2.3f}, {0, 3.3f}}, kIvory).At(3.6f, 0, 0);
       m.Cylinder(0.52f, 0.2f, kCyan).At(3.6f, 1.5f, 0).Glow(0.7f);
     })
        .Turn(0, -90, 0)
        .Radial(3);
    m.Plate(ArchOutline(1.9f, 2.5f), 0.7f, kNavy, 0.08f).At(0, 1.6f, -2.05f);
    m.Plate(ArchOutline(1.35f, 2.05f), 0.74f, kCyan).Gradient(kBlue).Glow(0.7f).At(0, 1.75f, -2.05f);
    m.Group([&] {
       m.Box({1.5f, 0.14f, 2.9f}, kIron);
       m.Box({0.16f, 0.26f, 2.9f}, kYellow).At(0.8f, 0, 0).MirrorX();
       m.Box({1.3f, 0.18f, 0.12f}, kIronDark).At(0, 0, -1.1f).Repeat(5, {0, 0, 0.55f});
     })
        .Turn(-35, 0, 0)
        .At(0, 0.82f, -3.5f);
    m.Group([&] {
       m.Box({1.2f, kSpaceshipDish.y, 1.2f}, kIvory, 0.14f);
       m.Box({0.75f, 0.45f, 0.1f}, kCyan).At(0, 0.55f, -0.58f).Glow(0.7f);
     }).At(Flat(kSpaceshipDish));
  });
}

Mesh RadarDish() {
  return Model("RadarDish", [](MeshBuilder& m) {
    m.Frustum(0.3f, 0.14f, 0.6f, kIronDark, 6);
    m.Group([&] {
       m.Lathe({{0.15f, 0}, {0.6f, 0.14f}, {0.9f, 0.45f}, {0.8f, 0.45f}, {0.5f, 0.22f}, {0, 0.14f}}, kIvory,
               10);
       m.Cone(0.08f, 0.8f, kIron, 4);
       m.Blob(0.13f, kOrange, 0).At(0, 0.8f, 0).Glow(0.6f);
     })
        .Turn(-45, 0, 0)
        .At(0, 0.6f, 0);
  });
}

Mesh HoverCraft() {
  return Model("HoverCraft", [](MeshBuilder& m) {
    constexpr int kSides = 16;
    m.Lathe({{0.8f, -0.7f}, {1.5f, -0.5f}, {2.5f, -0.12f}}, kIronDark, kSides);
    m.Lathe({{2.55f, -0.12f}, {2.55f, 0.08f}, {2.2f, 0.25f}}, kViolet, kSides);
    m.Lathe({{2.2f, 0.25f}, {1.2f, 0.62f}}, kIvory, kSides).Paint(Stripes(kSides, kSteel));
    m.Torus(1.2f, 0.28f, kGold, kSides).At(0, 0.64f, 0);
    m.Dome({1.12f, 1, 1.12f}, kBlue, 12).Gradient(kCyan).Vary().Glow(0.4f).At(0, 0.62f, 0);
    m.Blob(0.19f, kOrange, 0).At(1.85f, 0.42f, 0).Radial(8).Glow();
    m.Cylinder(0.04f, 0.6f, kIron, 4).At(0, 1.6f, 0);
    m.Blob(0.15f, kPink, 0).At(0, 2.25f, 0).Glow();
  });
}

Mesh HoverThruster() {
  return Model("HoverThruster", [](MeshBuilder& m) {
    m.Blob(0.36f, kIron);
    m.Lathe({{0.55f, -0.9f}, {0.45f, -0.5f}, {0.22f, -0.2f}}, kIronDark);
    m.Lathe({{0, -1.3f}, {0.42f, -0.9f}}, kCyan).Glow();
  });
}

}  // namespace velmarin::models
