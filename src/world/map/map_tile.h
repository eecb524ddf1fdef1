// One hexagon of the world map, shown or hidden by how much the player knows of it.
#pragma once

#include "core/records/island_records.h"
#include "core/tile_type.h"
#include "engine/assets/template.h"
#include "engine/base/per_run.h"

namespace velmarin {

class MapTile : public Component {
 public:
  static constexpr Vec3Int birthPlace = kBirthIsland;
  // Values of `visableDistance`. Below kSeen a tile is hidden; above kExplored it is the range of its view.
  static constexpr int kHidden = -2;
  static constexpr int kSeen = -1;
  static constexpr int kExplored = 0;

  explicit MapTile(TileType type = TileType::Water) : type(type) {}

  const TileType type;
  // The overlays, which are made when they are first needed.
  Ref<Object> unknow;
  Ref<Object> selected;
  Ref<Object> predicted;
  bool hasInit = false;

  Vec3Int Index() const { return unsaved_.index; }
  void SetIndex(Vec3Int index) { unsaved_.index = index; }
  // The store's record, or the tile's own for as long as the store has none.
  MapTileData& mapTileData();

  // Gives an island its record in the store, at its template's level if it is new.
  virtual void Init();
  // Brings the tile's look up to date with its record.
  void SetVisable();
  // Returns the new `visableDistance`.
  int AddVisable(int addDistance = 1);
  // Lets the hidden tiles within this island's view be seen.
  void SetNearbyVisable();
  void SetSelected(bool active);

 protected:
  static inline auto& unknowPrefab = PerRun<const Template*>();
  static inline auto& selectedPrefab = PerRun<const Template*>();
  static inline auto& predictedPrefab = PerRun<const Template*>();

  void OnEnable() override;

 private:
  void SetKnown();
  void ShowOwnLook(bool isShown);

  MapTileData unsaved_;
};

}  // namespace velmarin
