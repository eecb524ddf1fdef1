/*
 * Gathers the camera's pose, corner rays and frustum planes for one frame, and answers from them
 * whether a moving ball may be in sight.
 */
#include "engine/render/passes/frame_view.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace velmarin {

FrameView::FrameView(const Camera& camera, const Daylight& daylight)
    : daylight(daylight),
      towardSun(daylight.TowardSun()),
      viewProjection(camera.ViewProjection()),
      eye(camera.object.Position()),
      right(camera.object.Right()),
      up(camera.object.Up()),
      forward(camera.object.Forward()) {
  for (int i = 0; i < 4; ++i)
    cornerRays[i] = camera.ScreenRay(App::ScreenSize() * Vec2(i % 2, i / 2)).direction;
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) {
    // A point is inside where -w <= x <= w, and likewise for y and z, so each pair of planes is
    // the last row plus or minus another.
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    // Scaled to a unit normal, so that Sees can compare distances with a radius.
    planes_[i] = plane / Length(Vec3(plane));
  }
}

bool FrameView::Sees(Vec3 center, float radius, Vec3 sweep) const {
  return std::ranges::all_of(planes_, [&](Vec4 plane) {
    const Vec3 normal(plane);
    // Only a sweep toward the inside counts.
    return glm::dot(normal, center) + std::max(glm::dot(normal, sweep), 0.0f) + plane.w >= -radius;
  });
}

float DistanceToLevel(Vec3 eye, Vec3 direction, float height, float limit) {
  if (eye.y <= height) return 0;
  // From 10 above the level, a slope of -0.5 gives 20.
  return direction.y < 0 ? std::min((height - eye.y) / direction.y, limit) : limit;
}

}  // namespace velmarin
