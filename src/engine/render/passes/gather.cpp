/*
 * Turns the running scene components into draw work, sending solid meshes to the mesh queue and
 * flat, soft shapes to the soft pass. Gather is the entry point and visits mesh renderers, the
 * latest sea's ripples, trails, lines and then particles. Particles go either way: those with a
 * mesh join the queue, and the rest become quads. Trails and lines build their ribbons in the
 * shared `ribs`, so each clears it before filling it. MeshQueue::Begin must have run first,
 * because Add reads the view stored there.
 */
#include "engine/render/passes/gather.h"

#include <cmath>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sea.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

using Shape = SoftPass::Shape;

constexpr float kRippleLife = 1.1f;
// Just above the foam, which the sea pass draws at a height of 0.02.
constexpr float kRippleHeight = 0.03f;

// Kept between frames for its memory.
std::vector<SoftPass::Rib>& ribs = PerRun<std::vector<SoftPass::Rib>>();

Shape ShapeOf(Billboard billboard) {
  switch (billboard) {
    case Billboard::Glow:
      return Shape::Glow;
    case Billboard::Disc:
      return Shape::Disc;
    case Billboard::Star:
      return Shape::Star;
    case Billboard::Ring:
    case Billboard::FlatRing:
      break;
  }
  // Both rings share a shape; AxesOf is what lays the flat one on the ground.
  return Shape::Ring;
}

// The directions of a billboard's right and top; the top is longer when it is stretched.
std::pair<Vec3, Vec3> AxesOf(const ParticleSystem& system, const ParticleSystem::Particle& particle,
                             float size, const FrameView& view) {
  if (system.billboard == Billboard::FlatRing) return {kRight * size, kForward * size};
  // Zero without stretch, or when the particle flies straight along the view. The particle's own
  // angle then decides, and Normalize is spared a zero vector.
  const Vec3 streak = ProjectOnPlane(particle.velocity, view.forward) * system.stretch;
  if (streak != kZero) {
    const Vec3 heading = Normalize(streak);
    // With a size of 0.2 and a streak of 0.4, the quad is 0.2 wide and 0.6 long.
    return {Cross(heading, view.forward) * size, heading * size + streak};
  }
  const Quat turn = AngleAxis(particle.angle, view.forward);
  return {turn * view.right * size, turn * view.up * size};
}

void AddBillboard(const ParticleSystem& system, const ParticleSystem::Particle& particle, float size,
                  Color color, const FrameView& view, SoftPass& soft) {
  // A glow is a ball of light. It is drawn where the ball's near side is, so that the ground does not cut it.
  const Vec3 toEye = view.eye - particle.position;
  // The quad shrinks by the same share as it nears the eye, so it looks as large as before: a size
  // of 2 at distance 10 becomes 1.8 at distance 9. The cap stops it halfway to the eye.
  const float lift = system.billboard == Billboard::Glow ? std::min(Ratio(size / 2, Length(toEye)), 0.5f) : 0;
  const auto [right, up] = AxesOf(system, particle, size * (1 - lift), view);
  soft.AddQuad(particle.position + toEye * lift, right / 2.0f, up / 2.0f, ShapeOf(system.billboard), color,
               system.blend);
}

void AddParticles(const ParticleSystem& system, const FrameView& view, MeshQueue& meshes, SoftPass& soft) {
  for (const ParticleSystem::Particle& particle : system.Particles()) {
    const float life = Ratio(particle.age, particle.lifetime);
    const float size = particle.size * system.sizeOverLife.Evaluate(life);
    Color color = Lerp(particle.color, system.endColor.value_or(particle.color), life);
    color.a *= system.alphaOverLife.Evaluate(life);
    // Meshes need no sight test here, since MeshQueue::Add makes its own.
    if (system.mesh) {
      meshes.Add(system.mesh,
                 Compose(particle.position, AngleAxis(particle.angle, particle.spinAxis), Vec3(size)),
                 {.tint = color, .blend = system.blend, .unlit = system.unlit, .castsShadow = false});
    } else if (view.Sees(particle.position, size)) {
      AddBillboard(system, particle, size, color, view, soft);
    }
  }
}

void AddLine(const LineRenderer& line, const FrameView& view, SoftPass& soft) {
  ribs.clear();
  for (const Vec3& point : line.points) {
    // The size before the push is the point's index, so five points get 0, 0.25, 0.5, 0.75 and 1,
    // however unevenly they are spaced.
    const float share = Ratio(static_cast<float>(ribs.size()), static_cast<float>(line.points.size() - 1));
    ribs.push_back({point, line.width, line.color, Vec2(line.mainTiling.x, line.noiseTiling.x) * share});
  }
  soft.AddRibbon(ribs, view.eye, line.style == LineRenderer::Style::Beam ? Shape::Beam : Shape::Band,
                 line.blend, {line.mainTiling.y, line.noiseTiling.y});
}

void AddTrail(const TrailRenderer& trail, const FrameView& view, SoftPass& soft) {
  ribs.clear();
  for (const TrailRenderer::Point& point : trail.Points()) {
    // Falls from 1 to 0 as the point ages. At 0.25 the trail has half its width and a quarter of
    // its alpha.
    const float left = Clamp01(1 - Ratio(static_cast<float>(Time::Game() - point.time), trail.time));
    ribs.push_back(
        {point.position, trail.width * std::sqrt(left), trail.color.WithAlpha(trail.color.a * left)});
  }
  soft.AddRibbon(ribs, view.eye, Shape::Band, trail.blend);
}

void AddRipples(const Sea& sea, SoftPass& soft) {
  for (const Sea::Ring& ring : sea.Rings()) {
    const float life = static_cast<float>(Time::Real() - ring.startTime) / kRippleLife;
    if (ring.radius == 0 || life >= 1) continue;
    // Halfway through its life a ring has an eased value of 0.75, so 0.8 of its full radius, and
    // an alpha of 0.425.
    const float radius = ring.radius * Lerp(0.2f, 1, Eased(Ease::OutQuad, life));
    soft.AddQuad(OnGround(ring.center, kRippleHeight), kRight * radius, kForward * radius, Shape::Ring,
                 sea.foamColor.WithAlpha(0.85f * (1 - life)), Blend::Transparent);
  }
}

}  // namespace

void Gather(const FrameView& view, MeshQueue& meshes, SoftPass& soft) {
  MeshRenderer::running.ForEach([&](const MeshRenderer& renderer) {
    if (renderer.mesh) meshes.Add(renderer.mesh, renderer.object.WorldMatrix(), renderer.material);
  });
  if (const Sea* sea = Sea::running.Latest()) AddRipples(*sea, soft);
  TrailRenderer::running.ForEach([&](const TrailRenderer& trail) { AddTrail(trail, view, soft); });
  LineRenderer::running.ForEach([&](const LineRenderer& line) { AddLine(line, view, soft); });
  ParticleSystem::running.ForEach(
      [&](const ParticleSystem& system) { AddParticles(system, view, meshes, soft); });
}

}  // namespace velmarin
