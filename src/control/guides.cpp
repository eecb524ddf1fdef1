/*
 * Runs the tutorial steps, which are remembered by bools in the saved Guide record. A step is
 * named by a pointer to its bool, which lets GuideOnce, the tower walks and the timberjack's red
 * dot share CompleteGuide to set it and save. The tower walks first wait in a coroutine until the
 * player is in the right place with enough wood, and then bring up an arrow that leads the robot
 * to the tower.
 */
#include "control/guides.h"

#include <utility>

#include "actors/robot/robot.h"
#include "buildings/visable_tower.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "ui/animated_button.h"
#include "ui/guide_dirrection_arrow.h"
#include "ui/pausing_panel.h"
#include "ui/red_point.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

// The first walk wants the player on the birth island with at least 20 wood, the second off it
// with at least 100.
struct TowerWalk {
  bool Guide::*flag;
  bool isAtHome;
  int wood;
};

Routine VisableTowerGuide(TowerWalk walk) {
  co_await Until([walk] {
    return (GameDataManager::lastStayIsland == kBirthIsland) == walk.isAtHome &&
           Game().GetReourceCount(ResourcesType::Wood) >= walk.wood;
  });
  // The wait may be long, so the tower is looked up again before its object is used.
  if (!VisableTower::Instance) co_return;
  Game().SetGuideDirectionArrow(!(GameDataManager::guide.*walk.flag), VisableTower::Instance->object, [walk] {
    Guides::CompleteGuide(walk.flag);
    Ui().visableTowerArrowTip->Show();
  });
}

void AwaitTowerWalk(Job& waiting, TowerWalk walk) {
  if (GameDataManager::guide.*walk.flag || !VisableTower::Instance) return;
  // Ends an earlier wait for the same walk, so that two cannot both bring up an arrow.
  waiting.Stop();
  waiting = Game().Start(VisableTowerGuide(walk));
}

}  // namespace

void Guides::AddRedPoint(Button& button, Action onClick) {
  // A button holds one dot at a time; a second request is dropped along with its `onClick`.
  if (RedPoint::IsOn(button)) return;
  Object* object = Assets::Spawn("RedPoint", button.object);
  if (!object) return;
  auto& dot = object->Require<RedPoint>();
  dot.release = std::move(onClick);
  dot.AttachTo(button);
}

void Guides::SetGuideDirectionArrow(bool isSet, Object& arriveTarget, Action onArrived, float arrowDistance) {
  if (!isSet) return;
  Object& robot = Game().playerRobot->object;
  Object* object = Assets::Spawn("GuideDirectionArrow", Game().curIsland->object, robot.Position());
  if (!object) return;
  auto& arrow = object->Require<GuideDirrectionArrow>();
  arrow.followTarget = robot;
  arrow.arriveTarget = arriveTarget;
  arrow.arriveDistance = arrowDistance;
  arrow.onArrived = std::move(onArrived);
}

void Guides::GuideOnce(bool Guide::*flag, Object& target) {
  SetGuideDirectionArrow(!(GameDataManager::guide.*flag), target, [flag] { CompleteGuide(flag); });
}

void Guides::CompleteGuide(bool Guide::*flag) {
  // Saves only on the change from false to true, so a repeated call costs no save.
  if (!std::exchange(GameDataManager::guide.*flag, true)) GameDataManager::SaveGuide();
}

void Guides::ShowFirstGuide() {
  if (GameDataManager::guide.firstTips) return;
  Ui().ShowTips(GameTools::GetTranslation("收集资源，开拓地图"), GameTools::GetTranslation("目标"),
                [] { CompleteGuide(&Guide::firstTips); });
}

void Guides::CheakFirstVisableTowerGuide() {
  AwaitTowerWalk(firstVisableTowerGuide_, {.flag = &Guide::firstVisableTower, .isAtHome = true, .wood = 20});
}

void Guides::CheakSecondVisableTowerGuide() {
  AwaitTowerWalk(secondVisableTowerGuide_,
                 {.flag = &Guide::secondVisableTower, .isAtHome = false, .wood = 100});
}

void Guides::SetHumanFirstTips() {
  // Set before the popup has loaded, so a second call meanwhile does not ask for another. The save
  // follows when the popup is closed.
  if (std::exchange(GameDataManager::guide.firstHumanTip, true)) return;
  Assets::SpawnAsync("HumanFirstTips", *Ui().tipsRoot, [](Object& popup) {
    popup.Add<PausingPanel>("Guide");
    popup.At<Button>("Popup/CloseBtn").onClick.Listen([&popup] {
      popup.Destroy();
      GameDataManager::SaveGuide();
    });
  });
}

void Guides::CheckAndSetTimberjackGuide() {
  if (GameDataManager::guide.firstTimberjack) return;
  AddRedPoint(*Ui().timberjackTimerButton, [] { CompleteGuide(&Guide::firstTimberjack); });
}

void Guides::TimberjactTimeGuideComplete() {
  CompleteGuide(&Guide::firstAddTimberjackTime);
  GameTools::SetObjActive(Ui().timberjackArrowTip, false);
}

void Guides::GrowTreesGuideComplete() {
  CompleteGuide(&Guide::firstGrowIslandTree);
  GameTools::SetObjActive(Ui().growTreesArrowTip, false);
}

}  // namespace velmarin
