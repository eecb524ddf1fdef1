/*
 * Keeps a table of cells by index and converts between indices and positions. The first question
 * about cells or axes runs the subclass's Initialize, which calls Init to set the axes and take in
 * the cells already among the children. AddCell is the way into the table and has the cell place
 * itself; a cell that is hidden leaves through DeleteCell. The first three axes form the matrix
 * behind each conversion, and the full list gives the neighbours.
 */
#include "world/grid/grid_3d.h"

#include <cmath>

#include "engine/base/log.h"
#include "world/grid/cell.h"

namespace velmarin::Tessaloom {
inline namespace Core {
namespace {

Vec3 Rounded(Vec3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }

}  // namespace

Result<> Grid3D::Init(std::span<const Vec3> axesConnexity, bool mirrored) {
  // The matrix needs three columns. A refusal here leaves the grid as it was.
  if (axesConnexity.size() < 3) return Failure{"Not enough axes, must be at least of size 3."};
  // Comes first, because adding the children looks in the table, and without one that would start
  // the initialisation again.
  map_.emplace();
  axes_.assign(axesConnexity.begin(), axesConnexity.end());
  if (mirrored) {
    // Opposites go at the end, so the first three axes stay those of the matrix.
    for (const Vec3& axis : axesConnexity) axes_.push_back(-axis);
  }
  connexAxes_.clear();
  // Needs `axes_` to be complete, as the matrix is built from it.
  for (const Vec3& axis : axes_) connexAxes_.push_back(NearestIndex(axis));
  AddChildrenCells();
  return {};
}

void Grid3D::CheckIsInitialised() {
  if (!map_) Initialize();
}

void Grid3D::AddChildrenCells() {
  for (Cell* cell : object.GetAllInChildren<Cell>()) {
    if (cell->object.IsDoomed()) continue;
    if (const Result<> added = AddCell(cell->GetIndex(), *cell); !added) {
      Log::Error("{}: {}", cell->object.Path(), added.Error().reason);
      // Hiding makes the duplicate ask to leave the table, which does not touch the cell that
      // holds the index.
      cell->object.Hide();
      cell->object.Destroy();
    }
  }
}

Result<> Grid3D::AddCell(Vec3Int index, Cell& cell) {
  // Adding a cell again at its own index is allowed, and just places it anew.
  if (const Cell* holder = TryGetCellByIndex(index); holder && holder != &cell) {
    return Failure{fmt::format("the grid already has a cell at ({}, {}, {})", index.x, index.y, index.z)};
  }
  // A cell that moves gives up its old index.
  DeleteCell(cell);
  // Overwrites the index stored in the cell, so the old entry has to be erased before this.
  cell.Initialize(index, *this);
  (*map_)[index] = cell;
  return {};
}

Result<> Grid3D::AddCellByPosition(Cell& cell) {
  return AddCell(GetIndexByPosition(cell.object.Position()), cell);
}

Cell* Grid3D::ReplaceCell(Vec3Int index, Cell& cell) {
  Cell* replaced = TryGetCellByIndex(index);
  // An empty index is left empty: the new cell is not added.
  if (!replaced) return nullptr;
  DeleteCell(*replaced);
  // The replaced cell is only taken out of the table; its object is neither hidden nor destroyed
  // here.
  return AddCell(index, cell) ? replaced : nullptr;
}

void Grid3D::DeleteCell(Cell& cell) {
  // A duplicate or a replaced cell has the index of another, which must stay.
  if (map_ && TryGetCellByIndex(cell.GetIndex()) == &cell) map_->erase(cell.GetIndex());
}

const Grid3D::CellMap& Grid3D::Map() {
  CheckIsInitialised();
  return map_.value();
}

Cell* Grid3D::TryGetCellByIndex(Vec3Int index) {
  const auto entry = Map().find(index);
  return entry == Map().end() ? nullptr : entry->second.Get();
}

Cell& Grid3D::GetCellByIndex(Vec3Int index) { return *Ref(TryGetCellByIndex(index)); }

const std::vector<Vec3>& Grid3D::GetAxes() {
  CheckIsInitialised();
  return axes_;
}

const std::vector<Vec3Int>& Grid3D::GetConnexAxes() {
  CheckIsInitialised();
  return connexAxes_;
}

std::vector<Vec3Int> Grid3D::GetNeighboursIndex(Vec3Int index) {
  // A copy of the steps, each of which is then turned into an index. Cells need not exist there.
  std::vector<Vec3Int> neighbours = GetConnexAxes();
  for (Vec3Int& step : neighbours) step = index + step;
  return neighbours;
}

std::vector<Cell*> Grid3D::GetNeighboursCell(Vec3Int index) {
  std::vector<Cell*> cells;
  for (const Vec3Int neighbour : GetNeighboursIndex(index)) {
    if (Cell* cell = TryGetCellByIndex(neighbour)) cells.push_back(cell);
  }
  return cells;
}

std::vector<Cell*> Grid3D::GetNeighboursCell(const Cell& cell) { return GetNeighboursCell(cell.GetIndex()); }

// The axes are the columns, so index (2, 0, 1) comes to twice the first axis plus the third.
glm::mat3 Grid3D::GetMatrixGridToLocalPosition() { return {GetAxe(0), GetAxe(1), GetAxe(2)}; }

Vec3 Grid3D::GetLocalPositionCell(Vec3Int index) {
  // With a SizeCell of 2 and a GapRatio of 1.5, two steps along an axis of length 1 cover 6 units.
  return GetMatrixGridToLocalPosition() * Vec3(index.x, index.y, index.z) * SizeCell * GapRatio;
}

Vec3Int Grid3D::GetIndexByPosition(Vec3 position) {
  // Takes size and gap out again: at those same numbers, 6.4 units along that axis become 2.13,
  // and so index 2.
  return NearestIndex((position - Origin()) * Ratio(1, SizeCell * GapRatio));
}

Vec3Int Grid3D::NearestIndex(Vec3 offset) {
  // Rounds the offset to whole units before the inverse, and the result again after it, since the
  // inverse can give fractions.
  const Vec3 index = Rounded(glm::inverse(GetMatrixGridToLocalPosition()) * Rounded(offset));
  return {ToCount(index.x), ToCount(index.y), ToCount(index.z)};
}

}  // namespace Core
}  // namespace velmarin::Tessaloom
