/*
 * Builds the small solid icons that the interface shows, mostly from flat outlines given a
 * thickness and from profiles spun about an upright axis. The viewer is on the -z side, so details
 * sit at a smaller z than what they lie on. Local helpers draw the shapes that several icons, or
 * several parts of one, share. Where a whole icon leans or is scaled, that comes after its parts
 * are in place.
 */
#include "content/models/emblems.h"

#include <cmath>

#include "content/models/trees.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

Vec2 OnCircle(float degrees, float radius) {
  return Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * radius;
}

// Runs anticlockwise around the origin of the xy plane, with its head at `toDegrees`.
MeshPart CurvedArrow(MeshBuilder& m, float radius, float fromDegrees, float toDegrees, Color color) {
  constexpr int kSteps = 7;
  // The 1.0f avoids whole-number division, which would give 0 for each step but the last. From 15
  // to 140, step 1 is about 32.9 degrees.
  const auto angleAt = [&](int step) { return Lerp(fromDegrees, toDegrees, 1.0f * step / kSteps); };
  std::vector<Vec2> outline;
  for (int i = 0; i <= kSteps; ++i) outline.push_back(OnCircle(angleAt(i), radius + 0.1f));
  // The head is a barb, the tip and the other barb. The tip lies 0.36 onwards at 98 degrees to the
  // radius; 90 would follow the tangent, and the extra 8 bends it inwards along the curve.
  outline.insert(outline.end(), {OnCircle(toDegrees, radius + 0.26f),
                                 OnCircle(toDegrees, radius) + OnCircle(toDegrees + 98, 0.36f),
                                 OnCircle(toDegrees, radius - 0.26f)});
  // Returns along the inner edge in reverse, so that the 19 points form one loop that does not
  // cross itself.
  for (int i = kSteps; i >= 0; --i) outline.push_back(OnCircle(angleAt(i), radius - 0.1f));
  return m.Plate(outline, 0.16f, color, 0.03f);
}

MeshPart Tick(MeshBuilder& m) {
  return m.Plate(
      {{-0.5f, 0.05f}, {-0.15f, -0.35f}, {0.55f, 0.3f}, {0.36f, 0.5f}, {-0.13f, 0.03f}, {-0.3f, 0.23f}},
      0.14f, kGreen, 0.03f);
}

// The tip is off centre, at x = -0.08, so a flipped copy looks different.
MeshPart Flame(MeshBuilder& m, Color color) {
  return m.Plate({{-0.2f, 0},
                  {0.2f, 0},
                  {0.45f, 0.18f},
                  {0.54f, 0.48f},
                  {0.44f, 0.92f},
                  {0.28f, 0.76f},
                  {0.2f, 1.08f},
                  {-0.08f, 1.4f},
                  {-0.12f, 1.05f},
                  {-0.28f, 0.74f},
                  {-0.42f, 0.9f},
                  {-0.54f, 0.48f},
                  {-0.45f, 0.18f}},
                 0.26f, color, 0.05f);
}

}  // namespace

Mesh MapEmblem() {
  return Model("MapEmblem", [](MeshBuilder& m) {
    // The panels turn by 22 degrees in alternate directions to make a zigzag. A panel 0.5 wide
    // then spans 0.5 * cos 22, about 0.46, which is the spacing that makes the edges meet.
    for (int fold = -1; fold <= 1; ++fold) {
      m.Group([&] {
         m.Box({0.5f, 1.15f, 0.05f}, kCream);
         // On the outer panels this sheet is 0.08 narrower and shifted 0.04 towards the middle, so
         // it runs up to the fold and leaves a border of 0.08 at the map's outer edge.
         m.Box({fold == 0 ? 0.5f : 0.42f, 0.99f, 0.07f}, kShallows).At(-0.04f * fold, 0.08f, 0);
       })
          .Turn(0, fold == 0 ? -22 : 22, 0)
          .At(0.46f * fold, 0, 0);
    }
    m.Plate(StarOutline(4, 0.3f, 0.24f), 0.05f, kGrass).Jitter({0.04f, 0.04f, 0}).At(0.2f, 0.42f, -0.14f);
    m.Plate(StarOutline(6, 0.15f), 0.05f, kGrass).At(-0.42f, 0.76f, -0.12f);
    m.Cone(0.2f, -0.42f, kRed).At(0.2f, 0.86f, -0.3f);
    m.Blob(0.25f, kRed).At(0.2f, 0.96f, -0.3f);
    m.Blob(0.11f, kIvory).At(0.2f, 1, -0.48f);
  });
}

