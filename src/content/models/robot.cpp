/*
 * Builds the robot's moving parts, each about its own joint or middle, so that they can be posed
 * separately. RobotFrame holds the points where they meet. RobotPortrait joins the head, eyes and
 * antenna in the neck's space, and WholeRobot sets that on the chassis and works out where the
 * knees go for a standing pose. Rounded plates and padded shells share one outline helper.
 */
#include "content/models/robot.h"

#include <cmath>

#include <fmt/format.h>

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

constexpr Color kShell = kIvory;
constexpr Color kTrim = kOrange;
constexpr Color kJoint = kIronDark;

// A rectangle about the origin whose corners are cut in two steps.
std::vector<Vec2> RoundedOutline(Vec2 halfSize, float corner) {
  std::vector<Vec2> outline;
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The signs of the corner that this quarter rounds, counterclockwise from +x +y.
    const Vec2 side{quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1};
    for (int step = 0; step <= 3; ++step) {
      const float angle = Radians(90.0f * quarter + 30.0f * step);
      // Walks a quarter circle about the corner's centre in steps of 30 degrees. For half sizes
      // 0.72 and 0.42 with a corner of 0.26, the first centre is (0.46, 0.16), and its arc runs
      // from (0.72, 0.16) to (0.46, 0.42). The corner must not exceed the smaller half size, or
      // the outline crosses itself.
      outline.push_back(side * (halfSize - corner) + corner * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return outline;
}

// Skins rounded rectangles, each given as its scale and its height.
MeshPart Pillow(MeshBuilder& m, Vec2 halfSize, float corner, const std::vector<Vec2>& profile, Color color) {
  std::vector<MeshBuilder::Ring> rings;
  for (const Vec2& level : profile) {
    MeshBuilder::Ring& ring = rings.emplace_back();
    // Every ring is the same outline of 16 points, scaled by the level's x and lifted to its y, so
    // the loft can join them point by point.
    for (const Vec2& point : RoundedOutline(halfSize, corner))
      ring.push_back(OnGround(point * level.x, level.y));
  }
  return m.Loft(rings, color);
}

// A drum that lies along x, centred.
MeshPart Axle(MeshBuilder& m, float radius, float width, Color color) {
  // The cylinder stands on y 0, so it is lowered by half its width first; the roll then lays it
  // along x with its middle on the origin.
  return m.Cylinder(radius, width, color, 10, radius * 0.22f).At(0, -width / 2, 0).Turn(0, 0, 90);
}

// The right eye, about its own middle.
MeshPart Eye(MeshBuilder& m, RobotMood mood) {
  constexpr float kDepth = 0.05f;
  switch (mood) {
    case RobotMood::Happy:
      return m.Plate({{-0.19f, -0.1f},
                      {-0.14f, 0.08f},
                      {0, 0.16f},
                      {0.14f, 0.08f},
                      {0.19f, -0.1f},
                      {0.09f, -0.1f},
                      {0.06f, 0},
                      {0, 0.04f},
                      {-0.06f, 0},
                      {-0.09f, -0.1f}},
                     kDepth, kCyan);
    case RobotMood::Fierce:
      // The upper edge falls from 0.19 at the outside to 0.02 beside the nose, which makes the
      // frown once the eye is mirrored.
      return m.Plate({{-0.17f, 0.02f},
                      {0.18f, 0.19f},
                      {0.18f, -0.06f},
                      {0.08f, -0.17f},
                      {-0.09f, -0.17f},
                      {-0.17f, -0.09f}},
                     kDepth, kYellow);
    case RobotMood::Broken:
      // Mirrored about its own middle, before RobotEyes moves it aside, the slanted bar becomes a
      // cross.
      return m.Plate(RoundedOutline({0.2f, 0.05f}, 0.04f), kDepth, kRed).Turn(0, 0, 45).MirrorX();
    case RobotMood::Curious:
      // Curious uses the plain eye below, and so would a value outside the enum.
      break;
  }
  return m.Plate(RoundedOutline({0.14f, 0.2f}, 0.13f), kDepth, kCyan);
}

}  // namespace

Mesh RobotChassis() {
  return Model("RobotChassis", [](MeshBuilder& m) {
    m.Lathe({{0.3f, 0.62f}, {0.6f, 0.72f}, {0.78f, 0.95f}}, kJoint, 12);
    m.Lathe({{0.8f, 0.92f}, {0.88f, 1.05f}, {0.88f, 1.22f}, {0.74f, 1.42f}, {0.5f, 1.48f}}, kTrim, 12)
        .Gradient(Lerp(kTrim, kYellow, 0.35f));
    m.Cylinder(0.46f, 0.25f, kJoint, 12).At(0, 1.4f, 0);
    m.Blob(0.3f, kJoint).At(RobotFrame::kHip).Radial(4);
    m.Group([&] {
       m.Plate(RoundedOutline({0.2f, 0.12f}, 0.08f), 0.1f, kJoint);
       m.Plate(RoundedOutline({0.13f, 0.055f}, 0.05f), 0.14f, kCyan).Glow();
     })
        .At(0, 1.13f, 0.84f)
        .Radial(4);
  });
}

Mesh RobotHead() {
  return Model("RobotHead", [](MeshBuilder& m) {
    constexpr Vec2 kHalf{0.92f, 0.78f};
    Pillow(m, kHalf, 0.4f,
           {{0.72f, 0}, {0.92f, 0.08f}, {1, 0.26f}, {1, 0.88f}, {0.92f, 1.08f}, {0.72f, 1.2f}},
           kShell.Shaded(0.93f))
        .Gradient(kWhite);

    // The face, under a peak that shows from behind which way it looks.
    m.Plate(RoundedOutline({0.72f, 0.42f}, 0.26f), 0.3f, kTrim, 0.03f).At(0, 0.58f, 0.66f);
    // The layers of the face reach a little further forward in turn: the trim to z 0.81, this
    // screen to 0.835 and the eyes, set at kEyes, to 0.865. Moving one alone can bury the next.
    m.Plate(RoundedOutline({0.63f, 0.33f}, 0.2f), 0.1f, kInk).Gradient(kNavy).At(0, 0.58f, 0.785f);
    m.Box({0.5f, 0.1f, 1.36f}, kTrim, 0.04f).At(0, 1.14f, 0.02f);

    // The socket of the weapon mount.
    m.Cylinder(0.36f, 0.12f, kJoint, 10, 0.04f).At(0, 1.18f, 0);
    // The disc ends at 1.32, just above the socket's rim at 1.3, which is also the height of
    // kWeaponMount. A cradle placed there starts 0.02 lower and covers the disc.
    m.Cylinder(0.2f, 0.05f, kCyan, 10).Glow(0.8f).At(0, 1.27f, 0);

    m.Group([&] {
       Axle(m, 0.36f, 0.24f, kTrim);
       Axle(m, 0.19f, 0.36f, kJoint);
     })
        .At(0.96f, 0.58f, -0.02f)
        .MirrorX();

    // The player sees its back the most: a battery pack with its charge lights and two exhausts.
    m.Plate(RoundedOutline({0.5f, 0.34f}, 0.16f), 0.36f, kTeal, 0.06f).At(0, 0.56f, -0.84f);
    m.Plate(RoundedOutline({0.33f, 0.15f}, 0.07f), 0.06f, kInk).At(0, 0.6f, -1.01f);
    m.Box({0.13f, 0.17f, 0.06f}, kYellow).Glow().At(-0.19f, 0.515f, -1.03f).Repeat(3, {0.19f, 0, 0});
    m.Frustum(0.1f, 0.13f, 0.26f, kJoint, 8).Turn(-125, 0, 0).At(0.3f, 0.3f, -0.84f).MirrorX();
  });
}

Mesh RobotAntenna() {
  return Model("RobotAntenna", [](MeshBuilder& m) {
    m.Dome({0.14f, 0.14f, 0.14f}, kJoint);
    m.Frustum(0.045f, 0.03f, 0.62f, kJoint, 5);
    m.Blob(0.14f, kRed).Glow(0.5f).At(0, 0.7f, 0);
  });
}

Mesh RobotEyes(RobotMood mood) {
  return Model(fmt::format("RobotEyes{}", static_cast<int>(mood)), [mood](MeshBuilder& m) {
    Eye(m, mood).At(0.29f, 0, 0).MirrorX().Glow();
    // Only the curious eyes get glints. They are repeated by 0.58, the distance between the eyes,
    // instead of mirrored, so both sit 0.05 to the same side of their eye as if lit by one lamp.
    if (mood != RobotMood::Curious) return;
    m.Plate(StarOutline(6, 0.05f), 0.07f, kWhite).Glow().At(-0.24f, 0.09f, 0).Repeat(2, {0.58f, 0, 0});
  });
}

Mesh RobotThigh() {
  return Model("RobotThigh", [](MeshBuilder& m) {
    m.Beam({0, 0, -0.5f}, {0, 0, 0.5f}, 0.2f, kJoint, 6);
    // The pillow is built upright, and the quarter turn about x lays its height along z, the
    // length of the limb. The axles at z 0.5 form the knee, so the shin brings none of its own.
    Pillow(m, {0.15f, 0.14f}, 0.08f, {{0.7f, -0.28f}, {1, -0.22f}, {1.1f, 0.24f}, {0.8f, 0.31f}}, kShell)
        .Turn(90, 0, 0);
    Axle(m, 0.18f, 0.4f, kJoint).At(0, 0, 0.5f);
    Axle(m, 0.08f, 0.46f, kYellow).At(0, 0, 0.5f);
  });
}

Mesh RobotShin() {
  return Model("RobotShin", [](MeshBuilder& m) {
    m.Beam({0, 0, -0.5f}, {0, 0, 0.5f}, 0.15f, kSteel, 6);
    Pillow(m, {0.2f, 0.19f}, 0.11f,
           {{0.55f, -0.56f}, {0.9f, -0.46f}, {1.08f, -0.24f}, {0.85f, 0.14f}, {0.6f, 0.24f}},
           Lerp(kTrim, kYellow, 0.3f))
        .Gradient(kTrim)
        .Turn(90, 0, 0)
        .At(0, 0.07f, 0);
  });
}

Mesh RobotFoot() {
  return Model("RobotFoot", [](MeshBuilder& m) {
    // The foot is modelled with its sole at y 0, then lowered by the ankle's height, so the origin
    // is the ankle and the ball below stays centred on it.
    m.Group([&] {
       m.Cylinder(0.36f, 0.1f, kJoint, 10, 0.03f);
       m.Dome({0.33f, 0.22f, 0.33f}, kShell, 10).At(0, 0.09f, 0);
       for (const float angle : {-42.0f, 0.0f, 42.0f}) {
         m.Box({0.17f, 0.14f, 0.22f}, kJoint, 0.045f).At(0, 0, 0.36f).Turn(0, angle, 0);
       }
     }).At(0, -RobotFrame::kAnkleHeight, 0);
    m.Blob(0.15f, kJoint, 0);
  });
}

Mesh RobotWeaponCradle() {
  return Model("RobotWeaponCradle", [](MeshBuilder& m) {
    m.Frustum(0.3f, 0.22f, 0.14f, kSteel, 10).At(0, -0.02f, 0);
    m.Box({0.09f, 0.26f, 0.34f}, kTrim, 0.03f).At(0.24f, 0.04f, 0).MirrorX();
  });
}

Mesh RobotPortrait(RobotMood mood) {
  return Model("RobotPortrait" + std::to_string(static_cast<int>(mood)), [mood](MeshBuilder& m) {
    m.Append(RobotHead());
    // The portrait's origin is the neck, so the offsets measured from the neck apply unchanged.
    m.Append(RobotEyes(mood)).At(RobotFrame::kEyes);
    m.Append(RobotAntenna()).At(RobotFrame::kAntenna);
  });
}

Mesh WholeRobot() {
  return Model("WholeRobot", [](MeshBuilder& m) {
    m.Append(RobotChassis());
    m.Append(RobotPortrait(RobotMood::Curious)).At(RobotFrame::kNeck);

    const Vec3 ankle = RobotFrame::kFoot + kUp * RobotFrame::kAnkleHeight;
    const Vec3 span = ankle - RobotFrame::kHip;
    const Vec3 across = Normalize(Cross(kUp, span));
    // Hip, knee and ankle form a triangle with two equal sides, and this is its height above the
    // middle of the span. The span is about 1.49 long, which gives a rise of about 1.13. A span
    // longer than two limbs, 2.7, would take the root of a negative number, and an upright one
    // would leave `across` without a direction.
    const float rise = std::sqrt(RobotFrame::kLimbLength * RobotFrame::kLimbLength - SqrLength(span) / 4);
    // The second cross product points up and outward from the body, so the knee bends that way, to
    // about (1.5, 1.65, 1.5), almost straight above the foot.
    const Vec3 knee = RobotFrame::kHip + span / 2.0f + Normalize(Cross(span, across)) * rise;
    const auto limb = [&](const Mesh& mesh, Vec3 from, Vec3 to) {
      // The limb meshes are centred and one unit long along z, so scaling, turning and moving to
      // the midpoint makes them span both joints. The scale thickens them too. The second
      // direction keeps their +y side up on the thigh and outward on the shin.
      m.Append(mesh)
          .Scale(RobotFrame::kLimbLength)
          .Turn(LookRotation(to - from, Cross(to - from, across)))
          .At((from + to) / 2.0f);
    };
    m.Group([&] {
       limb(RobotThigh(), RobotFrame::kHip, knee);
       limb(RobotShin(), knee, ankle);
       // The toes point along +z, and 45 degrees turns them to the diagonal on which this leg
       // stands.
       m.Append(RobotFoot()).Turn(0, 45, 0).At(ankle);
     }).Radial(4);
  });
}

}  // namespace velmarin::models
