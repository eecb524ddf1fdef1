// What all the world's shaders share: the frame's values, and the light, haze and shadow made from them.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/gl/buffer.h"
#include "engine/render/gl/program.h"
#include "engine/render/passes/frame_view.h"

namespace velmarin {

// Squaring stands in for the sRGB curve, here and in the shaders: it is close, cheap and undone exactly.
inline Vec3 ToLinear(Color color) {
  return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b);
}

enum class ShadowFilter { None, Plain, Soft };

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
  static std::string Prelude(ShadowFilter filter = ShadowFilter::None);
  // Puts a program that reads the shadow map into use.
  static void UseWithShadows(const gl::Program& program);

  void Upload(const FrameView& view, const ShadowFrame& shadows) const;

 private:
  gl::Buffer buffer_{GL_UNIFORM_BUFFER};
};

}  // namespace velmarin