Mesh TaskEmblem() {
  return Model("TaskEmblem", [](MeshBuilder& m) {
    m.Box({1.1f, 1.4f, 0.12f}, kWood, 0.05f);
    m.Box({0.88f, 1.14f, 0.04f}, kIvory).At(0, 0.11f, -0.07f);
    m.Box({0.5f, 0.24f, 0.2f}, kIron, 0.06f).At(0, 1.22f, -0.05f);
    m.Box({0.38f, 0.08f, 0.03f}, kIron).At(0.15f, 0.28f, -0.1f).Repeat(3, kUp * 0.31f);
    // Scaled before it is repeated, so the ticks keep the full step of 0.31 and stay beside the
    // bars.
    Tick(m).Scale(0.3f).At(-0.23f, 0.3f, -0.11f).Repeat(3, kUp * 0.31f);
  });
}

Mesh DailyTaskEmblem() {
  return Model("DailyTaskEmblem", [](MeshBuilder& m) {
    m.Box({1.25f, 1.1f, 0.2f}, kIvory, 0.06f);
    m.Box({1.29f, 0.38f, 0.25f}, kRed, 0.06f).At(0, 0.88f, 0);
    m.Box({0.13f, 0.32f, 0.32f}, kSteel, 0.04f).At(0.33f, 1.1f, 0).MirrorX();
    Tick(m).Scale(0.75f).At(0, 0.4f, -0.14f);
  });
}

Mesh RankEmblem() {
  return Model("RankEmblem", [](MeshBuilder& m) {
    m.Box({0.76f, 0.24f, 0.6f}, kWoodDark, 0.04f);
    // The profile climbs the outside to the rim at 1.38 and then drops inside to 1.1, which
    // hollows the cup.
    m.Lathe({{0.28f, 0.24f},
             {0.09f, 0.36f},
             {0.09f, 0.54f},
             {0.34f, 0.7f},
             {0.46f, 1},
             {0.48f, 1.3f},
             {0.53f, 1.38f},
             {0.42f, 1.38f},
             {0.3f, 1.1f}},
            kGold, 10)
        .Glow(0.15f);
    m.Torus(0.22f, 0.11f, kGoldDark, 8).Turn(90, 0, 0).At(0.52f, 1.03f, 0).MirrorX();
    m.Plate(StarOutline(5, 0.2f, 0.1f), 0.06f, kIvory).At(0, 1.04f, -0.47f);
  });
}

Mesh MedalEmblem(int place) {
  // The place is the index into three entries here and for the ribbon, so it must be 0, 1 or 2.
  const Color metal = std::array{kGold, kSteel, kBronze}[place];
  const Color ribbon = std::array{kRed, kUiBlue, kUiGreen}[place];
  return Model("MedalEmblem" + std::to_string(place), [=](MeshBuilder& m) {
    m.Plate({{0.1f, 0}, {0.45f, 0.2f}, {0.82f, -0.52f}, {0.56f, -0.52f}, {0.44f, -0.74f}}, 0.04f, ribbon)
        .At(0, 0, 0.12f)
        .MirrorX();
    m.Plate(StarOutline(12, 0.74f, 0.62f), 0.12f, metal.Shaded(0.85f), 0.03f);
    m.Plate(StarOutline(16, 0.52f), 0.2f, metal, 0.04f).Glow(0.3f);
  });
}

