// A vertex shader and a fragment shader, linked.
#pragma once

#include <string_view>

#include <GLES3/gl3.h>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace velmarin::gl {

// The sources are GLSL ES 3.00 without the version and precision lines; `prelude` goes in front of both. A
// program that the device refuses is logged under its name, and draws nothing.
class Program {
 public:
  Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
          std::string_view prelude = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  bool IsLinked() const { return id_ != 0; }
  void Use() const { glUseProgram(id_); }

  // Uniforms of the program in use. A sampler takes the number of its texture unit.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, Color value) const { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }

 private:
  GLint Locate(const char* uniform) const { return glGetUniformLocation(id_, uniform); }

  GLuint id_;
};

}  // namespace velmarin::gl
