// Bloom, grading and vignette.
#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/render_target.h"
#include "engine/render/passes/screen_shader.h"
#include "engine/render/post_process_volume.h"

namespace velmarin {

class PostPass {
 public:
  PostPass();

  // Draws the finished `picture` into a framebuffer of its size.
  void Draw(const PostProcessVolume& volume, const gl::Texture& picture, GLuint framebuffer);

 private:
  const gl::Texture& Bloom(const gl::Texture& picture, float threshold);

  ScreenShader highlights_;
  ScreenShader blur_;
  ScreenShader finish_;
  std::array<std::optional<gl::RenderTarget>, 2> small_;
};

}  // namespace velmarin
