/*
 * Adds rocks, plants and other ground cover to the caller's mesh builder, and hands back a part
 * that the caller can still move, turn or scale. Most shapes give Clump a small function that
 * builds one item; Clump runs it once per item and scatters the results. The random draws come
 * from the caller's builder, so an extra draw shifts the numbers that later shapes get.
 */
#include "content/models/nature.h"

#include "content/palette.h"

namespace velmarin::models {
namespace {

using namespace palette;

// Sets `count` things in a loose ring, each smaller than the one before.
MeshPart Clump(MeshBuilder& m, int count, float spread, const std::function<void()>& addOne) {
  return m.Group([&] {
    for (int i = 0; i < count; ++i) {
      // Scaling comes before the move, so later items shrink without being drawn inward. Four
      // items get scales 1, 0.84, 0.68 and 0.52 at 0, 137, 274 and 411 degrees, the last being 51
      // after a full turn. The scale drops below zero from an eighth item on.
      m.Group(addOne)
          .Scale(1 - 0.16f * i)
          .At(0, 0, spread * m.random.Range(0.7f, 1.2f))
          .Turn(0, 137.0f * i, 0);
    }
  });
}

}  // namespace

MeshPart Boulder(MeshBuilder& m, Color stone) {
  // The lowest ring lies below the ground, so that the jittered foot leaves no gap on uneven land.
  return m.Lathe({{0.9f, -0.4f}, {1.05f, 0.35f}, {0.8f, 0.95f}, {0.35f, 1.2f}}, stone.Shaded(0.8f), 6)
      .Jitter(0.17f)
      .Gradient(stone.Shaded(1.12f))
      .Vary(0.06f)
      .Scale({1, m.random.Range(0.7f, 1.1f), 0.82f});
}

MeshPart Bush(MeshBuilder& m, Color leaves) {
  return Clump(m, 3, 0.45f,
               [&] {
                 m.Blob({0.75f, 0.62f, 0.75f}, leaves.Shaded(0.7f), 0)
                     .Jitter(0.08f)
                     .Gradient(leaves.Shaded(1.2f))
                     .At(0, 0.35f, 0);
               })
      .Sway(0.25f);
}

MeshPart Pebbles(MeshBuilder& m, Color stone) {
  return Clump(m, 3, 0.35f, [&] { m.Frustum(0.28f, 0.17f, 0.18f, stone, 5).Jitter(0.04f).Vary(); });
}

MeshPart GrassTuft(MeshBuilder& m, Color grass) {
  return Clump(m, 4, 0.1f,
               [&] {
                 m.Cone(0.15f, 0.7f, grass.Shaded(0.9f), 3)
                     .Gradient(grass.Shaded(1.2f))
                     .Glow(0.3f)
                     .Turn(20, 0, 0)
                     .At(0, -0.04f, 0);
               })
      .Sway(0.5f);
}

MeshPart Flowers(MeshBuilder& m, Color petals) {
  return Clump(m, 3, 0.4f,
               [&] {
                 m.Cone(0.07f, 0.5f, kLeaf, 3);
                 m.Group([&] {
                    m.Cone(0.24f, -0.12f, petals, 5).Glow(0.15f);
                    // Yellow petals get an orange heart, which would otherwise not show against
                    // them.
                    m.Cone(0.1f, 0.07f, petals == kYellow ? kOrange : kYellow, 3);
                  })
                     .Turn(14, 0, 0)
                     .At(0, 0.5f, 0);
               })
      .Sway(0.4f);
}

MeshPart Petals(MeshBuilder& m, Color color) {
  return Clump(m, 4, 0.6f, [&] {
    // The corners float 0.06 to 0.1 above the ground, so the face does not flicker against it.
    // Half a turn covers every direction, as the outline seen from above repeats after 180
    // degrees.
    m.Face({{0, 0.06f, -0.2f}, {-0.13f, 0.07f, 0}, {0, 0.1f, 0.2f}, {0.13f, 0.07f, 0}}, color)
        .Vary()
        .Turn(0, m.random.Range(0.0f, 180.0f), 0);
  });
}

MeshPart Mushrooms(MeshBuilder& m, Color cap) {
  return Clump(m, 2, 0.28f, [&] {
    m.Frustum(0.12f, 0.08f, 0.34f, kCream, 4);
    m.Lathe({{0.3f, 0.28f}, {0.33f, 0.36f}, {0.22f, 0.49f}, {0, 0.56f}}, cap.Shaded(0.8f), 6)
        .Gradient(cap.Shaded(1.15f))
        .Vary();
    const Color spot = Lerp(cap, kIvory, 0.85f);
    m.Blob({0.065f, 0.03f, 0.065f}, spot, 0).Turn(0, 0, -25).At(0.2f, 0.47f, 0).Radial(3);
    m.Blob({0.07f, 0.025f, 0.07f}, spot, 0).At(0, 0.56f, 0);
  });
}

MeshPart CrystalCluster(MeshBuilder& m, Color color) {
  // The tilt about x leans a shard toward +z, the way Clump then moves it, so the crystals spread
  // outward.
  return Clump(m, 3, 0.12f, [&] { Shard(m, 0.2f, 1.1f, color).Turn(m.random.Range(10.0f, 32.0f), 0, 0); });
}

MeshPart Shells(MeshBuilder& m, Color shell) {
  return Clump(m, 3, 0.3f, [&] {
    m.Cone(0.22f, 0.1f, shell.Shaded(0.85f), 6)
        .Gradient(shell.Shaded(1.1f))
        .Scale({1, 1, 0.75f})
        .Turn(-8, 0, 0);
  });
}

MeshPart Driftwood(MeshBuilder& m, Color wood) {
  return m.Group([&] {
    m.Beam({-0.9f, 0.07f, 0}, {0.9f, 0.09f, 0.12f}, 0.16f, wood, 5).Jitter(0.02f).Vary();
    m.Beam({0.2f, 0.08f, 0.04f}, {0.55f, 0.1f, 0.5f}, 0.08f, wood.Shaded(0.9f));
  });
}

MeshPart SnowDrift(MeshBuilder& m, Color snow) {
  return Clump(m, 3, 0.55f, [&] {
    m.Blob({1, 0.2f, 0.55f}, Lerp(snow, kIce, 0.6f).Shaded(0.85f), 0)
        .Jitter(0.06f)
        .Gradient(snow.Shaded(1.1f))
        .At(0, -0.03f, 0);
  });
}

MeshPart Shard(MeshBuilder& m, float radius, float height, Color color) {
  return m.Lathe({{radius * 0.5f, 0}, {radius, height * 0.66f}, {0, height}}, color.Shaded(0.75f), 5)
      .Gradient(Lerp(color, kIvory, 0.4f))
      .Vary(0.12f)
      .Glow(0.35f);
}

MeshPart SawnLog(MeshBuilder& m, float radius, float length) {
  return m.Group([&] {
    m.Cylinder(radius, length, kBark, 8).Vary(0.12f);
    // Each inner cylinder is narrower but longer than the one around it, and is lowered by half
    // the extra length. This one stands out 0.015 at both ends and the next 0.025, so the rings of
    // the cut show without sharing a plane.
    m.Cylinder(radius * 0.8f, length + 0.03f, kWoodLight, 8).At(0, -0.015f, 0);
    m.Cylinder(radius * 0.36f, length + 0.05f, kWood, 6).At(0, -0.025f, 0);
  });
}

}  // namespace velmarin::models
