/*
 * Builds the tents, defences and strongholds of two armies out of simple shapes. Each function
 * outside the inner namespace hands Model a name and a callback that fills a MeshBuilder; pieces
 * such as towers and walls come from helpers that return one part, which the caller can still
 * turn, place and copy. Calls chained on a part act in order, so a turn before At spins a piece
 * about its own foot, while one after it swings the piece around the origin.
 */
#include "content/models/camp.h"

#include "content/models/building_kit.h"

namespace velmarin::models {
namespace {

using namespace kit;
using namespace palette;

constexpr Color kCastleStone = Lerp(kBasalt, kStoneDark, 0.7f);

void RoundTent(MeshBuilder& m) {
  // Wall, roof and stripes share one even count, so the colours change on panel edges and still
  // alternate where the ring closes.
  constexpr int kPanels = 12;
  m.Frustum(2.05f, 1.8f, 2, kCanvas, kPanels).Vary(0.04f);
  m.Lathe({{2.15f, 1.75f}, {2.15f, 2.05f}, {0.9f, 2.8f}, {0, 3.8f}}, kCream, kPanels)
      .Paint(Stripes(kPanels, kFriend));
  // Leans back to follow the wall, which narrows from 2.05 to 1.8. The dark opening is 0.06 deeper
  // than this surround, so it shows in front of it.
  m.Roof({1.8f, 1.9f, 0.3f}, kFriend).Turn(6, 0, 0).At(0, 0, -1.95f);
  m.Roof({1.15f, 1.6f, 0.36f}, kInk).Turn(6, 0, 0).At(0, 0, -1.95f);
  // The rope is built towards +z. Turned by 30 and copied every 60 degrees, the ropes stand at 30,
  // 90, 150, 210 and so on, which leaves the doorway at 180 midway between two of them.
  m.Group([&] {
     m.Beam({0, 1.8f, 2.05f}, {0, 0.15f, 2.9f}, 0.05f, kRope, 3);
     m.Cylinder(0.08f, 0.35f, kWoodDark, 4).At(0, 0, 2.9f);
   })
      .Turn(0, 30, 0)
      .Radial(6);
  Pennant(m, 1.7f, kYellow).Scale(0.7f).At(0, 3.5f, 0);
  m.All().ShadeBase(0.8f);
}

void RidgeTent(MeshBuilder& m) {
  const std::vector<Vec2> section{{-2.1f, 0}, {2.1f, 0},     {1.6f, 0.9f}, {0.6f, 1.9f},
                                  {0, 2.8f},  {-0.6f, 1.9f}, {-1.6f, 0.9f}};
  // Five slices of 0.8, centred from z = -1.6 to 1.6. In C++ -1 % 2 is -1, so testing for 0 still
  // alternates the colours below zero.
  for (int i = -2; i <= 2; ++i) m.Plate(section, 0.8f, i % 2 == 0 ? kEnemy : kRedDark).At(0, 0, 0.8f * i);
  m.Roof({2.2f, 2.2f, 0.1f}, kCanvas).At(0, 0, -2);
  m.Roof({1.3f, 2, 0.14f}, kInk).At(0, 0, -2);
  // Each pole passes x = 0 near the ridge, so it crosses its mirror image there; the second mirror
  // gives the other end a pair too.
  m.Tube({{2.25f, 0, 2.08f}, {0.1f, 2.7f, 2.08f}, {-0.4f, 3.5f, 2.08f}}, 0.13f, 0.08f, kWoodDark, 5)
      .MirrorX()
      .MirrorZ();
  m.Beam({0, 2.82f, -2.4f}, {0, 2.82f, 2.4f}, 0.2f, kWood, 6);
  m.All().ShadeBase(0.8f);
}

MeshPart TrainingDummy(MeshBuilder& m) {
  return m.Group([&] {
    m.Cylinder(0.08f, 1.5f, kWoodDark, 5);
    m.Beam({-0.65f, 1.15f, 0}, {0.65f, 1.15f, 0}, 0.12f, kWoodDark);
    m.Blob({0.33f, 0.45f, 0.28f}, kThatch).Vary().At(0, 0.95f, 0);
    m.Blob(0.25f, kCanvas).At(0, 1.55f, 0);
    m.Cone(0.3f, 0.3f, kIron, 6).At(0, 1.65f, 0);
  });
}

MeshPart ArcheryTarget(MeshBuilder& m) {
  return m.Group([&] {
    m.Beam({0, 0, 0.6f}, {0, 1.4f, 0.1f}, 0.1f, kWoodDark);
    m.Beam({0.55f, 0, -0.2f}, {0.1f, 1.4f, 0.15f}, 0.1f, kWoodDark).MirrorX();
    m.Group([&] {
       // Each smaller disc is 0.02 thicker, so the larger ones show as rings around it. A turn of
       // -90 would face them straight to -z; -72 leaves them tilted slightly upwards.
       for (int ring = 0; ring < 4; ++ring) {
         m.Cylinder(0.68f - 0.17f * ring, 0.14f + 0.02f * ring, ring % 2 == 0 ? kCream : kRed, 10);
       }
     })
        .Turn(-72, 0, 0)
        .At(0, 1, -0.05f);
  });
}

MeshPart CornerTower(MeshBuilder& m) {
  return m.Group([&] {
    StoneDrum(m, 2, 1.6f, 6, kCastleStone, 8);
    Battlements(m, 2.05f, kStoneDark).At(0, 5.8f, 0);
    ConeRoof(m, 1.55f, 3.2f, kRedDark, 8).At(0, 6.9f, 0);
    m.Cylinder(1.2f, 0.5f, kBasalt).At(0, 6.5f, 0);
    m.Cone(0.14f, 0.9f, kGold, 4).At(0, 9.8f, 0);
    LitSlit(m, kBasalt, kFire).At(0, 3.7f, -1.6f).Radial(4);
  });
}

MeshPart CurtainWall(MeshBuilder& m, float length) {
  return m.Group([&] {
    StoneWalls(m, {length, 3.8f, 1.3f}, kCastleStone);
    m.Box({length, 0.3f, 1.6f}, kStoneDark).At(0, 3.7f, 0);
    // Rounds down so that the row fits on the wall. A length of 9 gives 8 merlons with centres
    // from -3.85 to 3.85.
    const int merlons = static_cast<int>(length / 1.1f);
    m.Box({0.7f, 0.7f, 0.4f}, kStoneDark, 0.05f)
        .At(0.55f * (1 - merlons), 3.95f, -0.6f)
        .Repeat(merlons, {1.1f, 0, 0});
  });
}

// A horned skull over a barred gate.
MeshPart Gatehouse(MeshBuilder& m) {
  return m.Group([&] {
    StoneWalls(m, {4.6f, 5.6f, 2.4f}, kCastleStone);
    m.Box({5, 0.4f, 2.8f}, kStoneDark).At(0, 5.5f, 0);
    m.Box({0.8f, 0.7f, 0.45f}, kStoneDark, 0.05f).At(-2.1f, 5.85f, -1.18f).Repeat(4, {1.4f, 0, 0}).MirrorZ();
    m.Plate(ArchOutline(3.4f, 3.8f), 0.4f, kStone).Vary().At(0, 0, -1.25f);
    // Shares its centre with the stone arch but is 0.06 thicker, so the fire shows inside the
    // frame.
    m.Plate(ArchOutline(2.6f, 3.4f), 0.46f, kFire).Gradient(kInk).Glow(0.6f).At(0, 0, -1.25f);
    m.Box({0.14f, 3.15f, 0.1f}, kInk).At(-0.9f, 0, -1.52f).Repeat(4, {0.6f, 0, 0});
    m.Box({2.6f, 0.14f, 0.12f}, kInk).At(0, 0.6f, -1.52f).Repeat(3, {0, 0.8f, 0});
    m.Group([&] {
       m.Box({1.2f, 0.95f, 0.7f}, kIvory, 0.22f);
       m.Box({0.16f, 0.4f, 0.4f}, kIvory).At(-0.22f, -0.28f, -0.08f).Repeat(3, {0.22f, 0, 0});
       m.Blob({0.19f, 0.19f, 0.08f}, kCrystalRed, 0).At(0.25f, 0.45f, -0.35f).MirrorX().Glow();
       m.Tube({{0.5f, 0.6f, 0}, {1.1f, 0.75f, -0.2f}, {1.25f, 1.5f, -0.35f}}, 0.24f, 0, kCream, 5).MirrorX();
     }).At(0, 4.3f, -1.45f);
  });
}

}  // namespace

Mesh Palisade() {
  return Model("Palisade", [](MeshBuilder& m) {
    constexpr int kStakes = 8;
    // Comes to 0.5, less than a stake's width of 0.56, so neighbours overlap. Half a spacing is
    // left at both ends, so rows set 4 apart carry on evenly.
    constexpr float kSpacing = kPalisadeLength / kStakes;
    for (int i = 0; i < kStakes; ++i) {
      const float height = m.random.Range(1.9f, 2.4f);
      m.Group([&] {
         m.Cylinder(0.28f, height, kBark, 6).Gradient(kWood).Vary();
         m.Cone(0.28f, 0.55f, kWoodLight, 6).At(0, height, 0);
       })
          .Turn(m.random.Range(-3.0f, 3.0f), 0, m.random.Range(-2.0f, 2.0f))
          .At(kSpacing * (i + 0.5f) - kPalisadeLength / 2, 0, 0);
    }
    m.Box({kPalisadeLength, 0.2f, 0.66f}, kWoodDark).At(0, 0.5f, 0).Repeat(2, {0, 0.9f, 0});
    m.All().ShadeBase(0.6f);
  });
}

Mesh Tent(Side side) {
  return side == Side::Friend ? Model("RoundTent", RoundTent) : Model("RidgeTent", RidgeTent);
}

Mesh Banner(Side side) {
  return Model(side == Side::Friend ? "FriendBanner" : "EnemyBanner", [side](MeshBuilder& m) {
    m.Frustum(0.5f, 0.32f, 0.45f, kStoneDark, 6).Vary().ShadeBase(0.4f);
    m.Cylinder(0.1f, 4.6f, kWoodDark, 6);
    m.Lathe({{0.05f, 4.55f}, {0.2f, 4.75f}, {0, 5.25f}}, kGold, 4);
    HangingCloth(m, {1.4f, 2.5f}, side == Side::Friend ? kFriend : kEnemy).Turn(5, 0, 0).At(0, 4.3f, -0.15f);
  });
}

Mesh Campfire() {
  return Model("Campfire", [](MeshBuilder& m) {
    for (int i = 0; i < 9; ++i) Boulder(m, kStone).Scale(0.28f).At(0.85f, 0, 0).Turn(0, 40.0f * i, 0);
    m.Cylinder(0.8f, 0.06f, kInk);
    Timber(m, 0.11f, 0.9f).Turn(0, 0, -35).At(0.3f, 0.2f, 0).Radial(5);
    m.Lathe({{0.2f, 0.15f}, {0.38f, 0.5f}, {0.16f, 0.9f}, {0, 1.35f}}, kYellow, 5)
        .Jitter(0.06f)
        .Gradient(kFire)
        .Glow();
  });
}

Mesh Barracks() {
  return Model("Barracks", [](MeshBuilder& m) {
    StoneWalls(m, {7, 1.6f, 4}, kStone).At(-1, 0, 1);
    TimberedWalls(m, {6.9f, 1.6f, 3.9f}).At(-1, 1.6f, 1);
    // The ridge of a gabled roof runs along z, so width and length are swapped and a quarter turn
    // lays it along the hall.
    GabledRoof(m, {3.9f, 1.9f, 6.9f}, kFriend, kPlaster).Turn(0, 90, 0).At(-1, 3.2f, 1);
    m.Group([&] {
       StoneWalls(m, {2.8f, 4, 1.6f}, kStoneLight);
       GabledRoof(m, {2.8f, 1.2f, 2.6f}, kFriend, kPlaster).At(0, 4, 0.5f);
       Door(m, 1.6f, 2, kWood, kStoneDark).At(0, 0, -0.8f);
       m.Plate({{0, 0}, {0.09f, 0.1f}, {0.09f, 1.5f}, {0, 1.75f}, {-0.09f, 1.5f}, {-0.09f, 0.1f}}, 0.08f,
               kIronDark)
           .Turn(0, 0, 42)
           .At(0.58f, 2.35f, -1.02f)
           .MirrorX();
       m.Plate({{0, -0.5f}, {0.4f, -0.1f}, {0.4f, 0.4f}, {-0.4f, 0.4f}, {-0.4f, -0.1f}}, 0.2f, kGold, 0.05f)
           .At(0, 2.95f, -1.08f);
     }).At(-1, 0, -1.2f);
    // Mirroring works about the origin, so the windows are placed as if the hall stood there and
    // only then shifted to join it.
    Window(m, kFriend).At(2.35f, 1.75f, -1.95f).MirrorX().MirrorZ().At(-1, 0, 1);
    m.Group([&] {
       StoneDrum(m, 1.8f, 1.55f, 5.8f, kStoneLight, 8);
       Battlements(m, 2, kStone).At(0, 5.6f, 0);
       Pennant(m, 2.2f, kFriend).Scale(1.3f).At(0, 6.3f, 0);
       HangingCloth(m, {1.05f, 2.4f}, kFriend).Turn(3, 0, 0).At(0, 5.1f, -1.62f);
       LitSlit(m, kStoneDark).At(0, 3.4f, -1.52f).Turn(0, -90, 0);
     }).At(3.3f, 0, 0.6f);
    ArcheryTarget(m).Turn(0, -20, 0).At(-3.9f, 0, -2.5f);
    TrainingDummy(m).At(1.7f, 0, -2.6f).Repeat(2, {1.7f, 0, 0.1f});
    m.All().ShadeBase(0.6f);
  });
}

Mesh EnemyCastle() {
  return Model("EnemyCastle", [](MeshBuilder& m) {
    m.Box({11, 0.2f, 9}, kBasalt);
    // A half turn gives the opposite wall and keeps the merlons, which stand on the -z side, on
    // the outer edge.
    CurtainWall(m, 9).At(0, 0, -4.4f).Radial(2);
    CurtainWall(m, 7).Turn(0, 90, 0).At(-5.4f, 0, 0).Radial(2);
    CornerTower(m).At(5.4f, 0, 4.4f).MirrorX().MirrorZ();
    Gatehouse(m).At(0, 0, -4.7f);
    HangingCloth(m, {0.95f, 2.4f}, kEnemy).At(3, 3.5f, -5.22f).MirrorX();
    m.Group([&] {
       StoneWalls(m, {5.4f, 7.4f, 4.4f}, kCastleStone);
       m.Box({5.9f, 0.5f, 4.9f}, kStoneDark, 0.1f).At(0, 7.2f, 0);
       m.Cone(0.5f, 1.6f, kBasalt, 4).At(2.5f, 7.7f, 2).MirrorX().MirrorZ();
       LitSlit(m, kBasalt, kFire).At(-1.6f, 5.6f, -2.25f).Repeat(3, {1.6f, 0, 0}).MirrorZ();
       // The heights depend on each other: the slab below ends at 7.7, where this drum starts, and
       // its 2.8 leads to 10.5, where the roof starts.
       StoneDrum(m, 1.9f, 1.8f, 2.8f, kCastleStone, 8).At(0, 7.7f, 0);
       LitSlit(m, kBasalt, kFire).At(0, 8.5f, -1.72f).Radial(4);
       ConeRoof(m, 2.5f, 3.8f, kRedDark, 8).At(0, 10.5f, 0);
       Pennant(m, 1.6f, kEnemy).Scale(1.3f).At(0, 13.6f, 0);
     }).At(0, 0, 1);
    m.All().ShadeBase(1.5f);
  });
}

}  // namespace velmarin::models
