/*
 * Tests the lattices, their bookkeeping of cells, the meshes made in code and a figure that walks
 * on a grid. The cells are children of one root object, and the grid component is added to that
 * same root. A cell enters a grid either as a child that the grid picks up when the engine runs,
 * or by an explicit call that names an index or a position. The log is captured so that a refused
 * duplicate can be told from one that is dropped silently.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "world/grid/cell.h"
#include "world/grid/cube_grid.h"
#include "world/grid/hexagonal_grid.h"
#include "world/grid/player_grid_movement.h"
#include "world/grid/procedural_mesh.h"

namespace velmarin::Tessaloom {
namespace {

using testing::ElementsAre;

class GridTest : public EngineFixture {
 protected:
  Cell& NewCell(Vec3Int index = {}) { return root.AddChild("Cell").Add<Cell>(index); }

  LogCapture log;
  Object& root = Object::Create("Grid");
};

TEST_F(GridTest, EachLatticeHasItsNeighbours) {
  Grid3D& hexagons = (*TypeGrid3DMethods::GetTypeGrid(TypeGrid3D::Hexagonal))(root);
  // The comparison includes the order: the second row holds the opposites of the first, step by
  // step. Six steps lie in the plane of the hexagons and two go up and down.
  const std::vector<Vec3Int> steps{{1, 0, 0},  {0, 1, 0},  {0, 0, 1},  {1, 0, -1},
                                   {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {-1, 0, 1}};
  EXPECT_EQ(hexagons.GetNeighboursIndex({}), steps);

  // On a hidden object, so that the first question has to initialise them.
  root.Hide();
  EXPECT_EQ(root.Add<CubeGrid>().GetMaximumValency(), 6);
  // Fewer than the 26 cells that surround a cube in a full block of 3 by 3 by 3.
  EXPECT_EQ(root.Add<CubeGrid>(CubeConnexity::CubeWithDiag).GetMaximumValency(), 14);
  EXPECT_FALSE(hexagons.Init(std::vector{kRight, kUp}, /*mirrored=*/true));
  EXPECT_FALSE(TypeGrid3DMethods::GetTypeGrid(TypeGrid3D{7}));
}

TEST_F(GridTest, EveryHexagonIsFoundAgainAtItsPosition) {
  auto& grid = root.Add<HexagonalGrid>();
  // A step in x is 1.732 wide. A step in z is 1.5 deep and also shifts x by 0.866, so (1, 0, -1)
  // gives x = 1.732 - 0.866 and z = -1.5.
  EXPECT_TRUE(Same(grid.GetPositionCell({1, 0, -1}), {0.8660254f, 0, -1.5f}));
  root.SetPosition({7, 1, -3});
  grid.SizeCell = 2;
  grid.GapRatio = 1.1f;
  // Negative indices are included because rounding toward zero instead of to the nearest cell
  // would go wrong there.
  for (int x = -9; x <= 9; ++x) {
    for (int z = -9; z <= 9; ++z) {
      EXPECT_EQ(grid.GetIndexByPosition(grid.GetPositionCell({x, 2, z})), (Vec3Int{x, 2, z}));
    }
  }
}

TEST_F(GridTest, ChildrenArePlacedAndADuplicateGoesWithoutTakingTheFirstAlong) {
  Cell& first = NewCell({2, 3, 1});
  // A Ref turns empty when its object is destroyed, where a plain reference would be left
  // dangling.
  const Ref<Cell> duplicate = NewCell({2, 3, 1});
  Cell& neighbour = NewCell({3, 3, 0});
  auto& grid = root.Add<HexagonalGrid>();
  Frames(1);
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(log.Count("already has a cell at (2, 3, 1)"), 1);
  // From (3, 3, 0) to (2, 3, 1) is the step (-1, 0, 1), one of the hexagonal neighbours.
  EXPECT_THAT(grid.GetNeighboursCell(neighbour), ElementsAre(&first));
  EXPECT_TRUE(Same(first.object.Position(), {4.330127f, 0, 1.5f}));
  EXPECT_TRUE(first.object.Get<SphereCollider>());

  // Hiding a cell takes it out of the grid.
  first.object.Hide();
  EXPECT_FALSE(grid.HaveCell({2, 3, 1}));
  grid.Clear();
  EXPECT_EQ(grid.GetNumberOfCells(), 0);
}

