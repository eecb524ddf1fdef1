/*
 * Builds the heads of all the people from one shared face. A recipe starts with BareHead, or with
 * SternHead where brows are wanted, then adds hair, perhaps a beard, and whatever is worn on top.
 * Measurements are taken from the neck at the origin, with the face toward +z. Shapes for a hat
 * are drawn around the hat's own origin, and Hat tilts and seats them as one piece.
 */
#include "content/palette.h"
#include "content/people/figure_models.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

// The head is 0.56 deep, so its front lies at 0.28. The extra 0.005 keeps flat marks from sinking
// into the skin.
constexpr float kFaceZ = 0.285f;
// Hats sit tipped back, so that the camera above still sees a face.
constexpr float kHatTilt = -16;
// The head is 0.56 high, so a hat comes down 0.1 over the crown.
constexpr Vec3 kHatSeat{0, 0.46f, -0.02f};

// A flat mark on the face, and its twin on the other side.
void Marks(MeshBuilder& m, Vec2 centre, Vec2 radii, Color color, float tilt = 0) {
  // Negating x mirrors the outline and so reverses the order of its corners, which decides the
  // side that the face is seen from.
  MeshBuilder::Ring corners;
  for (const Vec2& point : StarOutline(6, 1)) corners.emplace_back(-point.x * radii.x, point.y * radii.y, 0);
  // The mirror comes last, so the twin gets the opposite tilt and the marks stay symmetrical.
  m.Face(corners, color).Turn(0, 0, tilt).At(centre.x, centre.y, kFaceZ).MirrorX();
}

void BareHead(MeshBuilder& m, Color skin = kSkin) {
  m.Box({0.62f, 0.56f, 0.56f}, skin, 0.11f);
  Marks(m, {0.115f, 0.28f}, {0.045f, 0.062f}, kInk);
  // Mixed from the skin colour, so the cheeks suit any complexion.
  Marks(m, {0.16f, 0.17f}, {0.046f, 0.03f}, Lerp(skin, kRed, 0.4f));
  m.Face({{0, 0.115f, kFaceZ}, {0.05f, 0.15f, kFaceZ}, {-0.05f, 0.15f, kFaceZ}}, kRedDark);
  m.Cone(0.05f, 0.06f, skin.Shaded(0.93f), 4).Turn(90, 0, 0).At(0, 0.21f, 0.28f);
}

void SternHead(MeshBuilder& m, Color skin = kSkin) {
  BareHead(m, skin);
  // The tilt raises the outer ends, which draws the brows down toward the nose.
  Marks(m, {0.115f, 0.36f}, {0.08f, 0.02f}, kHair, 16);
}

MeshPart BackHair(MeshBuilder& m, Color color, float length = 0.4f) {
  constexpr float kUnderHat = 0.08f;
  // `length` is measured down from y = 0.52, but the top stays at 0.44, under a hat's seat at
  // 0.46. A length of 0.4 gives a box 0.32 high that starts at 0.12. It must be more than
  // kUnderHat. The part is returned so that callers can colour or shift it.
  return m.Box({0.68f, length - kUnderHat, 0.4f}, color, 0.09f).At(0, 0.52f - length, -0.13f);
}

// For heads without a hat: the second box spans 0.42 to 0.64, which overlaps the back hair and
// covers the crown at 0.56.
void FullHair(MeshBuilder& m, Color color, float length = 0.4f) {
  BackHair(m, color, length);
  m.Box({0.68f, 0.22f, 0.64f}, color, 0.1f).Turn(-5, 0, 3).At(0, 0.42f, 0);
}

// `length` is how far the point hangs below the neck joint. The side corners already reach -0.02,
// so a smaller length would leave no point.
void Beard(MeshBuilder& m, Color color, float length) {
  m.Plate({{-0.29f, 0.22f},
           {-0.1f, 0.15f},
           {0.1f, 0.15f},
           {0.29f, 0.22f},
           {0.24f, -0.02f},
           {0, -length},
           {-0.24f, -0.02f}},
          0.2f, color)
      .At(0, 0, 0.22f);
}

void Hat(MeshBuilder& m, const std::function<void()>& addShapes) {
  // Turned first and lifted afterwards, so the tilt pivots on the hat's origin and not on the
  // neck.
  m.Group(addShapes).Turn(kHatTilt, 0, 0).At(kHatSeat);
}

}  // namespace

