// Some of the triangles in a MeshBuilder, to be placed and painted.
#pragma once

#include <functional>
#include <span>

#include "engine/render/mesh.h"

namespace velmarin {

class MeshBuilder;

// Each call acts at once, about the model's origin: shape first, then Turn, then At, then copies.
class MeshPart {
 public:
  // Placing.
  MeshPart At(Vec3 offset);
  MeshPart At(float x, float y, float z) { return At({x, y, z}); }
  MeshPart Turn(Quat rotation);
  MeshPart Turn(float x, float y, float z) { return Turn(Euler(x, y, z)); }
  MeshPart Scale(Vec3 factors);
  MeshPart Scale(float factor) { return Scale(Vec3(factor)); }
  // Moves the middle of the part's bounds to the origin.
  MeshPart Centered();

  // Shaping.
  // Scales x and z toward the part's top, where they reach these factors.
  MeshPart Taper(float x, float z);
  MeshPart Taper(float factor) { return Taper(factor, factor); }
  // Moves each corner by up to `amount` along each axis. Faces that meet stay joined.
  MeshPart Jitter(Vec3 amount);
  MeshPart Jitter(float amount) { return Jitter(Vec3(amount)); }
  MeshPart Warp(const std::function<Vec3(Vec3)>& move);

  // Copying. The result is the part with its copies; parts made after this one no longer hold.
  MeshPart MirrorX();
  MeshPart MirrorZ();
  MeshPart Radial(int count, Vec3 axis = kUp);
  MeshPart Repeat(int count, Vec3 step);

  // Painting.
  MeshPart Paint(Color color);
  // Colours each triangle by its middle, its normal and the colour that it has.
  MeshPart Paint(const std::function<Color(Vec3 middle, Vec3 normal, Color color)>& choose);
  // Colours the faces that look upward, as snow or moss would.
  MeshPart Top(Color color, float minNormalY = 0.6f);
  // Blends toward `top` from the part's lowest corner to its highest.
  MeshPart Gradient(Color top);
  // Makes each face a little lighter or darker.
  MeshPart Vary(float amount = 0.05f);
  // Darkens what is lower than `height`, most of all at y = 0.
  MeshPart ShadeBase(float height, float darkness = 0.3f);
  MeshPart Glow(float amount = 1);
  // The part takes the material's team colour, multiplied by its own: paint it white or grey.
  MeshPart Team();
  // The part moves in the wind: not at all at `fromHeight` and below, by `amount` at its top.
  MeshPart Sway(float amount = 1, float fromHeight = 0);

  Bounds Extent() const;

 private:
  friend class MeshBuilder;

  MeshPart(MeshBuilder& builder, std::size_t first, std::size_t end)
      : builder_(&builder), first_(first), end_(end) {}

  std::span<Vertex> Vertices() const;
  MeshPart Flip();
  MeshPart WithCopies(int count, const std::function<void(MeshPart copy, int number)>& place);

  MeshBuilder* builder_;
  std::size_t first_;
  std::size_t end_;
};

}  // namespace velmarin
