// Rectangles on the screen, drawn in one call. Private to this folder.
#pragma once

#include <span>

#include "engine/render/gl/buffer.h"
#include "engine/render/gl/program.h"

namespace velmarin {

// A piece of the bound texture, or a rounded shape. Lengths are in the quad's own units.
struct Quad {
  // Its middle on the screen, then half its size.
  Vec4 place;
  // The screen steps of one unit along its two sides.
  Vec4 axes;
  // Corners, as minimum and maximum. A shape has no texture area.
  Vec4 textureArea;
  Vec4 clip;
  float radius = 0;
  float border = 0;
  // The width over which the edge fades out.
  float softness = 0;
  float greyness = 0;
  // The parts that are drawn: from the left, and clockwise from the top.
  Vec2 fill{1, 1};
  gl::Bytes top{};
  gl::Bytes bottom{};
  gl::Bytes borderColor{};
};

class QuadBatch {
 public:
  QuadBatch();

  void Draw(std::span<const Quad> quads, Vec2 screenSize) const;

 private:
  gl::Program program_;
  gl::VertexArray layout_;
  gl::Buffer quads_;
  gl::Buffer corners_{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace velmarin
