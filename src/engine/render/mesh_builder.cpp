/*
 * Turns descriptions of shapes into a flat list of coloured triangles, and that list into a mesh.
 * Most solids are stacks of rings: Loft skins each ring to the next, caps both ends and turns the
 * result outward, while Triangle appends the corners. A shape comes back as a MeshPart, a range of
 * the list that further calls move and paint in place. Model keeps a build function under its name
 * and runs it later, on a builder seeded from that name.
 */
#include "engine/render/mesh_builder.h"

#include <cmath>
#include <map>
#include <string>
#include <typeindex>

#include "engine/base/log.h"
#include "engine/math/polygon.h"

namespace velmarin {
namespace {

using Ring = MeshBuilder::Ring;

constexpr float kMinDoubledArea = 1e-8f;

// Around the y axis, with a flat side toward -z.
Ring Circle(float radius, float height, int sides) {
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // The half step puts a corner on either side of -z: with four sides they lie at 45, 135, 225
    // and 315 degrees.
    const float angle = 2 * kPi * (i + 0.5f) / sides;
    ring.emplace_back(radius * std::sin(angle), height, -radius * std::cos(angle));
  }
  return ring;
}

Ring Raised(const std::vector<Vec2>& outline, float height) {
  Ring ring;
  for (const Vec2& point : outline) ring.push_back(OnGround(point, height));
  return ring;
}

// A rectangle of half-size `core` whose sides are pushed out by `margin`, which cuts its corners.
Ring Octagon(Vec2 core, float margin, float height) {
  // With a margin of 0 the eight points fall on four corners, in pairs. They stay in the list
  // because Skin joins rings by index.
  const Vec2 outer = core + margin;
  return Raised({{outer.x, -core.y},
                 {outer.x, core.y},
                 {core.x, outer.y},
                 {-core.x, outer.y},
                 {-outer.x, core.y},
                 {-outer.x, -core.y},
                 {-core.x, -outer.y},
                 {core.x, -outer.y}},
                height);
}

// Splits a triangle of the unit sphere into four, `depth` times over, pushing new corners out to
// the sphere. The pieces face the same way as (a, b, c).
void Subdivide(Vec3 a, Vec3 b, Vec3 c, int depth, Ring& corners) {
  if (depth == 0) {
    corners.insert(corners.end(), {a, b, c});
    return;
  }
  const Vec3 ab = Normalize(a + b);
  const Vec3 bc = Normalize(b + c);
  const Vec3 ca = Normalize(c + a);
  Subdivide(a, ab, ca, depth - 1, corners);
  Subdivide(ab, b, bc, depth - 1, corners);
  Subdivide(ca, bc, c, depth - 1, corners);
  Subdivide(ab, bc, ca, depth - 1, corners);
}

std::int64_t SeedOf(std::string_view name) {
  std::uint32_t seed = 0;
  for (const unsigned char letter : name) seed = seed * 31 + letter;
  return seed;
}

// `builder` is the type of the callable. Each lambda expression has its own, so two places that
// claim one name can be told apart, but not two calls from one place with different captures.
struct NamedModel {
  Mesh mesh;
  std::type_index builder;
};

auto& Models() {
  static std::map<std::string, NamedModel, std::less<>> models;
  return models;
}

}  // namespace

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  // The cross product's length is twice the area. Rings whose points coincide, as at the tip of a
  // cone, lead to empty triangles, which end here.
  if (Length(Cross(b - a, c - a)) < kMinDoubledArea) return;
  for (const Vec3& corner : {a, b, c})
    vertices_.push_back({.position = corner, .normal = kUp, .color = color});
}

void MeshBuilder::Skin(const Ring& lower, const Ring& upper, Color color) {
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const std::size_t next = (i + 1) % lower.size();
    Triangle(lower[i], upper[i], upper[next], color);
    Triangle(lower[i], upper[next], lower[next], color);
  }
}

// Sums six times the signed volume between an apex and each triangle, which is negative when a
// closed surface faces inward. The triangles must already agree with one another, since either all
// of them are flipped or none.
MeshPart MeshBuilder::FacingOutward(std::size_t first) {
  float volume = 0;
  for (std::size_t i = first; i < vertices_.size(); i += 3) {
    const Vec3 apex = vertices_[first].position;
    volume += Dot(vertices_[i].position - apex,
                  Cross(vertices_[i + 1].position - apex, vertices_[i + 2].position - apex));
  }
  return volume < 0 ? PartFrom(first).Flip() : PartFrom(first);
}

