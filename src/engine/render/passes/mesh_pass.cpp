#include "engine/render/passes/mesh_pass.h"

#include <string>

namespace velmarin {
namespace {

constexpr std::string_view kPlacing = R"(
// Gusts roll over the land, so that neighbours lean together.
vec3 WorldPosition() {
  vec4 local = vec4(position, 1.0);
  vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
  float gust = abs(fract((time * 1.5 - world.x * 0.3 - world.z * 0.22) / 6.2831853) * 2.0 - 1.0);
  gust = gust * gust * (3.0 - 2.0 * gust) - 0.5;
  return world + vec3(0.2, 0.0, 0.12) * (gust * marks.z * traits.z);
}

// Right under an uneven scale too.
vec3 WorldNormal() {
  vec3 n = normal / max(row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz, 1e-8);
  vec3 world = vec3(dot(row0.xyz, n), dot(row1.xyz, n), dot(row2.xyz, n));
  return world * inversesqrt(max(dot(world, world), 1e-20));
}

vec3 Albedo() { return ToLinear(color.rgb * tint.rgb * mix(vec3(1.0), teamColor.rgb, marks.y)); }

vec3 Shine(vec3 albedo, vec3 light, float haze) {
  vec3 lit = Develop(albedo * mix(light, vec3(1.35), marks.x), haze);
  return mix(lit, mix(sqrt(albedo), hazeColor, haze), traits.x);
}
)";

constexpr std::string_view kShadowVertex = R"(
void main() { gl_Position = worldToShadow * vec4(WorldPosition(), 1.0); }
)";

constexpr std::string_view kOpaqueVertex = R"(
uniform float clearDepth;
out vec4 inSun;
out vec3 inShade;
out vec4 shadowPoint;

void main() {
  vec3 world = WorldPosition();
  vec3 n = WorldNormal();
  float haze = HazeAt(RangeOf(world));
  vec3 albedo = Albedo();
  vec3 ambient = AmbientOn(n);
  inSun = vec4(Shine(albedo, ambient + SunOn(n), haze), 1.0 + world.y / clearDepth);
  inShade = Shine(albedo, ambient, haze);
  shadowPoint = ShadowPoint(world, n);
  gl_Position = viewProjection * vec4(world, 1.0);
}
)";

constexpr std::string_view kOpaqueFragment = R"(
in vec4 inSun;
in vec3 inShade;
in vec4 shadowPoint;
out vec4 pixel;

void main() {
  float showing = clamp(inSun.a, 0.0, 1.0);
  pixel = vec4(mix(inSun.rgb, inShade, ShadowAt(shadowPoint)), 0.6 * showing * showing);
}
)";

constexpr std::string_view kBlendedVertex = R"(
out vec4 shown;

void main() {
  vec3 world = WorldPosition();
  vec3 n = WorldNormal();
  float alpha = color.a * tint.a * (1.0 - HazeAt(RangeOf(world)));
  shown = vec4(Shine(Albedo(), AmbientOn(n) + SunOn(n), 0.0), 1.0 - traits.y) * alpha;
  gl_Position = viewProjection * vec4(world, 1.0);
}
)";

constexpr std::string_view kBlendedFragment = R"(
in vec4 shown;
out vec4 pixel;

void main() { pixel = shown; }
)";

std::string VertexSource(std::string_view main) {
  return std::string(DeviceMesh::kShaderInputs).append(kPlacing).append(main);
}

}  // namespace

MeshPass::MeshPass(bool withShadows)
    : shadow_("Mesh/Shadow", VertexSource(kShadowVertex), "void main() {}", FrameUniforms::Prelude()),
      opaque_(ShaderName(Blend::Opaque), VertexSource(kOpaqueVertex), kOpaqueFragment,
              FrameUniforms::Prelude(withShadows)),
      blended_(ShaderName(Blend::Transparent), VertexSource(kBlendedVertex), kBlendedFragment,
               FrameUniforms::Prelude()) {}

std::string_view MeshPass::ShaderName(Blend blend) {
  return blend == Blend::Opaque ? "Mesh/Opaque" : "Mesh/Blended";
}

void MeshPass::DrawShadows(const MeshQueue& queue) const {
  shadow_.Use();
  queue.Draw(MeshQueue::Pass::Shadow);
}

void MeshPass::DrawOpaque(const MeshQueue& queue, float clearDepth) const {
  FrameUniforms::UseWithShadows(opaque_);
  opaque_.Set("clearDepth", clearDepth);
  queue.Draw(MeshQueue::Pass::Opaque);
}

void MeshPass::DrawBlended(const MeshQueue& queue) const {
  blended_.Use();
  queue.Draw(MeshQueue::Pass::Blended);
}

}  // namespace velmarin