Mesh ArcherHead() {
  return Model("ArcherHead", [](MeshBuilder& m) {
    SternHead(m);
    BackHair(m, kWhite.Shaded(0.85f), 0.54f).Team();
    Hat(m, [&] {
      // Narrows from 0.42 to nothing while it bends backward, which gives a drooping peak.
      m.Tube({{0, 0, 0}, {0, 0.2f, -0.03f}, {0, 0.36f, -0.22f}, {0, 0.36f, -0.55f}}, 0.42f, 0, kWhite, 6)
          .Team();
      m.Plate({{0, 0}, {0.13f, 0.2f}, {0.05f, 0.52f}, {-0.06f, 0.24f}}, 0.03f, kCream)
          .Turn(-25, 30, -25)
          .At(0.28f, 0.05f, 0);
    });
  });
}

Mesh BombermanHead() {
  return Model("BombermanHead", [](MeshBuilder& m) {
    SternHead(m, kSkinTan);
    Beard(m, kInk, 0.05f);
    Hat(m, [&] {
      m.Dome({0.39f, 0.25f, 0.38f}, kWhite).Team();
      m.Plate({{0, 0}, {0.3f, 0.02f}, {0.24f, -0.18f}}, 0.05f, kWhite).At(0, 0.1f, -0.4f).MirrorX().Team();
      // One goggle is built upright and turned 62 degrees forward, then mirrored. The hat's own
      // tilt takes 16 of that back, so the lenses look ahead and upward.
      m.Group([&] {
         m.Cylinder(0.12f, 0.1f, kGoldDark, 6);
         m.Cone(0.085f, 0.04f, kCyan, 6).At(0, 0.1f, 0).Glow(0.4f);
       })
          .Turn(62, 0, 0)
          .At(0.125f, 0.09f, 0.27f)
          .MirrorX();
    });
  });
}

Mesh GuardHead() {
  return Model("GuardHead", [](MeshBuilder& m) {
    SternHead(m);
    BackHair(m, kIron, 0.48f);
    Hat(m, [&] {
      m.Lathe({{0.46f, -0.02f}, {0.35f, 0.07f}, {0.26f, 0.26f}}, kWhite).Team();
      // Starts at the point where the white brim ends, radius 0.26 at height 0.26, so that the two
      // surfaces join.
      m.Lathe({{0.26f, 0.26f}, {0.06f, 0.4f}, {0, 0.68f}}, kSteel);
    });
  });
}

Mesh SwordsmanHead() {
  return Model("SwordsmanHead", [](MeshBuilder& m) {
    SternHead(m);
    BackHair(m, kSteel, 0.5f);
    Hat(m, [&] {
      m.Dome({0.41f, 0.28f, 0.4f}, kSteel);
      // The turn sends the outline's x toward -z, so the long end of the crest trails behind the
      // head.
      m.Plate({{-0.26f, 0.12f},
               {-0.34f, 0.38f},
               {-0.08f, 0.54f},
               {0.26f, 0.48f},
               {0.52f, 0.16f},
               {0.46f, -0.12f}},
              0.2f, kWhite)
          .Turn(0, 90, 0)
          .Team();
    });
  });
}

Mesh MinerHead() {
  return Model("MinerHead", [](MeshBuilder& m) {
    BareHead(m, kSkinTan);
    BackHair(m, kInk);
    // Half a moustache: its inner edge lies at x = 0, where the mirrored half joins it.
    m.Plate({{0, 0.19f}, {0.12f, 0.19f}, {0.22f, 0.08f}, {0, 0.13f}}, 0.06f, kInk).At(0, 0, 0.29f).MirrorX();
    Hat(m, [&] {
      m.Lathe({{0.46f, 0}, {0.37f, 0.06f}, {0.33f, 0.2f}, {0.18f, 0.32f}, {0, 0.35f}}, kYellow);
      m.Cylinder(0.12f, 0.14f, kIronDark, 6).Turn(90, 0, 0).At(0, 0.19f, 0.26f);
      // Sits at 0.26 + 0.14 = 0.4, the front end of the lamp's housing.
      m.Cone(0.095f, 0.05f, kIvory, 6).Turn(90, 0, 0).At(0, 0.19f, 0.4f).Glow();
    });
  });
}

Mesh TimberjackHead() {
  return Model("TimberjackHead", [](MeshBuilder& m) {
    BareHead(m);
    BackHair(m, kAutumn.Shaded(0.8f));
    Beard(m, kAutumn.Shaded(0.8f), 0.16f);
    Hat(m, [&] {
      m.Cylinder(0.385f, 0.12f, kCream);
      m.Dome({0.35f, 0.26f, 0.35f}, kLeafDark).At(0, 0.12f, 0);
      m.Blob(0.12f, kCream, 0).At(0, 0.44f, 0);
    });
  });
}

