// Vertices and indices on the device, and the layout by which shaders read them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/math/color.h"
#include "engine/render/gl/handle.h"

namespace velmarin::gl {

class Buffer {
 public:
  // An index buffer belongs to the vertex array that is bound when it is.
  explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}

  GLuint Id() const { return handle_.Id(); }
  void Bind() const { glBindBuffer(target_, Id()); }
  // Binds it and replaces all that it holds.
  template <class List>
  void Upload(const List& items, GLenum usage = GL_STREAM_DRAW) const {
    Bind();
    glBufferData(target_, std::size(items) * sizeof(*std::data(items)), std::data(items), usage);
  }

 private:
  Handle<glGenBuffers, glDeleteBuffers> handle_;
  GLenum target_;
};

class VertexArray {
 public:
  void Bind() const { glBindVertexArray(handle_.Id()); }

 private:
  Handle<glGenVertexArrays, glDeleteVertexArrays> handle_;
};

enum class Step { PerVertex, PerInstance };

// Feeds a shader input of the bound vertex array from the bound buffer. Bytes arrive as 0 to 1.
inline void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset,
                      Step step = Step::PerVertex) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
  const auto* start = reinterpret_cast<const void*>(offset);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), start);
  glVertexAttribDivisor(location, step == Step::PerInstance ? 1 : 0);
}

// Four numbers from 0 to 1, for a GL_UNSIGNED_BYTE attribute.
using Bytes = std::array<std::uint8_t, 4>;

inline Bytes ToBytes(Color color) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace velmarin::gl
