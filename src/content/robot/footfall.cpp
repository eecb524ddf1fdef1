/*
 * Gives a leg two sets of effects, one for land and one for water, and plays one of them at the
 * end of a step. Each set is a child object of the leg that holds a particle burst and a sound,
 * both silent until Strike calls them. The height of the step point chooses between them.
 */
#include "content/robot/footfall.h"

#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "core/play_sound.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/sea.h"

namespace velmarin {
namespace {

// Ten steps a second must stay in the background.
constexpr float kQuieter = -0.5f;
constexpr float kPitchSpread = 0.14f;

Mesh Puff() {
  return Model("FootfallPuff", [](MeshBuilder& m) { m.Blob(0.5f, kWhite, 0); });
}

// Flies out low and wide, is soon slowed by the drag, and drifts upward because its gravity is
// negative.
ParticleSettings Dust() {
  return {.playOnEnable = false,
          .duration = 0.1f,
          .burst = 3,
          .coneAngle = 70,
          .radius = 0.3f,
          .ring = true,
          .lifetime = {0.35f, 0.55f},
          .startSpeed = {1, 1.8f},
          .gravity = -1,
          .drag = 4,
          .spin = 120,
          .mesh = Puff(),
          .blend = Blend::Transparent,
          .unlit = true,
          .size = {0.25f, 0.42f},
          .color = palette::kCream.WithAlpha(0.6f),
          .sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0.2f}}};
}

// Shoots up steeply and falls back: at the top speed of 4, gravity 14 turns a drop round after
// about 0.29 seconds, within even the shortest lifetime.
ParticleSettings Spray() {
  return {.playOnEnable = false,
          .duration = 0.1f,
          .burst = 5,
          .coneAngle = 28,
          .radius = 0.25f,
          .ring = true,
          .lifetime = {0.35f, 0.5f},
          .startSpeed = {2.5f, 4},
          .gravity = 14,
          .mesh = Puff(),
          .unlit = true,
          .size = {0.14f, 0.26f},
          .color = palette::kFoam,
          .sizeOverLife = {{0.5f, 1}, {1, 0}}};
}

struct Surface {
  Surface(Object& object, ParticleSettings settings, SoundClip clip)
      : particles(object.Add<ParticleSystem>(std::move(settings))),
        sound(PlaySound::OnCall(object, std::move(clip), kPitchSpread)) {
    sound->volumeOffset = kQuieter;
  }

  void Strike(Vec3 point) const {
    // Must come before Play, or the burst would start where the last step ended.
    particles->object.SetPosition(point);
    particles->Play();
    sound->Play(point);
  }

  Ref<ParticleSystem> particles;
  Ref<PlaySound> sound;
};

}  // namespace

void AddFootfall(ProceduralLegPlacement& leg) {
  const Surface land(leg.object.AddChild("Dust"), Dust(), sounds::Footstep());
  const Surface water(leg.object.AddChild("Spray"), Spray(), sounds::Splash());
  // The surfaces are captured by value because the locals end with this function; the copies refer
  // to the same components.
  leg.onStepCompleted.Listen([&leg, land, water] {
    if (!leg.legGrounded) return;
    // The sea lies at height zero, and a step at exactly zero counts as land. A point at -0.4 is
    // under water, so the spray is lifted to the surface.
    if (leg.stepPoint.y >= 0) {
      land.Strike(leg.stepPoint);
    } else {
      water.Strike(Flat(leg.stepPoint));
      Sea::Ripple(leg.stepPoint);
    }
  });
}

}  // namespace velmarin
