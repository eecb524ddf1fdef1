// A fragment shader that is run once for each pixel of the target.
#pragma once

#include <string_view>

#include "engine/render/gl/buffer.h"
#include "engine/render/gl/draw.h"
#include "engine/render/gl/program.h"

namespace velmarin {

// The shader is given `in vec2 uv`, from 0 to 1 across the target.
class ScreenShader : public gl::Program {
 public:
  ScreenShader(std::string_view name, std::string_view fragmentSource)
      : Program(name, kVertex, fragmentSource) {}

  // Call Use first.
  void Fill() const {
    noInputs_.Bind();
    gl::DrawTriangles(0, 3);
  }

 private:
  static constexpr std::string_view kVertex = R"(
out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 2, gl_VertexID << 1 & 2);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

  gl::VertexArray noInputs_;
};

}  // namespace velmarin
