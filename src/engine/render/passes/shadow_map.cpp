/*
 * Renders depth from the sun's side into a square texture that shaders then compare against. FitTo
 * works out the sun's projection for a view and draws nothing; Begin turns drawing to the map and
 * End hands it to the shaders, so casters must be drawn between the two.
 */
#include "engine/render/passes/shadow_map.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace velmarin {
namespace {

// The map is fitted to what is in sight between the sea and this height.
constexpr float kCeiling = 10;
// How far toward the sun, from the middle of that, a thing can be and still cast its shadow.
constexpr float kCasterReach = 80;
constexpr float kRadiusStep = 4;

}  // namespace

ShadowMap::ShadowMap(int resolution) : depth_(Vec2Int(resolution), GL_DEPTH_COMPONENT16) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Id(), 0);
}

ShadowFrame ShadowMap::FitTo(const FrameView& view) const {
  std::array<Vec3, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 ray = view.cornerRays[i / 2];
    // `shadowDistance` is measured along `forward`, so a slanted ray must go further to reach it.
    const float furthest = view.daylight.shadowDistance / Dot(ray, view.forward);
    corners[i] = ray * DistanceToLevel(view.eye, ray, i % 2 == 0 ? 0 : kCeiling, furthest);
  }
  // Odd corners are aimed at the ceiling, even ones at the sea.
  const Vec3 nearEdge = (corners[1] + corners[3]) / 2.0f;
  const Vec3 farEdge = (corners[4] + corners[6]) / 2.0f;
  const Vec3 middle = (nearEdge + farEdge) / 2.0f;
  float radius = kRadiusStep;
  for (const Vec3& corner : corners) radius = std::max(radius, Distance(corner, middle));
  // Steps of 4 keep small turns from changing the texel size: 21.3 and 23.9 both become 24.
  radius = std::ceil(radius / kRadiusStep) * kRadiusStep;

  const int resolution = depth_.Size().x;
  const float texelSize = 2 * radius / static_cast<float>(resolution);
  const Quat toSunSpace = Inverse(LookRotation(-view.towardSun));
  const Vec3 center = glm::round(toSunSpace * (view.eye + middle) / texelSize) * texelSize;
  const Mat4 projection = glm::ortho(-radius, radius, -radius, radius, -radius - kCasterReach, radius);
  return {projection * Compose(-center, toSunSpace, kOne), texelSize, resolution};
}

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glViewport(0, 0, depth_.Size().x, depth_.Size().y);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.2f, 4);
}

// The framebuffer stays bound, so the caller must bind its own target next.
void ShadowMap::End() const {
  glDisable(GL_POLYGON_OFFSET_FILL);
  depth_.Bind(FrameUniforms::kShadowUnit);
}

}  // namespace velmarin
