/*
 * Adds bloom to the finished picture, then grades it and darkens its corners. Bloom first shrinks
 * the picture's highlights into a small target and blurs them across and down; Draw then mixes the
 * result with the full picture in one last pass. The picture is treated as holding square roots of
 * light, so the shaders square it before adding light and take the root afterwards. The two small
 * targets are kept between frames.
 */
#include "engine/render/passes/post_pass.h"

namespace velmarin {
namespace {

// The bloom is worked out at a fixed height, so that it spreads as far on every screen.
constexpr int kBloomHeight = 200;

// The weight depends on the brightest channel after squaring: with a threshold of 0.8, a value of
// 0.9 is kept by half. The threshold must stay below 1, as smoothstep is undefined when its edges
// meet.
constexpr std::string_view kHighlights = R"(
uniform sampler2D picture;
uniform vec2 reach;
uniform float threshold;
in vec2 uv;
out vec4 pixel;

vec3 Highlight(vec2 offset) {
  vec3 color = texture(picture, uv + offset * reach).rgb;
  color *= color;
  return color * smoothstep(threshold, 1.0, max(color.r, max(color.g, color.b)));
}

void main() {
  vec3 lower = Highlight(vec2(-1.0, -1.0)) + Highlight(vec2(1.0, -1.0));
  vec3 upper = Highlight(vec2(-1.0, 1.0)) + Highlight(vec2(1.0, 1.0));
  pixel = vec4((lower + upper) / 4.0, 1.0);
}
)";

// The weights add up to 1 (0.16 + 2 * 0.42), so the blur keeps the overall brightness. The offsets
// lie between texels, so linear filtering takes in two texels with one read.
constexpr std::string_view kBlur = R"(
uniform sampler2D picture;
uniform vec2 stride;
in vec2 uv;
out vec4 pixel;

vec4 Pair(float offset) { return texture(picture, uv + stride * offset) + texture(picture, uv - stride * offset); }

void main() { pixel = texture(picture, uv) * 0.16 + Pair(1.45) * 0.25 + Pair(3.4) * 0.125 + Pair(5.3) * 0.045; }
)";

// Bloom fills part of what is missing to white: light of 0.8 with 0.5 added becomes 0.9. Contrast
// turns about 0.55, and lift fades out towards white. `corner` is 1 in the corners and 0.5 at the
// middle of an edge; as it is squared, the edge gets a quarter of the darkening. Red loses the
// most and blue the least.
constexpr std::string_view kFinish = R"(
uniform sampler2D picture, highlights;
uniform float bloom, vignette, saturation, contrast;
uniform vec4 lift, gain;
in vec2 uv;
out vec4 pixel;

void main() {
  vec3 color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb;
  color *= color;
  color = sqrt(color + (1.0 - color) * texture(highlights, uv).rgb * bloom);
  color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, saturation);
  color = (color - 0.55) * contrast + 0.55;
  color = color * gain.rgb + lift.rgb * (1.0 - color);
  vec2 outward = uv - 0.5;
  float corner = 2.0 * dot(outward, outward);
  pixel = vec4(color * (1.0 - vec3(1.0, 0.92, 0.7) * (vignette * corner * corner)), 1.0);
}
)";

}  // namespace

PostPass::PostPass()
    : highlights_("Post/Highlights", kHighlights),
      blur_("Post/Blur", kBlur),
      finish_("Post/Finish", kFinish) {}

void PostPass::Draw(const PostProcessVolume& volume, const gl::Texture& picture, GLuint framebuffer) {
  constexpr int kHighlightsUnit = 2;
  Bloom(picture, volume.bloomThreshold).Bind(kHighlightsUnit);
  // Bloom left one of its own pictures bound here, so this one has to be bound again.
  picture.Bind();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, picture.Size().x, picture.Size().y);
  finish_.Use();
  finish_.Set("highlights", kHighlightsUnit);
  finish_.Set("bloom", volume.bloom);
  finish_.Set("vignette", volume.vignette);
  finish_.Set("saturation", volume.saturation);
  finish_.Set("contrast", volume.contrast);
  finish_.Set("lift", volume.lift);
  finish_.Set("gain", volume.gain);
  finish_.Fill();
}

const gl::Texture& PostPass::Bloom(const gl::Texture& picture, float threshold) {
  // A picture of 1920 by 1080 gives 355 by 200. The 1 keeps a very narrow picture from having no
  // width.
  const Vec2Int size(std::max(picture.Size().x * kBloomHeight / picture.Size().y, 1), kBloomHeight);
  const Vec2 texel = 1.0f / Vec2(size);
  const gl::RenderTarget& first = gl::RenderTarget::Ensure(small_[0], {size});
  const gl::RenderTarget& second = gl::RenderTarget::Ensure(small_[1], {size});

  first.Bind();
  picture.Bind();
  highlights_.Use();
  highlights_.Set("reach", texel / 4.0f);
  highlights_.Set("threshold", threshold);
  highlights_.Fill();

  blur_.Use();
  const auto blur = [&](const gl::RenderTarget& from, const gl::RenderTarget& to, Vec2 stride) {
    to.Bind();
    from.Picture().Bind();
    blur_.Set("stride", stride);
    blur_.Fill();
  };
  // Across into the second target, then down into the first, so that neither is read while it is
  // written. The result ends up in the first.
  blur(first, second, {texel.x, 0});
  blur(second, first, {0, texel.y});
  return first.Picture();
}

}  // namespace velmarin
