/*
 * Gives the world's shaders their common source and the values behind it. Prelude returns the text
 * that declares the Frame block and the light, haze and shadow functions; Upload fills a matching
 * Block from the view, the daylight and the shadow map's placement, and binds it. Lights are
 * squared into linear space on the CPU, and Develop brings the shaded result back with a square
 * root.
 */
#include "engine/render/passes/frame_uniforms.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/time/time.h"

namespace velmarin {
namespace {

// Shader time wraps, as a float would grow too coarse. Whatever moves by it repeats within 100 turns of a
// sine.
constexpr double kTimePeriod = 200 * std::numbers::pi;

// Squaring stands in for the sRGB curve, here and in the shaders: it is close, cheap and undone exactly.
Vec3 ToLinear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

// Laid out as the Frame block is.
struct Block {
  Mat4 viewProjection;
  Mat4 worldToShadow;
  // Under std140 a vec3 starts on a multiple of 16 bytes and a float may fill the 4 left after it.
  // Each pair here relies on that: eye lies at 128 and time at 140. Reorder these only together
  // with the block in kShared.
  Vec3 eye;
  // Wraps at 200 pi, so a sine of 0.37 times this makes 37 whole turns and does not jump. Rates
  // should be multiples of 0.01.
  float time;
  Vec3 towardSun;
  float shadowTexelSize;
  Vec3 sunLight;
  float shadowResolution;
  Vec3 skyLight;
  float hazeStart;
  Vec3 bounceLight;
  float hazeEnd;
  // Not squared like the lights, as Develop mixes it in after the square root.
  Vec3 hazeColor;
  // Shadows fade over the last sixth of this: at 60, from a range of 50 on.
  float shadowDistance;
};

// Develop leaves light up to 0.8 alone and bends the rest toward 1: a light of 1 has 0.2 over,
// which becomes 0.1, so the root is taken of 0.9. In ShadowAt the two weights on each axis add up
// to 4, hence the division by 16. The versions without shadows return 0, so that a shader can call
// them either way.
constexpr std::string_view kShared = R"(
layout(std140) uniform Frame {
  mat4 viewProjection;
  mat4 worldToShadow;
  vec3 eye;         float time;
  vec3 towardSun;   float shadowTexelSize;
  vec3 sunLight;    float shadowResolution;
  vec3 skyLight;    float hazeStart;
  vec3 bounceLight; float hazeEnd;
  vec3 hazeColor;   float shadowDistance;
};

vec3 ToLinear(vec3 color) { return color * color; }

// A little brighter toward the sun, so that facets in the shade still differ.
vec3 AmbientOn(vec3 normal) {
  return mix(bounceLight, skyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.2 * dot(normal.xz, towardSun.xz));
}

vec3 SunOn(vec3 normal) { return sunLight * max(dot(normal, towardSun) * 0.9 + 0.1, 0.0); }

// How far in front of the camera a point is. Unlike its distance, this runs evenly across a large face.
float RangeOf(vec3 point) { return (viewProjection * vec4(point, 1.0)).w; }

float HazeAt(float range) {
  float clear = 1.0 - clamp((range - hazeStart) / (hazeEnd - hazeStart), 0.0, 1.0);
  return 1.0 - clear * clear;
}

// From linear light to the screen. Only the brightest tones are bent, so that colours stay as painted.
vec3 Develop(vec3 light, float haze) {
  const float knee = 0.8;
  vec3 over = max(light - knee, 0.0);
  return mix(sqrt(min(light, knee) + over * (1.0 - knee) / (over + 1.0 - knee)), hazeColor, haze);
}

// How far ShadowPoint looks off a surface, in its units.
vec3 ShadowNudge(vec3 normal) {
  vec3 nudge = (worldToShadow * vec4(normal * shadowTexelSize * 1.6, 0.0)).xyz * 0.5;
  return vec3(nudge.xy * shadowResolution, nudge.z);
}

// Looks from just off the surface, so that it does not shade itself. x and y are in texels; w falls to 0
// toward the far edge of the map, where shadows fade out.
vec4 ShadowPoint(vec3 position, vec3 normal) {
  vec3 point = (worldToShadow * vec4(position, 1.0)).xyz * 0.5 + 0.5;
  return vec4(vec3(point.xy * shadowResolution, point.z) + ShadowNudge(normal),
              (1.0 - RangeOf(position) / shadowDistance) * 6.0);
}

#if !WITH_SHADOWS
float RoughShadowAt(vec4 point) { return 0.0; }
float ShadowAt(vec4 point) { return 0.0; }
#else
uniform sampler2DShadow shadowMap;

float SunlitAt(vec2 texel, float depth) {
  return textureLod(shadowMap, vec3(texel / shadowResolution, depth), 0.0);
}

float RoughShadowAt(vec4 point) { return (1.0 - SunlitAt(point.xy, point.z)) * clamp(point.w, 0.0, 1.0); }

// A tent over three by three texels, from four filtered reads.
float ShadowAt(vec4 point) {
  vec2 base = floor(point.xy + 0.5);
  vec2 f = point.xy + 0.5 - base;
  vec2 w0 = 3.0 - 2.0 * f;
  vec2 w1 = 1.0 + 2.0 * f;
  vec2 a = base - 1.5 + (2.0 - f) / w0;
  vec2 b = base + 0.5 + f / w1;
  float sunlit = w0.y * (w0.x * SunlitAt(a, point.z) + w1.x * SunlitAt(vec2(b.x, a.y), point.z)) +
                 w1.y * (w0.x * SunlitAt(vec2(a.x, b.y), point.z) + w1.x * SunlitAt(b, point.z));
  return (1.0 - sunlit / 16.0) * clamp(point.w, 0.0, 1.0);
}
#endif
)";

}  // namespace

// The flag is printed as 1 or 0 for the #if to test. The shared source is passed as an argument
// because its braces would be taken for fields in a format string.
std::string FrameUniforms::Prelude(bool withShadows) {
  return fmt::format("#define WITH_SHADOWS {:d}\n{}", withShadows, kShared);
}

void FrameUniforms::UseWithShadows(const gl::Program& program) {
  program.Use();
  program.Set("shadowMap", kShadowUnit);
}

void FrameUniforms::Upload(const FrameView& view, const ShadowFrame& shadows) const {
  const Daylight& day = view.daylight;
  // Time is wrapped as a double and narrowed afterwards, which keeps its fine steps. The haze ends
  // at least 1 past its start, and the shadow distance is at least 1, so that the shaders do not
  // divide by zero.
  buffer_.Upload(std::array{Block{
      .viewProjection = view.viewProjection,
      .worldToShadow = shadows.worldToClip,
      .eye = view.eye,
      .time = static_cast<float>(std::fmod(Time::Real(), kTimePeriod)),
      .towardSun = view.towardSun,
      .shadowTexelSize = shadows.texelSize,
      .sunLight = ToLinear(day.sunColor) * day.sunStrength,
      .shadowResolution = static_cast<float>(shadows.resolution),
      .skyLight = ToLinear(day.skyLight) * day.ambientStrength,
      .hazeStart = day.hazeStart,
      .bounceLight = ToLinear(day.bounceLight) * day.ambientStrength,
      .hazeEnd = std::max(day.hazeEnd, day.hazeStart + 1),
      .hazeColor = {day.hazeColor.r, day.hazeColor.g, day.hazeColor.b},
      .shadowDistance = std::max(day.shadowDistance, 1.0f),
  }});
  // Every program's block reads binding 0 unless told otherwise.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_.Id());
}

}  // namespace velmarin
