/*
 * Checks the shapes of the mesh builder by their volume, which comes out wrong when a face is
 * missing or turned inward, and checks that a named model is built lazily and shared. The expected
 * volumes follow from the dimensions given to each builder call.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace velmarin {
namespace {

// Negative for a solid that is inside out. Measured from a far point, it is also wrong for one with a hole.
float Volume(const MeshData& mesh) {
  const Vec3 apex{3, -5, 7};
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position - apex; };
    // The signed volume of the tetrahedron between the triangle and the apex. In a closed solid
    // the parts outside it cancel, wherever the apex is.
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
  struct Case {
    const char* name;
    void (*build)(MeshBuilder&);
    float volume;
  };
  const Case cases[] = {
      {"box",
       [](MeshBuilder& m) {
         m.Box({1, 2, 3}, kWhite);
       },
       6},
      {"bevelled box",
       [](MeshBuilder& m) {
         // A cube of 8 loses 12 edges of 0.1 * 0.1 / 2 * 2 = 0.01 each. The cuts overlap at the
         // corners, so slightly less than 0.12 is lost.
         m.Box({2, 2, 2}, kWhite, 0.1f);
       },
       7.885f},
      {"pyramid", [](MeshBuilder& m) { m.Cone(1, 3, kWhite, 4); }, 2},
      {"lathe from the top",
       [](MeshBuilder& m) {
         // The profile runs downward here, and the faces must still point outward.
         m.Lathe({{1, 1}, {1, 0}}, kWhite, 4);
       },
       2},
      {"icosahedron", [](MeshBuilder& m) { m.Blob(1, kWhite, 0); }, 2.536f},
      {"torus", [](MeshBuilder& m) { m.Torus(2, 1, kWhite, 4, 4); }, 4},
      {"roof",
       [](MeshBuilder& m) {
         m.Roof({2, 1, 3}, kWhite);
       },
       3},
      {"concave",
       [](MeshBuilder& m) {
         m.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1, kWhite);
       },
       3},
      {"beam",
       [](MeshBuilder& m) {
         // The ends are 5 apart, as 3 and 4 are the sides of a right triangle.
         m.Beam(kZero, {3, -4, 0}, 1, kWhite);
       },
       5},
      {"copies", [](MeshBuilder& m) { m.Box(kOne, kWhite).At(2, 0, 1).MirrorX().Radial(3); }, 6},
      {"jittered", [](MeshBuilder& m) { m.Box(kOne, kWhite).Jitter(0.002f); }, 1},
  };
  // In the case with copies, mirroring reverses the winding. Left uncorrected, the mirrored half
  // would count as negative and cancel the other.
  for (const Case& test : cases) {
    MeshBuilder builder;
    test.build(builder);
    EXPECT_NEAR(Volume(builder.Build()), test.volume, 0.01f) << test.name;
  }
}

TEST(MeshBuilder, AModelIsBuiltOnceAndOnlyWhenUsed) {
  static int builds = 0;
  const auto pebble = [] {
    return Model("TestPebble", [](MeshBuilder& m) {
      ++builds;
      m.Blob(1, kWhite).Jitter(0.1f).Vary();
    });
  };
  const RandomStream shared = Random();
  // Comparing two models of the same name must not build either. The first access through the
  // arrow does.
  EXPECT_EQ(pebble(), pebble());
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(pebble()->indices.size(), pebble()->vertices.size());
  EXPECT_EQ(builds, 1);
  // Jittering and varying the model must leave the shared random stream where it was, or the
  // moment of first use would change later draws.
  EXPECT_EQ(Random(), shared);
}

}  // namespace
}  // namespace velmarin
