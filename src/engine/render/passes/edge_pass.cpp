#include "engine/render/passes/edge_pass.h"

namespace velmarin {
namespace {

// Four filtered reads between the pixel and its diagonal neighbours find which way an edge runs; the pixel is
// then blurred along it, no further than the edge reaches. A blur that takes in colours that are not on
// the edge, which happens at corners, falls back to a shorter one.
constexpr std::string_view kFragment = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 uv;
out vec4 pixel;

const float kSpan = 8.0;
const float kLeastContrast = 0.06;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec3 Along(vec2 offset) { return texture(picture, uv + offset).rgb; }

void main() {
  vec3 middle = texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb;
  float lowerLeft = Luma(Along(vec2(-0.5, -0.5) * texel));
  float lowerRight = Luma(Along(vec2(0.5, -0.5) * texel));
  float upperLeft = Luma(Along(vec2(-0.5, 0.5) * texel));
  float upperRight = Luma(Along(vec2(0.5, 0.5) * texel));
  float centre = Luma(middle);
  float darkest = min(centre, min(min(lowerLeft, lowerRight), min(upperLeft, upperRight)));
  float brightest = max(centre, max(max(lowerLeft, lowerRight), max(upperLeft, upperRight)));

  vec2 across = vec2(lowerLeft + lowerRight - upperLeft - upperRight, upperLeft + lowerLeft - upperRight - lowerRight);
  float softening = max((lowerLeft + lowerRight + upperLeft + upperRight) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(across.x), abs(across.y)) + softening);
  vec2 direction = clamp(across * scale, -kSpan, kSpan) * texel;

  vec3 near = 0.5 * (Along(direction * (1.0 / 3.0 - 0.5)) + Along(direction * (2.0 / 3.0 - 0.5)));
  vec3 far = near * 0.5 + 0.25 * (Along(direction * -0.5) + Along(direction * 0.5));
  float farLuma = Luma(far);
  vec3 smoothed = farLuma < darkest || farLuma > brightest ? near : far;
  pixel = vec4(brightest - darkest < kLeastContrast ? middle : smoothed, 1.0);
}
)";

}  // namespace

EdgePass::EdgePass() : shader_("Edges", kFragment) {}

void EdgePass::Draw(const gl::Texture& picture, GLuint framebuffer) const {
  picture.Bind();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, picture.Size().x, picture.Size().y);
  shader_.Use();
  shader_.Set("texel", 1.0f / Vec2(picture.Size()));
  shader_.Fill();
}

}  // namespace velmarin
