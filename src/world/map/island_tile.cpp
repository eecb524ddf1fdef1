/*
 * Turns a press and release on the tile's collider into a tap, and keeps the island's marker in
 * step while the island is on the screen. A tap writes the shared `curSelectedMapIndex`, then
 * either tells the message receivers or shows a tip, and last moves the one selection overlay to
 * this tile. Each frame the tile either claims its marker from Game() and fills it from its
 * record, or gives it back. The tree figures are read from GameDataManager at each refresh, so the
 * bar may trail a felled tree by up to `showDataTimeWait`.
 */
#include "world/map/island_tile.h"

#include <algorithm>
#include <utility>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/layers.h"
#include "core/messages/global_message_event_manager.h"
#include "core/sound_manager.h"
#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "ui/island_data_panel.h"
#include "ui/island_tips_ui.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

// A press that lasts or moves more than this is no tap.
constexpr double kTapSeconds = 1;
constexpr float kTapPixels = 50;

bool IsOnScreen(Vec3 position) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  // A point behind the camera can still project into the screen's rectangle, so the depth is
  // tested as well.
  const Vec3 point = camera->WorldToScreen(position);
  const Vec2 screen = App::ScreenSize();
  return point.z > 0 && point.x > 0 && point.x < screen.x && point.y > 0 && point.y < screen.y;
}

}  // namespace

bool IslandTile::CanEnter(Vec3Int index) {
  // Being seen is enough: at kSeen (-1) an island can be entered although it still wears the
  // unknown overlay, which goes at kExplored (0).
  return Game().GetMapIsland(index) &&
         GameTools::TryGetValue(GameDataManager::mapTileDataDic, index).visableDistance >= kSeen;
}

int IslandTile::FelledCount(Vec3Int index) {
  const auto felled = GameDataManager::islandCutDownTreeDic.find(index);
  return felled == GameDataManager::islandCutDownTreeDic.end() ? 0 : static_cast<int>(felled->second.size());
}

float IslandTile::StandingShare(Vec3Int index) {
  const IslandGenerator* island = Game().GetMapIsland(index);
  // With 30 of 120 trees felled the share is 0.75. An index without an island counts as fully
  // standing.
  return island ? Clamp01(1 - Ratio(FelledCount(index), island->GetAllTreesCount())) : 1;
}

void IslandTile::OnCreate() {
  // The three templates are shared by the tiles, and the first one stands for all of them: once it
  // is loaded, later tiles skip the block.
  if (!unknowPrefab) {
    unknowPrefab = GameTools::LoadAssetByKey<Template>("MyHexTiles/UnknowIsland");
    selectedPrefab = GameTools::LoadAssetByKey<Template>("MyHexTiles/Selected");
    predictedPrefab = GameTools::LoadAssetByKey<Template>("MyHexTiles/Predicted");
  }
  auto& collider = object.Require<Collider>();
  collider.onPress.Listen(*this, [this] { OnPress(); });
  collider.onRelease.Listen(*this, [this] { OnRelease(); });
}

void IslandTile::Init() {
  MapTile::Init();
  SetSelectd();
}

void IslandTile::OnEnable() {
  MapTile::OnEnable();
  // Until Init has run this is left to Init, which ends with the same call.
  if (hasInit) SetSelectd();
  isIslandDestroyed = CheckDestroyed();
}

void IslandTile::SetSelectd() {
  if (Index() != curSelectedMapIndex) return SetSelected(false);
  // The old overlay has to be hidden before the new one is shown. When the selected tile is tapped
  // again both are the same object, and the reverse order would leave it hidden.
  GameTools::SetObjActive(lastSelected, false);
  SetSelected(true);
  lastSelected = selected;
}

bool IslandTile::CheckDestroyed() const {
  const auto buildings = GameDataManager::islandBuildingData.find(Index());
  return buildings != GameDataManager::islandBuildingData.end() &&
         std::ranges::any_of(buildings->second.buildingDestroyedDic,
                             [](const auto& building) { return building.second; });
}

void IslandTile::OnPress() {
  isClick_ = !GameTools::IsPointerOverUI(layers::kWorldUi);
  mousePosition_ = Input::PointerPosition();
  mouseDownTime_ = Time::Game();
}

void IslandTile::OnRelease() {
  // Clearing the flag lets each press count for one release at most. A press that began over the
  // UI left it false, so its release ends here.
  if (!std::exchange(isClick_, false)) return;
  const Vec2 moved = glm::abs(Input::PointerPosition() - mousePosition_);
  // The longer axis decides, not the distance: a move of 50 by 50 pixels is still a tap, one of 51
  // along a single axis is not. A press of exactly one second is too long.
  if (Time::Game() - mouseDownTime_ < kTapSeconds && std::max(moved.x, moved.y) <= kTapPixels) OnTap();
}

void IslandTile::OnTap() {
  // Set before the message goes out, so that receivers already find the new selection; SetSelectd
  // below relies on it too.
  curSelectedMapIndex = Index();
  if (CanEnter(Index())) {
    if (GlobalMessageEventManager::instance)
      GlobalMessageEventManager::sendToReceivers(messages::kIslandTileSelected);
  } else {
    GameTools::SetObjActive(Ui().islandDataPanel, false);
    if (const IslandGenerator* island = Game().GetMapIsland(Index())) {
      const std::string name = GameTools::GetTranslation(island->islandName);
      Ui().ShowTips(fmt::format("{0}\n{1}", name, GameTools::GetTranslation("目前无法达到")), name);
    } else {
      Ui().ShowTips(GameTools::GetTranslation("暂未开放"));
    }
  }
  Game().SetMapIndexText(Index());
  SetSelectd();
  if (SoundManager::Instance) SoundManager::Instance->PlayButtonSound();
}

void IslandTile::OnFrame() {
  if (IsOnScreen(object.Position())) {
    ShowIslandData();
  } else {
    HideIslandData();
  }
}

void IslandTile::ShowIslandData() {
  // Game() may have dropped the marker while this tile still holds a reference, so both are
  // checked before it is reused.
  const bool isNew = !islandTipsUi || !Game().islandTipsUiDic.contains(this);
  if (isNew) islandTipsUi = Game().AddIslandTipsUi(*this);
  const MapTileData& record = mapTileData();
  const bool isExplored = record.visableDistance >= kExplored;
  islandTipsUi->SetLocation(Index() == GameDataManager::lastStayIsland);
  islandTipsUi->SetPredictedImage(!isExplored && record.isPredicted);
  islandTipsUi->slider->object.Parent()->SetShown(isExplored);
  if (!isExplored) return;

  // A new marker gets its bar at once and without animation; after that the bar moves at most
  // every 2 game seconds, while the level and the warning are set each frame.
  if (isNew || Time::Game() - lastShowDataTime_ >= showDataTimeWait) {
    RefreshSlider(!isNew);
    lastShowDataTime_ = Time::Game();
  }
  islandTipsUi->SetLevelText(record.level);
  islandTipsUi->SetWarring(isIslandDestroyed);
}

void IslandTile::RefreshSlider(bool isAnim) {
  islandTipsUi->SetSliderValue(StandingShare(Index()), isAnim);
  islandTipsUi->SetTreesOkTipImage(FelledCount(Index()) == 0 && mapTileData().visableDistance >= kExplored);
}

void IslandTile::HideIslandData() {
  Game().RemoveIslandTipsUi(*this);
  // Without a reference the next ShowIslandData asks for a marker again and treats it as new.
  islandTipsUi = nullptr;
}

}  // namespace velmarin
