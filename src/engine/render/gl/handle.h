// Ownership of one GL object. Like all of this folder, it is private to the engine and needs a context.
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace velmarin::gl {

template <auto Generate, auto Delete>
class Handle {
 public:
  Handle() { Generate(1, &id_); }
  Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~Handle() { Delete(1, &id_); }

  GLuint Id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace velmarin::gl
