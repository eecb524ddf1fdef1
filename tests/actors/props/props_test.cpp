/*
 * Checks three props in a bare engine scene by setting their fields, stepping frames and comparing
 * transforms and particle settings with values worked out by hand.
 */
#include "actors/props/gimballed_engine.h"
#include "engine/input/input.h"
#include "support/engine_fixture.h"
#include "world/nature/spike_gen.h"
#include "world/space/spaceship_controller.h"

namespace velmarin {
namespace {

using Props = EngineFixture;

TEST_F(Props, AThrusterBlowsAgainstItsMotionAndIsQuietAtRestOrPaused) {
  Object& craft = Object::Create("Craft");
  auto& engine = craft.Add<GimballedEngine>();
  engine.graphic = craft.AddChild("Graphic");
  engine.particleSystem = engine.graphic->Add<ParticleSystem>();
  engine.rotationSpeed = 1e5f;
  Frames(2);
  EXPECT_EQ(engine.particleSystem->emissionRate, 0);

  // Two sixtieths of a unit in one frame of a sixtieth of a second is a speed of 2, on which the
  // rates below rest.
  craft.SetPosition(kRight * (2.0f / 60));
  Frames(1);
  EXPECT_LT(Angle(engine.graphic->Forward(), -kRight), 0.1f);
  EXPECT_NEAR(engine.particleSystem->emissionRate, 80, 0.1f);
  EXPECT_NEAR(engine.particleSystem->startSpeed.max, 8, 0.01f);

  Time::SetScale(0);
  craft.SetPosition(kZero);
  Frames(1);
  EXPECT_EQ(engine.particleSystem->emissionRate, 0);
}

TEST_F(Props, ASpaceshipIsNoFasterOnTheDiagonal) {
  Object& ship = Object::Create("Ship").SetRotation(Euler(0, 90, 0));
  ship.Add<SpaceshipController>().moveSpeed = 4;
  Frames(1);
  Input::PostKey(Key::W, true);
  Input::PostKey(Key::D, true);
  Wait(1);
  // Turned by 90 degrees, W leads along +x and D along -z; normalized, the pair covers 4 units in
  // the second, not 5.66.
  EXPECT_LT(Distance(ship.Position(), Normalize(Vec3(1, 0, -1)) * 4.0f), 0.01f);
}

TEST_F(Props, ASpikeFieldIsRaisedRowByRow) {
  auto& field = Object::Create("Field").Add<SpikeGen>();
  field.mapSize = {3, 2};
  field.prefab = {"Spike", [](Object&) {}};
  Frames(1);
  ASSERT_EQ(field.object.ChildCount(), 6);
  // Child 5 of a field 3 wide is x = 2, z = 1, and the noise is sampled one further along both
  // axes.
  EXPECT_EQ(field.object.Child(5).LocalPosition(), Vec3(2, PerlinNoise(3, 2) - 1, 1));
}

}  // namespace
}  // namespace velmarin
