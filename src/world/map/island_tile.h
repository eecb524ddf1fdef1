// An island on the world map: it can be tapped, and carries a marker while it is on the screen.
#pragma once

#include "world/map/map_tile.h"

namespace velmarin {

class IslandTipsUi;

// Taps are heard through a collider on the same object.
class IslandTile final : public MapTile {
 public:
  // Game seconds between two refreshes of the marker's bar.
  static constexpr float showDataTimeWait = 2;
  static inline auto& curSelectedMapIndex = PerRun<Vec3Int>();
  // The selection marker that was shown last.
  static inline Ref<Object> lastSelected;

  IslandTile() : MapTile(TileType::Island) {}

  Ref<IslandTipsUi> islandTipsUi;
  // As of when the map was opened.
  bool isIslandDestroyed = false;

  // Whether the robot may travel there: it has an island, and that has come into view.
  static bool CanEnter(Vec3Int index);
  // The share of an island's trees that stand.
  static float StandingShare(Vec3Int index);
  static int FelledCount(Vec3Int index);

  void Init() override;
  // Shows or hides the selection marker, by `curSelectedMapIndex`.
  void SetSelectd();
  // Whether one of the island's buildings lies in ruins.
  bool CheckDestroyed() const;

  void ShowIslandData();
  void RefreshSlider(bool isAnim);
  void HideIslandData();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnPress();
  void OnRelease();
  void OnTap();

  double lastShowDataTime_ = -showDataTimeWait;
  Vec2 mousePosition_{0, 0};
  double mouseDownTime_ = 0;
  bool isClick_ = false;
};

}  // namespace velmarin
