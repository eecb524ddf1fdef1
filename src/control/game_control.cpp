/*
 * Brings the main scene up in two steps and finds entries in its config tables. OnCreate loads
 * settings, saves and configs and binds the app's events; OnStart then builds pools, map and
 * panels, and sets isStart last. On quitting, beforeLastSave is raised and the open rewards are
 * collected, and when the store raises beforeQuitSave the waiting debounced saves are flushed.
 * FileNews gathers what went wrong with the player's files into one tip.
 */
#include "control/game_control.h"

#include <fmt/core.h>

#include "actors/robot/creature_controller.h"
#include "actors/robot/robot.h"
#include "buildings/farm_control.h"
#include "core/game_data_manager.h"
#include "core/game_setting.h"
#include "core/game_tools.h"
#include "core/pools/object_pool_manager.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/virtual_camera.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr int kPooledInAdvance = 3;

template <class Config>
Config LoadConfig(std::string_view key) {
  // A missing asset yields a default-constructed config, so start-up goes on without it.
  const Config* config = GameTools::LoadAssetByKey<Config>(key);
  return config ? *config : Config{};
}

template <class Map>
const Map::mapped_type& EntryOrEmpty(const Map& map, typename Map::key_type key) {
  // Static, because the caller is given a reference that must outlive this call.
  static const typename Map::mapped_type kEmpty;
  const auto found = map.find(key);
  return found == map.end() ? kEmpty : found->second;
}

// What start-up tells of one of the player's files, when it was damaged or gone.
struct FileNewsTexts {
  std::string_view allDamaged;
  std::string_view startedAfresh;
  std::string_view oneDamaged;
  std::string_view wentOn;
  std::string_view lastMissing;
};

// `Files` is the keeper of one file: the save store or the settings.
template <class Files>
std::string NewsOf(const FileNewsTexts& texts) {
  // Damage takes precedence over a missing last file, so one keeper gives at most one piece of
  // news here.
  if (Files::FoundDamagedFile()) {
    // A damaged copy that the folder would not let be moved stands where it was, untouched.
    const std::string_view setAside = Files::HasSetDamageAside() ? "，已为你另行保留" : "";
    return Files::FoundOnlyDamage() ? fmt::format("{}{}\n{}", texts.allDamaged, setAside, texts.startedAfresh)
                                    : fmt::format("{}{}\n{}", texts.oneDamaged, setAside, texts.wentOn);
  }
  return Files::FoundLastMissing() ? fmt::format("{}\n{}", texts.lastMissing, texts.wentOn) : std::string();
}

// What start-up found wrong with the player's files, and did about it. Empty when there was nothing.
std::string FileNews() {
  std::string news;
  // Puts a line break between pieces, and none before the first or for an empty one.
  const auto tell = [&news](std::string_view text) {
    if (text.empty()) return;
    if (!news.empty()) news += '\n';
    // The joined text is looked up whole, line break and all, so changing one piece of it changes
    // the key of each combination it is part of.
    news += GameTools::GetTranslation(text);
  };
  tell(NewsOf<GameDataManager>({.allDamaged = "存档及其备份都无法读取",
                                .startedAfresh = "游戏将重新开始",
                                .oneDamaged = "有一份存档无法读取",
                                .wentOn = "游戏将从最近可用的进度继续",
                                .lastMissing = "找不到最新的存档"}));
  tell(NewsOf<GameSettingManager>({.allDamaged = "设置无法读取",
                                   .startedAfresh = "设置已恢复默认",
                                   .oneDamaged = "有一份设置无法读取",
                                   .wentOn = "将使用最近可用的设置",
                                   .lastMissing = "找不到最新的设置"}));
  tell(GameDataManager::TakeUntoldWriteFailure());
  tell(GameSettingManager::TakeUntoldWriteFailure());
  return news;
}

}  // namespace

const ResourceImageConfigItem& GameControl::ResourceLook(ResourcesType type) {
  return EntryOrEmpty(resourcesImageConfigs.configDic, type);
}

const HumanImageConfigItem& GameControl::HumanLook(HumanType type) {
  return EntryOrEmpty(humanImageConfig.configDic, type);
}

