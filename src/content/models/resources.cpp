/*
 * Builds the resource items as small named meshes. Ores, ingots and crystals each have one shared
 * builder that takes the name and colours, while the other items are modelled one by one, with
 * Shard and SawnLog borrowed from the nature models. Within a model the order of calls matters: a
 * change made through All reaches the parts added before it, and a turn made before a move pivots
 * about the part's own origin.
 */
#include "content/models/resources.h"

#include "content/models/nature.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

Mesh Ore(std::string_view name, Color rock, Color metal) {
  return Model(name, [=](MeshBuilder& m) {
    m.Blob({0.52f, 0.42f, 0.46f}, rock).Jitter(0.06f).Vary(0.1f).At(0, 0.38f, 0);
    // The spots lie about nine tenths of the way from the rock's middle to its surface, so the
    // lumps are partly sunk and partly stick out. Keep them near the surface if the rock's size
    // changes.
    for (const Vec3& spot :
         {Vec3(-0.25f, 0.6f, -0.24f), Vec3(0.24f, 0.42f, -0.36f), Vec3(0.16f, 0.76f, 0.02f),
          Vec3(-0.2f, 0.22f, -0.36f), Vec3(0.44f, 0.4f, 0.1f), Vec3(-0.3f, 0.5f, 0.3f)}) {
      m.Blob(m.random.Range(0.15f, 0.21f), metal, 0).Jitter(0.03f).Vary(0.12f).Glow(0.2f).At(spot);
    }
  });
}

Mesh Ingots(std::string_view name, Color side, Color top) {
  return Model(name, [=](MeshBuilder& m) {
    // Each call adds a new ingot, 0.3 high. The lower pair lies at 0.27 to either side, which
    // leaves a gap of 0.02 between widths of 0.52, and the third starts at 0.3, right on top of
    // them.
    const auto ingot = [&] { return m.Box({0.52f, 0.3f, 1}, side, 0.035f).Taper(0.72f, 0.86f).Top(top); };
    ingot().At(0.27f, 0, 0).MirrorX();
    ingot().At(0, 0.3f, 0);
    m.All().Glow(0.12f);
  });
}

Mesh Crystals(std::string_view name, Color color) {
  return Model(name, [=](MeshBuilder& m) {
    Shard(m, 0.28f, 1.15f, color).Turn(0, 15, -4);
    // The side shards roll away from the middle: a positive roll leans toward -x, the side this
    // one stands on, and the next has both signs reversed.
    Shard(m, 0.18f, 0.72f, color).Turn(-8, 0, 32).At(-0.14f, 0.03f, -0.06f);
    Shard(m, 0.16f, 0.6f, color).Turn(-16, 0, -36).At(0.14f, 0.03f, -0.12f);
  });
}

}  // namespace

Mesh LevelUpPoint() {
  return Model("LevelUpPoint", [](MeshBuilder& m) {
    const auto ringAt = [](float scale, float z) {
      MeshBuilder::Ring ring;
      for (const Vec2& point : StarOutline(5, 0.6f, 0.32f)) ring.emplace_back(point * scale, z);
      return ring;
    };
    // The first and last rings are scaled to nothing, so the star rises to a point in front and
    // behind, with a rim 0.08 thick between. All four rings come from one outline and so have
    // matching points for the loft to join.
    m.Loft({ringAt(0, -0.24f), ringAt(1, -0.04f), ringAt(1, 0.04f), ringAt(0, 0.24f)}, kGoldDark)
        .Gradient(kYellow)
        .Glow(0.35f)
        .At(0, 0.5f, 0);
  });
}

Mesh Wood() {
  return Model("Wood", [](MeshBuilder& m) {
    for (const Vec2& place : {Vec2(-0.25f, 0.24f), Vec2(0.25f, 0.24f), Vec2(0, 0.66f)}) {
      // A log stands upright from its origin, so the quarter turn lays it along z from 0 to 1. The
      // shift of about -0.5 centres it, and the random part leaves the ends uneven.
      SawnLog(m, 0.26f, 1).Turn(90, 0, 0).At(place.x, place.y, m.random.Range(-0.56f, -0.44f));
    }
  });
}