TEST_F(GridTest, OnlyACellThatIsThereCanBeReplaced) {
  auto& grid = root.Add<CubeGrid>();
  Cell& old = NewCell();
  Cell& fresh = NewCell();
  old.object.SetPosition({1.2f, 0, 0});
  ASSERT_TRUE(grid.AddCellByPosition(old));
  EXPECT_FALSE(grid.AddCell({1, 0, 0}, fresh));
  EXPECT_EQ(grid.ReplaceCell({2, 0, 0}, fresh), nullptr);
  EXPECT_EQ(grid.ReplaceCell({1, 0, 0}, fresh), &old);
  // The old cell no longer owns its place, so hiding it must not remove the one that replaced it.
  old.object.Hide();
  EXPECT_EQ(&grid.GetCellByIndex({1, 0, 0}), &fresh);
  EXPECT_EQ(grid.TryGetCellByPosition({1.3f, 0.2f, -0.4f}), &fresh);
  // 1.6 rounds to index 2, which is empty, while 1.3 above rounds to 1.
  EXPECT_EQ(grid.TryGetCellByPosition({1.6f, 0, 0}), nullptr);
  EXPECT_EQ(grid.TransformPositionToGridPosition({1.3f, 0.2f, -0.4f}), Vec3(1, 0, 0));
  EXPECT_EQ(grid.GetNumberOfCells(), 1);
}

TEST_F(GridTest, TheMeshesAreCentredAndFaceOutward) {
  // Relies on the mesh being convex and centred: the origin is then inside, and a triangle faces
  // outward when its normal points the same way as one of its corners.
  const auto expectSolid = [](const Mesh& mesh) {
    EXPECT_LT(Length(mesh->bounds.Center()), 0.01f) << mesh.Name();
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
      const auto corner = [&](std::size_t n) { return mesh->vertices[mesh->indices[i + n]].position; };
      EXPECT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 0) << mesh.Name();
    }
  };
  const Mesh prism = ProceduralMesh::GetHexagonMesh();
  // Two rings of six corners and two centres make 14 vertices. Six triangles above, six below and
  // two for each of the six sides make 24.
  EXPECT_EQ(prism->vertices.size(), 14);
  EXPECT_EQ(prism->indices.size(), 24 * 3);
  expectSolid(prism);
  using enum PrimitiveType;
  for (const auto kind : {Sphere, Cylinder, Cube})
    expectSolid(*ProceduralMesh::GetBuiltinPrimitiveMesh(kind));
  EXPECT_NEAR((**ProceduralMesh::GetBuiltinPrimitiveMesh(Capsule)).bounds.Size().y, 2, 0.01);
  EXPECT_TRUE(Same((**ProceduralMesh::GetBuiltinPrimitiveMesh(Plane)).vertices[0].normal, kUp));
  EXPECT_FALSE(ProceduralMesh::GetBuiltinPrimitiveMesh(PrimitiveType{-1}));

  const Mesh flat = ProceduralMesh::GetHexagonPlaneMesh();
  EXPECT_EQ(flat->indices.size(), 12 * 3);
  // Each side has a centre and six corners of its own, so vertex 7 is the first of the underside.
  // Shared vertices could not carry opposite normals.
  EXPECT_TRUE(Same(flat->vertices[0].normal, kUp) && Same(flat->vertices[7].normal, kDown));
}

TEST_F(GridTest, TheFigureStepsOnlyOntoFreeGround) {
  // The figure stands at (0, 1, 0), one layer above the ground. The cell at (1, 1, 0) is in its
  // own layer and blocks the way, although there is ground beneath it.
  for (const Vec3Int index : {Vec3Int{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 1, 0}}) NewCell(index);
  NewCell({-1, 0, 0}).object.SetLayer(Layer("Water"));
  auto& figure = Object::Create("Figure").Add<PlayerGridMovement>();
  figure.grid = root.Add<CubeGrid>();
  figure.indexGrid = {0, 1, 0};
  figure.groundLayerMask = {Layer()};
  const auto positionAfter = [&](Key key) {
    Input::PostKey(key, true);
    Frames(1);
    Input::PostKey(key, false);
    // Leaves time for a step to end. The three refused steps come first, so they all start from
    // the same place.
    Frames(10);
    return figure.object.Position();
  };
  EXPECT_EQ(positionAfter(Key::D), kUp) << "occupied";
  EXPECT_EQ(positionAfter(Key::Q), kUp) << "water";
  EXPECT_EQ(positionAfter(Key::S), kUp) << "a gap";
  EXPECT_EQ(positionAfter(Key::Z), kUp + kForward);
  EXPECT_FALSE(figure.IsMoving());
}

}  // namespace
}  // namespace velmarin::Tessaloom
