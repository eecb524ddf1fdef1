// Flames, smoke and blasts.
#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "content/palette.h"
#include "engine/scene/object.h"

namespace velmarin::effects {
namespace {

constexpr Color kEmber = palette::kFire * palette::kOrange;

// At 7 puffs a second, each living 1.4 to 2, some 10 to 14 are in the air at once. The caller's
// colour is only the start: every column ends in the same light stone.
ParticleSettings SmokeColumn(Color color) {
  return {.loop = true,
          .emissionRate = 7,
          .coneAngle = 14,
          .radius = 0.18f,
          .lifetime = {1.4f, 2},
          .startSpeed = {1.3f, 1.9f},
          .spin = {20, 70},
          .flutter = 0.06f,
          .mesh = PuffMesh(),
          .size = {0.7f, 1.2f},
          .color = color,
          .otherColor = color.Shaded(1.2f),
          .endColor = palette::kStoneLight,
          .sizeOverLife = {{0, 0.25f}, {0.55f, 1}, {1, 0}}};
}

// Chunks that cool from yellow to red.
ParticleSettings Flames(ParticleSettings motion) {
  // The caller decides how the flames move, how big they are and how long they last. Spin, mesh
  // and the three colours are overwritten here, so setting them beforehand has no effect. The
  // argument is a copy, and the caller's own settings stay as they were.
  motion.spin = {60, 220};
  motion.mesh = FlameMesh();
  motion.color = palette::kYellow;
  motion.otherColor = palette::kLamp;
  motion.endColor = kEmber;
  return motion;
}

// The light around flames, which blends their chunks into one body.
ParticleSettings Blaze(ParticleSettings motion) {
  // Additive light adds up where chunks overlap, hence the low alpha of 0.2. Swell on the alpha
  // lets each one come up and die away, so none pops into view.
  motion.blend = Blend::Additive;
  motion.color = kEmber.WithAlpha(0.2f);
  motion.alphaOverLife = Swell();
  return motion;
}

// Drag and a life of at most 0.55 keep the shower short. Sparks asks for 12 at 5 to 10, Explosion
// for 22 at twice the speed.
ParticleSettings SparkShower(int count, Spread speed) {
  return {.duration = 0,
          .burst = count,
          .coneAngle = 100,
          .lifetime = {0.25f, 0.55f},
          .startSpeed = speed,
          .gravity = 12,
          .drag = 2.5f,
          .billboard = Billboard::Disc,
          .size = {0.08f, 0.14f},
          .stretch = 0.06f,
          .color = palette::kCream,
          .otherColor = palette::kYellow,
          .endColor = palette::kFire,
          .sizeOverLife = Dwindle()};
}

ParticleSettings Glint(float size, float seconds) {
  // Starts from a flash for its single, motionless particle, then replaces the additive blend and
  // the plain fade. Dwindle on both size and alpha keeps the star bright for two thirds of its
  // short life before it goes.
  ParticleSettings glint = Flash(size, palette::kLamp, seconds);
  glint.billboard = Billboard::Star;
  glint.blend = Blend::Transparent;
  glint.spin = 60;
  glint.sizeOverLife = Dwindle();
  glint.alphaOverLife = Dwindle();
  return glint;
}

}  // namespace

ParticleSystem& Smoke(Object& object) { return object.Add<ParticleSystem>(SmokeColumn(palette::kAsh)); }

// Four systems: smoke, glow and embers on children, and the flames on the object itself.
ParticleSystem& Fire(Object& object) {
  ParticleSettings smoke = SmokeColumn(palette::kBasalt);
  // Thinner than the plain column: at 4 a second only 6 to 8 puffs hang over the fire, at little
  // more than half the size.
  smoke.emissionRate = 4;
  smoke.size = {0.4f, 0.7f};
  // The smoke starts 1.2 up, so that it leaves from the flames' upper part and does not hide their
  // foot.
  AddLayer(object, "Smoke", smoke, kUp * 1.2f);
  AddLayer(object, "Blaze",
           Blaze({.loop = true, .emissionRate = 6, .coneAngle = 10, .lifetime = 0.6f, .size = 2.6f}),
           kUp * 0.4f);
  AddLayer(object, "Embers",
           {.loop = true,
            .emissionRate = 6,
            .coneAngle = 25,
            .radius = 0.4f,
            .lifetime = {0.7f, 1.2f},
            .startSpeed = {2, 3},
            .flutter = 0.15f,
            .billboard = Billboard::Disc,
            .size = 0.1f,
            .color = palette::kLamp,
            .endColor = palette::kFire,
            .sizeOverLife = Dwindle()});
  // Gravity below zero speeds the chunks up as they rise. One that starts at 1.5 and lives 0.8
  // gets 1.2 + 1.1, about 2.3 units high. At 28 a second, 14 to 22 of them burn at once.
  return object.Add<ParticleSystem>(Flames({.loop = true,
                                            .emissionRate = 28,
                                            .coneAngle = 8,
                                            .radius = 0.35f,
                                            .lifetime = {0.5f, 0.8f},
                                            .startSpeed = {0.8f, 1.5f},
                                            .gravity = -3.5f,
                                            .size = {0.55f, 0.95f},
                                            .sizeOverLife = {{0, 0.6f}, {0.2f, 1}, {1, 0}}}));
}

ParticleSystem& FlameJet(Object& object) {
  // Speed and lifetime set the reach. Without drag a chunk would fly between 17 * 0.5 = 8.5 and 21
  // * 0.7 = 14.7 units; drag shortens that. Changing any of the three changes how far the jet
  // seems to burn.
  ParticleSettings jet{.loop = true,
                       .emissionRate = 90,
                       .direction = kForward,
                       .coneAngle = 9,
                       .lifetime = {0.5f, 0.7f},
                       .startSpeed = {17, 21},
                       .gravity = -3,
                       .drag = 1.4f,
                       .size = {0.7f, 1.4f},
                       .sizeOverLife = {{0, 0.15f}, {0.65f, 1}, {1, 0}}};
  // Taken before the changes below, which are meant for the glow alone. Moved after them, the
  // flames would come out at 20 a second and size 4 instead of 90 and 0.7 to 1.4.
  const ParticleSettings flames = Flames(jet);
  jet.emissionRate = 20;
  jet.size = 4;
  AddLayer(object, "Blaze", Blaze(jet));
  return object.Add<ParticleSystem>(flames);
}

// The glint marks the point of impact for 0.14, and the sparks carry on from it for up to 0.55.
ParticleSystem& Sparks(Object& object) {
  AddLayer(object, "Glint", Glint(1.7f, 0.14f));
  return object.Add<ParticleSystem>(SparkShower(12, {5, 10}));
}

ParticleSystem& MuzzleFlash(Object& object) {
  AddLayer(object, "Light", Flash(2.2f, palette::kFire, 0.1f));
  AddLayer(object, "Glint", Glint(1.6f, 0.08f), kForward * 0.2f);
  // The flames keep to the object, so they stay at the muzzle if it moves. The whole flash is over
  // within 0.14.
  return object.Add<ParticleSystem>(Flames({.duration = 0,
                                            .burst = 6,
                                            .direction = kForward,
                                            .coneAngle = 12,
                                            .followsObject = true,
                                            .lifetime = {0.08f, 0.14f},
                                            .startSpeed = {3, 12},
                                            .size = {0.3f, 0.5f},
                                            .sizeOverLife = Dwindle()}));
}

// The parts follow one another: flash and shock ring at once, the ball of fire for up to 0.6, and
// smoke that lingers. Each is lifted by its own height to clear the ground.
ParticleSystem& Explosion(Object& object) {
  AddLayer(object, "Flash", Flash(9, palette::kFire, 0.3f), kUp * 1.5f);
  AddLayer(object, "Shock", GroundRing(8, palette::kCream, 0.45f), kUp * 0.15f);
  AddLayer(object, "Sparks", SparkShower(22, {10, 20}), kUp * 0.5f);
  // The delay lets the flash show before the smoke covers it. The last puffs are gone at 0.1 + 1.5
  // = 1.6, later than the flash, the ring and the fire.
  AddLayer(object, "Smoke",
           {.delay = 0.1f,
            .duration = 0,
            .burst = 13,
            .coneAngle = 80,
            .radius = 0.9f,
            .lifetime = {0.9f, 1.5f},
            .startSpeed = {3, 6},
            .gravity = -4,
            .drag = 3.2f,
            .spin = {20, 80},
            .mesh = PuffMesh(),
            .size = {1.1f, 1.9f},
            .color = palette::kBasalt,
            .otherColor = palette::kAsh,
            .endColor = palette::kStone,
            .sizeOverLife = Swell()},
           kUp * 0.6f);
  // On a child, because the root is kept for the flames that are returned. Gravity is raised from
  // the 18 of Chips to 28, so the enlarged clods drop heavily.
  Chips(object.AddChild("Clods").SetLocalScale(1.6f), palette::kSoil).gravity = 28;
  // High drag stops the chunks soon after they burst out at 6 to 14, which leaves a ball of fire
  // instead of a spray.
  return object.Add<ParticleSystem>(Flames({.duration = 0,
                                            .burst = 20,
                                            .coneAngle = 85,
                                            .radius = 0.6f,
                                            .lifetime = {0.35f, 0.6f},
                                            .startSpeed = {6, 14},
                                            .gravity = -5,
                                            .drag = 6,
                                            .size = {1.3f, 2.2f},
                                            .sizeOverLife = Swell()}));
}

}  // namespace velmarin::effects
