// What flies off things: leaves, splinters, dust and water.
#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "content/palette.h"
#include "engine/scene/object.h"

namespace velmarin::effects {

// Three systems make up the burst: leaves and tufts on children, and wood chips on the object
// itself. Together they throw 40 + 7 + 9 = 56 particles at once.
ParticleSystem& Leaves(Object& object, Color color, Color otherColor) {
  // Strong drag brakes the launch speed of 5 to 11 and then holds the leaves back as they fall,
  // while flutter sways them. Dwindle keeps a leaf at nine tenths of its size or more until 65% of
  // its life and then shrinks it to nothing, so it does not vanish at full size.
  AddLayer(object, "Leaves",
           {.duration = 0,
            .burst = 40,
            .coneAngle = 115,
            .radius = 1.1f,
            .lifetime = {1.1f, 1.8f},
            .startSpeed = {5, 11},
            .gravity = 6,
            .drag = 3.2f,
            .spin = {160, 420},
            .flutter = 0.35f,
            .mesh = LeafMesh(),
            .size = {0.65f, 1.1f},
            .color = color,
            .otherColor = otherColor,
            .sizeOverLife = Dwindle()});
  // These thicken the first moment only. They are gone within 0.5, while the leaves last up to
  // 1.8.
  AddLayer(object, "Tufts",
           {.duration = 0,
            .burst = 7,
            .radius = 0.8f,
            .lifetime = {0.3f, 0.5f},
            .startSpeed = {3, 5},
            .drag = 4,
            .spin = 90,
            .mesh = PuffMesh(),
            .size = {0.8f, 1.3f},
            .color = color,
            .otherColor = otherColor,
            .sizeOverLife = Dwindle()});
  // Chips adds its system to the object itself, not to a child, so this is the one that callers
  // have to get back.
  return Chips(object, palette::kWoodLight);
}

ParticleSystem& GreenLeaves(Object& object) {
  return Leaves(object, palette::kLeafDark, palette::kLeafLight);
}

ParticleSystem& PinkLeaves(Object& object) {
  return Leaves(object, palette::kBlossom, palette::kBlossomLight);
}

ParticleSystem& CoconutLeaves(Object& object) { return Leaves(object, palette::kLeaf, palette::kDryGrass); }

// One colour is enough, since the second tone is the same colour shaded to three quarters. The
// system goes straight onto the object, so an effect whose own root is taken must pass a child, as
// Explosion does.
ParticleSystem& Chips(Object& object, Color color) {
  // The lifetime fits the flight. Straight up at 7.5 under gravity 18, a chip climbs 7.5 * 7.5 /
  // 36, about 1.6 units, and is back at its start after 0.83, just past the longest life of 0.8.
  return object.Add<ParticleSystem>(ParticleSettings{.duration = 0,
                                                     .burst = 9,
                                                     .coneAngle = 50,
                                                     .radius = 0.25f,
                                                     .lifetime = {0.55f, 0.8f},
                                                     .startSpeed = {4.5f, 7.5f},
                                                     .gravity = 18,
                                                     .spin = {300, 700},
                                                     .mesh = ChipMesh(),
                                                     .size = {0.22f, 0.42f},
                                                     .color = color,
                                                     .otherColor = color.Shaded(0.75f),
                                                     .sizeOverLife = Dwindle()});
}

ParticleSystem& DustPuff(Object& object) {
  // The puffs start on a ring and run outwards until drag stops them. Gravity is below zero, so
  // the slowed dust lifts a little instead of dropping. Swell lets each puff grow from about a
  // third of its size before it shrinks away.
  return object.Add<ParticleSystem>(ParticleSettings{.duration = 0,
                                                     .burst = 14,
                                                     .coneAngle = 78,
                                                     .radius = 0.35f,
                                                     .ring = true,
                                                     .lifetime = {0.45f, 0.75f},
                                                     .startSpeed = {2.5f, 4.5f},
                                                     .gravity = -1.5f,
                                                     .drag = 4.5f,
                                                     .spin = {40, 120},
                                                     .mesh = PuffMesh(),
                                                     .size = {0.45f, 0.85f},
                                                     .color = palette::kCream,
                                                     .otherColor = palette::kSand,
                                                     .sizeOverLife = Swell()});
}

// A ring on the surface, a short crown of foam and the drops that outlast it. The drops are the
// system on the object itself, and so the one returned.
ParticleSystem& Splash(Object& object) {
  // Lifted by 0.05 so that the flat ring does not flicker against the surface it lies on. With
  // Expand it has 0.7 of its size, 2.8 units, after 0.24 and the full 4 at the end.
  AddLayer(object, "Ring", GroundRing(4, palette::kFoam, 0.8f), kUp * 0.05f);
  AddLayer(object, "Crown",
           {.duration = 0,
            .burst = 10,
            .coneAngle = 35,
            .radius = 0.4f,
            .ring = true,
            .lifetime = {0.35f, 0.5f},
            .startSpeed = {2.5f, 4},
            .gravity = 12,
            .spin = 100,
            .mesh = PuffMesh(),
            .size = {0.4f, 0.65f},
            .color = palette::kFoam,
            .sizeOverLife = Swell()});
  // The cone is narrower than the crown's and the speed higher, so the drops shoot up through its
  // middle. At 8 under gravity 17 a drop rises 64 / 34, about 1.9 units.
  return object.Add<ParticleSystem>(ParticleSettings{.duration = 0,
                                                     .burst = 16,
                                                     .coneAngle = 24,
                                                     .radius = 0.3f,
                                                     .lifetime = {0.6f, 0.9f},
                                                     .startSpeed = {4, 8},
                                                     .gravity = 17,
                                                     .mesh = PuffMesh(),
                                                     .size = {0.14f, 0.3f},
                                                     .color = palette::kFoam,
                                                     .otherColor = palette::kGlass,
                                                     .sizeOverLife = Dwindle()});
}

}  // namespace velmarin::effects
