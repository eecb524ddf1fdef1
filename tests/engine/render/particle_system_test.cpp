/*
 * Plays particle effects and a trail over a number of frames and checks when they start, how long
 * they last and what ends them. Settings are given when the component is added, but particles
 * appear only as frames run, so the object can still be moved first. Playing and stopping reach
 * the child systems too, and hiding and showing an object starts its effect afresh.
 */
#include "engine/render/particle_system.h"

#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

class ParticleSystemTest : public EngineFixture {
 protected:
  // The fixture's base is constructed first, so the engine is there when this object is created.
  Object& object = Object::Create("Effect");
};

TEST_F(ParticleSystemTest, ABurstStartsWhereTheObjectEndsUpAndPlaysAgainWhenShown) {
  const RandomStream shared = Random();
  auto& system = object.Add<ParticleSystem>(ParticleSettings{.duration = 0, .burst = 5, .lifetime = 0.5f});
  // The burst has not happened yet, so it starts here and not at the place where the component was
  // added.
  object.SetPosition({9, 0, 0});
  Frames(1);
  ASSERT_EQ(system.Particles().size(), 5u);
  EXPECT_EQ(system.Particles()[0].position, Vec3(9, 0, 0));
  // Longer than the lifetime of 0.5, so the particles are gone. With a duration of 0 nothing more
  // is emitted.
  Wait(0.6);
  EXPECT_FALSE(system.IsPlaying());

  object.Hide();
  object.Show();
  Frames(1);
  EXPECT_EQ(system.Particles().size(), 5u);
  EXPECT_EQ(Random(), shared);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheWholeEffectAndLetParticlesLiveOn) {
  const ParticleSettings steady{.playOnEnable = false, .loop = true, .emissionRate = 10, .lifetime = 5};
  auto& system = object.Add<ParticleSystem>(steady);
  auto& layer = object.AddChild("Layer").Add<ParticleSystem>(steady);
  Wait(1);
  EXPECT_FALSE(layer.IsPlaying());

  // As a beam does, which must not hold the emission back.
  for (int frame = 0; frame < 123; ++frame) {
    // Play on a system that is already playing must not reset its progress towards the next
    // particle. At 10 a second, 20 particles take about two seconds of unbroken emission.
    system.Play();
    Frames(1);
  }
  EXPECT_EQ(layer.Particles().size(), 20u);
  system.Stop();
  Wait(1);
  // The oldest particles are about three seconds old and live for five. Stopping ends the
  // emission, not the particles.
  EXPECT_EQ(layer.Particles().size(), 20u);
  // Together with the second before, 5.1 seconds have passed since the stop, so even the youngest
  // has run out.
  Wait(4.1);
  EXPECT_FALSE(layer.IsPlaying());
}

TEST_F(ParticleSystemTest, OnlyRealTimeParticlesMoveInAPause) {
  auto& game = object.Add<ParticleSystem>(ParticleSettings{.emissionRate = 30});
  auto& real = object.Add<ParticleSystem>(ParticleSettings{.emissionRate = 30, .clock = Clock::Real});
  Time::SetScale(0);
  Wait(0.5);
  EXPECT_TRUE(game.Particles().empty());
  EXPECT_FALSE(real.Particles().empty());
}

TEST_F(ParticleSystemTest, AParticleEndsAtAColliderAndReportsIt) {
  Object& wall = Object::Create("Wall").SetPosition({0, 0, 5});
  wall.Add<BoxCollider>();
  auto& system = object.Add<ParticleSystem>(ParticleSettings{.duration = 0,
                                                             .burst = 3,
                                                             .direction = kForward,
                                                             .coneAngle = 0,
                                                             .lifetime = 9,
                                                             .startSpeed = 100,
                                                             .hitLayers = LayerMask::All()});
  std::vector<Object*> hits;
  system.onHit.Listen([&](Object& hit) { hits.push_back(&hit); });
  // The wall's near side is at z = 4.5, which a speed of 100 reaches in 0.045 s. Ending there, the
  // particles are done long before their lifetime of 9.
  Wait(0.2);
  EXPECT_EQ(hits, std::vector<Object*>(3, &wall));
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ATrailRunsOutBehindItsObjectAndIsNotCarriedIntoItsNextUse) {
  auto& trail = object.Add<TrailRenderer>();
  const auto fly = [&] {
    for (int frame = 0; frame < 60; ++frame) {
      object.SetPosition(object.Position() + kForward);
      Frames(1);
    }
  };
  fly();
  // The object moves by 1 in each frame, so the trail's length equals the number of frames within
  // its time, give or take one point at the end.
  EXPECT_NEAR(trail.Points().back().position.z - trail.Points().front().position.z, trail.time / kFrame, 1.1);
  object.Hide();
  object.Show();
  EXPECT_TRUE(trail.Points().empty());
  trail.emitting = false;
  fly();
  EXPECT_TRUE(trail.Points().empty());
}

}  // namespace
}  // namespace velmarin