MeshPart MeshBuilder::Face(const Ring& corners, Color color) {
  const std::size_t first = vertices_.size();
  Ring distinct = corners;
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  // The ring may also end on the point where it began, as that of a Box without a bevel does.
  if (distinct.size() > 1 && distinct.front() == distinct.back()) distinct.pop_back();

  Vec3 normal = kZero;
  for (std::size_t i = 2; i < distinct.size(); ++i) {
    normal += Cross(distinct[i - 1] - distinct[0], distinct[i] - distinct[0]);
  }
  normal = glm::abs(normal);
  // Drops the axis that the face looks along most, so that the flattened outline keeps its area. A
  // level face has a normal of (0, n, 0) and is flattened to (z, x).
  const int facing = normal.x > std::max(normal.y, normal.z) ? 0 : normal.y > normal.z ? 1 : 2;
  std::vector<Vec2> flat;
  for (const Vec3& corner : distinct) flat.emplace_back(corner[(facing + 1) % 3], corner[(facing + 2) % 3]);

  for (const auto [a, b, c] : Triangulate(flat)) Triangle(distinct[a], distinct[b], distinct[c], color);
  return PartFrom(first);
}

MeshPart MeshBuilder::Sheet(const Ring& corners, Color color) {
  return Face(corners, color).WithCopies(2, [](MeshPart back, int) { back.Flip(); });
}

MeshPart MeshBuilder::Loft(const std::vector<Ring>& rings, Color color) {
  const std::size_t first = vertices_.size();
  Face(rings.front(), color);
  for (std::size_t i = 1; i < rings.size(); ++i) Skin(rings[i - 1], rings[i], color);
  // Both end rings run the same way round, so one cap must be turned for them to face apart.
  // FacingOutward then settles the whole, whichever way the rings run.
  Face(rings.back(), color).Flip();
  return FacingOutward(first);
}

MeshPart MeshBuilder::Box(Vec3 size, Color color, float bevel) {
  const Vec2 core = GroundPoint(size) / 2.0f - bevel;
  return Loft({Octagon(core, 0, 0), Octagon(core, bevel, bevel), Octagon(core, bevel, size.y - bevel),
               Octagon(core, 0, size.y)},
              color);
}

MeshPart MeshBuilder::Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
  std::vector<Ring> rings;
  for (const Vec2& point : profile) rings.push_back(Circle(point.x, point.y, sides));
  return Loft(rings, color);
}

MeshPart MeshBuilder::Cylinder(float radius, float height, Color color, int sides, float bevel) {
  return Lathe({{radius - bevel, 0}, {radius, bevel}, {radius, height - bevel}, {radius - bevel, height}},
               color, sides);
}

MeshPart MeshBuilder::Cone(float radius, float height, Color color, int sides) {
  return Frustum(radius, 0, height, color, sides);
}

MeshPart MeshBuilder::Frustum(float bottomRadius, float topRadius, float height, Color color, int sides) {
  return Lathe({{bottomRadius, 0}, {topRadius, height}}, color, sides);
}

MeshPart MeshBuilder::Dome(Vec3 radii, Color color, int sides) {
  return Lathe({{1, 0}, {0.87f, 0.5f}, {0.5f, 0.87f}, {0, 1}}, color, sides).Scale(radii);
}

MeshPart MeshBuilder::Blob(Vec3 radii, Color color, int detail) {
  // An icosahedron: two poles, and between them two staggered rings of five.
  const float height = 1 / std::sqrt(5.0f);
  const Ring belt = Circle(2 * height, 0, 10);
  const auto upper = [&](int i) { return belt[2 * i % 10] + kUp * height; };
  const auto lower = [&](int i) { return belt[(2 * i + 1) % 10] - kUp * height; };
  Ring corners;
  for (int i = 0; i < 5; ++i) {
    Subdivide(kUp, upper(i + 1), upper(i), detail, corners);
    Subdivide(upper(i), upper(i + 1), lower(i), detail, corners);
    Subdivide(lower(i), upper(i + 1), lower(i + 1), detail, corners);
    Subdivide(kDown, lower(i), lower(i + 1), detail, corners);
  }
  const std::size_t first = vertices_.size();
  for (std::size_t i = 0; i < corners.size(); i += 3)
    Triangle(corners[i], corners[i + 1], corners[i + 2], color);
  return PartFrom(first).Scale(radii);
}

MeshPart MeshBuilder::Torus(float radius, float thickness, Color color, int sides, int tubeSides) {
  const std::size_t first = vertices_.size();
  const Ring section = Circle(thickness / 2, 0, tubeSides);
  const auto ringAt = [&](int i) {
    // The section was made lying flat: its x now serves as the distance from the tube's middle
    // line, its z as the height. The remainder leads the last ring back to the first, so there are
    // no ends to cap.
    const Vec3 point = section[i % tubeSides];
    return Circle(radius + point.x, point.z, sides);
  };
  for (int i = 0; i < tubeSides; ++i) Skin(ringAt(i), ringAt(i + 1), color);
  return FacingOutward(first);
}

