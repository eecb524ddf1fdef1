/*
 * Clears the target for a frame and paints the gradient behind the world, or just clears to haze
 * when no sky can be in sight.
 */
#include "engine/render/passes/sky_pass.h"

#include <algorithm>

namespace velmarin {
namespace {

// The haze thins steeply with height: a ray with y = 0.5 keeps 0.5^4, a sixteenth, of it.
constexpr std::string_view kFragment = R"(
uniform vec3 bottomLeft, across, upward;
uniform vec4 haze, zenith;
in vec2 uv;
out vec4 pixel;

void main() {
  float low = 1.0 - max(normalize(bottomLeft + across * uv.x + upward * uv.y).y, 0.0);
  low *= low;
  pixel = vec4(mix(zenith.rgb, haze.rgb, low * low), 0.0);
}
)";

}  // namespace

SkyPass::SkyPass() : shader_("Sky", kFragment) {}

void SkyPass::Draw(const FrameView& view) const {
  const Color haze = view.daylight.hazeColor;
  const auto& rays = view.cornerRays;
  // If no corner looks above the horizon, no pixel does, and the shader would give plain haze.
  if (std::ranges::all_of(rays, [](Vec3 ray) { return ray.y <= 0; })) {
    glClearColor(haze.r, haze.g, haze.b, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  // The sky covers the whole picture, so clearing its colour first would be work thrown away.
  glClear(GL_DEPTH_BUFFER_BIT);

  shader_.Use();
  shader_.Set("bottomLeft", rays[0]);
  shader_.Set("across", rays[1] - rays[0]);
  shader_.Set("upward", rays[2] - rays[0]);
  shader_.Set("haze", haze);
  shader_.Set("zenith", view.daylight.zenithColor);
  shader_.Fill();
}

}  // namespace velmarin
