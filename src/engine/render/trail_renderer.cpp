/*
 * Each frame drops the points that have outlived their time, then records the object's world
 * position.
 */
#include "engine/render/trail_renderer.h"

#include "engine/scene/object.h"

namespace velmarin {
namespace {

constexpr float kShortestStep = 0.05f;

}  // namespace

void TrailRenderer::OnDisable() {
  Listed::OnDisable();
  Clear();
}

void TrailRenderer::OnAfterFrame() {
  const double now = Time::Game();
  std::erase_if(points_, [&](const Point& point) { return now - point.time > time; });
  const Vec3 position = object.Position();
  // At rest, the trail shrinks to one point, renewed when it expires.
  if (emitting && (points_.empty() || Distance(points_.back().position, position) >= kShortestStep)) {
    points_.push_back({position, now});
  }
}

}  // namespace velmarin
