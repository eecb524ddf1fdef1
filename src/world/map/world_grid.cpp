/*
 * Turns the fetched JSON into tiles: ReadMap parses it into cell records, Place makes an object
 * for each and enters it in the static maps, and SetWater fills the indices that are left. Only
 * then are the tiles initialised, and after them the islands uncover their surroundings. The text
 * must have been fetched before LoadWorldGrid, which drops it once the map is built.
 */
#include "world/map/world_grid.h"

#include <vector>

#include "core/game_tools.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/storage/json_reader.h"
#include "world/map/hex_layout.h"
#include "world/map/island_tile.h"

namespace velmarin {
namespace {

constexpr int kAuthoringViewRange = 3;

// The map file spells a vector as an object.
template <class Vector>
struct VectorDTO {
  Vector value{};

  static void Fields(auto& self, auto&& field) {
    field("x", self.value.x);
    field("y", self.value.y);
    field("z", self.value.z);
  }
};

struct SimpleCellDTO {
  std::string _prefabName;
  VectorDTO<Vec3Int> _index;
  VectorDTO<Vec3> _localposition;

  static void Fields(auto& self, auto&& field) {
    field("_prefabName", self._prefabName);
    field("_index", self._index);
    field("_localposition", self._localposition);
  }
};

struct SimpleGrid3DDTO {
  std::string _name;
  int _size_world = 20;
  std::vector<SimpleCellDTO> _map;

  static void Fields(auto& self, auto&& field) {
    field("_name", self._name);
    field("_size_world", self._size_world);
    field("_map", self._map);
  }
};

Result<SimpleGrid3DDTO> ReadMap(std::string_view text) {
  const Result<Json> json = ParseJson(text);
  if (!json) return json.Error();
  SimpleGrid3DDTO map;
  const Result<> read = JsonReader(JsonReader::kForgiving).Read(*json, map, WorldGrid::fileName);
  if (!read) return read.Error();
  return map;
}

// Counts UTF-16 units in UTF-8 text. A character above U+FFFF takes two, so one letter "a" and one
// emoji such as U+1F600 make 3.
int Utf16Length(std::string_view text) {
  int length = 0;
  while (!text.empty()) length += TakeCharacter(text) > 0xFFFF ? 2 : 1;
  return length;
}

const Template* LoadTile(const std::string& name) {
  return GameTools::LoadAssetByKey<Template>("MyHexTiles/" + name);
}

// Writes the record directly, as AddVisable would save an island and uncover the tiles around it.
void SetDistance(MapTile& tile, int visableDistance) {
  tile.mapTileData().visableDistance = visableDistance;
  tile.SetVisable();
}

}  // namespace

void WorldGrid::LoadWorldGrid() {
  Clear();
  Log::Info("mapJsonData {}", mapJsonData ? std::to_string(Utf16Length(*mapJsonData)) : "Null");
  const Result<SimpleGrid3DDTO> map = ReadMap(mapJsonData.value_or(""));
  // Clear has already run, so a failed read leaves no map at all, not the earlier one.
  if (!map) return Log::Error("griddto Error: {}", map.Error().reason);
  Log::Info("griddto {}", map->_name);

  grid = Object::Create(map->_name);
  grid->SetParent(object);
  std::map<std::string, const Template*> prefabs;
  for (const SimpleCellDTO& cell : map->_map) {
    const Vec3Int index = cell._index.value;
    if (mapTiles.contains(index)) {
      Log::Warning("The map has a second cell at ({}, {}, {})", index.x, index.y, index.z);
      continue;
    }
    const auto [prefab, isNew] = prefabs.try_emplace(cell._prefabName);
    // A failed load stays in the cache as null, so a missing template is looked up once per build.
    // Its cells are skipped here and left to SetWater.
    if (isNew) prefab->second = LoadTile(cell._prefabName);
    if (prefab->second) Place(*prefab->second, index, cell._localposition.value, *grid);
  }
  // Comes after the cells, because sea takes only the indices that are still free.
  SetWater(map->_size_world, *grid);

  // All tiles need Init before any island uncovers others. An island uncovered earlier would
  // already have a record in the store, and its Init would then skip setting its level.
  for (const auto& [index, tile] : mapTiles) tile->Init();
  for (const auto& [index, island] : islandTiles) island->SetNearbyVisable();
  mapJsonData.reset();
}

void WorldGrid::SetWater(int maxDistance, Object& parent) {
  const Template* sea = LoadTile("Sea1");
  if (!sea) return;
  hex::ForEachWithin({}, maxDistance, [&](Vec3Int index) {
    if (!mapTiles.contains(index)) Place(*sea, index, hex::OffsetOf(index), parent);
  });
}

void WorldGrid::Place(const Template& prefab, Vec3Int index, Vec3 localPosition, Object& parent) {
  // Made hidden so that the index is set before OnEnable first runs; an island uses it there to
  // look up its buildings.
  Object& copy = prefab.InstantiateHidden(parent);
  copy.name = fmt::format("{0}_{1}_{2}_{3}", index.x, index.y, index.z, prefab.Name());
  copy.SetLocalPosition(localPosition).SetLocalRotation(kNoRotation).SetLocalScale(hex::kSpacing);
  if (auto* tile = copy.Get<MapTile>()) {
    tile->SetIndex(index);
    mapTiles.emplace(index, tile);
  }
  // An island is a MapTile too and belongs in both maps: LoadWorldGrid initialises it through
  // `mapTiles`.
  if (auto* island = copy.Get<IslandTile>()) islandTiles.emplace(index, island);
  copy.Show();
}

void WorldGrid::SetAllIslandVisable() {
  // Islands are in this map as well, so they are hidden here and raised by the next loop; the
  // other order would hide them again.
  for (const auto& [index, tile] : mapTiles) SetDistance(*tile, MapTile::kHidden);
  for (const auto& [index, island] : islandTiles) SetDistance(*island, kAuthoringViewRange);
  // Only now, so that no island reveals another: that would save the tiles.
  for (const auto& [index, island] : islandTiles) island->SetNearbyVisable();
}

void WorldGrid::SetAllVisable() {
  for (const auto& [index, tile] : mapTiles) SetDistance(*tile, MapTile::kExplored);
}

void WorldGrid::Clear() {
  if (grid) {
    // Game() keeps the markers by tile, so they are given back while the tiles still exist.
    for (const auto& [index, island] : islandTiles) island->HideIslandData();
    grid->Hide();
    std::exchange(grid, nullptr)->Destroy();
  }
  mapTiles.clear();
  islandTiles.clear();
}

}  // namespace velmarin
