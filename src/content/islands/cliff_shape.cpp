#include "content/islands/cliff_shape.h"

#include "engine/math/polygon.h"

namespace velmarin {
namespace {

using Ring = MeshBuilder::Ring;

constexpr float kFoot = -1.6f;
constexpr float kStratumHeight = 1.5f;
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
  for (const Vec2& point : Expanded(cliff.outline, bulge)) ring.push_back(OnGround(middle + (point - middle) * width, height));
  return ring;
}

void AddTerrace(MeshBuilder& m, const CliffPlan& cliff, const IslandTheme& theme) {
  const float rim = cliff.height - kCapThickness;
  std::vector<Ring> strata = {Contour(cliff, kFoot, 0.9f)};
  for (float height = kTerraceHeight; height < rim - kStratumHeight / 2; height += kStratumHeight) {
    strata.push_back(Contour(cliff, height, strata.size() % 2 ? 0.2f : -0.15f));
  }
  strata.push_back(Contour(cliff, rim + 0.1f, -0.35f));
  m.Loft(strata, theme.rock.Shaded(0.62f)).Jitter({0.25f, 0.2f, 0.25f}).Gradient(theme.rock.Shaded(1.1f)).Vary(0.07f);

  // The last two rings break the level top into facets.
  const auto shrunk = [&](float share) { return Contour({cliff.outline, cliff.height, share * cliff.top}, cliff.height, 0); };
  m.Loft({Contour(cliff, rim - 0.1f, -0.1f), Contour(cliff, cliff.height - 0.12f, 0.1f), Contour(cliff, cliff.height, -0.2f), shrunk(0.55f), shrunk(0)},
         theme.ground.Shaded(0.9f))
      .Jitter({0.1f, 0.025f, 0.1f})
      .Top(Lerp(theme.ground, theme.groundLight, 0.6f), 0.9f)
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
