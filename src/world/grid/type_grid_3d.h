// The kinds of lattice, for a tool that lets its user choose one.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/result.h"
#include "engine/scene/object.h"

namespace velmarin::Tessaloom {
inline namespace Core {

class Grid3D;

enum class TypeGrid3D { Cube = 0, Hexagonal = 1 };

struct TypeGrid3DMethods {
  // Stands for a class of grid: it adds one to an object.
  using GridClass = Grid3D& (*)(Object&);

  // The kinds' names, by number.
  static constexpr std::array<std::string_view, 2> GetTypesGrid() { return {"Cube", "Hexagonal"}; }
  static Result<GridClass> GetTypeGrid(TypeGrid3D typegrid);
};

}  // namespace Core
}  // namespace velmarin::Tessaloom
