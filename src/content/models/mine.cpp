/*
 * Builds the mine's cave and door, a cart, two ore heaps and a quarry outcrop. Two helpers carry
 * most of the irregular shapes: Crag makes the snow-capped rocks of the cave, and OreHeap fills
 * both the piles and the cart. The door is a mesh of its own, modelled around its own origin, so
 * it can be placed or left out independently of the cave.
 */
#include "content/models/mine.h"

#include <cmath>

#include "content/models/building_kit.h"

namespace velmarin::models {
namespace {

using namespace kit;
using namespace palette;

MeshPart Crag(MeshBuilder& m, float radius, float height) {
  // The profile is drawn at unit size and scaled afterwards, so the jitter grows with the crag. It
  // starts just below 0, which sinks the foot into the ground.
  return m.Lathe({{1, -0.05f}, {0.95f, 0.3f}, {0.72f, 0.62f}, {0.48f, 0.86f}, {0.12f, 1}}, kStoneDark, 7)
      .Jitter({0.1f, 0.05f, 0.1f})
      .Scale({radius, height, radius})
      .Gradient(Lerp(kStone, kRoofBlue, 0.12f))
      .Paint([](Vec3 middle, Vec3 normal, Color rock) {
        // Snow settles on faces that look upward, and more readily higher up: the normal's y must
        // pass 0.72 at the foot but only 0.57 at a height of 5.
        return normal.y + middle.y * 0.03f > 0.72f ? kSnow : rock;
      })
      .Vary(0.04f);
}

MeshPart OreHeap(MeshBuilder& m, Color rock, Color metal) {
  return m.Group([&] {
    m.Cone(1.2f, 1, rock.Shaded(0.8f), 7);
    constexpr int kLumps = 16;
    constexpr float kGoldenAngle = 137.5f;
    for (int i = 0; i < kLumps; ++i) {
      // The square root spreads the lumps evenly over the cone instead of crowding them at the
      // top. Lump 4 of 16 has out = 0.5, so it sits 0.575 from the axis at a height of 0.625. At
      // has to precede Turn, which swings the lump around the axis by the golden angle.
      const float out = std::sqrt(Ratio(i, kLumps));
      // Three lumps in four are metal, including the first, which crowns the heap.
      const bool isMetal = i % 4 != 1;
      m.Blob(m.random.Range(0.3f, 0.42f), isMetal ? metal : rock, 0)
          .Jitter(0.06f)
          .Vary(0.12f)
          .Glow(isMetal ? 0.15f : 0)
          .At(out * 1.15f, 1.1f - out * 0.95f, 0)
          .Turn(0, kGoldenAngle * i, 0);
    }
  });
}

}  // namespace

Mesh MineCave() {
  return Model("MineCave", [](MeshBuilder& m) {
    Crag(m, 4.2f, 8).At(0.3f, 0, 1);
    Crag(m, 3, 5.8f).At(-3.9f, 0, 0);
    Crag(m, 2.9f, 5).At(3.9f, 0, 0.3f);
    Crag(m, 1.6f, 4.2f).At(3.3f, 0, -2.6f).MirrorX();
    Crag(m, 3, 1.9f).Scale({1, 1, 0.7f}).At(0, 3.9f, -1.7f);
    m.Box({3.8f, 3.8f, 2}, kInk.Shaded(0.5f)).At(0, 0, -2.6f);
    // The lean of 3 degrees brings the top of each post about 0.2 toward the middle.
    m.Box({0.55f, 3.9f, 0.6f}, kWood, 0.06f).Turn(0, 0, 3).At(2.05f, 0, -3.7f).MirrorX();
    m.Box({5.4f, 0.6f, 0.8f}, kWood, 0.06f).At(0, 3.75f, -3.7f);
    m.Box({5, 0.2f, 0.9f}, kSnow, 0.08f).Jitter(0.03f).At(0, 4.33f, -3.68f);
    m.Beam({1.9f, 2.8f, -3.7f}, {1, 3.8f, -3.7f}, 0.3f, kWoodDark).MirrorX();
    m.Group([&] {
       m.Cylinder(0.2f, 0.42f, kLamp, 6).Glow();
       m.Cone(0.3f, 0.3f, kIronDark, 6).At(0, 0.42f, 0);
     })
        .At(2.6f, 3.05f, -4.15f)
        .MirrorX();
    // Six sleepers from z = -3.8 to -7.4, all under the rails, which end at -7.55.
    m.Box({2, 0.12f, 0.36f}, kWoodDark).At(0, 0, -3.8f).Repeat(6, {0, 0, -0.72f}).Jitter(0.03f);
    m.Box({0.13f, 0.24f, 4.2f}, kIron).At(0.6f, 0, -5.45f).MirrorX();
    CrystalCluster(m, kGold).Scale(1.5f).At(-5.3f, 0, -3.1f);
    CrystalCluster(m, kCrystalBlue).Scale(1.2f).At(5.4f, 0, -2.9f);
    Barrel(m).At(3.2f, 0, -4.6f);
    Crate(m, 1).Turn(0, 20, 0).At(-3.3f, 0, -4.6f);
  });
}

Mesh CaveDoor() {
  return Model("CaveDoor", [](MeshBuilder& m) {
    // Three slabs, with the cracks between them that invite a blast.
    m.Plate(ArchOutline(3.9f, 4), 0.5f, kBasalt);
    // The slabs are thicker than the dark plate behind them, which therefore shows through the
    // cracks. Facing edges run parallel: this slab's (-0.4, 1) answers (-0.32, 1) on the next, a
    // gap of 0.08. Change such points in pairs.
    m.Plate({{-2.1f, 0}, {0.1f, 0}, {-0.4f, 1}, {-0.05f, 2}, {-1, 2.4f}, {-1.85f, 3.1f}, {-2.15f, 2}}, 0.9f,
            kStoneLight, 0.12f);
    m.Plate({{0.18f, 0}, {2.1f, 0}, {2.15f, 2}, {1.75f, 3.3f}, {0.9f, 2.4f}, {0.03f, 1.98f}, {-0.32f, 1}},
            0.84f, kStone, 0.12f);
    m.Plate({{-1.8f, 3.18f},
             {-0.95f, 2.48f},
             {0, 2.08f},
             {0.85f, 2.48f},
             {1.7f, 3.38f},
             {0.8f, 4.15f},
             {-0.9f, 4.1f}},
            0.96f, kStoneLight.Shaded(0.92f), 0.12f);
    m.All().Vary().ShadeBase(1.2f);
    m.Group([&] {
       m.Torus(0.85f, 0.2f, kRed, 12, 4).Turn(90, 0, 0);
       m.Box({0.18f, 0.7f, 0.14f}, kRed).At(0, 0.5f, 0).Radial(4, kForward);
       m.Blob({0.22f, 0.22f, 0.1f}, kRed, 0);
     })
        .Glow(0.3f)
        .At(0, 2, -0.48f);
  });
}

Mesh MineCart() {
  return Model("MineCart", [](MeshBuilder& m) {
    m.Box({1.1f, 0.8f, 1.5f}, kRust).Taper(1.25f).Vary().At(0, 0.4f, 0);
    m.Box({1.5f, 0.16f, 2}, kIronDark, 0.04f).At(0, 1.1f, 0);
    m.Cylinder(0.3f, 0.16f, kIronDark, 8, 0.03f).Turn(0, 0, -90).At(0.56f, 0.3f, 0.5f).MirrorX().MirrorZ();
    // Squeezed to fit the tub, the heap's cone is 0.54 by 0.74 in radius, inside the rim, and its
    // foot is hidden just below the rim's top at 1.26.
    OreHeap(m, kStoneDark, kGold).Scale({0.45f, 0.5f, 0.62f}).At(0, 1.22f, 0);
  });
}

Mesh IronOrePile() {
  return Model("IronOrePile", [](MeshBuilder& m) { OreHeap(m, kStoneDark, kRust); });
}

Mesh GoldOrePile() {
  return Model("GoldOrePile", [](MeshBuilder& m) { OreHeap(m, kStoneDark, kGold); });
}

Mesh QuarryRock() {
  return Model("QuarryRock", [](MeshBuilder& m) {
    m.Frustum(2.4f, 2.1f, 0.1f, kStoneDark, 9).Jitter({0.2f, 0, 0.2f});
    Boulder(m, kStone).Scale({1.5f, 2.1f, 1.3f}).At(-0.2f, 0, 0.7f);
    Boulder(m, kStone).Scale({0.9f, 1.2f, 1}).At(1.2f, 0, 0.5f);
    const auto block = [&](Vec3 place, float heading) {
      m.Box({1, 0.7f, 0.85f}, kMarble.Shaded(m.random.Range(0.84f, 0.97f)), 0.07f)
          .Turn(0, heading, 0)
          .At(place);
    };
    block({-0.9f, 0, -0.6f}, 0);
    block({0.12f, 0, -0.65f}, 0);
    // Raised by 0.7, the height of a block, to rest across the two before it.
    block({-0.5f, 0.7f, -0.3f}, 4);
    block({1.35f, 0, -1.1f}, 30);
    m.Box({0.5f, 0.9f, 0.9f}, kMarble.Shaded(0.88f), 0.07f).Turn(0, -15, 0).At(-1.6f, 0, 0.2f);
    // The pick's head is at the group's origin, so At places the head and Turn swings the handle
    // about it.
    m.Group([&] {
       m.Beam(kZero, {0, 1.1f, 0}, 0.1f, kWood);
       m.Tube({kZero, {0.3f, 0.04f, 0}, {0.6f, 0.24f, 0}}, 0.13f, 0, kIronDark, 4).MirrorX();
     })
        .Turn(0, 20, -55)
        .At(1.3f, 1.05f, -1.1f);
    GrassTuft(m, kGrassDark).At(1.9f, 0.05f, -0.3f);
    Pebbles(m, kStoneLight).At(-0.4f, 0.1f, -1.55f);
    Pebbles(m, kStoneLight).At(-1.8f, 0.1f, -0.3f);
  });
}

}  // namespace velmarin::models
