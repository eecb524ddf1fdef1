/*
 * Checks that packing a mesh for drawing merges vertices without changing what is seen. Meshes are
 * built, packed, and compared triangle by triangle in their original order, after which the number
 * of vertices is held against a limit. Triangles may start at a different corner than in the
 * source, but must not be reversed or reordered.
 */
#include "engine/render/passes/device_mesh.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"

namespace velmarin {
namespace {

MeshData Built(void (*build)(MeshBuilder&)) {
  MeshBuilder m;
  build(m);
  return m.Build();
}

// Each packed triangle is its source turned about, so that it keeps its winding, and ends on a corner that
// has its face's normal.
void ExpectSameFaces(const MeshData& source, const PackedMesh& packed) {
  ASSERT_EQ(packed.indices.size(), source.indices.size());
  for (std::size_t first = 0; first < source.indices.size(); first += 3) {
    const auto from = [&](std::size_t k) { return source.vertices[source.indices[first + k]]; };
    const auto to = [&](std::size_t k) { return packed.vertices[packed.indices[first + k]]; };
    // Finds how far the triangle was turned. If its first corner matches the source's second, turn
    // is 1 and the corners 0, 1, 2 stand for 1, 2, 0.
    int turn = 0;
    while (turn < 3 && to(0).position != from(turn).position) ++turn;
    ASSERT_LT(turn, 3) << "triangle " << first / 3;
    for (std::size_t k = 0; k < 3; ++k) {
      const Vertex& corner = from((k + turn) % 3);
      EXPECT_EQ(to(k).position, corner.position);
      EXPECT_EQ(to(k).color, gl::ToBytes(corner.color));
      EXPECT_EQ(to(k).sway, corner.sway);
    }
    // The face's normal is taken from the last corner. The other two may carry a neighbour's
    // normal, which is what allows corners to be shared between faces.
    EXPECT_LT(Distance(to(2).normal, from(0).normal), 1e-5f) << "triangle " << first / 3;
  }
}

TEST(PackedMesh, SharesCornersAndKeepsEachFaceAndItsNormal) {
  struct Case {
    const char* name;
    void (*build)(MeshBuilder&);
    // At most this many vertices for each index.
    float share;
  };
  const Case cases[] = {
      {"box",
       [](MeshBuilder& m) {
         m.Box({1, 2, 3}, kWhite);
       },
       0.67f},
      {"icosahedron", [](MeshBuilder& m) { m.Blob(1, kWhite, 1); }, 0.5f},
      {"shaded lathe",
       [](MeshBuilder& m) {
         m.Lathe({{0, -0.2f}, {0.25f, 0.75f}, {0, 1.2f}}, kWhite, 5)
             .Gradient(Color::Hex(0xD04030))
             .Sway(0.8f);
       },
       0.67f},
      {"overlapping colours",
       [](MeshBuilder& m) {
         m.Box(kOne, Color::Hex(0xD04030));
         m.Box(kOne, Color::Hex(0x3050C0)).At(0.5f, 0, 0);
       },
       0.67f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const MeshData source = Built(test.build);
    const PackedMesh packed(source);
    ExpectSameFaces(source, packed);
    // For a plain box of 12 triangles that is 36 * 0.67 = 24.12, so at most 24 vertices, or four
    // for each side.
    EXPECT_LE(static_cast<float>(packed.vertices.size()),
              test.share * static_cast<float>(source.indices.size()));
  }
}

}  // namespace
}  // namespace velmarin
