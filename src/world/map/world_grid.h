// Builds the world map from the map file: the tiles that the file names, and sea in the rest of a hexagon.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/template.h"
#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace velmarin {

class IslandTile;
class MapTile;

class WorldGrid final : public Component {
 public:
  static constexpr std::string_view fileName = "SimpleWorldGrid";
  // By map index. Both are empty if the file could not be read.
  static inline auto& mapTiles = PerRun<std::map<Vec3Int, Ref<MapTile>>>();
  static inline auto& islandTiles = PerRun<std::map<Vec3Int, Ref<IslandTile>>>();
  // The file's text, from when LoadMapJsonData has fetched it until the map is built.
  static inline auto& mapJsonData = PerRun<std::optional<std::string>>();

  // What the tiles lie under; absent without a map.
  Ref<Object> grid;

  // Replaces the map. Of two cells with one index the first stays.
  void LoadWorldGrid();
  static void SetWater(int maxDistance, Object& parent);

  // For trying out a map. None of them saves.
  static void SetAllIslandVisable();
  static void SetAllVisable();
  void Clear();

 private:
  static void Place(const Template& prefab, Vec3Int index, Vec3 localPosition, Object& parent);
};

}  // namespace velmarin
