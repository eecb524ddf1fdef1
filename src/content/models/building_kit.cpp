/*
 * Shared parts for building models: walls, roofs, openings, woodwork and small props, each added
 * to the caller's MeshBuilder and returned as one part that can be moved or repeated. Larger parts
 * are split into whole pieces by Fit and placed by Slot, so they adapt to the size asked for.
 * Walls, doors, windows and awnings face -z, and OnEachSide turns such a wall to the four sides of
 * a box. Many parts draw from the builder's random numbers, so adding or reordering draws changes
 * the look of what follows.
 */
#include "content/models/building_kit.h"

#include <cmath>

namespace velmarin::models::kit {
namespace {

using namespace palette;

// How many pieces of about `size` fill `length`.
int Fit(float length, float size) { return std::max(1, static_cast<int>(std::lround(length / size))); }

// The middle of one of `count` equal pieces of a length that is centred on 0.
float Slot(int index, int count, float length) { return length * ((index + 0.5f) / count - 0.5f); }

// Takes a random number at each call, so call it once per piece to give each its own shade.
Color Varied(MeshBuilder& m, Color color, float amount = 0.07f) {
  return color.Shaded(1 + m.random.Range(-amount, amount));
}

// Dresses the four sides of a box, each drawn as a wall of the given width.
void OnEachSide(MeshBuilder& m, Vec3 size, const std::function<void(float width)>& dress) {
  // The wall is dressed about the origin, pushed out by half the box's depth and then turned about
  // the middle. For a box 4 by 6, sides 0 and 2 are 4 wide and pushed out by 3; the flanks are 6
  // wide and pushed out by 2.
  for (int side = 0; side < 4; ++side) {
    const bool isFlank = side % 2 == 1;
    m.Group([&] { dress(isFlank ? size.z : size.x); })
        .At(0, 0, -(isFlank ? size.x : size.z) / 2)
        .Turn(0, 90.0f * side, 0);
  }
}

}  // namespace

std::function<Color(Vec3, Vec3, Color)> Stripes(int sides, Color stripe) {
  return [=](Vec3 middle, Vec3, Color color) {
    // From -0.5 to 0.5 turns, with 0 at +z. Rounding gives sectors centred on whole numbers. Use
    // an even number of sides: with 8, the sectors -4 and 4 are two halves of one stripe at -z,
    // while an odd number puts two like sectors side by side there.
    const float turns = std::atan2(middle.x, middle.z) / (2 * kPi);
    return std::lround(turns * sides) % 2 == 0 ? stripe : color;
  };
}

MeshPart StoneWalls(MeshBuilder& m, Vec3 size, Color color) {
  return m.Group([&] {
    // The solid core, which shows wherever a stone is left out below.
    m.Box(size, color, 0.08f);
    OnEachSide(m, size, [&](float width) {
      // A wall 4 wide and 3 high gets 5 rows of 4 columns, with stones 0.86 wide and 0.47 high.
      const int rows = Fit(size.y, 0.55f);
      const int columns = Fit(width, 0.9f);
      const Vec3 stone{width / columns * 0.86f, size.y / rows * 0.78f, 0.14f};
      for (int row = 0; row < rows; ++row) {
        // Odd rows have one stone fewer and are shifted by half a stone, as in real masonry. With
        // 4 columns on a width of 4 their middles are at -1, 0 and 1, so none hangs over the
        // corner.
        for (int column = 0; column < columns - row % 2; ++column) {
          // Leaves out about half of the stones, so that the wall looks plastered with some stones
          // showing.
          if (m.random.Value() > 0.5f) continue;
          m.Box(stone, Varied(m, color.Shaded(1.04f), 0.14f))
              .At(Slot(column, columns, width) + row % 2 * width / columns / 2, size.y * (row + 0.1f) / rows,
                  0);
        }
      }
    });
  });
}

MeshPart TimberedWalls(MeshBuilder& m, Vec3 size, Color plaster) {
  return m.Group([&] {
    m.Box(size, plaster.Shaded(0.9f)).Gradient(plaster);
    // One post, mirrored to all four corners. Its middle is 0.05 inside the corner, so it stands
    // 0.1 proud of both walls.
    m.Box({0.3f, size.y, 0.3f}, kWoodDark).At(size.x / 2 - 0.05f, 0, size.z / 2 - 0.05f).MirrorX().MirrorZ();
    OnEachSide(m, size, [&](float width) {
      // A rail at the foot and one at the top, which ends 0.01 below the wall's edge.
      m.Box({width, 0.2f, 0.14f}, kWoodDark).Repeat(2, {0, size.y - 0.21f, 0});
      // Braces for the upper corners. They reach 0.7 inwards from both ends, so on a wall narrower
      // than 1.4 they would cross.
      m.Beam({width / 2, size.y - 0.8f, 0}, {width / 2 - 0.7f, size.y - 0.1f, 0}, 0.12f, kWoodDark).MirrorX();
    });
  });
}

MeshPart PlankWalls(MeshBuilder& m, Vec3 size, Color color) {
  return m.Group([&] {
    // Darker than the planks, so that the gaps of 0.04 between them read as shadow.
    m.Box(size, color.Shaded(0.7f));
    OnEachSide(m, size, [&](float width) {
      const int planks = Fit(width, 0.5f);
      for (int i = 0; i < planks; ++i) {
        m.Box({width / planks - 0.04f, size.y, 0.1f}, Varied(m, color)).At(Slot(i, planks, width), 0, 0);
      }
    });
  });
}

MeshPart StoneDrum(MeshBuilder& m, float bottomRadius, float topRadius, float height, Color color,
                   int sides) {
  return m.Group([&] {
    const int courses = Fit(height, 0.65f);
    // The radius at the foot of a course; the last course ends at index `courses`, which is
    // exactly the top radius.
    const auto radiusAt = [&](int course) { return Lerp(bottomRadius, topRadius, Ratio(course, courses)); };
    for (int i = 0; i < courses; ++i) {
      const float rise = height / courses;
      // Each course starts 0.06 narrower and reaches its full radius 0.07 higher up, which cuts a
      // groove between courses. A drum 5.2 high gets 8 courses of 0.65.
      m.Lathe({{radiusAt(i) - 0.06f, 0}, {radiusAt(i), 0.07f}, {radiusAt(i + 1), rise}}, color, sides)
          .Vary(0.07f)
          .At(0, i * rise, 0);
    }
  });
}

MeshPart Battlements(MeshBuilder& m, float radius, Color color, int merlons) {
  return m.Group([&] {
    // The ring has as many sides as there are merlons, so that each merlon stands on a flat side
    // and not on a corner.
    m.Lathe({{radius - 0.4f, 0}, {radius, 0.4f}, {radius, 0.8f}}, color, merlons)
        .Top(color.Shaded(0.75f))
        .Vary();
    // The length of one flat side, whose middle is closer in than its corners. With a radius of 3
    // and 8 merlons the side is about 2.3 and its middle 2.77 from the axis. The 0.19 below pulls
    // the merlon in by half its depth and a little more, so that it does not overhang.
    const float side = 2 * radius * std::sin(kPi / merlons);
    m.Box({side * 0.62f, 0.6f, 0.36f}, color, 0.05f)
        .At(0, 0.75f, 0.19f - radius * std::cos(kPi / merlons))
        .Radial(merlons)
        .Vary();
  });
}

MeshPart TiledRoof(MeshBuilder& m, Vec3 size, Color tiles) {
  constexpr float kOverhang = 0.45f;
  // From the ridge down past the eaves. A roof 6 wide, 3 high and 8 long has a slope of about 4.69
  // at 45 degrees, which takes 7 rows of 11 tiles.
  const float slope = std::hypot(size.x / 2, size.y) + kOverhang;
  const float pitch = Degrees(std::atan2(size.y, size.x / 2));
  const float length = size.z + 2 * kOverhang;
  const int rows = Fit(slope, 0.72f);
  const int columns = Fit(length, 0.8f);
  // One slope, laid out flat with the ridge at x = 0 and the eaves toward +x. It is tilted into
  // place further down.
  const auto addSlope = [&] {
    for (int row = 0; row < rows; ++row) {
      const Color shade = tiles.Shaded(Lerp(1.08f, 0.92f, Ratio(row, rows)));
      for (int column = 0; column < columns; ++column) {
        // Tiles are 1.15 times as long as their row and tipped by 9 degrees, which lifts the lower
        // edge of each row over the next one.
        m.Box({slope / rows * 1.15f, 0.14f, length / columns - 0.02f}, Varied(m, shade, 0.05f))
            .Turn(0, 0, 9)
            .At(slope * (row + 0.5f) / rows + m.random.Range(0.0f, 0.1f), 0.07f,
                Slot(column, columns, length));
      }
    }
    // The boards under the tiles, slightly longer than they are, so that a wooden edge shows at
    // the gables.
    m.Box({slope, 0.24f, length + 0.1f}, kWoodDark).At(slope / 2, -0.2f, 0);
  };
  return m.Group([&] {
    // Tilted about the ridge line first, then raised to the ridge, then turned by half a circle
    // for the other slope. Raising it before the tilt would swing the ridge out of place.
    m.Group(addSlope).Turn(0, 0, -pitch).At(0, size.y, 0).Radial(2);
    const Vec3 ridgeEnd{0, size.y + 0.12f, length / 2 + 0.12f};
    m.Beam(ridgeEnd, {0, ridgeEnd.y, -ridgeEnd.z}, 0.36f, tiles.Shaded(0.78f), 6);
  });
}

MeshPart GabledRoof(MeshBuilder& m, Vec3 size, Color tiles, Color gable) {
  return m.Group([&] {
    // The solid body under the tiles, which cover its slopes and leave its two ends in the gable
    // colour.
    m.Roof(size, gable);
    TiledRoof(m, size, tiles);
  });
}

MeshPart ConeRoof(MeshBuilder& m, float radius, float height, Color tiles, int sides) {
  return m.Group([&] {
    const int tiers = std::max(2, Fit(height, 0.7f));
    // The power of 1.2 makes the cone flare at its foot. With a radius of 2 and 4 tiers the radii
    // are about 2, 1.42, 0.87 and 0.38.
    const auto radiusAt = [&](int tier) { return radius * std::pow(1 - Ratio(tier, tiers), 1.2f); };
    for (int i = 0; i < tiers; ++i) {
      // Each tier ends 0.09 inside the foot of the next, which therefore overhangs it; the last
      // one closes to a point.
      const float top = i + 1 < tiers ? radiusAt(i + 1) - 0.09f : 0;
      m.Lathe({{radiusAt(i), -0.1f}, {radiusAt(i), 0}, {top, height / tiers}},
              tiles.Shaded(Lerp(0.92f, 1.12f, Ratio(i, tiers))), sides)
          .Vary()
          .At(0, height * i / tiers, 0);
    }
  });
}

MeshPart Chimney(MeshBuilder& m, float height, Color color) {
  return m.Group([&] {
    // At 0.75 wide a side has room for one column, so its odd rows hold no stone at all.
    StoneWalls(m, {0.75f, height, 0.75f}, color);
    m.Box({1, 0.25f, 1}, color.Shaded(0.8f), 0.05f).At(0, height, 0);
    m.Box({0.55f, 0.02f, 0.55f}, kInk).At(0, height + 0.25f, 0);
  });
}

MeshPart Awning(MeshBuilder& m, Vec2 size, Color stripe) {
  return m.Group([&] {
    // Twice a whole number plus one is odd, so that both outer stripes have the stripe colour. A
    // width of 3 gives 7 stripes.
    const int stripes = Fit(size.x, 0.9f) * 2 + 1;
    const float width = size.x / stripes;
    for (int i = 0; i < stripes; ++i) {
      const Color color = i % 2 == 0 ? stripe : kCream;
      m.Group([&] {
         m.Box({width, 0.06f, size.y}, color).At(0, 0, -size.y / 2).Turn(-20, 0, 0);
         m.Plate({{-width / 2, 0.05f},
                  {width / 2, 0.05f},
                  {width / 2, -0.15f},
                  {0, -0.3f},
                  {-width / 2, -0.15f}},
                 0.05f, color)
             .At(Euler(-20, 0, 0) * Vec3(0, 0, -size.y));
       }).At(Slot(i, stripes, size.x), 0, 0);
    }
  });
}

// Runs along the foot and then over a half circle from right to left. A width of 1 and a height of
// 2 put the start of the curve at 1.5. The height must be at least half the width, or the curve
// would begin below the foot.
std::vector<Vec2> ArchOutline(float width, float height) {
  constexpr int kSegments = 6;
  const float radius = width / 2;
  std::vector<Vec2> outline{{-radius, 0}, {radius, 0}};
  for (int i = 0; i <= kSegments; ++i) {
    const float angle = kPi * i / kSegments;
    outline.emplace_back(radius * std::cos(angle), height - radius + radius * std::sin(angle));
  }
  return outline;
}

MeshPart Door(MeshBuilder& m, float width, float height, Color leaf, Color frame) {
  return m.Group([&] {
    // The frame, leaf, grooves and iron bands share one middle plane and grow thicker in that
    // order, from 0.3 to 0.41. Each therefore shows in front of the last, and no two faces
    // coincide.
    m.Plate(ArchOutline(width + 0.4f, height + 0.2f), 0.3f, frame).Vary();
    m.Plate(ArchOutline(width, height), 0.36f, leaf);
    m.Box({0.04f, height - width * 0.1f, 0.38f}, leaf.Shaded(0.7f)).At(width / 6, 0, 0).MirrorX();
    m.Box({width, 0.1f, 0.41f}, kIronDark).At(0, height * 0.18f, 0).Repeat(2, {0, height * 0.42f, 0});
    m.Blob(0.09f, kGold, 0).At(width * 0.3f, height * 0.42f, -0.22f);
  });
}

MeshPart Window(MeshBuilder& m, Color shutters) {
  return m.Group([&] {
    m.Box({0.84f, 0.9f, 0.2f}, kWoodDark);
    // One pane, mirrored and repeated into four. It is 0.03 deeper than the wood behind it, so the
    // wood is left as glazing bars.
    m.Box({0.28f, 0.31f, 0.23f}, kLamp).At(0.175f, 0.1f, 0).MirrorX().Repeat(2, {0, 0.38f, 0}).Glow(0.5f);
    m.Box({0.28f, 0.84f, 0.24f}, shutters).At(0.57f, 0.03f, 0).MirrorX();
    m.Box({1, 0.16f, 0.3f}, kWood).At(0, -0.16f, -0.14f);
    m.Blob(0.13f, kLeaf, 0).At(-0.36f, 0.03f, -0.22f).Repeat(3, {0.36f, 0, 0});
    m.Blob(0.11f, kPink, 0).At(0.18f, 0.07f, -0.25f).MirrorX();
  });
}

MeshPart RoundWindow(MeshBuilder& m, float radius, Color frame, Color pane) {
  // Made lying flat, where rings and discs are simple, then stood up so that its upper side faces
  // -z like the other openings.
  return m
      .Group([&] {
        m.Torus(radius, radius * 0.45f, frame, 10, 4).At(0, 0.08f, 0);
        m.Cylinder(radius, 0.1f, pane, 10).Glow(0.4f);
      })
      .Turn(-90, 0, 0);
}

MeshPart LitSlit(MeshBuilder& m, Color frame, Color light) {
  return m.Group([&] {
    // Lowered by 0.12, so that the frame shows by about the same amount below, beside and above
    // the light.
    m.Plate(ArchOutline(0.7f, 1.25f), 0.24f, frame).At(0, -0.12f, 0);
    m.Plate(ArchOutline(0.42f, 1), 0.28f, light).Glow(0.8f);
  });
}

MeshPart Deck(MeshBuilder& m, Vec2 size, Color color) {
  return m.Group([&] {
    const int planks = Fit(size.y, 0.5f);
    for (int i = 0; i < planks; ++i) {
      // The small turn and shift make the planks look hand-laid. Their ends may stick out past the
      // given width by 0.07 or slightly more.
      m.Box({size.x, 0.14f, size.y / planks - 0.05f}, Varied(m, color, 0.1f))
          .Turn(0, m.random.Range(-1.0f, 1.0f), 0)
          .At(m.random.Range(-0.07f, 0.07f), 0, Slot(i, planks, size.y));
    }
  });
}

MeshPart Railing(MeshBuilder& m, float length, Color color) {
  return m.Group([&] {
    const int bays = Fit(length, 1.2f);
    m.Box({0.16f, 0.95f, 0.16f}, color.Shaded(0.85f))
        .At(-length / 2, 0, 0)
        .Repeat(bays + 1, {length / bays, 0, 0});
    m.Box({length, 0.13f, 0.1f}, color).At(0, 0.34f, 0).Repeat(2, {0, 0.38f, 0});
  });
}

MeshPart Ladder(MeshBuilder& m, float height) {
  return m.Group([&] {
    m.Box({0.13f, height, 0.13f}, kWoodLight).At(0.38f, 0, 0).MirrorX();
    // Rungs start at 0.35 and follow every 0.5. A ladder 3 high gets 5, the top one at 2.35; a
    // very short one still gets one.
    m.Box({0.9f, 0.1f, 0.09f}, kWood).At(0, 0.35f, -0.05f).Repeat(Fit(height - 0.4f, 0.5f), {0, 0.5f, 0});
  });
}

MeshPart Steps(MeshBuilder& m, float width, int count, Color color) {
  return m.Group([&] {
    for (int i = 0; i < count; ++i) {
      // Each step is a block that stands on the ground, the tallest against the wall. Three steps
      // are 0.66, 0.44 and 0.22 high. They are 0.5 deep but 0.42 apart, so they overlap without
      // gaps.
      m.Box({width, 0.22f * (count - i), 0.5f}, Varied(m, color), 0.04f).At(0, 0, -0.2f - 0.42f * i);
    }
  });
}

MeshPart Pennant(MeshBuilder& m, float poleHeight, Color color) {
  return m.Group([&] {
    m.Cylinder(0.06f, poleHeight, kWoodDark, 5);
    m.Blob(0.13f, kGold, 0).At(0, poleHeight + 0.05f, 0);
    // An upright slice through the cloth, 0.04 thick. The slices get shorter away from the pole
    // and swing to and fro in z, which gives the pennant its taper and its wave.
    const auto edge = [](float x, float half, float z) {
      return MeshBuilder::Ring{{x, -half, z}, {x, half, z}, {x, half, z + 0.04f}, {x, -half, z + 0.04f}};
    };
    m.Loft({edge(0, 0.38f, 0), edge(0.5f, 0.32f, -0.14f), edge(1, 0.2f, 0.1f), edge(1.6f, 0.02f, -0.1f)},
           color)
        .At(0, poleHeight - 0.48f, 0);
  });
}

MeshPart HangingCloth(MeshBuilder& m, Vec2 size, Color color) {
  return m.Group([&] {
    const float half = size.x / 2;
    // The origin is at the rod and the cloth hangs below it. The middle point of the lower edge is
    // higher than the two corners, which cuts a swallowtail: a cloth 1.2 by 2 is notched up to
    // -1.58.
    m.Plate({{-half, 0}, {half, 0}, {half, -size.y}, {0, half * 0.7f - size.y}, {-half, -size.y}}, 0.06f,
            color.Shaded(0.85f))
        .Gradient(color);
    m.Plate(StarOutline(4, half * 0.7f, half * 0.3f), 0.1f, kGold).At(0, -size.y * 0.42f, 0);
    m.Box({size.x, 0.1f, 0.1f}, kGold).At(0, -0.28f, 0);
    m.Beam({-half - 0.18f, 0, 0}, {half + 0.18f, 0, 0}, 0.14f, kWoodDark, 6);
  });
}

MeshPart Barrel(MeshBuilder& m) {
  return m.Group([&] {
    m.Lathe({{0.36f, 0}, {0.46f, 0.3f}, {0.46f, 0.7f}, {0.36f, 1}}, kWood).Vary().Top(kWoodLight);
    // The hoops have a radius of 0.475, just over the 0.46 of the widest part, so they stand out
    // wherever they sit on the staves.
    m.Cylinder(0.475f, 0.09f, kIronDark).At(0, 0.22f, 0).Repeat(2, {0, 0.47f, 0});
  });
}

MeshPart Crate(MeshBuilder& m, float size) {
  return m
      .Group([&] {
        m.Box(Vec3(0.92f), kWoodLight).At(0, 0.04f, 0).Vary();
        // The frame and brace of one side, turned to all four. The crate is built about 1 wide, so
        // `size` can serve as the scale.
        m.Group([&] {
           m.Box({0.14f, 0.98f, 0.14f}, kWood).At(0.44f, 0.01f, -0.44f);
           m.Box({0.76f, 0.14f, 0.12f}, kWood).At(0, 0, -0.44f).Repeat(2, {0, 0.86f, 0});
           m.Beam({-0.38f, 0.12f, -0.43f}, {0.38f, 0.88f, -0.43f}, 0.12f, kWood);
         }).Radial(4);
      })
      .Scale(size);
}

MeshPart Sack(MeshBuilder& m) {
  return m.Group([&] {
    m.Lathe({{0.3f, 0}, {0.44f, 0.22f}, {0.38f, 0.6f}, {0.12f, 0.8f}, {0.22f, 0.98f}}, kCanvas, 7)
        .Jitter(0.03f)
        .Vary();
    m.Cylinder(0.16f, 0.07f, kWoodDark, 7).At(0, 0.77f, 0);
  });
}

MeshPart Timber(MeshBuilder& m, float radius, float length) {
  // The upright log is centred on the origin before it is laid along x, then raised by slightly
  // less than its radius, so that it sinks a little into the ground.
  return SawnLog(m, radius, length).At(0, -length / 2, 0).Turn(0, 0, 90).At(0, radius * 0.92f, 0);
}

MeshPart TimberStack(MeshBuilder& m, int rows, float radius, float length) {
  return m.Group([&] {
    for (int row = 0; row < rows; ++row) {
      const int logs = rows - row;
      for (int i = 0; i < logs; ++i) {
        // Each row has one log fewer and is centred again, so its logs lie over the hollows of the
        // row below. Rows rise by 1.65 radii rather than 2 for the same reason. With a radius of
        // 0.3, the three lowest logs are at -0.585, 0 and 0.585, and the next two at about 0.29 to
        // either side.
        Timber(m, radius, length)
            .At(m.random.Range(-0.12f, 0.12f), row * radius * 1.65f, Slot(i, logs, logs * radius * 1.95f));
      }
    }
  });
}

MeshPart Shrub(MeshBuilder& m, Color flowers) {
  return m.Group([&] {
    m.Blob({0.6f, 0.5f, 0.6f}, kLeafDark).Jitter(0.06f).Gradient(kLeafLight).At(0, 0.3f, 0);
    // One flower near the upper edge of the bush, turned to four; the jitter comes last, after the
    // copies are made.
    m.Blob(0.1f, flowers, 0).At(0.36f, 0.68f, 0).Radial(4).Jitter(0.03f);
  });
}

}  // namespace velmarin::models::kit
