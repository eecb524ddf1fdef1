/*
 * Compiles two shader stages, links them into a program and sets its uniforms. The constructor
 * collects the compiler's remarks from Attach but logs them only if linking fails, as a stage that
 * did not compile makes the link fail too.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"

namespace velmarin::gl {
namespace {

// GLSL ES wants the version line before anything else, so this precedes the prelude and the
// source.
constexpr std::string_view kHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";

using InfoLog = std::array<char, 1024>;

// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
  const std::string text = std::string(kHeader).append(prelude).append(source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  // Zeroed, so it reads as an empty string if GL writes nothing. Longer remarks are cut to fit.
  InfoLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // GL only marks an attached shader for deletion; it lives on until the program lets go of it.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                 std::string_view prelude)
    : id_(glCreateProgram()) {
  std::string remarks = Attach(id_, GL_VERTEX_SHADER, prelude, vertexSource);
  remarks += Attach(id_, GL_FRAGMENT_SHADER, prelude, fragmentSource);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked) return;

  InfoLog log{};
  glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
  Log::Error("The shader \"{}\" cannot be built: {}{}", name, remarks, log.data());
  glDeleteProgram(id_);
  // Id 0 is what IsLinked tests for, and the destructor may still pass it on, since GL ignores
  // deleting program 0.
  id_ = 0;
}

Program::~Program() { glDeleteProgram(id_); }

// A uniform that the linked program does not use has location -1, which GL silently ignores. This
// holds for all the overloads.
void Program::Set(const char* uniform, int value) const { glUniform1i(Locate(uniform), value); }

void Program::Set(const char* uniform, float value) const { glUniform1f(Locate(uniform), value); }

void Program::Set(const char* uniform, Vec2 value) const { glUniform2f(Locate(uniform), value.x, value.y); }

void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(Locate(uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(Locate(uniform), 1, glm::value_ptr(value));
}

}  // namespace velmarin::gl
