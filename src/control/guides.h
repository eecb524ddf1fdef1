// How the game teaches itself: dots on buttons, an arrow on the ground, and tips that are shown once.
#pragma once

#include "core/records/guide.h"
#include "engine/scene/object.h"

namespace velmarin {

class Button;

class Guides {
 public:
  // A button has at most one dot. `onClick` runs when the dot goes.
  void AddRedPoint(Button& button, Action onClick = {});
  // Does nothing unless `isSet`.
  void SetGuideDirectionArrow(bool isSet, Object& arriveTarget, Action onArrived, float arrowDistance = 5);
  // Leads the robot to `target` unless the flag is set, and sets it on arrival.
  void GuideOnce(bool Guide::*flag, Object& target);
  // Sets a flag for good.
  static void CompleteGuide(bool Guide::*flag);

  void ShowFirstGuide();
  void CheakFirstSupplyGuide(Object& supply) { GuideOnce(&Guide::firstSupply, supply); }
  // Pauses to tell of enemies, when they are first met.
  void SetHumanFirstTips();
  void CheckAndSetTimberjackGuide();
  void TimberjactTimeGuideComplete();
  void GrowTreesGuideComplete();
  // These lead the robot to the view tower once the player can pay for it: at home, and on another island.
  void CheakFirstVisableTowerGuide();
  void CheakSecondVisableTowerGuide();

 private:
  Job firstVisableTowerGuide_;
  Job secondVisableTowerGuide_;
};

}  // namespace velmarin
