#include "content/models/trees.h"

#include <fmt/format.h>

#include "content/models/nature.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

constexpr float kStillBelow = 1.2f;

Mesh Tree(std::string_view kind, int variant, std::function<void(MeshBuilder&)> build) {
  return Model(fmt::format("{}Tree{}", kind, variant), [build = std::move(build)](MeshBuilder& m) {
    build(m);
    m.All().ShadeBase(1, 0.25f).Sway(1, kStillBelow);
  });
}

// Starts below the ground, so that it has no gap on a slope.
void Trunk(MeshBuilder& m, float radius, float height, Color bark) {
  m.Lathe({{radius * 1.7f, -0.2f}, {radius * 1.05f, 0.45f}, {radius * 0.75f, height}}, bark, 5)
      .Jitter({0.05f, 0, 0.05f})
      .Vary(0.08f);
}

struct Puff {
  Vec3 place;
  float radius;
};

// A trunk that forks into clouds of leaves. The first cloud is the large one.
void Broadleaf(MeshBuilder& m, const std::vector<Puff>& puffs, float flatness, Color bark, Color shade,
               Color light) {
  Trunk(m, 0.3f, puffs[0].place.y, bark);
  for (const Puff& puff : std::span(puffs).subspan(1)) m.Tube({kUp * 1.2f, puff.place}, 0.17f, 0.1f, bark, 3);
  m.Group([&] {
     for (const Puff& puff : puffs) {
       m.Blob(Vec3(1, flatness, 1) * puff.radius, shade, puff.radius > 1.05f ? 1 : 0)
           .Turn(0, m.random.Range(0.0f, 360.0f), 0)
           .Jitter(0.09f * puff.radius)
           .Gradient(Lerp(shade, light, 0.7f))
           .At(puff.place);
     }
   })
      .Gradient(light)
      .Vary(0.045f);
}

std::vector<Puff> RoundCrown(int variant) {
  if (variant == 0) return {{{0, 3.3f, 0}, 1.55f}, {{1.15f, 2.55f, -0.4f}, 1}, {{-1.1f, 2.7f, 0.3f}, 0.95f}};
  if (variant == 1) return {{{0, 2.9f, 0}, 1.5f}, {{0.25f, 4.2f, 0.1f}, 1.08f}, {{-1, 2.3f, -0.7f}, 0.8f}};
  return {{{-0.45f, 3.4f, 0}, 1.35f}, {{0.9f, 2.7f, 0.2f}, 1.12f}, {{-0.5f, 2.3f, -1}, 0.8f}};
}

void Fir(MeshBuilder& m, int variant, bool isSnowy) {
  const int tiers = variant == 1 ? 4 : 3;
  const float widest = variant == 2 ? 1.7f : 1.5f;
  Trunk(m, 0.26f, 1.6f, kBark);
  for (int tier = 0; tier < tiers; ++tier) {
    const float rise = static_cast<float>(tier) / (tiers - 1);
    const float radius = widest * Lerp(1, 0.52f, rise);
    const float height = Lerp(2.1f, 1.8f, rise);
    const Color needles = Lerp(kFir, kFirLight, 0.45f * rise);
    m.Group([&] {
       m.Lathe({{0, 0}, {radius, 0}, {radius * 0.78f, height * 0.25f}, {0, height}}, needles, 7)
           .Gradient(kFirLight.Shaded(1.15f))
           .Paint([&](Vec3 middle, Vec3, Color color) {
             return isSnowy && middle.y > height / 4 ? kSnow : color;
           });
     })
        .Jitter({0.07f, 0.11f, 0.07f})
        .Vary(isSnowy ? 0.025f : 0.06f)
        .Turn(m.random.Range(-4.0f, 4.0f), 26.0f * tier, 0)
        .At(0, 1.1f + tier * (variant == 2 ? 0.9f : 1.05f), 0);
  }
}

// Arches out along +z, folded along its rib.
MeshPart Frond(MeshBuilder& m, float length) {
  const auto section = [](float along, float height, float width) {
    return MeshBuilder::Ring{
        {-width, height - 0.4f * width, along}, {0, height, along}, {width, height - 0.4f * width, along}};
  };
  return m
      .Loft({section(0, 0, 0), section(0.35f, 0.24f, 0.21f), section(0.72f, 0.18f, 0.19f),
             section(1, -0.14f, 0)},
            kLeaf)
      .Gradient(kLeafLight)
      .Scale(length);
}

}  // namespace

Mesh RoundTree(int variant) {
  return Tree("Round", variant, [=](MeshBuilder& m) {
    Broadleaf(m, RoundCrown(variant), 0.9f, kBark, kLeafDark,
              Lerp(kLeaf, kLeafLight, variant == 0 ? 0.85f : 0.3f * variant));
    if (variant != 2) return;
    for (const Vec3& apple : {Vec3(-1, 4.2f, -0.7f), Vec3(1.5f, 3.4f, -0.3f), Vec3(0.2f, 4.1f, 0.9f)}) {
      m.Blob(0.2f, kRed, 0).At(apple);
    }
  });
}

