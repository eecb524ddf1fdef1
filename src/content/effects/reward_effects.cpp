// Sparkles for good news.
#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"

namespace velmarin::effects {
namespace {

// Three bars, one along each axis, cross at their middles, so the mesh reads as a plus from the
// front, the side and above.
Mesh CrossMesh() {
  return Model("HealCross", [](MeshBuilder& m) {
    m.Box({1, 0.34f, 0.34f}, kWhite).Centered();
    m.Box({0.34f, 1, 0.34f}, kWhite).Centered();
    m.Box({0.34f, 0.34f, 1}, kWhite).Centered();
    // Glow has to reach all three boxes, not just the last one added.
    m.All().Glow(0.7f);
  });
}

Mesh StarMesh() {
  return Model("RewardStar",
               [](MeshBuilder& m) { m.Plate(StarOutline(5, 0.55f, 0.27f), 0.18f, kWhite).Glow(0.6f); });
}

// A cone of 0 sends the stars straight up from a ring, which leaves the middle free for the thing
// they surround. Looping is not set here: callers whose sparkle should go on turn it on
// themselves.
ParticleSettings Twinkles(float radius, Color color) {
  return {.emissionRate = 12,
          .coneAngle = 0,
          .radius = radius,
          .ring = true,
          .lifetime = {0.7f, 1.1f},
          .startSpeed = {1.5f, 3.2f},
          .billboard = Billboard::Star,
          .size = {0.5f, 0.9f},
          .color = color,
          .sizeOverLife = Swell()};
}

// Rings, rising rays and a fountain of stars, about something of this radius.
ParticleSystem& LevelUp(Object& object, float radius, Color color) {
  // Sizes grow with the radius: the flash is 6.4 across for the player's 1.6 and 11.2 for a
  // building's 2.8. It is centred one radius up, at about the middle of the thing.
  AddLayer(object, "Light", Flash(radius * 4, palette::kOrange.WithAlpha(0.6f), 0.7f), kUp * radius);
  AddLayer(object, "Ring", GroundRing(radius * 5, color, 0.8f), kUp * 0.15f);
  // One hoop leaves at once and others follow at 4 a second for 0.65. Each rises radius * 3 * 0.8,
  // or 2.4 times the radius: about 3.8 units for the player and 6.7 for a building.
  AddLayer(object, "Hoops",
           {.duration = 0.65f,
            .burst = 1,
            .emissionRate = 4,
            .coneAngle = 0,
            .lifetime = 0.8f,
            .startSpeed = radius * 3,
            .billboard = Billboard::FlatRing,
            .size = radius * 2.6f,
            .color = palette::kCream,
            .endColor = color,
            .alphaOverLife = Fade()},
           kUp * 0.2f);
  // About 29 rays in all, 36 a second for 0.8. Their speed does not depend on the radius, so they
  // climb equally high round player and building. Stretch draws the small discs out into streaks.
  AddLayer(object, "Rays",
           {.duration = 0.8f,
            .emissionRate = 36,
            .coneAngle = 0,
            .radius = radius,
            .ring = true,
            .lifetime = {0.4f, 0.65f},
            .startSpeed = {6, 11},
            .billboard = Billboard::Disc,
            .size = {0.08f, 0.16f},
            .stretch = 0.2f,
            .color = palette::kCream,
            .otherColor = color,
            .alphaOverLife = Swell()});
  // Set a little outside the rays, at 1.2 times the radius, so that the two rings do not run into
  // one.
  ParticleSettings twinkles = Twinkles(radius * 1.2f, color);
  twinkles.emissionRate = 20;
  AddLayer(object, "Twinkles", twinkles, kUp);
  // The stars sit on the object itself and are what the caller gets back.
  ParticleSystem& stars = object.Add<ParticleSystem>(ParticleSettings{.duration = 0,
                                                                      .burst = 16,
                                                                      .coneAngle = 20,
                                                                      .radius = radius * 0.6f,
                                                                      .ring = true,
                                                                      .lifetime = {1.1f, 1.6f},
                                                                      .startSpeed = {9, 14},
                                                                      .gravity = 9,
                                                                      .drag = 1.6f,
                                                                      .spin = {150, 360},
                                                                      .mesh = StarMesh(),
                                                                      .size = {0.5f, 0.85f},
                                                                      .color = palette::kGold,
                                                                      .otherColor = palette::kLamp,
                                                                      .sizeOverLife = Dwindle()});
  // Must come after the last layer, the stars included. A system added below this loop would keep
  // its former clock and no longer run in step with the rest under a pause.
  for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) system->clock = Clock::Real;
  return stars;
}

}  // namespace

// Stars on a wider ring of 1.2 about crosses on a ring of 1. Both systems loop, so the effect goes
// on until it is stopped or its object hidden.
ParticleSystem& HealSparkle(Object& object) {
  ParticleSettings twinkles = Twinkles(1.2f, palette::kCyan);
  twinkles.loop = true;
  AddLayer(object, "Twinkles", twinkles);
  // Slow crosses: 6 a second, living 1 to 1.4, keep 6 to 8 in view, and they rise between 1.5 and
  // about 3 units.
  return object.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                     .emissionRate = 6,
                                                     .coneAngle = 0,
                                                     .radius = 1,
                                                     .ring = true,
                                                     .lifetime = {1, 1.4f},
                                                     .startSpeed = {1.5f, 2.2f},
                                                     .mesh = CrossMesh(),
                                                     .size = {0.55f, 0.8f},
                                                     .color = palette::kFoam,
                                                     .endColor = palette::kCrystalGreen,
                                                     .sizeOverLife = Swell()});
}

// A single system on the object itself, with no layers, which keeps it cheap enough for many small
// things.
ParticleSystem& Glitter(Object& object, float radius) {
  ParticleSettings twinkles = Twinkles(radius, palette::kLamp);
  twinkles.loop = true;
  // A third of the usual rate and much slower: with lives of 0.7 to 1.1, only three or four stars
  // show at a time.
  twinkles.emissionRate = 4;
  twinkles.startSpeed = {0.5f, 1.4f};
  return object.Add<ParticleSystem>(twinkles);
}

ParticleSystem& PlayerLevelUp(Object& object) { return LevelUp(object, 1.6f, palette::kYellow); }

ParticleSystem& BuildingLevelUp(Object& object) { return LevelUp(object, 2.8f, palette::kLamp); }

}  // namespace velmarin::effects