MeshPart MeshBuilder::Roof(Vec3 size, Color color) {
  return Plate({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z, color);
}

MeshPart MeshBuilder::Extrude(const std::vector<Vec2>& outline, float height, Color color, float bevel) {
  const std::vector<Vec2> inset = Expanded(outline, -bevel);
  return Loft(
      {Raised(inset, 0), Raised(outline, bevel), Raised(outline, height - bevel), Raised(inset, height)},
      color);
}

MeshPart MeshBuilder::Plate(const std::vector<Vec2>& outline, float thickness, Color color, float bevel) {
  return Extrude(outline, thickness, color, bevel).Warp([&](Vec3 point) {
    // Merely swapping y and z would mirror the shape and turn it inside out. The minus makes it a
    // quarter turn, and z runs from thickness / 2 down to -thickness / 2.
    return Vec3(point.x, point.z, thickness / 2 - point.y);
  });
}

MeshPart MeshBuilder::Beam(Vec3 from, Vec3 to, float width, Color color, int sides) {
  // Circle measures to the corners, but `width` lies between flat sides: a width of 1 with four
  // sides needs a radius of 0.707.
  const float radius = width / 2 / std::cos(kPi / sides);
  return Tube({from, to}, radius, radius, color, sides);
}

MeshPart MeshBuilder::Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, Color color,
                           int sides) {
  // The path needs at least two points, for the first heading and for the division by `last`.
  const std::size_t last = path.size() - 1;
  Vec3 heading = Normalize(path[1] - path[0]);
  // Leaning over from upright keeps two sides of a square beam vertical.
  Quat frame = Euler(Angle(kUp, heading), Degrees(std::atan2(heading.x, heading.z)), 0);
  std::vector<Ring> rings;
  for (std::size_t i = 0; i <= last; ++i) {
    // An inner ring faces along the line between its neighbours, which shares out the bend. The
    // frame turns only by the change of heading, so the tube does not twist about its path.
    const Vec3 next = Normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
    frame = FromToRotation(heading, next) * frame;
    heading = next;
    Ring ring = Circle(Lerp(startRadius, endRadius, static_cast<float>(i) / last), 0, sides);
    for (Vec3& point : ring) point = path[i] + frame * point;
    rings.push_back(std::move(ring));
  }
  return Loft(rings, color);
}

MeshPart MeshBuilder::Append(const Mesh& mesh) {
  return Group([&] {
    // Following the indices writes shared vertices out again, three to a triangle.
    for (const std::uint32_t index : mesh->indices) vertices_.push_back(mesh->vertices[index]);
  });
}

MeshPart MeshBuilder::Group(const std::function<void()>& addShapes) {
  const std::size_t first = vertices_.size();
  addShapes();
  return PartFrom(first);
}

MeshData MeshBuilder::Build() const {
  MeshData mesh;
  mesh.vertices = vertices_;
  for (std::uint32_t i = 0; i < vertices_.size(); ++i) mesh.indices.push_back(i);
  // No two triangles share a vertex here, so each keeps its own normal and the shape looks
  // faceted.
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  return mesh;
}

std::vector<Vec2> StarOutline(int points, float radius, float innerRadius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    const float reach = i % 2 == 0 ? radius : innerRadius;
    const float angle = kPi * i / points;
    if (reach > 0) outline.emplace_back(reach * std::sin(angle), reach * std::cos(angle));
  }
  return outline;
}

Mesh Model(std::string_view name, std::function<void(MeshBuilder&)> build) {
  // Has to be read before `build` is moved into the mesh.
  const std::type_index builder = build.target_type();
  if (const auto known = Models().find(name); known != Models().end()) {
    if (known->second.builder != builder) Log::Error("Two models are named {}", name);
    return known->second.mesh;
  }
  // This runs after Model has returned, so whatever `build` captures must still be valid then.
  Mesh mesh(std::string(name), [seed = SeedOf(name), build = std::move(build)] {
    MeshBuilder m(seed);
    build(m);
    return m.Build();
  });
  Models().emplace(name, NamedModel{mesh, builder});
  return mesh;
}

std::vector<Mesh> KnownModels() {
  std::vector<Mesh> models;
  for (const auto& [name, model] : Models()) models.push_back(model.mesh);
  return models;
}

}  // namespace velmarin