Mesh SettingsEmblem() {
  return Model("SettingsEmblem", [](MeshBuilder& m) {
    m.Torus(0.38f, 0.4f, kSteel, 16, 6).Turn(90, 0, 0);
    // One tooth is made at the top; Radial about kForward copies it every 45 degrees around the
    // face instead of around the upright axis.
    m.Box({0.32f, 0.3f, 0.26f}, kSteel, 0.04f).Taper(0.7f, 1).At(0, 0.46f, 0).Radial(8, kForward);
    m.Torus(0.22f, 0.12f, kIron, 16, 4).Turn(90, 0, 0).At(0, 0, -0.13f);
  });
}

Mesh CameraTurnEmblem() {
  return Model("CameraTurnEmblem", [](MeshBuilder& m) {
    // Spans 15 to 140 degrees, with its tip reaching about 167. The copy half a turn on starts at
    // 195, so the arrows stay apart.
    CurvedArrow(m, 0.74f, 15, 140, kIvory).Radial(2, kForward);
    m.Box({0.8f, 0.54f, 0.3f}, kNavy, 0.07f).At(0, -0.29f, 0);
    m.Box({0.32f, 0.16f, 0.24f}, kNavy, 0.04f).At(0, 0.2f, 0);
    // Turned by -90 about x, a shape that grows upwards grows towards the viewer. This one is 0.14
    // long from z = -0.14, so the dome sits on its end at -0.28.
    m.Cylinder(0.21f, 0.14f, kSteel, 10, 0.02f).Turn(-90, 0, 0).At(0, -0.02f, -0.14f);
    m.Dome({0.14f, 0.07f, 0.14f}, kCyan, 10).Glow(0.4f).Turn(-90, 0, 0).At(0, -0.02f, -0.28f);
  });
}

Mesh RegrowEmblem() {
  return Model("RegrowEmblem", [](MeshBuilder& m) {
    m.Dome({0.56f, 0.3f, 0.45f}, kSoil).Jitter(0.03f).Vary(0.1f);
    m.Tube({{0, 0.2f, 0}, {0.04f, 0.5f, 0}, {0, 0.82f, 0}}, 0.075f, 0.055f, kLeaf);
    // Makes a new leaf on each call, with its foot at the origin so that a turn swings it about
    // the point where it joins the stem.
    const auto leaf = [&] {
      return m.Lathe({{0, 0}, {0.22f, 0.18f}, {0.27f, 0.4f}, {0.17f, 0.64f}, {0, 0.85f}}, kLeaf, 6)
          .Scale({1, 1, 0.35f})
          .Gradient(kLeafLight);
    };
    leaf().Turn(0, 0, -48).At(0, 0.76f, 0);
    leaf().Scale(0.82f).Turn(0, 0, 58).At(0.02f, 0.66f, 0);
  });
}

Mesh AxeEmblem() {
  return Model("AxeEmblem", [](MeshBuilder& m) {
    m.Tube({{0.04f, 0, 0}, {-0.02f, 0.6f, 0}, {0, 1.5f, 0}}, 0.1f, 0.085f, kWood);
    m.Plate({{0.22f, 1.04f}, {0.22f, 1.38f}, {-0.2f, 1.38f}, {-0.48f, 1.5f}, {-0.48f, 0.84f}, {-0.2f, 1.04f}},
            0.24f, kRed, 0.03f);
    m.Plate({{-0.46f, 1.5f}, {-0.62f, 1.56f}, {-0.72f, 1.17f}, {-0.62f, 0.76f}, {-0.46f, 0.84f}}, 0.16f,
            kSteel, 0.05f);
    m.All().Turn(0, 0, -32);
  });
}

Mesh HammerEmblem() {
  return Model("HammerEmblem", [](MeshBuilder& m) {
    m.Cylinder(0.1f, 1.46f, kWood, 6);
    m.Cylinder(0.125f, 0.45f, kRed, 6, 0.03f);
    m.Box({0.7f, 0.38f, 0.36f}, kIron, 0.04f).At(0, 1, 0);
    m.Box({0.2f, 0.48f, 0.46f}, kSteel, 0.06f).At(0.38f, 0.95f, 0).MirrorX();
    m.All().Turn(0, 0, -35);
  });
}

