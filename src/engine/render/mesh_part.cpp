/*
 * Moves, copies and paints a range of triangles inside a builder's vertex list. A part owns no
 * vertices, only the builder's address and two indices, so a call changes the model at once and
 * returns another handle to it. Placing goes through Warp, and copying through WithCopies, which
 * widens the range. Heights are read at the moment of the call, so a part should have its shape
 * and place before it is painted by height.
 */
#include "engine/render/mesh_part.h"

#include <cmath>

#include "engine/render/mesh_builder.h"

namespace velmarin {
namespace {

constexpr float kSameFaceCosine = 0.9999f;
constexpr float kWeldStepsPerUnit = 1024;

// Works from the positions, because the stored normals are placeholders until Build.
Vec3 NormalOf(const Vertex* triangle) {
  return Normalize(Cross(Normalize(triangle[1].position - triangle[0].position),
                         Normalize(triangle[2].position - triangle[0].position)));
}

// Rounds to 1/1024 of a unit, so that corners that meet get one seed despite small errors: 0.5 and
// 0.50001 both give 512.
std::int64_t SeedAt(Vec3 position, std::uint64_t salt) {
  constexpr std::uint64_t kPrime = 0x100000001B3;
  for (int axis = 0; axis < 3; ++axis) {
    salt = salt * kPrime + static_cast<std::uint64_t>(std::llround(position[axis] * kWeldStepsPerUnit));
  }
  return static_cast<std::int64_t>(salt);
}

}  // namespace

// Points into the builder's vector, so the span does not outlive an insertion there.
std::span<Vertex> MeshPart::Vertices() const {
  return std::span(builder_->vertices_).subspan(first_, end_ - first_);
}

Bounds MeshPart::Extent() const {
  const auto vertices = Vertices();
  Bounds bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

MeshPart MeshPart::Warp(const std::function<Vec3(Vec3)>& move) {
  for (Vertex& vertex : Vertices()) vertex.position = move(vertex.position);
  return *this;
}

MeshPart MeshPart::At(Vec3 offset) {
  return Warp([&](Vec3 point) { return point + offset; });
}

MeshPart MeshPart::Turn(Quat rotation) {
  return Warp([&](Vec3 point) { return rotation * point; });
}

MeshPart MeshPart::Scale(Vec3 factors) {
  // An odd number of negative factors mirrors the part, which would turn its faces inward.
  if (factors.x * factors.y * factors.z < 0) Flip();
  return Warp([&](Vec3 point) { return point * factors; });
}

MeshPart MeshPart::Centered() { return At(-Extent().Center()); }

MeshPart MeshPart::Flip() {
  const auto vertices = Vertices();
  for (std::size_t i = 0; i < vertices.size(); i += 3) std::swap(vertices[i + 1], vertices[i + 2]);
  return *this;
}

MeshPart MeshPart::Taper(float x, float z) {
  const Bounds bounds = Extent();
  return Warp([&](Vec3 point) {
    // A factor of 0.5 gives 0.75 halfway up. Points are drawn toward the y axis, not toward the
    // part's own middle.
    return point * Lerp(kOne, Vec3(x, 1, z), InverseLerp(bounds.min.y, bounds.max.y, point.y));
  });
}

MeshPart MeshPart::Jitter(Vec3 amount) {
  // Drawn once per call: corners at one place move alike, while another call moves them
  // differently.
  const std::uint32_t salt = builder_->random.Next();
  return Warp([&](Vec3 point) {
    RandomStream dice(SeedAt(point, salt));
    // The braces guarantee that the draws happen in order, x first.
    return point + amount * Vec3{dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f)};
  });
}

MeshPart MeshPart::WithCopies(int count, const std::function<void(MeshPart, int)>& place) {
  // Taken beforehand, because inserting can move the vector's storage. For a part at [6, 12) and a
  // count of 3, the copies fill [12, 18) and [18, 24), and the part then ends at 24.
  const std::vector<Vertex> original(Vertices().begin(), Vertices().end());
  std::vector<Vertex>& all = builder_->vertices_;
  for (int number = 1; number < count; ++number) {
    all.insert(all.begin() + static_cast<std::ptrdiff_t>(end_), original.begin(), original.end());
    place({*builder_, end_, end_ + original.size()}, number);
    end_ += original.size();
  }
  return *this;
}

MeshPart MeshPart::MirrorX() {
  return WithCopies(2, [](MeshPart copy, int) { copy.Scale({-1, 1, 1}); });
}

MeshPart MeshPart::MirrorZ() {
  return WithCopies(2, [](MeshPart copy, int) { copy.Scale({1, 1, -1}); });
}

MeshPart MeshPart::Radial(int count, Vec3 axis) {
  return WithCopies(count,
                    [&](MeshPart copy, int number) { copy.Turn(AngleAxis(360.0f * number / count, axis)); });
}

MeshPart MeshPart::Repeat(int count, Vec3 step) {
  return WithCopies(count, [&](MeshPart copy, int number) { copy.At(step * static_cast<float>(number)); });
}

MeshPart MeshPart::Paint(Color color) {
  for (Vertex& vertex : Vertices()) vertex.color = color;
  return *this;
}

MeshPart MeshPart::Paint(const std::function<Color(Vec3, Vec3, Color)>& choose) {
  const auto vertices = Vertices();
  for (std::size_t i = 0; i < vertices.size(); i += 3) {
    const Vec3 middle = (vertices[i].position + vertices[i + 1].position + vertices[i + 2].position) / 3.0f;
    const Vec3 normal = NormalOf(&vertices[i]);
    for (Vertex& corner : vertices.subspan(i, 3)) corner.color = choose(middle, normal, corner.color);
  }
  return *this;
}

MeshPart MeshPart::Top(Color color, float minNormalY) {
  return Paint([&](Vec3, Vec3 normal, Color old) { return normal.y >= minNormalY ? color : old; });
}

MeshPart MeshPart::Gradient(Color top) {
  const Bounds bounds = Extent();
  for (Vertex& vertex : Vertices()) {
    vertex.color = Lerp(vertex.color, top, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
  }
  return *this;
}

MeshPart MeshPart::Vary(float amount) {
  // Paint visits the corners in order, so comparing with the previous normal is enough. Starting
  // from zero makes the first corner draw a shade.
  Vec3 faceNormal = kZero;
  float shade = 1;
  return Paint([&](Vec3, Vec3 normal, Color color) {
    // A face's triangles follow one another, and share its shade.
    if (Dot(normal, faceNormal) < kSameFaceCosine) shade = 1 + builder_->random.Range(-amount, amount);
    faceNormal = normal;
    return color.Shaded(shade);
  });
}

MeshPart MeshPart::ShadeBase(float height, float darkness) {
  for (Vertex& vertex : Vertices()) {
    // Heights count from the model's y = 0. With a darkness of 0.3 and a height of 0.4, a vertex
    // at 0.2 keeps 0.85 of its colour.
    vertex.color = vertex.color.Shaded(Lerp(1 - darkness, 1, InverseLerp(0, height, vertex.position.y)));
  }
  return *this;
}

MeshPart MeshPart::Glow(float amount) {
  for (Vertex& vertex : Vertices()) vertex.glow = amount;
  return *this;
}

MeshPart MeshPart::Team() {
  for (Vertex& vertex : Vertices()) vertex.team = 1;
  return *this;
}

MeshPart MeshPart::Sway(float amount, float fromHeight) {
  const float top = Extent().max.y;
  // With the top at 3 and `fromHeight` at 1, a vertex at 2 gets half of `amount`.
  for (Vertex& vertex : Vertices()) vertex.sway = amount * InverseLerp(fromHeight, top, vertex.position.y);
  return *this;
}

}  // namespace velmarin
