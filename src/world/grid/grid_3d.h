// A lattice of cells, for laying out maps. The world map's file follows its hexagonal form; the running game
// does not use it.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/result.h"
#include "engine/scene/object.h"
#include "world/grid/type_grid_3d.h"

namespace velmarin::Tessaloom {
inline namespace Core {

class Cell;

struct Vector3IntExt {
  static constexpr Vec3Int forward{0, 0, 1};
  static constexpr Vec3Int backward{0, 0, -1};
};

// A grid initialises itself when it is created, or at the first question before that.
class Grid3D : public Component {
 public:
  using CellMap = std::map<Vec3Int, Ref<Cell>>;

  float SizeCell = 1;
  // Spreads the cells without making them larger.
  float GapRatio = 1;
  // The Euler angles that Cell::ResetTransform gives.
  Vec3 defaultRotation = kZero;

  // Calls Init with the lattice's axes.
  virtual void Initialize() = 0;
  virtual TypeGrid3D GetTypeGrid() const = 0;
  // The first three axes span the lattice, and every axis leads to a neighbour. Starts a new table from the
  // cells below the grid.
  Result<> Init(std::span<const Vec3> axesConnexity, bool mirrored);
  void CheckIsInitialised();

  // Changing the table. A cell that is put in is also moved to its place.
  // Of two cells with one index the first stays, and the second is logged and destroyed.
  void AddChildrenCells();
  // Refuses an index that is taken.
  Result<> AddCell(Vec3Int index, Cell& cell);
  Result<> AddCellByPosition(Cell& cell);
  // Returns the cell that was there. An index that is free stays free.
  Cell* ReplaceCell(Vec3Int index, Cell& cell);
  void DeleteCell(Cell& cell);

  // Reading it.
  const CellMap& Map();
  CellMap::const_iterator GetEnumerator() { return Map().begin(); }
  int GetNumberOfCells() { return static_cast<int>(Map().size()); }
  bool HaveCell(Vec3Int index) { return TryGetCellByIndex(index) != nullptr; }
  Cell* TryGetCellByIndex(Vec3Int index);
  Cell* TryGetCellByPosition(Vec3 position) { return TryGetCellByIndex(GetIndexByPosition(position)); }
  // The cell must exist.
  Cell& GetCellByIndex(Vec3Int index);

  // Neighbours, in the order of the axes.
  const std::vector<Vec3>& GetAxes();
  Vec3 GetAxe(int indexAxe) { return GetAxes().at(indexAxe); }
  const std::vector<Vec3Int>& GetConnexAxes();
  int GetMaximumValency() { return static_cast<int>(GetConnexAxes().size()); }
  std::vector<Vec3Int> GetNeighboursIndex(Vec3Int index);
  std::vector<Cell*> GetNeighboursCell(Vec3Int index);
  std::vector<Cell*> GetNeighboursCell(const Cell& cell);

  // Between indices and positions.
  Vec3 Origin() const { return object.Position(); }
  Quat GetDefaultRotation() const { return Euler(defaultRotation); }
  glm::mat3 GetMatrixGridToLocalPosition();
  Vec3 GetLocalPositionCell(Vec3Int index);
  Vec3 GetPositionCell(Vec3Int index) { return Origin() + GetLocalPositionCell(index); }
  Vec3Int GetIndexByPosition(Vec3 position);
  Vec3 TransformPositionToGridPosition(Vec3 position) {
    return GetPositionCell(GetIndexByPosition(position));
  }

 private:
  void OnCreate() override { Initialize(); }
  // The index of an offset that is measured in cell steps.
  Vec3Int NearestIndex(Vec3 offset);

  std::vector<Vec3> axes_;
  std::vector<Vec3Int> connexAxes_;
  std::optional<CellMap> map_;
};

}  // namespace Core
}  // namespace velmarin::Tessaloom