Mesh IronOre() { return Ore("IronOre", kSlate, kSteel); }
Mesh GoldOre() { return Ore("GoldOre", kSoil, kGold); }

Mesh Stone() {
  return Model("Stone", [](MeshBuilder& m) {
    m.Box({0.95f, 0.6f, 0.7f}, kStone, 0.12f).Taper(0.85f).Jitter(0.04f).Turn(0, -8, 0).At(-0.1f, 0, 0.1f);
    m.Box({0.44f, 0.34f, 0.4f}, kStone, 0.09f).Jitter(0.03f).Turn(0, -25, 0).At(0.36f, 0, -0.3f);
    m.All().Top(kStoneLight).Vary();
  });
}

Mesh Iron() { return Ingots("Iron", kIron, kSteel); }
Mesh Gold() { return Ingots("Gold", Lerp(kGoldDark, kGold, 0.5f), kYellow); }
Mesh BlueCrytal() { return Crystals("BlueCrystal", kCrystalBlue); }
Mesh GreenCrytal() { return Crystals("GreenCrystal", kCrystalGreen); }
Mesh RedCrytal() { return Crystals("RedCrystal", kCrystalRed); }

Mesh Crop() {
  return Model("Crop", [](MeshBuilder& m) {
    for (const float lean : {-27.0f, 0.0f, 27.0f}) {
      m.Group([&] {
         // The stalk is built 0.32 too low, leaned, then raised again, so the three stalks pivot
         // and cross at height 0.32, inside the red band that spans 0.26 to 0.39.
         m.Cylinder(0.04f, 0.7f, kThatch, 5).At(0, -0.32f, 0);
         m.Blob({0.06f, 0.12f, 0.07f}, kWheat, 0)
             .Turn(0, 0, -32)
             .At(0.07f, 0.36f, 0)
             .MirrorX()
             .Repeat(3, kUp * 0.14f);
         // The pairs of grains sit at 0.36, 0.5 and 0.64, and this single one continues the same
         // step of 0.14 at the tip.
         m.Blob({0.06f, 0.13f, 0.07f}, kWheat, 0).At(0, 0.78f, 0);
       })
          .Gradient(kYellow)
          .Turn(0, 0, lean)
          .At(0, 0.32f, 0);
    }
    m.Cylinder(0.11f, 0.13f, kRed, 8, 0.02f).At(0, 0.26f, 0);
  });
}

Mesh Plank() {
  return Model("Plank", [](MeshBuilder& m) {
    for (int i = 0; i < 3; ++i) {
      m.Group([&] {
         m.Box({1.15f, 0.15f, 0.42f}, kWood, 0.02f).Top(kWoodLight);
         // The thin grain lines fill the 0.01 left between a plank 0.15 thick and the next one,
         // 0.16 higher.
         m.Box({0.6f, 0.01f, 0.025f}, kWood).At(-0.14f, 0.15f, -0.08f).Repeat(2, {0.3f, 0, 0.16f});
       })
          .Turn(0, 16 - 20.0f * i, 0)
          .At(0, 0.16f * i, 0);
    }
  });
}

Mesh Conch() {
  return Model("Conch", [](MeshBuilder& m) {
    // The shell is modelled upright and tipped over at the end. Its paint function therefore tests
    // the normal while the spire still points up: the ledge above the widest ring, with a normal
    // of roughly 0.87 in y, turns orange, but the steep tip stays cream.
    m.Group([&] {
       m.Lathe({{0.04f, -0.6f},
                {0.14f, -0.34f},
                {0.34f, -0.04f},
                {0.36f, 0.12f},
                {0.22f, 0.2f},
                {0.24f, 0.3f},
                {0.12f, 0.38f},
                {0.13f, 0.46f},
                {0, 0.64f}},
               kCream, 9)
           .Paint([](Vec3, Vec3 normal, Color color) { return normal.y > 0.6f ? kOrange : color; });
       m.Cone(0.08f, 0.2f, kCream, 4).Turn(70, 0, 0).At(0, 0.08f, 0.3f).Radial(7);
       m.Blob({0.22f, 0.36f, 0.11f}, kBlossomLight).At(0.12f, -0.2f, -0.22f);
       m.Blob({0.13f, 0.26f, 0.08f}, kPink).At(0.12f, -0.2f, -0.29f);
     })
        .Turn(0, 0, 52)
        .At(0, 0.38f, 0);
  });
}

