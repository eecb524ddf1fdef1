/*
 * Builds the shaders for the mesh queue and draws its passes with them. Each vertex shader is
 * joined from the shared inputs, the placing functions and its own main, so shadows, opaque and
 * blended meshes are placed and swayed alike. The opaque source is compiled twice, the second time
 * with GIVES_WAY, which opens a dithered window in front of the subject that must stay in sight.
 * Opaque drawing also writes an alpha that the sea pass later blends with, so it has to come
 * before the water.
 */
#include "engine/render/passes/mesh_pass.h"

#include <string>

#include "engine/render/kept_in_sight.h"
#include "engine/render/sea.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

// How far the sea foams up the side of whatever stands in it.
constexpr float kWetLine = 0.14f;

// The rows are those of the world matrix, as MeshQueue::Add sends them. The gust swings between
// -0.5 and 0.5, so a vertex moves at most 0.12 times its two sway weights, and kSwayMargin in the
// mesh queue has to cover that. For the normal, the sum of squared rows gives the squared scale
// along each local axis; dividing by it before the matrix is applied gives what the inverse
// transpose would. Under a scale of (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0).
constexpr std::string_view kPlacing = R"(
// Gusts roll over the land, so that neighbours lean together.
vec3 WorldPosition() {
  vec4 local = vec4(position, 1.0);
  vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
  float gust = abs(fract((time * 1.5 - world.x * 0.3 - world.z * 0.22) / 6.2831853) * 2.0 - 1.0);
  gust = gust * gust * (3.0 - 2.0 * gust) - 0.5;
  return world + vec3(0.2, 0.0, 0.12) * (gust * marks.z * traits.z);
}

// Right under an uneven scale too. Only the last corner of a triangle has its face's normal, and only what
// is flat across the face is worked out from it.
vec3 WorldNormal() {
  vec3 n = normal / max(row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz, 1e-8);
  vec3 world = vec3(dot(row0.xyz, n), dot(row1.xyz, n), dot(row2.xyz, n));
  return world * inversesqrt(max(dot(world, world), 1e-20));
}

vec3 Albedo() { return ToLinear(color.rgb * tint.rgb * mix(vec3(1.0), teamColor.rgb, marks.y)); }
)";

// Colours and haze run smoothly across a face, so light meets them in the pixel.
constexpr std::string_view kShining = R"(
vec3 Shine(vec3 albedo, vec3 light, float haze, float glow, float unlit) {
  vec3 lit = Develop(albedo * mix(light, vec3(1.35), glow), haze);
  return mix(lit, mix(sqrt(albedo), hazeColor, haze), unlit);
}
)";

// Uses the same swayed position as the visible mesh, so a shadow moves with what casts it.
constexpr std::string_view kShadowVertex = R"(
void main() { gl_Position = worldToShadow * vec4(WorldPosition(), 1.0); }
)";

// An upright face gets the whole wetLine for foam and a level one gets none. The window is a cone
// from the eye: xy is in units of the subject's radius and w is the depth relative to the
// subject's, and the fragment shader divides them. Halfway to the subject w is 0.5, so the opening
// is half as wide there. The 1e-6 keeps the sideways direction from being zero when the eye looks
// straight down.
constexpr std::string_view kOpaqueVertex = R"(
uniform float wetLine;
out vec4 surface;  // the albedo, and the haze
out vec2 place;    // the height above the sea, and the glow
out vec4 shadowPoint;
flat out vec4 ambientOn;  // w: whether it is unlit
flat out vec4 sunOn;      // w: how far foam reaches up this face, out of the haze
flat out vec3 shadowNudge;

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
  surface = vec4(Albedo(), HazeAt(RangeOf(world)));
  place = vec2(world.y, marks.x);
  ambientOn = vec4(AmbientOn(n), traits.x);
  sunOn = vec4(SunOn(n), wetLine * (1.0 - n.y * n.y));
  shadowPoint = ShadowPoint(world, vec3(0.0));
  shadowNudge = ShadowNudge(n);
  gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// Two dithers, the second at half the resolution and a quarter of the strength, give sixteen
// thresholds from 0 to 0.9375. With the added 0.03, a fully open window drops every pixel and a
// closed one drops none. Foam ends 0.135 above or below the sea on an upright, haze-free face;
// with wetLine at 0 its term stays negative, so there is none. Alpha is 0.6 at the sea's level and
// above, 0.15 at half of clearDepth, and 0 from clearDepth down.
constexpr std::string_view kOpaqueFragment = R"(
uniform float clearDepth;
in vec4 surface;
in vec2 place;
in vec4 shadowPoint;
flat in vec4 ambientOn;
flat in vec4 sunOn;
flat in vec3 shadowNudge;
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
  vec3 albedo = surface.rgb;
  float haze = surface.w;
  // Light that a surface throws back onto itself keeps its shade from going grey.
  vec3 ambient = ambientOn.rgb * (0.88 + 0.3 * albedo);
  vec3 shown = Shine(albedo, ambient + sunOn.rgb, haze, place.y, ambientOn.w);