Mesh HeartEmblem() {
  return Model("HeartEmblem", [](MeshBuilder& m) {
    // Runs round from the bottom point. The left half repeats the right with x negated, so a
    // change to one side needs the same on the other.
    const std::vector<Vec2> outline = {{0, -0.62f},     {0.52f, -0.12f}, {0.66f, 0.16f},  {0.6f, 0.44f},
                                       {0.38f, 0.58f},  {0.15f, 0.53f},  {0, 0.34f},      {-0.15f, 0.53f},
                                       {-0.38f, 0.58f}, {-0.6f, 0.44f},  {-0.66f, 0.16f}, {-0.52f, -0.12f}};
    m.Plate(outline, 0.4f, kCrystalRed, 0.14f).Glow(0.15f);
    m.Blob({0.12f, 0.07f, 0.03f}, kBlossomLight).Turn(0, 0, 35).At(-0.35f, 0.28f, -0.2f);
  });
}

Mesh AttackEmblem() {
  return Model("AttackEmblem", [](MeshBuilder& m) {
    const auto sword = [&] {
      return m.Group([&] {
        m.Plate({{-0.14f, -0.3f}, {0.14f, -0.3f}, {0.16f, 0.66f}, {0, 0.92f}, {-0.16f, 0.66f}}, 0.12f, kSteel,
                0.055f);
        m.Box({0.56f, 0.14f, 0.18f}, kGold, 0.04f).At(0, -0.42f, 0);
        m.Cylinder(0.07f, 0.3f, kRedDark, 6).At(0, -0.7f, 0);
        m.Blob(0.12f, kGold, 0).At(0, -0.74f, 0);
      });
    };
    sword().Turn(0, 0, 42);
    // Moved nearer the viewer by the thickness of a blade, so that the blades cross without
    // cutting into each other.
    sword().Turn(0, 0, -42).At(0, 0, -0.12f);
  });
}

Mesh TradeEmblem() {
  return Model("TradeEmblem", [](MeshBuilder& m) {
    CurvedArrow(m, 0.68f, 15, 140, kGreen).Radial(2, kForward);
    m.Cylinder(0.42f, 0.16f, kGold, 12, 0.04f).Glow(0.15f).Turn(-90, 0, 0);
    m.Plate(StarOutline(5, 0.27f, 0.14f), 0.06f, kGoldDark).At(0, 0, -0.17f);
  });
}

Mesh StationEmblem() {
  return Model("StationEmblem", [](MeshBuilder& m) {
    constexpr int kSides = 12;
    // Each profile starts at the height where the one below ends, 0.2 and then 1.25, and all three
    // use the same side count so that their edges line up.
    m.Lathe({{0.3f, 0}, {0.2f, 0.2f}}, kIronDark, kSides);
    m.Lathe({{0.3f, 0.2f}, {0.44f, 0.5f}, {0.47f, 0.85f}, {0.38f, 1.25f}}, kSteel, kSides).Gradient(kWhite);
    m.Lathe({{0.39f, 1.25f}, {0.24f, 1.55f}, {0, 1.78f}}, kOrange, kSides);
    m.Blob(0.24f, kNavy).Scale({1, 1, 0.4f}).At(0, 0.88f, -0.42f);
    m.Blob(0.17f, kCyan).Glow(0.4f).Scale({1, 1, 0.5f}).At(0, 0.88f, -0.48f);
    m.Plate({{0.3f, 0.25f}, {0.76f, -0.1f}, {0.76f, 0.38f}, {0.4f, 0.75f}}, 0.12f, kOrange, 0.03f).MirrorX();
    m.All().Turn(0, 0, -25);
  });
}

Mesh IslandEmblem() {
  return Model("IslandEmblem", [](MeshBuilder& m) {
    m.Cylinder(3.6f, 0.6f, kBlue, 6, 0.15f).Top(kShallows);
    m.Dome({2.6f, 0.9f, 2.4f}, kSand).Jitter(0.08f).At(0, 0.6f, 0);
    m.Dome({1.7f, 0.8f, 1.6f}, kGrass).Jitter(0.08f).At(0, 1, 0);
    m.Append(PalmTree(0)).Scale({0.9f, 0.7f, 0.9f}).At(-0.4f, 1.6f, 0);
    // Brings the base from 7.2 across down to 1.8. It has to follow the palm, or the tree would
    // keep its size.
    m.All().Scale(0.25f);
  });
}

