#include "engine/render/passes/mesh_pass.h"

#include <string>

#include "engine/render/kept_in_sight.h"
#include "engine/render/sea.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

// How far the sea foams up the side of whatever stands in it.
constexpr float kWetLine = 0.14f;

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
uniform float wetLine;
out vec4 inSun;
out vec4 inShade;
out vec4 shadowPoint;

#ifdef GIVES_WAY
uniform vec4 subject;  // w: one over the window's radius
out vec4 window;

// xy: the point's place in the window, times w. z: how surely it stands before the subject and above its feet.
vec4 InWindow(vec3 world) {
  vec3 sight = normalize(subject.xyz - eye);
  vec3 across = normalize(vec3(sight.z, 0.0, -sight.x) + 1e-6);
  vec3 offset = world - subject.xyz;
  float before = dot(offset, cross(vec3(0.0, 1.0, 0.0), across));
  return vec4(vec2(dot(offset, across), dot(offset, cross(sight, across))) * subject.w,
              min(before - 0.3, offset.y * 2.0), dot(world - eye, sight) / distance(subject.xyz, eye));
}
#endif

void main() {
  vec3 world = WorldPosition();
#ifdef GIVES_WAY
  window = InWindow(world);
#endif
  vec3 n = WorldNormal();
  float haze = HazeAt(RangeOf(world));
  vec3 albedo = Albedo();
  // Light that a surface throws back onto itself keeps its shade from going grey.
  vec3 ambient = AmbientOn(n) * (0.88 + 0.3 * albedo);
  inSun = vec4(Shine(albedo, ambient + SunOn(n), haze), world.y);
  inShade = vec4(Shine(albedo, ambient, haze), wetLine * (1.0 - n.y * n.y) * (1.0 - haze) - 0.005);
  shadowPoint = ShadowPoint(world, n);
  gl_Position = viewProjection * vec4(world, 1.0);
}
)";

constexpr std::string_view kOpaqueFragment = R"(
uniform float clearDepth;
in vec4 inSun;    // w: the height above the sea
in vec4 inShade;  // w: how far foam reaches up this face
in vec4 shadowPoint;
out vec4 pixel;

#ifdef GIVES_WAY
in vec4 window;

// An ordered dither: each 2 by 2 block of pixels holds 0, 1/4, 1/2 and 3/4.
float Dither(vec2 point) {
  vec2 cell = mod(floor(point), 2.0);
  return fract(cell.x * 0.5 + cell.y * 0.75);
}
#endif

void main() {
#ifdef GIVES_WAY
  float open = (1.0 - smoothstep(0.6, 1.0, length(window.xy) / window.w)) * clamp(window.z, 0.0, 1.0);
  if (open > 0.03 + Dither(gl_FragCoord.xy) + Dither(gl_FragCoord.xy * 0.5) * 0.25) discard;
#endif
  vec3 shown = mix(inSun.rgb, inShade.rgb, ShadowAt(shadowPoint));
  float foam = clamp((inShade.w - abs(inSun.w)) * 25.0, 0.0, 0.75);
  float showing = clamp(1.0 + inSun.w / clearDepth, 0.0, 1.0);
  pixel = vec4(mix(shown, vec3(1.0), foam), 0.6 * showing * showing);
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
      givingWay_("Mesh/GivingWay", VertexSource(kOpaqueVertex), kOpaqueFragment,
                 "#define GIVES_WAY\n" + FrameUniforms::Prelude(withShadows)),
      blended_(ShaderName(Blend::Transparent), VertexSource(kBlendedVertex), kBlendedFragment,
               FrameUniforms::Prelude()) {}

std::string_view MeshPass::ShaderName(Blend blend) {
  return blend == Blend::Opaque ? "Mesh/Opaque" : "Mesh/Blended";
}

void MeshPass::DrawShadows(MeshQueue& queue) const {
  shadow_.Use();
  queue.Draw(MeshQueue::Pass::Shadow);
}

void MeshPass::DrawOpaque(MeshQueue& queue, const Sea* sea) const {
  const auto use = [sea](const gl::Program& program) {
    FrameUniforms::UseWithShadows(program);
    program.Set("clearDepth", sea ? sea->clearDepth : 1.0f);
    program.Set("wetLine", sea ? kWetLine : 0.0f);
  };
  if (const KeptInSight* subject = KeptInSight::running.Latest()) {
    use(givingWay_);
    givingWay_.Set("subject", Vec4(subject->object.Position(), Ratio(1, subject->radius)));
  } else {
    use(opaque_);
  }
  queue.Draw(MeshQueue::Pass::GivingWay);
  use(opaque_);
  queue.Draw(MeshQueue::Pass::Opaque);
}

void MeshPass::DrawBlended(MeshQueue& queue) const {
  blended_.Use();
  queue.Draw(MeshQueue::Pass::Blended);
}

}  // namespace velmarin
