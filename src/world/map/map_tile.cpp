/*
 * Derives a tile's look from its record: hidden, seen or explored, with overlays on islands that
 * are unknown or predicted. AddVisable changes the distance, and on an island it also saves and
 * uncovers the hidden tiles in range by calling AddVisable on them. An island uncovered this way
 * spreads no further, since it only rises to kSeen.
 */
#include "world/map/map_tile.h"

#include <algorithm>
#include <utility>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/render/mesh_renderer.h"
#include "world/island_generator.h"
#include "world/map/hex_layout.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

void Remove(Ref<Object>& overlay) {
  if (!overlay) return;
  // Hidden first, so that it is out of sight whenever the destruction takes effect.
  overlay->Hide();
  std::exchange(overlay, nullptr)->Destroy();
}

}  // namespace

// Don't keep the reference across Init or AddVisable: either can move the tile from `unsaved_` to
// a record in the store.
MapTileData& MapTile::mapTileData() {
  const auto saved = GameDataManager::mapTileDataDic.find(Index());
  return saved == GameDataManager::mapTileDataDic.end() ? unsaved_ : saved->second;
}

void MapTile::Init() {
  SetEnabled(true);
  if (type == TileType::Island && !GameDataManager::mapTileDataDic.contains(Index())) {
    MapTileData& record = GameDataManager::mapTileDataDic[Index()] = unsaved_;
    if (const IslandGenerator* island = Game().GetMapIsland(Index())) {
      record.level = std::max(record.level, island->origLevel);
      record.origLevel = island->origLevel;
    }
    GameDataManager::SaveMapTileData();
  }
  SetVisable();
  // Set last, so that an OnEnable during SetVisable does not call it again.
  hasInit = true;
}

void MapTile::OnEnable() {
  if (hasInit) SetVisable();
}

void MapTile::SetVisable() {
  const MapTileData& record = mapTileData();
  object.SetShown(record.visableDistance >= kSeen || record.isPredicted);
  SetKnown();
}

void MapTile::SetKnown() {
  if (type != TileType::Island || !unknowPrefab || !predictedPrefab) return;
  const MapTileData& record = mapTileData();
  const bool isUnknown = record.visableDistance < kExplored;
  if (isUnknown && !unknow) {
    // ShowOwnLook switches the renderers of all children, so an overlay made before this call
    // would be turned off with them. For the same reason the overlay is removed first on the way
    // back.
    ShowOwnLook(false);
    unknow = unknowPrefab->Instantiate(object);
  } else if (!isUnknown && unknow) {
    Remove(unknow);
    ShowOwnLook(true);
  }
  if (!isUnknown || !record.isPredicted) {
    Remove(predicted);
  } else if (!predicted) {
    predicted = predictedPrefab->Instantiate(object);
  }
}

void MapTile::ShowOwnLook(bool isShown) {
  for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(isShown);
}

int MapTile::AddVisable(int addDistance) {
  MapTileData& record = GameDataManager::mapTileDataDic.try_emplace(Index(), unsaved_).first->second;
  record.visableDistance = AddCounts(record.visableDistance, addDistance);
  // Only an island saves. The sea that it uncovers is uncovered again on the next load, when
  // LoadWorldGrid calls SetNearbyVisable for each island.
  if (type == TileType::Island) {
    GameDataManager::SaveMapTileData();
    SetNearbyVisable();
  }
  SetVisable();
  return record.visableDistance;
}

void MapTile::SetNearbyVisable() {
  if (type != TileType::Island) return;
  const int range = mapTileData().visableDistance;
  if (range <= kExplored) return;
  for (const auto& [index, tile] : WorldGrid::mapTiles) {
    const int distance = tile->mapTileData().visableDistance;
    // A tile at kHidden (-2) gets -1 - (-2) = 1 and so lands on kSeen. Tiles already seen are left
    // alone.
    if (distance < kSeen && hex::Steps(Index(), index) <= range) tile->AddVisable(kSeen - distance);
  }
}

void MapTile::SetSelected(bool active) {
  if (active && !selected && selectedPrefab) selected = selectedPrefab->Instantiate(object);
  GameTools::SetObjActive(selected, active);
}

}  // namespace velmarin
