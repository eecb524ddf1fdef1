/*
 * Makes the small white meshes and the basic settings that the effects are put together from. The
 * settings functions return plain values, which a caller may change before handing them to
 * AddLayer or to a system on the effect's own object. AddLayer puts each system on a new child.
 */
#include "content/effects/effect_kit.h"

#include <utility>

#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"

namespace velmarin::effects {

Mesh PuffMesh() {
  return Model("Puff", [](MeshBuilder& m) { m.Blob(0.55f, kWhite, 0).Jitter(0.04f).Glow(0.3f); });
}

Mesh FlameMesh() {
  return Model("FlameChunk", [](MeshBuilder& m) { m.Blob(0.55f, kWhite, 0).Jitter(0.07f).Glow(0.62f); });
}

// Folded along its rib, so that it glints as it tumbles.
Mesh LeafMesh() {
  return Model("Leaf", [](MeshBuilder& m) {
    // Half a leaf: two corners lie on x = 0, the rib, and the third is raised by 0.1. The mirrored
    // half meets it there, which makes the fold.
    m.Sheet({{0, 0, -0.5f}, {0, 0, 0.55f}, {0.3f, 0.1f, -0.08f}}, kWhite).MirrorX().Glow(0.35f);
  });
}

Mesh ChipMesh() {
  return Model("Chip", [](MeshBuilder& m) {
    m.Box({0.55f, 1, 0.4f}, kWhite).Taper(0.5f).Centered().Jitter(0.08f);
  });
}

void AddLayer(Object& effect, const char* name, ParticleSettings settings, Vec3 position) {
  effect.AddChild(name, position).Add<ParticleSystem>(std::move(settings));
}

ParticleSettings Flash(float size, Color color, float seconds) {
  return {.duration = 0,
          .burst = 1,
          .lifetime = seconds,
          .startSpeed = 0,
          .blend = Blend::Additive,
          .size = size,
          .color = color,
          .alphaOverLife = Fade()};
}

ParticleSettings GroundRing(float size, Color color, float seconds) {
  // The fade of Flash is kept, so the ring is gone just as it reaches full size.
  ParticleSettings ring = Flash(size, color, seconds);
  ring.billboard = Billboard::FlatRing;
  ring.blend = Blend::Transparent;
  ring.sizeOverLife = Expand();
  return ring;
}

}  // namespace velmarin::effects