Mesh PinkTree(int variant) {
  return Tree("Pink", variant, [=](MeshBuilder& m) {
    std::vector<Puff> puffs = RoundCrown(variant);
    for (Puff& puff : puffs) puff.place *= Vec3(1.2f, 0.97f, 1.2f);
    Broadleaf(m, puffs, 0.72f, kBarkDark, variant == 1 ? kBlossom : kBlossom.Shaded(0.92f), kBlossomLight);
  });
}

Mesh AutumnTree(int variant) {
  return Tree("Autumn", variant, [=](MeshBuilder& m) {
    const Color shades[] = {kAutumn, kRedDark, kOrange};
    const Color lights[] = {kAutumnLight, kFire, kYellow};
    Broadleaf(m, RoundCrown(variant), 1, variant == 2 ? kCanvas : kBarkDark, shades[variant],
              lights[variant]);
  });
}

Mesh FirTree(int variant) {
  return Tree("Fir", variant, [=](MeshBuilder& m) { Fir(m, variant, false); });
}

Mesh SnowyFirTree(int variant) {
  return Tree("SnowyFir", variant, [=](MeshBuilder& m) { Fir(m, variant, true); });
}

Mesh PalmTree(int variant) {
  return Tree("Palm", variant, [=](MeshBuilder& m) {
    constexpr int kJoints = 4;
    constexpr int kFronds = 7;
    const Vec3 top{0.9f - 0.3f * variant, 4.2f + 0.35f * variant, 0};
    const auto joint = [&](int i) {
      const float t = static_cast<float>(i) / kJoints;
      return Vec3(top.x * t * t, Lerp(-0.2f, top.y, t), 0);
    };
    for (int i = 0; i < kJoints; ++i) {
      m.Tube({joint(i), joint(i + 1)}, 0.27f - 0.03f * i, 0.35f - 0.035f * i, i % 2 ? kWood : kEarth, 5);
    }
    for (int i = 0; i < kFronds; ++i) {
      Frond(m, m.random.Range(1.9f, 2.4f)).Vary().Turn(i % 2 ? 8 : -16, 360.0f * i / kFronds, 0).At(top);
    }
    m.Blob(0.27f, kBarkDark, 0).At(0, -0.25f, 0.34f).Radial(3).At(top);
  });
}

Mesh CypressTree(int variant) {
  return Tree("Cypress", variant, [=](MeshBuilder& m) {
    const auto spire = [&] {
      return m
          .Lathe({{0.3f, 0}, {0.85f, 0.6f}, {0.95f, 1.5f}, {0.76f, 2.7f}, {0.42f, 3.8f}, {0, 4.8f}}, kFir, 7)
          .Jitter(0.09f)
          .Gradient(Lerp(kFirLight, kLeafLight, 0.2f * variant))
          .Vary(0.06f);
    };
    Trunk(m, 0.22f, 1.2f, kBark);
    spire().Scale({1, 1 - 0.1f * variant, 1}).At(0, 0.7f, 0);
    if (variant > 0) spire().Scale(0.7f - 0.08f * variant).At(0.6f, 0.6f, 0.2f);
  });
}

Mesh DeadTree(int variant) {
  return Tree("Dead", variant, [=](MeshBuilder& m) {
    const Color bark = kBarkDark;
    Trunk(m, 0.4f, 1.3f, bark);
    m.Tube({kUp * 1.2f, {0.25f, 2.3f, 0}, {-0.15f, 3.3f, 0.1f}, {0.2f, 4.6f, 0}}, 0.33f, 0.12f, bark, 5);
    for (int i = 0; i < 3 + variant; ++i) {
      m.Group([&] {
         m.Tube({kZero, {0, 0.35f, 0.9f}, {0.15f, 1.1f, 1.25f}, {0, 1.6f, 1.7f}}, 0.27f, 0.09f, bark, 4);
         m.Tube({{0, 0.35f, 0.9f}, {-0.45f, 0.5f, 1.65f}}, 0.17f, 0.07f, bark, 3);
       })
          .Scale(1 - 0.1f * i)
          .Turn(0, 137.0f * i, 0)
          .At(0.08f, 1.5f + 0.42f * i, 0);
    }
    m.All().Gradient(kCream).Vary(0.08f).Glow(0.12f);
  });
}

Mesh CrystalTree(int variant) {
  return Tree("Crystal", variant, [=](MeshBuilder& m) {
    const Color colors[] = {kCrystalViolet, kPink, Lerp(kCyan, kCrystalViolet, 0.3f)};
    Trunk(m, 0.32f, 2.2f, kBasalt);
    Shard(m, 0.75f, 3.1f, colors[variant]).At(0, 1.8f, 0);
    for (int i = 0; i < 4; ++i) {
      Shard(m, 0.42f, m.random.Range(1.6f, 2.3f), Lerp(colors[variant], kViolet, 0.35f))
          .Turn(m.random.Range(36.0f, 56.0f), 90.0f * i + 20, 0)
          .At(0, 1.6f, 0);
    }
  });
}

Mesh FelledLog() {
  return Model("FelledLog", [](MeshBuilder& m) {
    SawnLog(m, 0.45f, 2.4f).At(0, 0.2f, 0);
    SawnLog(m, 0.15f, 0.6f).Turn(0, 0, -55).At(0.25f, 1.5f, 0);
  });
}

}  // namespace velmarin::models
