/*
 * Builds the rock mesh of one raised piece of land. The plan selects one of two forms: a terrace,
 * made of a leaning wall, pillars along the outline and a turf cap, or a peak, made of one tall
 * cone with smaller ones around it. Both take their shape from the cliff's outline and start at
 * the same foot below zero. The builder passed through supplies the random numbers too, so adding
 * or reordering draws changes the shapes that come after.
 */
#include "content/islands/cliff_shape.h"

#include "engine/math/polygon.h"

namespace velmarin {
namespace {

using Ring = MeshBuilder::Ring;

constexpr float kFoot = -1.6f;
constexpr float kFoothillRadius = 2.8f;
constexpr float kCapThickness = 0.35f;

// The average of the corners, not the centre of the area. The outline must have at least one
// corner, since the sum is divided by their number.
Vec2 MiddleOf(const Outline& outline) {
  Vec2 sum;
  for (const Vec2& point : outline) sum += point;
  return sum / static_cast<float>(outline.size());
}

// The cliff's outline at a height, pushed out by `bulge` and then scaled by `width`.
Ring Contour(const CliffPlan& cliff, float height, float bulge, float width = 1) {
  // Taken before the outline is expanded, so rings with different bulges share one centre and a
  // width of 0 closes exactly on it.
  const Vec2 middle = MiddleOf(cliff.outline);
  Ring ring;
  for (const Vec2& point : Expanded(cliff.outline, bulge))
    ring.push_back(OnGround(middle + (point - middle) * width, height));
  return ring;
}

// Pillars of rock stand in the cliff's face. Some reach its top; the rest end in ledges.
void AddPillars(MeshBuilder& m, const CliffPlan& cliff, const IslandTheme& theme, Color turf) {
  // The centres lie 0.5 inside the outline, so a pillar of radius 1.3 stands out about 0.8 beyond
  // it, the distance that kPillarReach gives.
  for (const Vec3& top : Contour(cliff, cliff.height, -0.5f)) {
    const bool isLedge = m.random.Value() < 0.45f;
    // On a cliff of height 5, a ledge ends between 3.5 and 4.3 and a full pillar between 4.86 and
    // 4.96. Full pillars stay a little below the level top so that the two turfs do not share a
    // plane.
    const float height = top.y - (isLedge ? m.random.Range(0.7f, 1.5f) : m.random.Range(0.04f, 0.14f));
    const float radius = m.random.Range(1.2f, 1.6f) + (isLedge ? 0.25f : 0);
    const float rim = height - kCapThickness;
    const Color rock = theme.rock.Shaded(m.random.Range(0.92f, 1.08f));
    // Shaft and cap are grouped so that they shift, turn and move as one. The jitter leaves y
    // alone to keep the heights chosen above, and a five-sided shape repeats every 72 degrees, so
    // that range covers every distinct turn.
    m.Group([&] {
       m.Lathe({{radius * 1.3f, kFoot},
                {radius * 1.08f, Lerp(kTerraceHeight, rim, 0.45f)},
                {radius * 0.94f, rim}},
               rock.Shaded(0.68f), 5)
           .Gradient(rock.Shaded(1.15f));
       m.Lathe({{radius * 0.94f, rim}, {radius * 0.98f, height - 0.12f}, {radius * 0.8f, height}},
               isLedge ? rock.Shaded(1.1f) : turf, 5);
     })
        .Jitter({0.14f, 0, 0.14f})
        .Vary(0.03f)
        .Turn(0, m.random.Range(0.0f, 72.0f), 0)
        .At(Flat(top));
  }
}

// The wall leans from 0.3 outside the outline at the foot to 0.3 inside it at the rim. The turf
// starts only 0.2 inside, so it overhangs the wall by 0.1 before jitter and hides the seam.
void AddTerrace(MeshBuilder& m, const CliffPlan& cliff, const IslandTheme& theme) {
  const Color turf = Lerp(theme.ground, theme.groundLight, 0.6f);
  const float rim = cliff.height - kCapThickness;
  m.Loft({Contour(cliff, kFoot, 0.3f), Contour(cliff, rim, -0.3f)}, theme.rock.Shaded(0.6f))
      .Gradient(theme.rock);
  AddPillars(m, cliff, theme, turf);

  // The inner rings break the level top into facets.
  m.Loft({Contour(cliff, rim, -0.2f), Contour(cliff, cliff.height, -0.3f),
          Contour(cliff, cliff.height, 0, 0.55f), Contour(cliff, cliff.height, 0, 0)},
         turf)
      .Jitter({0.1f, 0.025f, 0.1f})
      .Vary(0.025f);
}

// A cone of rock that wears the theme's ground on its upper slopes.
void AddCrag(MeshBuilder& m, const IslandTheme& theme, Vec2 at, float radius, float height) {
  // The profile rises from foot to tip only while 0.4 of the height is above kTerraceHeight. The
  // last radius of 0 closes the cone in a point.
  m.Lathe({{radius * 1.15f, kFoot},
           {radius, kTerraceHeight},
           {radius * 0.78f, height * 0.4f},
           {radius * 0.42f, height * 0.66f},
           {0, height}},
          theme.rock.Shaded(0.85f), 7)
      .Jitter(radius * 0.09f)
      .Gradient(theme.rock.Shaded(1.35f))
      .Paint([&](Vec3 middle, Vec3 normal, Color rock) {
        // Height and slope count together: halfway up, a face turns to ground when its normal.y
        // exceeds about 0.63, while an upright face needs to be above 0.88 of the height.
        return middle.y / height + 0.6f * normal.y > 0.88f ? theme.groundLight : rock;
      })
      .Vary(0.06f)
      .Turn(0, m.random.Range(0.0f, 50.0f), 0)
      .At(OnGround(at));
}

// One summit, and a ring of foothills that fills the outline.
void AddPeak(MeshBuilder& m, const CliffPlan& cliff, const IslandTheme& theme) {
  const Vec2 middle = MiddleOf(cliff.outline);
  // The signed distance is negative inside an outline, so its opposite is the room between the
  // middle and the nearest edge. This needs a middle that lies inside the outline.
  AddCrag(m, theme, middle, -SignedDistance(cliff.outline, middle), cliff.height);
  // Moves the centres 2.8 - 0.8 = 2 inwards, so a cone of radius 2.8 reaches 0.8 beyond the
  // outline at terrace height, as the pillars of a terrace do.
  const Outline foothills = Expanded(cliff.outline, -kFoothillRadius + kPillarReach);
  for (std::size_t i = 0; i < foothills.size(); ++i) {
    // Every third foothill, starting with the first, moves 30% of the way to the middle and grows
    // by 1.7, filling the gap below the summit. Its height is then at most 0.42 * 1.7 = 0.71 of
    // the peak's.
    const bool isOuter = i % 3 != 0;
    AddCrag(m, theme, isOuter ? foothills[i] : Lerp(foothills[i], middle, 0.3f),
            kFoothillRadius * (isOuter ? 1 : 1.7f),
            cliff.height * m.random.Range(0.28f, 0.42f) * (isOuter ? 1 : 1.7f));
  }
}

}  // namespace

// Both builders must keep the same signature, because the choice between them is made on function
// pointers.
MeshPart CliffShape(MeshBuilder& m, const CliffPlan& cliff, const IslandTheme& theme) {
  return m.Group([&] { (cliff.isPeak ? AddPeak : AddTerrace)(m, cliff, theme); });
}

}  // namespace velmarin
