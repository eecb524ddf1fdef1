// Everything that is a soft picture on a strip of triangles, in one draw call: billboards, lines, trails and
// ripples.
#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/buffer.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"

namespace velmarin {

class SoftPass {
 public:
  // Numbered as in the shader.
  enum class Shape { Glow, Disc, Star, Ring, Band, Beam };

  // A cut across a ribbon.
  struct Rib {
    Vec3 center;
    float width = 0;
    Color color;
    // Where it is along a beam's pulses and noise.
    Vec2 along;
  };

  SoftPass();

  // Reaches from `center` by the two vectors, both ways.
  void AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Shape shape, Color color, Blend blend);
  // Turned to face `eye`. `across` is how often a beam's pulses and noise repeat from side to side.
  void AddRibbon(std::span<const Rib> ribs, Vec3 eye, Shape shape, Blend blend, Vec2 across = {1, 1});

  // Draws what was added, with premultiplied alpha, and forgets it.
  void Flush();

 private:
  struct Corner {
    Vec3 position;
    // From -1 to 1 over the picture.
    Vec2 uv;
    Vec4 pattern;
    gl::Bytes color;
    float shape;
  };

  // Joins the last four corners.
  void CloseQuad();

  gl::Program program_;
  gl::VertexArray layout_;
  gl::Buffer vertexBuffer_;
  gl::Buffer indexBuffer_{GL_ELEMENT_ARRAY_BUFFER};
  std::vector<Corner> corners_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace velmarin
