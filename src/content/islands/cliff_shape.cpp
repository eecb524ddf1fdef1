#include "content/islands/cliff_shape.h"

#include "engine/math/polygon.h"

namespace velmarin {
namespace {

using Ring = MeshBuilder::Ring;

constexpr float kFoot = -1.6f;
constexpr float kCapThickness = 0.35f;

Vec2 MiddleOf(const Outline& outline) {
  Vec2 sum;
  for (const Vec2& point : outline) sum += point;
  return sum / static_cast<float>(outline.size());
}

// The cliff's outline at a height, pushed out by `bulge`.
Ring Contour(const CliffPlan& cliff, float height, float bulge) {
  const Vec2 middle = MiddleOf(cliff.outline);
  const float width = Lerp(1, cliff.top, InverseLerp(kTerraceHeight, cliff.height, height));
  Ring ring;
  for (const Vec2& point : Expanded(cliff.outline, bulge))
    ring.push_back(OnGround(middle + (point - middle) * width, height));
  return ring;
}

// Pillars of rock stand in the cliff's face. Some reach its top; the rest end in ledges.
void AddPillars(MeshBuilder& m, const CliffPlan& cliff, const IslandTheme& theme, Color turf) {
  for (const Vec3& top : Contour(cliff, cliff.height, -0.5f)) {
    const bool isLedge = m.random.Value() < 0.45f;
    const float height = top.y - (isLedge ? m.random.Range(0.7f, 1.5f) : m.random.Range(0.04f, 0.14f));
    const float radius = m.random.Range(1.2f, 1.6f) + (isLedge ? 0.25f : 0);
    const float rim = height - kCapThickness;
    const Color rock = theme.rock.Shaded(m.random.Range(0.92f, 1.08f));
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

void AddTerrace(MeshBuilder& m, const CliffPlan& cliff, const IslandTheme& theme) {
  const Color turf = Lerp(theme.ground, theme.groundLight, 0.6f);
  const float rim = cliff.height - kCapThickness;
  m.Loft({Contour(cliff, kFoot, 0.3f), Contour(cliff, rim, -0.3f)}, theme.rock.Shaded(0.6f))
      .Gradient(theme.rock);
  AddPillars(m, cliff, theme, turf);

  // The inner rings break the level top into facets.
  const auto inner = [&](float share) {
    return Contour({cliff.outline, cliff.height, share * cliff.top}, cliff.height, 0);
  };
  m.Loft({Contour(cliff, rim, -0.2f), Contour(cliff, cliff.height, -0.3f), inner(0.55f), inner(0)}, turf)
      .Jitter({0.1f, 0.025f, 0.1f})
      .Vary(0.025f);
}

void AddPeak(MeshBuilder& m, const CliffPlan& cliff, const IslandTheme& theme) {
  constexpr int kRings = 5;
  std::vector<Ring> rings = {Contour(cliff, kFoot, 1)};
  for (int i = 0; i <= kRings; ++i) {
    rings.push_back(Contour(cliff, Lerp(kTerraceHeight, cliff.height, 1.0f * i / kRings), i % 2 ? 0.5f : 0));
  }
  m.Loft(rings, theme.rock.Shaded(0.7f))
      .Jitter(0.4f)
      .Gradient(theme.rock.Shaded(1.2f))
      .Paint([&](Vec3 middle, Vec3 normal, Color rock) {
        return middle.y / cliff.height + 0.5f * normal.y > 0.85f ? theme.groundLight : rock;
      })
      .Vary(0.05f);
}

}  // namespace

MeshPart CliffShape(MeshBuilder& m, const CliffPlan& cliff, const IslandTheme& theme) {
  return m.Group([&] { (cliff.IsPeak() ? AddPeak : AddTerrace)(m, cliff, theme); });
}

}  // namespace velmarin