Mesh FarmerHead() {
  return Model("FarmerHead", [](MeshBuilder& m) {
    BareHead(m);
    BackHair(m, kHair);
    Hat(m, [&] {
      m.Lathe({{0.6f, 0.02f}, {0.32f, 0.09f}, {0.26f, 0.3f}, {0, 0.34f}}, kWheat, 10).Vary();
      // Slightly wider than the crown at the same height, 0.31 against about 0.3 at its upper
      // edge, so the band is not swallowed by the straw.
      m.Frustum(0.335f, 0.31f, 0.08f, kRed, 10).At(0, 0.09f, 0);
    });
    // Added outside the hat's group, so the stalk stays at the corner of the mouth if the hat's
    // tilt or seat changes.
    m.Beam({0.05f, 0.12f, 0.28f}, {0.3f, 0.16f, 0.45f}, 0.025f, kLeafLight, 3);
  });
}

Mesh AnglerHead() {
  return Model("AnglerHead", [](MeshBuilder& m) {
    BareHead(m, kSkinTan);
    BackHair(m, kIvory);
    Beard(m, kIvory, 0.2f);
    Hat(m, [&] { m.Cone(0.66f, 0.4f, kThatch, 10).Vary(0.07f); });
  });
}

Mesh GirlHead() {
  return Model("GirlHead", [](MeshBuilder& m) {
    BareHead(m);
    FullHair(m, kHair, 0.48f);
    m.Blob(0.16f, kHair, 0).At(0.33f, 0.66f, -0.06f).MirrorX();
    m.Blob(0.1f, kRed, 0).At(0.27f, 0.6f, 0.08f).MirrorX();
  });
}

Mesh BoyHead() {
  return Model("BoyHead", [](MeshBuilder& m) {
    BareHead(m);
    FullHair(m, kGoldDark);
    // Three tufts, at x = -0.12, 0 and 0.12, with z falling from 0.14 to 0, so they run across the
    // crown on a slant.
    m.Cone(0.13f, 0.24f, kGoldDark, 4)
        .Turn(25, 0, -20)
        .At(-0.12f, 0.56f, 0.14f)
        .Repeat(3, {0.12f, 0, -0.07f});
  });
}

Mesh ElderHead() {
  return Model("ElderHead", [](MeshBuilder& m) {
    BareHead(m);
    // BackHair alone leaves the crown bald, as no hat covers it here; the shift lowers the top of
    // the hair to 0.4.
    BackHair(m, kIvory, 0.34f).At(0, -0.04f, 0);
    Beard(m, kIvory, 0.3f);
    m.Box({0.17f, 0.06f, 0.07f}, kIvory).Turn(0, 0, -14).At(0.13f, 0.36f, 0.28f).MirrorX();
  });
}

Mesh KerchiefHead() {
  return Model("KerchiefHead", [](MeshBuilder& m) {
    BareHead(m, kSkinTan);
    FullHair(m, kInk, 0.6f);
    // Wider than the hair, 0.72 against 0.68, so no hair shows through the cloth.
    m.Box({0.72f, 0.3f, 0.52f}, kIvory, 0.12f).Turn(-18, 0, 0).At(0, 0.39f, -0.05f);
    m.Plate({{0, 0}, {0.24f, 0.06f}, {0.12f, 0.22f}}, 0.07f, kWhite).At(0, 0.66f, 0).MirrorX().Team();
  });
}

Mesh CapHead() {
  return Model("CapHead", [](MeshBuilder& m) {
    BareHead(m);
    BackHair(m, kHair);
    Hat(m, [&] {
      m.Lathe({{0.35f, 0}, {0.43f, 0.13f}, {0.25f, 0.24f}, {0, 0.26f}}, kNavy);
      m.Cylinder(0.24f, 0.04f, kNavy.Shaded(0.8f), 6).At(0, 0, 0.27f);
    });
  });
}

Mesh GrannyHead() {
  return Model("GrannyHead", [](MeshBuilder& m) {
    BareHead(m);
    FullHair(m, kStoneLight);
    m.Blob(0.2f, kStoneLight, 0).At(0, 0.72f, -0.12f);
    // Longer than the bun is wide, so the pin sticks out by about 0.1 on either side.
    m.Beam({-0.3f, 0.72f, -0.1f}, {0.3f, 0.82f, -0.1f}, 0.04f, kGold, 3);
  });
}

}  // namespace velmarin::models
