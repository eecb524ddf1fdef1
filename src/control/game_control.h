// The main scene's controller. It starts the game, and it is the one name for the operations that everything
// else calls. Each family of those is a base class in a file of its own, and keeps its own state. The costs
// and rewards that belong to no one island are its base EconomyConfig, filled from that table.
#pragma once

#include "control/battle_hand_over.h"
#include "control/building_entries.h"
#include "control/countdown_bars.h"
#include "control/debounced_saves.h"
#include "control/guides.h"
#include "control/island_entry.h"
#include "control/island_levels.h"
#include "control/item_health.h"
#include "control/loading_bar.h"
#include "control/map_mode.h"
#include "control/offline_income.h"
#include "control/player_name.h"
#include "control/population.h"
#include "control/rankings.h"
#include "control/resource_economy.h"
#include "control/supplies.h"
#include "control/tasks.h"
#include "control/timberjack_timer.h"
#include "control/tree_regrowth.h"
#include "core/config/human_image_config.h"
#include "core/config/resource_group.h"
#include "core/config/resource_image_config.h"
#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace velmarin {

class ImpulseSource;
class Joystick;
class Robot;
class TowerBuilding;

class GameControl final : public Component,
                          public EconomyConfig,
                          public BuildingEntries,
                          public BattleHandOver,
                          public CountdownBars,
                          public DebouncedSaves,
                          public Guides,
                          public IslandEntry,
                          public IslandLevels,
                          public ItemHealth,
                          public LoadingBar,
                          public MapMode,
                          public OfflineIncome,
                          public PlayerName,
                          public Population,
                          public Rankings,
                          public ResourceEconomy,
                          public Supplies,
                          public Tasks,
                          public TimberjackTimer,
                          public TreeRegrowth {
 public:
  static inline Ref<GameControl> Instance;

  static inline auto& resourcesImageConfigs = PerRun<ResourceImageConfig>();
  static inline auto& humanImageConfig = PerRun<HumanImageConfig>();
  // A kind that its table lacks has an empty entry.
  static const ResourceImageConfigItem& ResourceLook(ResourcesType type);
  static const HumanImageConfigItem& HumanLook(HumanType type);

  // The scene. The robot lies under `islandRoot`; the pooled objects of the island do not.
  Ref<Object> islandRoot;
  Ref<Object> islandObjectPoolRoot;
  Ref<Object> uiObjectPoolRoot;
  Ref<Joystick> joystick;
  Ref<Robot> playerRobot;
  Ref<Object> robotCamera;
  Ref<Object> globalVolume;
  Ref<ImpulseSource> impulseSource;
  // Only on the tower's island.
  Ref<TowerBuilding> towerBuilding;

  // From a random number in 0 to 1 to a quarter of what a trade returns of one kind.
  Curve recycleRandomCurve;

  // The first frame's start-up is over.
  bool isStart = false;
  // Raised when the app quits, before the last save: the moment to pay out what is still owed.
  Event<> beforeLastSave;

  static Routine WaitRealTime(float waitTime, Action onEnd);
  void ShakeCamera();
  // Swings the view for as long as it is on.
  void RotateRobotCamera(bool isRotate);

 private:
  void OnCreate() override;
  void OnStart() override;
  void CreatePools();
  void AnnounceNewVersion();
};

inline GameControl& Game() { return *GameControl::Instance; }

}  // namespace velmarin