void GameControl::OnCreate() {
  // Set first, since Game() dereferences it and the calls below may use it.
  Instance = this;
  Log::SetEnabled(false);
  App::SetVSync(false);
  App::KeepScreenAwake(true);
  // Bound before the store binds its own last write, so that it runs first.
  App::onQuit.Listen(*this, [this] {
    beforeLastSave.Raise();
    CollectOpenRewards();
  });
  App::onFocus.Listen(*this, [this](bool hasFocus) {
    // Focus gained before OnStart has finished grows nothing, as the map may not be built yet.
    if (hasFocus && isStart) BackstageTreeGrow();
  });

  GameSettingManager::GameStartLoadData();
  GameSettingManager::ApplyAllSetting();
  GameDataManager::GameStartLoadData();
  // Set after the load, so that each run begins on the birth island whatever was loaded.
  GameDataManager::lastStayIsland = kBirthIsland;
  GameDataManager::beforeQuitSave.Listen(*this, [this] { BeforeQuitSave(); });

  resourcesImageConfigs = LoadConfig<ResourceImageConfig>("ResourceImageConfig");
  humanImageConfig = LoadConfig<HumanImageConfig>("HumanImageConfig");
  randomHumanName = LoadConfig<RandomHumanName>("RandomHumanName");
  taskConfig = LoadConfig<TaskConfig>("TaskConfig");
  dailyTaskConfig = LoadConfig<TaskConfig>("DailyTaskConfig");

  ClearGameTimer();
  Start(SavelastPlayTime());
  SetDailyTasks();
  Start(CheckDailyTime());
  CollectIslandTemplates();
  if (playerRobot) playerRobot->object.Hide();
}

void GameControl::OnStart() {
  CreatePools();
  OfflineTreeGrow();
  TreeAutoGrow();
  BuildMap();

  PlayerData& player = GameDataManager::playerData;
  // A saved health below zero is raised to 0; other values stay as they are.
  player.health = std::max(player.health, 0);
  InitResourcesPanel();
  Ui().GameResources->HideAll();
  MarkTaskButtonIfReady();
  StartGame(kBirthIsland);

  RefreshMoodUi(GameDataManager::humanMoodValue, true, false, false);
  Start(ChangeHumanMoodValueDelay());
  CheckLevelUpTip();
  CheckArmyTask();
  CheckSeaItemTask();
  AnnounceNewVersion();
  if (const std::string news = FileNews(); !news.empty()) Ui().ShowTips(news);
  isStart = true;
}

void GameControl::CreatePools() {
  for (const char* key : {"Wood", "LeafEffect", "PinkLeafEffect", "CoconutLeafEffect"}) {
    ObjectPoolManager::AddPoolObject(key, islandObjectPoolRoot, kPooledInAdvance);
  }
  for (const char* key : {"FloatResourceImage", "ResourceMovingImage", "ItemHealthUi", "IslandTipsUi"}) {
    ObjectPoolManager::AddPoolObject(key, uiObjectPoolRoot, kPooledInAdvance);
  }
  ObjectPoolManager::AddPoolObject("LittleFloatText", Ui().littleFloatTextRoot, kPooledInAdvance);
}

void GameControl::AnnounceNewVersion() {
  // The version is stored as soon as the panel is shown, so a later start with the same one
  // returns here.
  if (GameDataManager::lastAppVerson == App::Options().version) return;
  GameTools::SetObjActive(Ui().versonUpdateTextPanel, true);
  GameDataManager::lastAppVerson = App::Options().version;
  GameDataManager::SaveLastAppVerson();
}

// Both arguments are taken by value, so they live in the coroutine across the wait, which runs on
// real time rather than game time.
Routine GameControl::WaitRealTime(float waitTime, Action onEnd) {
  co_await RealSeconds(waitTime);
  onEnd();
}

void GameControl::ShakeCamera() { impulseSource->GenerateImpulse(); }

void GameControl::RotateRobotCamera(bool isRotate) {
  const Ref<FarmControl> farm = FarmControl::Instance;
  const bool isCloseUp = farm && farm->farmerCamera->object.IsActive();
  // While the farmer's camera is active it takes the swing, and the robot's controller is told
  // false. A call with false reaches both then, and the robot's alone otherwise.
  if (isCloseUp) farm->CameraRotate(isRotate);
  playerRobot->creatureController->CameraRotate(isRotate && !isCloseUp);
}

}  // namespace velmarin
