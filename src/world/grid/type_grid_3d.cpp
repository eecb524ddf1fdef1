/*
 * Turns a kind of lattice into a function that adds the matching grid component to an object;
 * nothing is added until the caller calls it.
 */
#include "world/grid/type_grid_3d.h"

#include "world/grid/cube_grid.h"
#include "world/grid/hexagonal_grid.h"

namespace velmarin::Tessaloom {
inline namespace Core {
namespace {

template <class Grid>
Grid3D& AddGrid(Object& object) {
  return object.Add<Grid>();
}

}  // namespace

Result<TypeGrid3DMethods::GridClass> TypeGrid3DMethods::GetTypeGrid(TypeGrid3D typegrid) {
  switch (typegrid) {
    case TypeGrid3D::Cube:
      return &AddGrid<CubeGrid>;
    case TypeGrid3D::Hexagonal:
      return &AddGrid<HexagonalGrid>;
  }
  // Reached by a number cast to the enum that names neither kind.
  return Failure{"Type is not implemented."};
}

}  // namespace Core
}  // namespace velmarin::Tessaloom