#if WITH_SHADOWS
  float shade = ShadowAt(shadowPoint + vec4(shadowNudge, 0.0));
  shown = mix(shown, Shine(albedo, ambient, haze, place.y, ambientOn.w), shade);
#endif
  float foam = clamp((sunOn.w * (1.0 - haze) - 0.005 - abs(place.x)) * 25.0, 0.0, 0.75);
  float showing = clamp(1.0 + place.x / clearDepth, 0.0, 1.0);
  pixel = vec4(mix(shown, vec3(1.0), foam), 0.6 * showing * showing);
}
)";

// Haze lowers the alpha here instead of tinting the colour, so the fragment shader passes Shine a
// haze of 0.
constexpr std::string_view kBlendedVertex = R"(
out vec4 surface;  // the albedo, and its alpha
out float glow;
flat out vec4 lightOn;  // w: whether it is unlit
flat out float covers;

void main() {
  vec3 world = WorldPosition();
  vec3 n = WorldNormal();
  surface = vec4(Albedo(), color.a * tint.a * (1.0 - HazeAt(RangeOf(world))));
  glow = marks.x;
  lightOn = vec4(AmbientOn(n) + SunOn(n), traits.x);
  covers = 1.0 - traits.y;
  gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// The colour is multiplied by its alpha. `covers` is 0 for an additive instance, which then writes
// no alpha and so adds light without dimming what is behind it. That lets one program serve both
// blends.
constexpr std::string_view kBlendedFragment = R"(
in vec4 surface;
in float glow;
flat in vec4 lightOn;
flat in float covers;
out vec4 pixel;

void main() { pixel = vec4(Shine(surface.rgb, lightOn.rgb, 0.0, glow, lightOn.w), covers) * surface.w; }
)";

// The order matters, because GLSL needs a function to be declared before its use.
std::string VertexSource(std::string_view main) {
  return std::string(DeviceMesh::kShaderInputs).append(kPlacing).append(main);
}

std::string FragmentSource(std::string_view main) { return std::string(kShining).append(main); }

}  // namespace

// Only the two opaque programs are built to receive shadows. GIVES_WAY is put ahead of the prelude
// so that it is defined before the #ifdef lines, and both stages must agree on it, as `window`
// passes between them.
MeshPass::MeshPass(bool withShadows)
    : shadow_("Mesh/Shadow", VertexSource(kShadowVertex), "void main() {}", FrameUniforms::Prelude()),
      opaque_(ShaderName(Blend::Opaque), VertexSource(kOpaqueVertex), FragmentSource(kOpaqueFragment),
              FrameUniforms::Prelude(withShadows)),
      givingWay_("Mesh/GivingWay", VertexSource(kOpaqueVertex), FragmentSource(kOpaqueFragment),
                 "#define GIVES_WAY\n" + FrameUniforms::Prelude(withShadows)),
      blended_(ShaderName(Blend::Transparent), VertexSource(kBlendedVertex), FragmentSource(kBlendedFragment),
               FrameUniforms::Prelude()) {}

std::string_view MeshPass::ShaderName(Blend blend) {
  // Additive materials share the blended program.
  return blend == Blend::Opaque ? "Mesh/Opaque" : "Mesh/Blended";
}

void MeshPass::DrawShadows(MeshQueue& queue) const {
  shadow_.Use();
  queue.Draw(MeshQueue::Pass::Shadow);
}

void MeshPass::DrawOpaque(MeshQueue& queue, const Sea* sea) const {
  const auto use = [sea](const gl::Program& program) {
    FrameUniforms::UseWithShadows(program);
    // Without a sea, 1 keeps the shader from dividing by zero, and a wetLine of 0 turns the foam
    // off.
    program.Set("clearDepth", sea ? sea->clearDepth : 1.0f);
    program.Set("wetLine", sea ? kWetLine : 0.0f);
  };
  if (const KeptInSight* subject = KeptInSight::running.Latest()) {
    use(givingWay_);
    givingWay_.Set("subject", Vec4(subject->object.Position(), Ratio(1, subject->radius)));
  } else {
    // With nothing to keep in sight, the meshes that could give way are still drawn, but whole.
    use(opaque_);
  }
  queue.Draw(MeshQueue::Pass::GivingWay);
  use(opaque_);
  queue.Draw(MeshQueue::Pass::Opaque);
}

void MeshPass::DrawBlended(MeshQueue& queue) const {
  // No blend state is set here, so one for premultiplied colour must already be on.
  blended_.Use();
  queue.Draw(MeshQueue::Pass::Blended);
}

}  // namespace velmarin
