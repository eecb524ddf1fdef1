// The kit that models are written with: faceted shapes, placed and painted by chained calls.
//
//   Mesh Mushroom() {
//     return Model("Mushroom", [](MeshBuilder& m) {
//       m.Frustum(0.2f, 0.15f, 0.5f, palette::kCream);
//       m.Dome({0.5f, 0.3f, 0.5f}, palette::kRed).Jitter(0.03f).Vary().At(0, 0.45f, 0);
//       m.All().ShadeBase(0.4f);
//     });
//   }
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_part.h"

namespace velmarin {

// Blob and Torus are centred on the origin. The other solids stand on it, centred in x and z, and a round one
// shows a flat side to -z.
class MeshBuilder {
 public:
  using Ring = std::vector<Vec3>;

  explicit MeshBuilder(std::int64_t seed = 0) : random(seed) {}

  // Solids.
  MeshPart Box(Vec3 size, Color color, float bevel = 0);
  MeshPart Cylinder(float radius, float height, Color color, int sides = 8, float bevel = 0);
  MeshPart Cone(float radius, float height, Color color, int sides = 8);
  MeshPart Frustum(float bottomRadius, float topRadius, float height, Color color, int sides = 8);
  // A ball of 20, 80 or 320 triangles, for a `detail` of 0, 1 or 2.
  MeshPart Blob(Vec3 radii, Color color, int detail = 1);
  MeshPart Blob(float radius, Color color, int detail = 1) { return Blob(Vec3(radius), color, detail); }
  MeshPart Dome(Vec3 radii, Color color, int sides = 8);
  // Lies flat.
  MeshPart Torus(float radius, float thickness, Color color, int sides = 10, int tubeSides = 5);
  // A prism with its gables toward -z and +z.
  MeshPart Roof(Vec3 size, Color color);
  // Turns a profile of (radius, height) points about the y axis.
  MeshPart Lathe(const std::vector<Vec2>& profile, Color color, int sides = 8);
  // Raises an outline of (x, z) points, which may be concave.
  MeshPart Extrude(const std::vector<Vec2>& outline, float height, Color color, float bevel = 0);
  // An upright cut-out of (x, y) points, centred in z.
  MeshPart Plate(const std::vector<Vec2>& outline, float thickness, Color color, float bevel = 0);
  // Square with the usual 4 sides, a pole with more.
  MeshPart Beam(Vec3 from, Vec3 to, float width, Color color, int sides = 4);
  // Follows a path, its radius going evenly from the first value to the second.
  MeshPart Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, Color color,
                int sides = 6);
  // Skins rings with equally many points, and closes both ends.
  MeshPart Loft(const std::vector<Ring>& rings, Color color);

  // Surfaces. A Face shows only to the side from which its corners run clockwise, a Sheet to both.
  MeshPart Face(const Ring& corners, Color color);
  MeshPart Sheet(const Ring& corners, Color color);

  // Several shapes as one part.
  MeshPart Append(const Mesh& mesh);
  MeshPart Group(const std::function<void()>& addShapes);
  MeshPart All() { return PartFrom(0); }

  MeshData Build() const;

  // The model's own dice: building never touches the shared generator.
  RandomStream random;

 private:
  friend class MeshPart;

  MeshPart PartFrom(std::size_t first) { return {*this, first, vertices_.size()}; }
  void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  void Skin(const Ring& lower, const Ring& upper, Color color);
  MeshPart FacingOutward(std::size_t first);

  // Three to a triangle.
  std::vector<Vertex> vertices_;
};

// The corners of a star, or of a regular polygon when `innerRadius` is 0. One point is toward +y.
std::vector<Vec2> StarOutline(int points, float radius, float innerRadius = 0);

// The one mesh of this name, built when it is first drawn. The name also seeds the builder, so each variant
// of a model needs a name of its own.
Mesh Model(std::string_view name, std::function<void(MeshBuilder&)> build);

// Every model that has been asked for so far, in order of name.
std::vector<Mesh> KnownModels();

}  // namespace velmarin