Mesh TreeEmblem() {
  return Model("TreeEmblem", [](MeshBuilder& m) { m.Append(RoundTree(0)).Scale(0.3f); });
}

Mesh GiftEmblem() {
  return Model("GiftEmblem", [](MeshBuilder& m) {
    m.Box({1, 0.75f, 1}, kRed, 0.04f);
    m.Box({1.14f, 0.26f, 1.14f}, kRed.Shaded(1.1f), 0.04f).At(0, 0.7f, 0);
    // Deeper than the box, 1.03 against 1, so the ribbon stands 0.015 proud of each face.
    m.Box({0.24f, 0.72f, 1.03f}, kYellow).Radial(4);
    m.Box({0.24f, 0.3f, 1.17f}, kYellow).At(0, 0.68f, 0).Radial(4);
    m.Torus(0.19f, 0.15f, kYellow, 7, 4)
        .Scale({1.25f, 1.6f, 0.9f})
        .Turn(90, 0, 0)
        .Turn(0, 0, 25)
        .At(0.27f, 1.17f, 0)
        .MirrorX();
    m.Blob(0.14f, kGoldDark).At(0, 1.05f, 0);
  });
}

Mesh BulletEmblem() {
  return Model("BulletEmblem", [](MeshBuilder& m) {
    // The turn comes after the row is laid out from x = -0.43 to 0.43, so the three lean as one;
    // turned earlier, each would lean about its own foot.
    m.Group([&] {
       m.Lathe({{0.2f, 0}, {0.2f, 0.08f}, {0.15f, 0.1f}, {0.19f, 0.16f}, {0.19f, 0.68f}, {0.16f, 0.76f}},
               kGold);
       m.Lathe({{0.16f, 0.76f}, {0.15f, 0.95f}, {0.09f, 1.12f}, {0, 1.22f}}, kRust);
     })
        .At(-0.43f, 0, 0)
        .Repeat(3, kRight * 0.43f)
        .Turn(0, 0, -18);
  });
}

Mesh FlamethrowerEmblem() {
  return Model("FlamethrowerEmblem", [](MeshBuilder& m) {
    Flame(m, kRed).Gradient(kFire);
    // The negative x scale flips the smaller flame, so its tip leans the other way from the one
    // behind it.
    Flame(m, kYellow).Gradient(kOrange).Scale({-0.58f, 0.58f, 0.6f}).At(0, 0.08f, -0.14f);
    m.All().Glow(0.5f);
  });
}

Mesh MissileEmblem() {
  return Model("MissileEmblem", [](MeshBuilder& m) {
    m.Lathe({{0.17f, 0}, {0.27f, 0.25f}, {0.28f, 0.85f}}, kIvory, 10);
    m.Lathe({{0.28f, 0.85f}, {0.2f, 1.14f}, {0, 1.4f}}, kRed, 10);
    // Its radius of 0.285 is just over the body's greatest, 0.28, so the band stays visible.
    m.Cylinder(0.285f, 0.1f, kNavy, 10).At(0, 0.62f, 0);
    m.Plate({{0.2f, 0.5f}, {0.52f, 0.16f}, {0.52f, -0.12f}, {0.18f, 0.08f}}, 0.08f, kRed).Radial(4);
    m.Lathe({{0, -0.52f}, {0.17f, -0.14f}, {0.1f, 0}}, kFire, 6).Gradient(kYellow).Glow();
    m.All().Turn(0, 0, -42);
  });
}

Mesh SpeedEmblem() {
  return Model("SpeedEmblem", [](MeshBuilder& m) {
    m.Plate({{-0.12f, 1.5f},
             {0.46f, 1.5f},
             {0.17f, 0.95f},
             {0.56f, 0.95f},
             {-0.3f, -0.05f},
             {-0.08f, 0.62f},
             {-0.46f, 0.62f}},
            0.26f, kOrange, 0.06f)
        .Gradient(kYellow)
        .Glow(0.35f);
  });
}

}  // namespace velmarin::models
