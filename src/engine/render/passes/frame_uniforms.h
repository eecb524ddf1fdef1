// What all the world's shaders share: the frame's values, and the light, haze and shadow made from them.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/gl/buffer.h"
#include "engine/render/gl/program.h"
#include "engine/render/passes/frame_view.h"

namespace velmarin {

// Where the shadow map lies in the world.
struct ShadowFrame {
  Mat4 worldToClip{1};
  // In world units.
  float texelSize = 0;
  int resolution = 1;
};

class FrameUniforms {
 public:
  static constexpr int kShadowUnit = 1;

  // To go in front of a shader's source.
  static std::string Prelude(bool withShadows = false);
  // Puts a program that reads the shadow map into use.
  static void UseWithShadows(const gl::Program& program);

  void Upload(const FrameView& view, const ShadowFrame& shadows) const;

 private:
  gl::Buffer buffer_{GL_UNIFORM_BUFFER};
};

}  // namespace velmarin
