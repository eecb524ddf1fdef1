#include "content/models/space.h"

#include <cmath>
#include <cstdlib>

#include "content/models/nature.h"
#include "content/palette.h"

namespace velmarin::models {
namespace {

using namespace palette;

constexpr float kPlanetGlow = 0.25f;

// Stands what `addShapes` makes on a ball around the origin, in the direction given.
MeshPart OnBall(MeshBuilder& m, float radius, Vec3 direction, const std::function<void()>& addShapes) {
  return m.Group(addShapes).At(0, radius, 0).Turn(FromToRotation(kUp, Normalize(direction)));
}

// Directions that cover a ball evenly, from its top down.
Vec3 Scattered(int index, int count) {
  constexpr float kGoldenAngle = 137.5f;
  const float height = 1 - 2 * (index + 0.5f) / count;
  return Euler(0, kGoldenAngle * index, 0) * Vec3(std::sqrt(1 - height * height), height, 0);
}

void Crater(MeshBuilder& m, float radius, Color rim, Color floor, float glow) {
  m.Lathe({{radius * 1.35f, -radius * 0.4f}, {radius, radius * 0.25f}, {radius * 0.7f, 0}}, rim, 7).Vary();
  m.Cylinder(radius * 0.88f, radius * 0.2f, floor, 7).Glow(glow);
}

void RingedPlanet(MeshBuilder& m) {
  constexpr int kBands = 9;
  const Color bands[] = {kOrange, kLamp, kAutumnLight, kCream};
  const auto latitude = [](int i) { return Vec2(std::sin(kPi * i / kBands), -std::cos(kPi * i / kBands)); };
  for (int i = 0; i < kBands; ++i) m.Lathe({latitude(i), latitude(i + 1)}, bands[i % std::size(bands)], 14);
  m.Torus(1.45f, 0.36f, kBlossomLight, 20, 4).Scale({1, 0.15f, 1});
  m.Torus(1.76f, 0.2f, kCrystalViolet, 20, 4).Scale({1, 0.2f, 1});
  m.All().Turn(12, 0, 20).Glow(kPlanetGlow);
}

void LivingPlanet(MeshBuilder& m) {
  m.Blob(1, kBlue, 2).Vary(0.04f);
  for (int i = 0; i < 7; ++i) {
    OnBall(m, 0.76f, Scattered(i, 7), [&] {
      m.Blob({0.58f, 0.32f, 0.46f}, i == 0 ? kSnow : kGrass).Jitter(0.04f).Vary();
    });
  }
  for (int i = 1; i < 6; ++i) {
    OnBall(m, 1.14f, Euler(40, 70, 0) * Scattered(i, 6), [&] {
      m.Blob({0.2f, 0.09f, 0.14f}, kWhite, 0).Repeat(2, {0.18f, -0.02f, 0.07f});
    });
  }
  m.All().Glow(kPlanetGlow);
}

void CrateredPlanet(MeshBuilder& m) {
  constexpr int kCraters = 11;
  m.Blob(1, kPink, 2).Gradient(kBlossomLight).Vary(0.04f);
  for (int i = 0; i < kCraters; ++i) {
    OnBall(m, 0.98f, Scattered(i, kCraters),
           [&] { Crater(m, m.random.Range(0.14f, 0.28f), kBlossomLight, kViolet, 0); });
  }
  m.All().Glow(kPlanetGlow);
}

}  // namespace

Mesh Meteorite() {
  return Model("Meteorite", [](MeshBuilder& m) {
    m.Lathe({{4.6f, -0.05f}, {3.7f, 0.55f}, {3.3f, 0.5f}, {2.6f, 0.08f}}, kDusk.Shaded(0.8f), 13)
        .Jitter({0.22f, 0.04f, 0.22f})
        .Vary(0.1f);
    m.Cylinder(2.75f, 0.15f, kCrystalViolet, 13).Glow(0.8f);
    m.Group([&] {
       m.Blob(2.2f, kBasalt).Jitter(0.16f).Gradient(kAsh).Vary(0.1f);
       constexpr int kMarks = 16;
       for (int i = 0; i < kMarks - 4; ++i) {
         OnBall(m, 2.1f, Scattered(i, kMarks), [&] {
           if (i % 3 == 0) {
             CrystalCluster(m, kCrystalViolet).Scale(1.7f).At(0, -0.3f, 0);
           } else {
             Crater(m, m.random.Range(0.4f, 0.65f), kAsh, kFire, 1);
           }
         });
       }
     })
        .Turn(10, 0, -14)
        .At(0, 1.8f, 0);
    for (int i = 0; i < 7; ++i)
      Boulder(m, kBasalt).Scale(m.random.Range(0.3f, 0.6f)).At(3.9f, 0.25f, 0).Turn(0, 53.0f * i, 0);
  });
}

Mesh SpikeCluster() {
  return Model("SpikeCluster", [](MeshBuilder& m) {
    const auto spike = [&](float height) {
      return m.Lathe({{0.3f, 0}, {0.15f, height * 0.5f}, {0, height}}, kBasalt, 5)
          .Gradient(kCrystalRed)
          .Vary()
          .Glow(0.2f);
    };
    m.Frustum(1.2f, 0.9f, 0.2f, kBasalt, 7).Jitter(0.05f).Vary();
    spike(1.9f);
    for (int i = 0; i < 6; ++i)
      spike(m.random.Range(1.0f, 1.45f)).Turn(24, 0, 0).At(0, 0.05f, 0.58f).Turn(0, 60.0f * i, 0);
  });
}

Mesh LaserTurretBase() {
  return Model("LaserTurretBase", [](MeshBuilder& m) {
    m.Cylinder(1.4f, 0.35f, kIronDark, 8, 0.08f);
    m.Lathe({{1.05f, 0.35f}, {0.85f, 0.9f}, {0.5f, 1.2f}}, kIvory);
    m.Cylinder(0.98f, 0.14f, kCrystalRed).At(0, 0.66f, 0).Glow();
    m.Cylinder(0.36f, 1.8f, kIron);
    m.Plate({{0.6f, 0}, {1.8f, 0}, {1.7f, 0.35f}, {0.7f, 1.05f}}, 0.36f, kViolet, 0.06f)
        .Turn(0, 45, 0)
        .Radial(4);
  });
}

Mesh LaserTurretHead() {
  return Model("LaserTurretHead", [](MeshBuilder& m) {
    m.Box({1.3f, 1.1f, 1.6f}, kIvory, 0.28f).At(0, -0.55f, -0.15f);
    m.Cylinder(0.45f, 0.2f, kViolet, 8, 0.06f).Turn(0, 0, -90).At(0.62f, 0, -0.15f).MirrorX();
    m.Box({0.7f, 0.2f, 0.12f}, kIronDark).At(0, 0.5f, -0.55f).Repeat(4, {0, 0, 0.25f});
    m.Group([&] {
       m.Frustum(0.34f, 0.18f, 1.4f, kIronDark).At(0, 0.6f, 0);
       for (int i = 0; i < 3; ++i)
         m.Torus(0.42f - 0.06f * i, 0.14f, kCrystalRed, 8, 4).At(0, 0.9f + 0.36f * i, 0).Glow(0.8f);
       m.Blob(0.24f, kCrystalRed, 0).At(0, kLaserMuzzle.z - 0.1f, 0).Glow();
     }).Turn(90, 0, 0);
  });
}

Mesh Planet(int variant) {
  switch (std::abs(variant % kPlanetVariants)) {
    case 0:
      return Model("RingedPlanet", RingedPlanet);
    case 1:
      return Model("LivingPlanet", LivingPlanet);
    default:
      return Model("CrateredPlanet", CrateredPlanet);
  }
}

}  // namespace velmarin::models