Mesh Coral() {
  return Model("Coral", [](MeshBuilder& m) {
    // Adds a tapering tube and rounds off its end, so the path must not be empty. Side branches
    // begin inside an earlier one, which hides the joint.
    const auto branch = [&](const std::vector<Vec3>& path) {
      m.Tube(path, 0.1f, 0.075f, kRed);
      m.Blob(0.095f, kRed, 0).At(path.back());
    };
    branch({{0, 0, 0}, {0.03f, 0.5f, 0}, {-0.04f, 1, 0}});
    branch({{0, 0.2f, 0}, {-0.34f, 0.42f, -0.08f}, {-0.42f, 0.76f, -0.1f}});
    branch({{0, 0.16f, 0}, {0.36f, 0.32f, -0.1f}, {0.5f, 0.58f, -0.12f}});
    branch({{0.02f, 0.54f, 0}, {0.24f, 0.7f, 0.1f}, {0.28f, 0.92f, 0.14f}});
    branch({{-0.28f, 0.38f, -0.06f}, {-0.56f, 0.42f, 0.1f}});
    // This comes before the sand is added, so the sand keeps its own colour.
    m.All().Gradient(kPink);
    m.Dome({0.32f, 0.14f, 0.28f}, kSand, 7).Jitter(0.02f);
  });
}

Mesh Startfish() {
  return Model("Starfish", [](MeshBuilder& m) {
    m.Tube({{0, 0.1f, 0}, {0, 0.1f, 0.3f}, {0.05f, 0.1f, 0.6f}}, 0.23f, 0.06f, kOrange)
        .Scale({1, 0.7f, 1})
        .Radial(5);
    m.Dome({0.24f, 0.2f, 0.24f}, kOrange, 5).At(0, 0.06f, 0);
    // The dots step down as they go outward to follow the tapering arm, and the row of three is
    // then copied to all five arms.
    m.Blob(0.045f, kCream, 0).At(0, 0.21f, 0.17f).Repeat(3, {0.008f, -0.03f, 0.14f}).Radial(5);
  });
}

Mesh Egg() {
  return Model("Egg", [](MeshBuilder& m) {
    m.Lathe({{0.12f, 0},
             {0.28f, 0.1f},
             {0.37f, 0.28f},
             {0.37f, 0.48f},
             {0.3f, 0.7f},
             {0.18f, 0.87f},
             {0, 0.95f}},
            kSkin, 12)
        .Gradient(kIvory)
        .Vary(0.02f);
    m.Blob({0.06f, 0.06f, 0.025f}, kSkinTan, 0).At(0, 0.36f, -0.36f).Radial(5);
    // This ring starts at +z and the lower one at -z. With five spots a half turn equals half a
    // step, 36 degrees, so the two rows alternate.
    m.Blob({0.045f, 0.045f, 0.025f}, kSkinTan, 0).At(0, 0.6f, 0.32f).Radial(5);
  });
}

Mesh Coconut() {
  return Model("Coconut", [](MeshBuilder& m) {
    m.Blob(0.38f, kBark).Jitter(0.015f).Vary(0.1f).At(-0.16f, 0.38f, 0.14f);
    // The eyes are placed and turned about the nut's own centre, then moved by the same offset as
    // the nut. Change both offsets together, or the eyes leave the shell.
    m.Blob(0.055f, kBarkDark, 0).At(0, 0.35f, 0.1f).Radial(3).Turn(-40, 20, 0).At(-0.16f, 0.38f, 0.14f);
    m.Group([&] {
       m.Dome({0.33f, -0.3f, 0.33f}, kBark, 10).Vary(0.1f);
       m.Torus(0.24f, 0.11f, kIvory, 10, 4).At(0, 0.005f, 0);
       m.Cylinder(0.22f, 0.01f, kCanvas, 10);
     })
        .Turn(-42, -10, 0)
        .At(0.26f, 0.27f, -0.28f);
  });
}

}  // namespace velmarin::models
