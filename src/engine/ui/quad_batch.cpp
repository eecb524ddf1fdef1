/*
 * Draws a list of quads with one instanced call. Each Quad is the data of one instance, and the
 * vertex shader makes the four corners from the vertex number. The constructor ties the members of
 * Quad to the shader's inputs once, so Draw has only to set the state, upload and draw. The caller
 * binds the atlas beforehand.
 */
#include "engine/ui/quad_batch.h"

#include "engine/render/gl/draw.h"

namespace velmarin {
namespace {

// Two triangles. Bit 0 of an index means right and bit 1 means top, as the vertex shader reads
// them.
constexpr std::array<std::uint32_t, 6> kCorners{0, 1, 2, 2, 1, 3};

// The quad is made larger by the softness, as half of an edge's fade lies outside the shape.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 axes;
layout(location = 2) in vec4 textureArea;
layout(location = 3) in vec4 clip;
layout(location = 4) in vec4 style;
layout(location = 5) in vec2 fill;
layout(location = 6) in vec4 top;
layout(location = 7) in vec4 bottom;
layout(location = 8) in vec4 borderColor;
uniform vec2 screenSize;
out vec4 vPoint;
out vec4 vColor;
flat out vec4 vClip;
flat out vec4 vStyle;
flat out vec4 vSizeAndFill;
flat out vec4 vBorderColor;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  vec2 local = (corner * 2.0 - 1.0) * (place.zw + style.z);
  vec2 screen = place.xy + axes.xy * local.x + axes.zw * local.y;
  gl_Position = vec4(screen / screenSize * 2.0 - 1.0, 0.0, 1.0);
  vPoint = vec4(local, mix(textureArea.xy, textureArea.zw, corner));
  vColor = mix(bottom, top, corner.y);
  vClip = clip;
  vStyle = style;
  vSizeAndFill = vec4(place.zw, fill);
  vBorderColor = borderColor;
})";

// A softness above zero marks a shape. `outside` is the distance from its rounded edge, negative
// within: with a half size of (50, 20) and a radius of 20, the point (50, 0) gives 20 - 20 = 0 and
// so half cover. The radial fill's angle is 0.25 on the right and 0.5 at the bottom.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec4 vPoint;
in vec4 vColor;
flat in vec4 vClip;
flat in vec4 vStyle;
flat in vec4 vSizeAndFill;
flat in vec4 vBorderColor;
out vec4 result;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

void main() {
  vec2 point = vPoint.xy;
  vec2 halfSize = vSizeAndFill.xy;
  vec2 fill = vSizeAndFill.zw;
  float radius = vStyle.x;
  float border = vStyle.y;
  float softness = vStyle.z;

  vec4 color = Premultiplied(vColor);
  if (softness > 0.0) {
    vec2 beyond = abs(point) - halfSize + radius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    if (border > 0.0) {
      color = mix(color, Premultiplied(vBorderColor), smoothstep(-softness, softness, outside + border));
    }
    color *= 1.0 - smoothstep(-softness, softness, outside);
  } else {
    color *= textureLod(atlas, vPoint.zw, 0.0);
  }

  if (fill.x < 1.0) color *= step(point.x / halfSize.x * 0.5 + 0.5, fill.x);
  if (fill.y < 1.0) color *= step(atan(-point.x, -point.y) / 6.2831853 + 0.5, fill.y);
  vec2 inside = step(vClip.xy, gl_FragCoord.xy) * step(gl_FragCoord.xy, vClip.zw);
  float grey = mix(dot(color.rgb, vec3(0.3, 0.59, 0.11)), color.a, 0.2);
  result = vec4(mix(color.rgb, vec3(grey), vStyle.w), color.a) * inside.x * inside.y;
})";

}  // namespace

QuadBatch::QuadBatch() : program_("interface", kVertexShader, kFragmentShader) {
  layout_.Bind();
  corners_.Upload(kCorners, GL_STATIC_DRAW);
  quads_.Bind();
  GLuint location = 0;
  // `location` counts up with each call, so the calls below must keep the order of the shader's
  // inputs.
  const auto feed = [&location](int count, GLenum type, std::size_t offset) {
    gl::Attribute(location++, count, type, sizeof(Quad), offset, gl::Step::PerInstance);
  };
  feed(4, GL_FLOAT, offsetof(Quad, place));
  feed(4, GL_FLOAT, offsetof(Quad, axes));
  feed(4, GL_FLOAT, offsetof(Quad, textureArea));
  feed(4, GL_FLOAT, offsetof(Quad, clip));
  // Feeds `style`: radius, border, softness and greyness must lie together in Quad, in this order.
  feed(4, GL_FLOAT, offsetof(Quad, radius));
  feed(2, GL_FLOAT, offsetof(Quad, fill));
  feed(4, GL_UNSIGNED_BYTE, offsetof(Quad, top));
  feed(4, GL_UNSIGNED_BYTE, offsetof(Quad, bottom));
  feed(4, GL_UNSIGNED_BYTE, offsetof(Quad, borderColor));
}

void QuadBatch::Draw(std::span<const Quad> quads, Vec2 screenSize) const {
  glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
  glDisable(GL_DEPTH_TEST);
  // A negative scale mirrors a quad and reverses its winding, so neither side may be culled.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The shader has already multiplied its colours by their alpha, so the source is added as it
  // stands.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  program_.Set("screenSize", screenSize);
  layout_.Bind();
  quads_.Upload(quads);
  gl::DrawIndexed(0, kCorners.size(), static_cast<int>(quads.size()));
  glDisable(GL_BLEND);
}

}  // namespace velmarin
