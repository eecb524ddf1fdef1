/*
 * Collects glows, lines and trails on the processor and draws them together, their outlines worked
 * out per pixel from `uv` and not read from textures. Quads and ribbons both add corners in pairs
 * and join them through CloseQuad, so one list of indices serves both. Flush uploads the lists,
 * draws and empties them; the caller must have set the blending by then.
 */
#include "engine/render/passes/soft_pass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/gl/draw.h"
#include "engine/render/passes/frame_uniforms.h"

namespace velmarin {
namespace {

// Haze scales the alpha along with the colour, as premultiplied alpha demands, so that far things
// fade out and do not darken what is behind them.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerPattern;
layout(location = 3) in vec4 cornerColor;
layout(location = 4) in float cornerShape;
out vec2 uv;
out vec4 pattern;
out vec4 color;
flat out float shape;

void main() {
  uv = cornerUv;
  pattern = cornerPattern - vec4(2.0, 0.0, 3.0, 0.0) * time;
  color = cornerColor * (1.0 - HazeAt(RangeOf(position)));
  shape = cornerShape;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// `inward` is 1 in the middle and 0 at the rim. The shape arrives as a float, hence the tests
// halfway between its numbers. A star's edge runs about where the roots add up to 1, as at (0.25,
// 0.25); a ring fills the outer 0.24.
constexpr std::string_view kFragment = R"(
in vec2 uv;
in vec4 pattern;
in vec4 color;
flat in float shape;
out vec4 pixel;

float Zigzag(float x) { return abs(fract(x) * 2.0 - 1.0); }

void main() {
  float inward = max(1.0 - length(uv), 0.0);
  float cover;
  float core = 0.0;
  if (shape < 0.5) {
    cover = inward * inward * (3.0 - 2.0 * inward);
    cover *= 0.4 + 0.6 * cover;
  } else if (shape < 1.5) {
    cover = min(inward * 5.0, 1.0);
  } else if (shape < 2.5) {
    vec2 root = sqrt(abs(uv));
    float within = 1.0 - root.x - root.y;
    cover = clamp(within * 7.0 + 0.5, 0.0, 1.0) * min(inward * 6.0, 1.0) + 0.3 * inward * inward;
    core = max(within * 2.0, 0.0);
  } else if (shape < 3.5) {
    cover = clamp(min(inward * 22.0, (0.24 - inward) * 7.0), 0.0, 1.0);
  } else if (shape < 4.5) {
    cover = min(inward * 2.5, 1.0);
  } else {
    float pulse = Zigzag(pattern.x + abs(pattern.y) * 0.4);
    float noise = Zigzag(pattern.z + pattern.w * 0.7) * Zigzag(pattern.z * 0.37 - pattern.w * 0.9);
    cover = min(inward * inward * (1.2 + 0.9 * pulse + 1.4 * noise), 1.0);
    core = smoothstep(0.62, 0.85, inward + 0.1 * pulse);
  }
  float strength = max(color.r, max(color.g, color.b));
  pixel = vec4(mix(color.rgb, vec3(strength), min(core, 1.0)), color.a) * min(cover, 1.0);
}
)";

// Added light is a colour that covers nothing.
gl::Bytes Premultiplied(Color color, Blend blend) {
  // Under GL_ONE and GL_ONE_MINUS_SRC_ALPHA, an alpha of 0 keeps all that lies behind and adds the
  // colour to it, so both kinds of blend fit in one draw call.
  return gl::ToBytes(color.Shaded(color.a).WithAlpha(blend == Blend::Additive ? 0 : color.a));
}

}  // namespace

SoftPass::SoftPass() : program_("Soft", kVertex, kFragment, FrameUniforms::Prelude()) {
  layout_.Bind();
  vertexBuffer_.Bind();
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  gl::Attribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
  gl::Attribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, pattern));
  gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
  gl::Attribute(4, 1, GL_FLOAT, sizeof(Corner), offsetof(Corner, shape));
}

void SoftPass::AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Shape shape, Color color, Blend blend) {
  const gl::Bytes bytes = Premultiplied(color, blend);
  for (const Vec2& uv : {Vec2(-1, -1), {1, -1}, {-1, 1}, {1, 1}}) {
    corners_.push_back({center + halfRight * uv.x + halfUp * uv.y, uv, {}, bytes, static_cast<float>(shape)});
  }
  CloseQuad();
}

void SoftPass::AddRibbon(std::span<const Rib> ribs, Vec3 eye, Shape shape, Blend blend, Vec2 across) {
  if (ribs.size() < 2) return;
  for (std::size_t i = 0; i < ribs.size(); ++i) {
    const Rib& rib = ribs[i];
    // Runs from the rib before to the rib after, so a bend is shared between its two sides; an end
    // rib uses its own centre for the neighbour it lacks.
    const Vec3 heading = ribs[std::min(i + 1, ribs.size() - 1)].center - ribs[i > 0 ? i - 1 : 0].center;
    const Vec3 halfWidth = Normalize(Cross(heading, eye - rib.center)) * (rib.width / 2);
    // With the first part of `uv` at 0, the picture fades only across the ribbon, not along it.
    for (const float side : {-1.0f, 1.0f}) {
      corners_.push_back({rib.center + halfWidth * side,
                          {0, side},
                          {rib.along.x, side * across.x, rib.along.y, side * across.y},
                          Premultiplied(rib.color, blend),
                          static_cast<float>(shape)});
    }
    if (i > 0) CloseQuad();
  }
}

void SoftPass::Flush() {
  if (indices_.empty()) return;
  program_.Use();
  layout_.Bind();
  vertexBuffer_.Upload(corners_);
  indexBuffer_.Upload(indices_);
  gl::DrawIndexed(0, static_cast<int>(indices_.size()));
  corners_.clear();
  indices_.clear();
}

void SoftPass::CloseQuad() {
  const auto first = static_cast<std::uint32_t>(corners_.size() - 4);
  // With 8 corners in the list this joins 4, 5, 6 and 6, 5, 7, which share an edge.
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

}  // namespace velmarin
