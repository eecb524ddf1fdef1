#include "content/scenes/main_scene.h"

#include "actors/robot/robot.h"
#include "content/battle/barracks_dialog.h"
#include "content/battle/battle_hud.h"
#include "content/map/world_map.h"
#include "content/palette.h"
#include "content/pickups/pickups.h"
#include "content/robot/robot_template.h"
#include "content/scenes/main_camera.h"
#include "content/sounds/sounds.h"
#include "content/ui/building_panels.h"
#include "content/ui/cave_ui.h"
#include "content/ui/farm_hud.h"
#include "content/ui/leaderboard_panel.h"
#include "content/ui/main_canvas.h"
#include "content/ui/player_panels.h"
#include "content/ui/regrow_button.h"
#include "content/ui/settings_panels.h"
#include "content/ui/timed_panels.h"
#include "content/ui/video_buttons.h"
#include "content/ui/villager_ui.h"
#include "content/ui/workshop_panels.h"
#include "control/game_control.h"
#include "core/config/resource_group.h"
#include "core/game_tools.h"
#include "engine/assets/assets.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/post_process_volume.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_provider.h"
#include "services/analytics/analytics_manager.h"
#include "services/app_update_checker.h"
#include "services/leader_board.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

void AddServices(Object& services) {
  services.Add<AnalyticsManager>();
  services.Add<AdsProvider>();
  services.Add<AdsManager>();
  services.Add<LeaderBoard>();
  services.Add<AppUpdateChecker>();
  AddSoundManager(services);
}

void Tune(GameControl& control) {
  static_cast<EconomyConfig&>(control) = *GameTools::LoadAssetByKey<EconomyConfig>("EconomyConfig");
  // Mostly one or two of a kind, and now and then a windfall.
  control.recycleRandomCurve = {{0, 0}, {0.3f, 0.25f}, {0.9f, 0.7f}, {1, 1.3f}};
  control.enemyHumanMaterial.teamColor = palette::kEnemy;

  // A tree shoots up a little past its size; an icon lingers, then darts to the bar.
  control.treeGrowCurve = {{0, 0}, {0.7f, 1.1f}, {1, 1}};
  control.moveImageCurve = {{0, 0}, {0.3f, 0.06f}, {0.85f, 0.95f}, {1, 1}};
}

// The finish of the best picture: sunlit tops glow, the shade turns cool and the light warm, and the
// corners fall away so that the eye rests on the robot.
void AddFinish(Object& volume) {
  auto& finish = volume.Add<PostProcessVolume>();
  finish.bloom = 0.3f;
  finish.bloomThreshold = 0.84f;
  finish.vignette = 0.5f;
  finish.saturation = 1.16f;
  finish.contrast = 1.1f;
  finish.lift = palette::kGradeShade;
  finish.gain = palette::kGradeLight;
}

void AddWorld(Object& scene, GameControl& control) {
  AddMainCamera(scene);
  control.robotCamera = scene.AddChild("RobotCamera");
  control.impulseSource = control.object.Add<ImpulseSource>();
  control.globalVolume = scene.AddChild("GlobalVolume");
  AddFinish(*control.globalVolume);
  control.islandRoot = scene.AddChild("IslandRoot");
  control.islandObjectPoolRoot = scene.AddChild("IslandObjectPoolRoot");
  control.playerRobot = BuildRobot(*control.islandRoot, control.robotCamera->Add<VirtualCamera>());
}

void AddInterface(Object& scene, GameControl& control) {
  UiManager& ui = BuildMainCanvas(scene, control);
  AddBuildingPanels(ui);
  AddVillagerUi(ui, control);
  AddBarrackPanel(ui);
  AddBattleHud(ui);
  AddWorldMap(scene, control, ui);
  AddWorkshopPanels(ui);
  AddPlayerPanels(ui, control);
  AddSettingsPanels(ui, scene.At<AppUpdateChecker>("Services"));
  AddRankPanel(ui, control, scene.At<LeaderBoard>("Services"));
  AddRegrowButton(ui, control);
  AddFarmHud(ui);
  AddTimedPanels(ui);
  AddCavePanel(ui);
  AddNetLoadingPanel(ui);
}

// Components are created, and then start, in the order in which they are added here.
void BuildMainScene(Object& scene) {
  AddServices(scene.AddChild("Services"));
  auto& control = scene.AddChild("GameControl").Add<GameControl>();
  Tune(control);
  ListPickups(control);
  AddWorld(scene, control);
  AddInterface(scene, control);
}

}  // namespace

void RegisterMainScene() { Assets::RegisterTemplate("MainScene", BuildMainScene); }

}  // namespace velmarin
