/*
 * Builds the lumber mill, smelter and warehouse, the goods on their pallets, and the ruin of a
 * raided building. Small helpers in the unnamed namespace make the parts that recur, and the
 * public functions place them. Moving or glowing pieces are separate meshes, which line up with
 * their building through the axle and chimney positions in the header. Raided differs from the
 * rest: it takes a finished mesh, bends and blackens it, and then adds wreckage sized or placed by
 * that mesh's extent.
 */
#include "content/models/industry.h"

#include <cmath>

#include <fmt/format.h>

#include "content/models/building_kit.h"

namespace velmarin::models {
namespace {

using namespace kit;
using namespace palette;

constexpr Color kCharred = Lerp(kBarkDark, kInk, 0.6f);

MeshPart BoardStack(MeshBuilder& m, int layers) {
  return m.Group([&] {
    // The boards rest on bearers 0.15 high, so four layers lie at 0.15, 0.34, 0.53 and 0.72.
    for (int i = 0; i < layers; ++i) Deck(m, {2.2f, 1.4f}, kWoodLight).At(0, 0.15f + 0.19f * i, 0);
    m.Box({0.2f, 0.15f, 1.6f}, kWoodDark).At(0.7f, 0, 0).MirrorX();
  });
}

MeshPart Ingot(MeshBuilder& m, Color metal) { return m.Box({0.42f, 0.24f, 0.85f}, metal).Taper(0.7f, 0.85f); }

MeshPart Anvil(MeshBuilder& m) {
  return m.Group([&] {
    SawnLog(m, 0.45f, 0.5f);
    m.Plate({{-0.35f, 0},
             {0.3f, 0},
             {0.14f, 0.22f},
             {0.75f, 0.52f},
             {-0.45f, 0.52f},
             {-0.45f, 0.34f},
             {-0.16f, 0.22f}},
            0.34f, kIronDark)
        .Top(kSteel, 0.95f)
        .At(0, 0.5f, 0);
  });
}

// Masonry that has fallen away toward +x.
MeshPart BrokenWall(MeshBuilder& m, int length, int height) {
  return m.Group([&] {
    for (int row = 0; row < height; ++row) {
      // Integer division sets the slope: with length 4 and height 5 the rows start from 4, 4, 3, 2
      // and 1 stones, before the random loss. The floor of one keeps a stone in each row, so no
      // course hangs over an empty one. A height of 0 skips the loop, and with it the division.
      const int stones = std::max(1, length - row * length / height - m.random.Range(0, 2));
      const Color stone = Lerp(kStoneLight, kAsh, Ratio(row, height));
      for (int i = 0; i < stones; ++i) {
        // Steps of 0.95 and 0.55 nearly match the stone's 0.94 by 0.56, so the stones sit close
        // together. Odd rows shift by 0.3 to break the upright joints.
        m.Box({0.94f, 0.56f, 0.7f}, stone.Shaded(m.random.Range(0.82f, 1.05f)), 0.06f)
            .Turn(0, m.random.Range(-5.0f, 5.0f), 0)
            .At(0.95f * i + 0.3f * (row % 2), 0.55f * row, 0);
      }
    }
  });
}

MeshPart Debris(MeshBuilder& m, float radius, int pieces) {
  return m.Group([&] {
    for (int i = 0; i < pieces; ++i) {
      const Vec3 place = OnGround(m.random.InsideUnitCircle() * radius);
      const Quat tumble = Euler(m.random.Range(-20.0f, 20.0f), m.random.Range(0.0f, 360.0f), 12);
      // Every third piece is a plank and the others are stones, while odd and even pick the
      // colour. Two pieces therefore give one charred plank and one dark stone.
      MeshPart piece = i % 3 == 0 ? m.Box({1.7f, 0.14f, 0.36f}, i % 2 == 0 ? kCharred : kWood)
                                  : m.Box({0.75f, 0.45f, 0.5f}, i % 2 == 0 ? kStone : kStoneDark, 0.07f);
      piece.Turn(tumble).At(place);
    }
  });
}

// Four below and one on top.
MeshPart Heap(MeshBuilder& m, float height, const std::function<MeshPart()>& piece) {
  return m.Group([&] {
    // The piece is made afresh for each call and must be returned, since Heap moves it. The two
    // mirrors turn one placement into four, at x = ±0.5 and z = ±0.42.
    piece().At(0.5f, 0, 0.42f).MirrorX().MirrorZ();
    piece().Turn(0, 25, 0).At(0, height, 0);
  });
}

MeshPart Load(MeshBuilder& m, ResourcesType type) {
  switch (type) {
    case ResourcesType::Wood:
      return TimberStack(m, 3, 0.3f, 2.1f);
    case ResourcesType::Stone:
      return Heap(m, 0.6f, [&] { return m.Box({0.92f, 0.6f, 0.76f}, kStoneLight, 0.08f).Vary(); });
    case ResourcesType::IronOre:
      return Heap(m, 0.5f, [&] { return m.Blob(0.52f, kIronDark, 0).Top(kRust).Vary(0.1f).At(0, 0.35f, 0); });
    case ResourcesType::Egg:
      return Heap(m, 0.5f, [&] { return m.Blob({0.36f, 0.46f, 0.36f}, kIvory).At(0, 0.42f, 0); });
    // Any type without a case of its own is shown as sacks.
    default:
      return Heap(m, 0.6f, [&] { return Sack(m); });
  }
}

}  // namespace

Mesh LumberMill() {
  return Model("LumberMill", [](MeshBuilder& m) {
    m.Group([&] {
       StoneWalls(m, {4.3f, 0.4f, 4.9f}, kStone);
       Timber(m, 0.28f, 4.9f).At(0, 0.35f, 2.1f).MirrorZ().Repeat(5, {0, 0.5f, 0});
       // The side logs start 0.2 higher than those at front and back, so that the courses
       // interlock at the corners. Both sets are centred on the faces of the dark box below, which
       // closes the chinks between them.
       Timber(m, 0.28f, 5.2f).Turn(0, 90, 0).At(1.8f, 0.55f, 0).MirrorX().Repeat(5, {0, 0.5f, 0});
       m.Box({3.6f, 3, 4.2f}, kWoodDark);
       GabledRoof(m, {4.2f, 2, 4.5f}, kRoofGreen, kWood).At(0, 3, 0);
       Door(m, 1.3f, 2, kWoodLight, kWoodDark).At(0, 0.2f, -2.35f);
       Steps(m, 1.9f, 1, kStoneLight).At(0, 0, -2.5f);
       m.Plate(StarOutline(10, 0.62f, 0.46f), 0.12f, kSteel).At(0, 3.7f, -2.3f);
       m.Blob(0.15f, kRed, 0).At(0, 3.7f, -2.36f);
       // With the group's offset this stands at x = -3.8, z = 1.7, which is where kMillChimney
       // lies. Move the two together.
       Chimney(m, 1.6f).At(-1.1f, 3.7f, 1.2f);
     }).At(-2.7f, 0, 0.5f);

    // The saw bench stands clear of the lean-to, so that the blade shows from above.
    m.Box({5.2f, 0.12f, 5.4f}, kPath, 0.05f).At(2, 0, -0.1f);
    m.Box({0.28f, 2.7f, 0.28f}, kWoodDark).At(4, 0, 0.3f).Repeat(2, {0, 0, 2.1f});
    TiledRoof(m, {2.2f, 0.8f, 4}, kRoofGreen).Turn(0, 90, 0).At(2, 2.7f, 1.35f);
    TimberStack(m, 3, 0.36f, 3.4f).At(1.8f, 0.1f, 1.1f);
    m.Group([&] {
       // The mirrored halves of the table leave a slot 0.17 wide along the middle, enough for the
       // blade, which is 0.08 thick.
       m.Box({5, 0.2f, 0.55f}, kWood).At(0, 0.85f, 0.36f).MirrorZ();
       m.Box({0.28f, 0.85f, 1.1f}, kWoodDark).At(2.1f, 0, 0).MirrorX();
       m.Box({1.3f, 0.85f, 1.35f}, kRed, 0.1f);
       Timber(m, 0.42f, 1.9f).At(1.8f, 1.05f, 0);
       m.Box({1.6f, 0.14f, 0.36f}, kWoodLight).Turn(0, 5, 0).At(-1.7f, 1.05f, 0.3f).MirrorZ();
     }).At(kSawAxle.x, 0, kSawAxle.z);
    m.Cone(0.7f, 0.45f, kWheat, 7).Jitter(0.05f).At(2.6f, 0, -3);
    BoardStack(m, 4).Turn(0, 90, 0).At(5, 0, -0.3f);
    m.All().ShadeBase(0.5f, 0.2f);
  });
}

Mesh SawBlade() {
  return Model("SawBlade", [](MeshBuilder& m) {
    // Lowering the disc by half its thickness before the turn centres it on z = 0, so that it
    // spins true about the origin.
    m.Cylinder(0.92f, 0.08f, kSteel, 12).At(0, -0.04f, 0).Turn(90, 0, 0);
    m.Plate({{-0.24f, 0.86f}, {0.24f, 0.86f}, {-0.24f, 1.18f}}, 0.07f, kIvory).Radial(12, kForward);
    m.Box({0.14f, 0.4f, 0.1f}, kIronDark).At(0, 0.32f, 0).Radial(3, kForward);
    m.Cylinder(0.22f, 0.2f, kRed, 6).At(0, -0.1f, 0).Turn(90, 0, 0);
  });
}

Mesh Smelter() {
  return Model("Smelter", [](MeshBuilder& m) {
    m.Box({8, 0.2f, 6.2f}, kStoneDark, 0.08f).At(0.3f, 0, -0.3f);
    m.Group([&] {
       // Each drum starts at the height and radius where the one below ends: 2.4 high, then 4.6,
       // then a top at 7.2. The iron bands at 2.3 and 4.5 cover the two joints.
       StoneDrum(m, 2.5f, 2.3f, 2.4f, kStone);
       StoneDrum(m, 2.3f, 1.05f, 2.2f, kBrick).At(0, 2.4f, 0);
       StoneDrum(m, 1.05f, 0.8f, 2.6f, kBrick).At(0, 4.6f, 0);
       m.Cylinder(2.42f, 0.26f, kIronDark, 10).At(0, 2.3f, 0);
       m.Cylinder(1.18f, 0.26f, kIronDark, 10).At(0, 4.5f, 0);
       m.Torus(0.85f, 0.55f, kIronDark).At(0, 7.3f, 0);
       m.Cylinder(0.75f, 0.05f, kInk).At(0, 7.22f, 0);
       m.Plate(ArchOutline(2.6f, 2.6f), 1.2f, kStoneLight, 0.08f).Vary().At(0, 0, -1.95f);
       // Deeper than the stone arch by 0.04, so the dark opening stands just clear of its face.
       // The arch in SmelterFire is 1.28 deep for the same reason and covers this one.
       m.Plate(ArchOutline(1.7f, 1.7f), 1.24f, kInk).At(0, 0.45f, -1.95f);
       m.Box({0.7f, 0.5f, 0.7f}, kIronDark).At(0, 0, -2.8f);
       m.Box({1.7f, 0.42f, 0.8f}, kIronDark, 0.06f).At(0, 0, -3.45f);
     }).At(kSmelterChimney.x, 0, kSmelterChimney.z);
    m.Group([&] {
       StoneWalls(m, {2.8f, 2.3f, 2.6f}, kStoneLight);
       GabledRoof(m, {2.6f, 1.2f, 2.8f}, kSlate, kWood).Turn(0, 90, 0).At(0, 2.3f, 0);
       Door(m, 0.9f, 1.6f, kRust, kWoodDark).At(0.35f, 0.2f, -1.3f);
     }).At(2.4f, 0, 1);
    m.Tube({{-1, 5.6f, 0.6f}, {1.7f, 5.4f, 0.9f}, {2.5f, 4.7f, 1}, {2.6f, 3.2f, 1}}, 0.3f, 0.3f, kRust)
        .Vary();
    Anvil(m).At(1.5f, 0.2f, -2);
    Ingot(m, kSteel).At(2.9f, 0.2f, -2.3f).Repeat(3, {0.45f, 0, 0});
    // Lies on the steel, at 0.2 for the yard plus 0.24 for an ingot, above the gaps between the
    // three.
    Ingot(m, kGold).At(3.12f, 0.44f, -2.3f).Repeat(2, {0.45f, 0, 0});
    for (int i = 0; i < 6; ++i) {
      // The two calls to At add up: the first scatters a lump within the heap, the second moves it
      // to the heap's place.
      m.Blob(0.36f, i % 2 == 0 ? kInk : kBasalt, 0)
          .At(OnGround(m.random.InsideUnitCircle() * 0.55f, 0.35f))
          .At(-2.9f, 0, -2.5f);
    }
  });
}

Mesh SmelterFire() {
  return Model("SmelterFire", [](MeshBuilder& m) {
    m.Plate(ArchOutline(1.6f, 1.6f), 1.28f, kYellow).Gradient(kFire).At(0, 0.47f, -1.95f);
    m.Box({0.36f, 0.54f, 0.8f}, kYellow).At(0, 0, -2.8f);
    m.Box({1.35f, 0.46f, 0.5f}, kFire).At(0, 0, -3.45f);
    m.Cone(0.66f, 0.5f, kFire).At(0, 7.28f, 0);
    // The same offset as the furnace group in Smelter, so that both meshes can be drawn at one
    // origin. The shapes above repeat that group's positions and have to follow it.
    m.All().Glow().At(kSmelterChimney.x, 0, kSmelterChimney.z);
  });
}

Mesh Warehouse() {
  return Model("Warehouse", [](MeshBuilder& m) {
    m.Group([&] {
       StoneWalls(m, {5.8f, 0.7f, 5}, kStone);
       PlankWalls(m, {5.5f, 2.7f, 4.7f}, kWoodLight).At(0, 0.7f, 0);
       m.Box({0.36f, 2.7f, 0.36f}, kWoodDark).At(2.72f, 0.7f, 2.32f).MirrorX().MirrorZ();
       m.Box({5.7f, 0.26f, 4.9f}, kWoodDark).At(0, 3.2f, 0);
       GabledRoof(m, {5.7f, 1.9f, 4.7f}, kOrange.Shaded(0.95f), kPlaster).At(0, 3.4f, 0);
       m.Box({1.3f, 0.86f, 2.2f}, kPlaster).At(0, 5, 0.3f);
       GabledRoof(m, {1.3f, 0.45f, 2.2f}, kRoofGreen, kPlaster).At(0, 5.85f, 0.3f);
       m.Box({2.5f, 2.2f, 0.2f}, kInk).At(0, 0.7f, -2.35f);
       // The leaves are slid aside under the rail: each spans 1 to 2.2 from the middle. The inner
       // MirrorX crosses the braces, and the outer one makes the second leaf.
       m.Group([&] {
          m.Box({1.2f, 2.2f, 0.16f}, kRoofGreen);
          m.Beam({0.5f, 0.1f, -0.06f}, {-0.5f, 2.1f, -0.06f}, 0.13f, kCream).MirrorX();
        })
           .At(1.6f, 0.7f, -2.52f)
           .MirrorX();
       m.Box({4.8f, 0.14f, 0.26f}, kIronDark).At(0, 2.9f, -2.52f);
       m.Plate(ArchOutline(1, 1.1f), 0.2f, kWoodDark).At(0, 3.55f, -2.35f);
       m.Box({0.22f, 0.22f, 1.9f}, kWoodDark).At(0, 4.75f, -3.1f);
       m.Cylinder(0.04f, 1.1f, kRope, 4).At(0, 3.7f, -3.85f);
       // The crate's top, at 2.95 + 0.75 = 3.7, meets the lower end of the rope.
       Crate(m, 0.75f).Turn(0, 25, 0).At(0, 2.95f, -3.85f);
     }).At(-0.6f, 0, 0.8f);
    m.Box({5.4f, 0.56f, 1.4f}, kWoodDark).At(-0.6f, 0, -2.3f);
    Deck(m, {1.6f, 5.6f}).Turn(0, 90, 0).At(-0.6f, 0.56f, -2.35f);
    Steps(m, 2, 2, kWood).At(-0.6f, 0, -3.15f);
    Sack(m).At(-2.8f, 0.7f, -2.5f).Repeat(2, {0.8f, 0, -0.1f});
    Barrel(m).At(1.5f, 0.7f, -2.5f);
    Crate(m, 1.3f).At(3.25f, 0, -1.4f).Repeat(2, {0.1f, 0, 1.45f});
    Crate(m, 1.1f).Turn(0, 20, 0).At(3.3f, 1.3f, -0.8f);
    Barrel(m).At(3.1f, 0, 1.5f).Repeat(2, {0.1f, 0, 1});
    m.All().ShadeBase(0.5f);
  });
}

Mesh Goods(ResourcesType type) {
  return Model(fmt::format("Goods{}", static_cast<int>(type)), [type](MeshBuilder& m) {
    Deck(m, {2.3f, 1.9f}, kWoodDark).At(0, 0.06f, 0);
    Load(m, type).At(0, 0.2f, 0);
  });
}

Mesh Raided(const Mesh& building) {
  return Model(fmt::format("Raided{}", building.Name()), [building](MeshBuilder& m) {
    MeshPart shell = m.Append(building);
    const Bounds extent = shell.Extent();
    // Measured before the shell is bent, so the wreckage is placed by the intact size. The code
    // below takes x = 0 as the middle, so the building should be centred on its origin.
    const Vec3 half = (extent.max - extent.min) / 2.0f;
    // From 0 on the side that still stands to 1 on the other.
    const auto damage = [&](Vec3 point) { return InverseLerp(-0.55f * half.x, 0.45f * half.x, point.x); };
    shell.Glow(0).Jitter({0.07f, 0.04f, 0.07f}).Warp([&](Vec3 point) {
      constexpr float kFooting = 0.7f;
      const float above = std::max(point.y - kFooting, 0.0f);
      // Points below the footing stay put. Above it, height shrinks to 92% where damage is 0 and
      // to 20% where it is 1: a point at 3.7 on the ruined side has 3 above the footing, drops by
      // 2.4 to 1.3 and leans 0.3 toward +x.
      return point + above * Vec3(0.1f, -0.08f - 0.72f * damage(point), 0);
    });
    shell.Paint([&](Vec3 middle, Vec3, Color color) {
      // The sine breaks the soot into patches. Soot runs from 0.08 to 0.52 at damage 0 and from
      // 0.53 to 0.97 at damage 1, so some of the building's own colour remains.
      const float soot =
          0.3f + 0.45f * damage(middle) + 0.22f * std::sin(1.9f * middle.z + 1.3f * middle.y + middle.x);
      return Lerp(color, kCharred, soot);
    });

    // Scaling by the half size makes the ash reach about 1.2 times the footprint, whatever the
    // building.
    m.Frustum(1.2f, 1.1f, 0.1f, kAsh, 11).Jitter({0.08f, 0, 0.08f}).Scale({half.x, 1, half.z});
    m.Group([&] {
       m.Dome({2.2f, 1.7f, 2}, kBasalt).Jitter(0.2f).Vary(0.1f);
       Debris(m, 1.5f, 9).At(0, 1.3f, 0);
       BrokenWall(m, 4, 5).Turn(0, 90, 0).At(1.7f, 0, 2);
       m.Group([&] {
          m.Beam({1.2f, 0, -1.8f}, {1.5f, 3.4f, -2}, 0.34f, kWoodDark);
          m.Beam({1.4f, 2.9f, -2}, {-1.6f, 0.9f, -1.2f}, 0.3f, kWoodDark);
          m.Beam({0.6f, 0.8f, 0.4f}, {-1.2f, 4, 0.9f}, 0.3f, kWoodDark);
        })
           .Gradient(kCharred)
           .Jitter(0.04f);
       m.Blob(0.16f, kFire, 0).At(1.4f, 1.5f, 0).Radial(7).Jitter(0.05f).Glow();
     }).At(half.x / 2, 0, 0);
    m.Append(Rubble()).At(half.x * 0.65f, 0, -half.z * 0.9f);
    Debris(m, 1.6f, 7).At(-half.x * 0.3f, 0, -half.z);
  });
}

Mesh Rubble() {
  return Model("Rubble", [](MeshBuilder& m) {
    m.Dome({1.2f, 0.35f, 1}, kAsh).Jitter(0.08f).Vary();
    // Radial repeats one small random set three times around the heap, which is why it asks for
    // only two pieces.
    Debris(m, 0.9f, 2).At(1, 0, 0).Radial(3);
    Pebbles(m, kStoneLight).At(0, 0, 1.3f).Radial(3);
    Debris(m, 0.7f, 6).At(0, 0.25f, 0);
  });
}

}  // namespace velmarin::models
