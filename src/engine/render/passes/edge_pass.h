// Smooths the stairs along edges in a picture of one sample a pixel, at a small part of the cost of drawing
// it with several.
#pragma once

#include "engine/render/gl/texture.h"
#include "engine/render/passes/screen_shader.h"

namespace velmarin {

class EdgePass {
 public:
  EdgePass();

  // Draws `picture` into a framebuffer of its size.
  void Draw(const gl::Texture& picture, GLuint framebuffer) const;

 private:
  ScreenShader shader_;
};

}  // namespace velmarin
