// The meteorite, the planets that it has brought along, and the spikes that it has raised.
#include "actors/interaction.h"
#include "content/effects/effects.h"
#include "content/islands/island_builder.h"
#include "content/models/space.h"
#include "content/palette.h"
#include "content/props/props.h"
#include "content/props/spinner.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "ui/widgets/on_shader_not_supported.h"
#include "world/nature/meteorolite.h"
#include "world/nature/spike_gen.h"
#include "world/space/space_control.h"

namespace velmarin {
namespace {

// The collider, the heart and its glitter are all sized from this, so they change together.
constexpr float kRockRadius = 2.4f;
constexpr float kFindRadius = 7.5f;
constexpr auto kAnimEnd = "AnimEnd";

struct Orbit {
  float radius;
  float degreesPerSecond;
  float planetSize;
};
// Needs a row for each planet variant: with fewer, the rest are filled with zeros and those
// planets have no size. The rows run from the outermost orbit to the innermost, which is the
// fastest: 9 degrees a second makes a round in 40 seconds, 26 in about 14.
constexpr Orbit kOrbits[models::kPlanetVariants] = {{6.4f, 9, 1.15f}, {4.2f, 15, 0.9f}, {2.3f, 26, 0.6f}};

const AnimationGraph& PlanetAnimations() {
  static const AnimationGraph kGraph([](AnimationGraph& graph) {
    graph.Add("Rest", 1);
    // Shrinks everything to 0.7 and springs back slightly past full size. The event is raised with
    // the last key, so its listener runs once the scale has settled.
    graph.Add(SpaceControl::kEnter, 1.4f)
        .Scale("", {{0, kOne}, {0.35f, kOne * 0.7f}, {1, kOne, Ease::OutBack}})
        .Raise(1, kAnimEnd)
        .Then("Rest");
  });
  return kGraph;
}

Mesh OrbitLines() {
  return Model("OrbitLines", [](MeshBuilder& m) {
    for (const Orbit& orbit : kOrbits) m.Torus(orbit.radius, 0.08f, palette::kCyan, 40, 3);
  });
}

// They are made of light: a device that cannot blend does without them.
void AddOrbitLines(Object& sky) {
  const Material light{.tint = kWhite.WithAlpha(0.3f), .blend = Blend::Additive, .unlit = true};
  Object& lines = sky.AddChild("OrbitLines");
  lines.Add<MeshRenderer>(OrbitLines(), light);
  auto& check = lines.Add<OnShaderNotSupported>();
  check.material = light;
  check.onShaderNotSupported.Listen(lines, [&lines] { lines.Hide(); });
}

SpaceControl& AddPlanets(Object& sky) {
  auto& space = sky.Add<SpaceControl>();
  space.planetsRotateSpeed = 30;
  space.animator = sky.Add<Animator>(PlanetAnimations()).On(kAnimEnd, [&space] { space.AnimEnd(); });
  for (int i = 0; i < models::kPlanetVariants; ++i) {
    const Orbit& orbit = kOrbits[i];
    // Spreads the planets a third of a round apart: 150, 270 and 390 (that is, 30) degrees for the
    // first three.
    const Vec3 place = Euler(0, 150 + 120.0f * i, 0) * kForward * orbit.radius;
    // A turntable for each planet, since the speeds differ.
    Object& planet = AddTurntable(sky, orbit.degreesPerSecond).AddChild("Planet", place);
    planet.SetLocalScale(orbit.planetSize).Add<MeshRenderer>(models::Planet(i), Material{.givesWay = true});
    space.planets.emplace_back(planet);
  }
  AddOrbitLines(sky);
  return space;
}

}  // namespace

void AddMeteorite(IslandBuilder& island) {
  Object& rock = island.AddAt("Meteorite");
  rock.SetLayer(layers::kOther);
  rock.Add<MeshRenderer>(models::Meteorite());
  // With a height of 9.6 centred one unit up, it reaches from 3.8 below the origin to 5.8 above.
  // The rounded lower end is buried, so the rock is at its full width where the robot meets it.
  rock.Add<CapsuleCollider>(kRockRadius, 4 * kRockRadius, kUp);
  Object& heart = rock.AddChild("Heart", kUp * kRockRadius);
  effects::Glitter(heart, 1.4f * kRockRadius);

  auto& meteorite = rock.Add<Meteorolite>();
  SpaceControl& space = AddPlanets(island.AddAt("Planets"));
  PlaySound& chime = PlaySound::OnCall(heart, sounds::Crystal());
  auto& zone = rock.Add<Interaction>();
  zone.radius = kFindRadius;
  // The chime is handed to DoAnim as a callback, not played here, so SpaceControl decides when it
  // sounds.
  zone.OnPlayerEnter.Listen(meteorite, [&meteorite, &space, &chime] {
    meteorite.OnEnter();
    space.DoAnim([&chime] { chime.Play(chime.object.Position()); });
  });
}

void AddSpikeField(IslandBuilder& island) {
  constexpr int kRows = 4;
  constexpr float kSpacing = 1.9f;
  // Less than half the spacing: two neighbours straying toward each other still stand 0.7 apart.
  constexpr float kStray = 0.6f;
  constexpr float kWidth = kRows * kSpacing;
  Object& site = island.AddAt("SpikeField");
  site.SetLayer(layers::kOther);
  site.Add<BoxCollider>(Vec3(kWidth));

  // Starts the grid at (1.9 - 7.6) / 2 = -2.85 on both axes, so that four rows 1.9 apart end at
  // 2.85 and lie centred in the collider.
  auto& field = site.AddChild("Spikes", OnGround(Vec2(kSpacing - kWidth) / 2.0f, 0.3f)).Add<SpikeGen>();
  field.mapSize = {kRows, kRows};
  field.spikeSpacing = kSpacing;
  field.perlinScale = {0.37f, 0.37f};
  field.perlinHeightMultiplier = 1.8f;
  field.prefab = {"Spike", [](Object& spike) {
                    // The stray and the turn go to a child, which leaves the spike's own position
                    // to SpikeGen.
                    Object& model = spike.AddChild("Model", OnGround(Random().InsideUnitCircle() * kStray));
                    model.SetLocalRotation(Euler(0, Random().Range(0, 360), 0)).SetLocalScale({1, 1.4f, 1});
                    model.Add<MeshRenderer>(models::SpikeCluster());
                  }};
}

}  // namespace velmarin
